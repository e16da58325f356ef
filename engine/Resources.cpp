/*
 * Finds, loads and caches typed assets through one process-wide store that holds the root folder,
 * a loader per type and the cache. A load checks the path, looks in the cache, then tries the
 * loader's extensions under the root and hands the file it finds to the loader. Unloading sweeps
 * out entries that only the cache still holds; with an engine running, requests queue up and one
 * sweep answers the whole batch. Changing the root or replacing a loader drops the cached assets
 * it affects.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

#ifndef KETTLEMOOR_ASSETS_DIR
#define KETTLEMOOR_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const fs::path&, const std::string&)> load;
};

/// Everything Resources keeps: the root, the loaders and the cache.
struct Store {
    fs::path root = KETTLEMOOR_ASSETS_DIR;
    std::map<std::type_index, LoaderEntry> loaders;
    // The type is part of the key, so one path can be cached as two kinds, and Load can cast the
    // untyped pointer back to the T it was stored under.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> cache;

    Store() {
        loaders.emplace(std::type_index(typeid(TextAsset)),
                        LoaderEntry{{".json", ".txt"}, [](const fs::path& file, const std::string&) {
                                        auto text = Resources::ReadFile(file);
                                        if (!text) return std::shared_ptr<void>();
                                        return std::shared_ptr<void>(std::make_shared<TextAsset>(
                                            TextAsset{std::move(*text), file.stem().string()}));
                                    }});
    }
};

// The store is built on first use, so a loader can be registered during static initialisation,
// whatever order the source files are initialised in.
Store& TheStore() {
    static Store store;
    return store;
}

const std::vector<std::string> kTextExtensions{".json", ".txt"};

/// Sweeps until stable: a dropped asset may have been the last holder of another.
void SweepUnused() {
    auto& cache = TheStore().cache;
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of 1 is the cache's own reference. If A holds B and B sorts first, the first
            // pass keeps B (count 2) and drops A, the second drops B, and the third finds nothing
            // and ends the loop.
            if (it->second.use_count() == 1) {
                it = cache.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
    }
}

/// Unload operations waiting for the end of the frame.
struct UnloadState {
    Engine* engine = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    void Step() {
        if (pending.empty()) return;
        std::vector<std::shared_ptr<AsyncOperation>> batch;
        // Emptying pending before the sweep means an unload requested while this runs waits for
        // the next Step instead of changing the list being walked.
        batch.swap(pending);
        SweepUnused();
        for (const auto& op : batch) op->Complete();
    }
};

}  // namespace

void Resources::SetRoot(fs::path root) {
    Store& store = TheStore();
    store.root = std::move(root);
    // Keys do not include the root, so old entries would otherwise answer for files of the new
    // folder.
    store.cache.clear();
}

const fs::path& Resources::Root() { return TheStore().root; }

// The first test that fits gives the reason, and the empty test must come first because front()
// needs a character. The ".." test looks at the raw text, so "a..b" is refused too.
bool Resources::CheckPath(std::string_view path) {
    const char* why = nullptr;
    if (path.empty())
        why = "it is empty";
    else if (path.front() == '/')
        why = "it is absolute";
    else if (path.find("..") != std::string_view::npos)
        why = "it contains \"..\"";
    else if (path.find('\\') != std::string_view::npos)
        why = "it contains a backslash";
    else if (path.find('\0') != std::string_view::npos)
        why = "it contains a NUL character";
    if (!why) return true;
    Log::Error("Resources: refused the path \"" + std::string(path) + "\" because " + why);
    return false;
}

std::optional<fs::path> Resources::FindFile(std::string_view path, const std::vector<std::string>& extensions) {
    if (!CheckPath(path)) return std::nullopt;
    const fs::path& root = Root();
    std::error_code ec;
    for (const std::string& ext : extensions) {
        // The extension is appended, not swapped in: "Maps/v1.2" with ".json" becomes
        // "Maps/v1.2.json".
        fs::path file = root / (std::string(path) + ext);
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // For an empty file this sets failbit on text, not on in, so the result is an empty string
    // rather than nothing.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = FindFile(path, kTextExtensions);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) Log::Error("Resources: could not read \"" + file->string() + "\"");
    return text;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader) {
    Store& store = TheStore();
    store.loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
    // Assets made by a replaced loader are stale.
    for (auto it = store.cache.begin(); it != store.cache.end();)
        it = it->first.first == type ? store.cache.erase(it) : std::next(it);
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    Store& store = TheStore();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = store.cache.find(key); it != store.cache.end()) return it->second;
    auto loader = store.loaders.find(type);
    if (loader == store.loaders.end()) {
        Log::Error("Resources: no loader is registered for the kind of asset asked for \"" + key.second + "\"");
        return nullptr;
    }
    auto file = FindFile(path, loader->second.extensions);
    if (!file) return nullptr;
    // Copy the loader: it may register loaders (and move the map's entries) while it runs.
    auto load = loader->second.load;
    std::shared_ptr<void> asset = load(*file, key.second);
    // A null result is not cached, so the next request for the path tries the file again.
    if (asset) store.cache[std::move(key)] = asset;
    return asset;
}

std::vector<std::string> Resources::ListAssets(std::type_index type, std::string_view folder) {
    std::vector<std::string> out;
    if (!CheckPath(folder)) return out;
    Store& store = TheStore();
    auto loader = store.loaders.find(type);
    if (loader == store.loaders.end()) return out;
    const std::vector<std::string>& exts = loader->second.extensions;
    fs::path dir = store.root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    // The set sorts the paths and merges duplicates: a.json and a.txt both become "a".
    std::set<std::string> paths;
    // An error while walking ends the loop, and the paths found so far are still returned.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = it->path().extension().string();
        if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        // Taken relative to the root rather than to dir, with forward slashes and no extension,
        // the result can go straight to Load: Maps/v1.2.json under the root gives "Maps/v1.2".
        fs::path rel = it->path().lexically_relative(store.root);
        rel.replace_extension();
        paths.insert(rel.generic_string());
    }
    out.assign(paths.begin(), paths.end());
    return out;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    if (UnloadState* state = detail::EngineState<UnloadState>()) {
        state->pending.push_back(op);
    } else {
        SweepUnused();
        op->Complete();
    }
    return op;
}

void Resources::UnloadErased(std::type_index type, std::string_view path) {
    auto& cache = TheStore().cache;
    auto it = cache.find(std::make_pair(type, std::string(path)));
    if (it != cache.end()) cache.erase(it);
}

void Resources::ClearCache() { TheStore().cache.clear(); }

size_t Resources::CachedCount() { return TheStore().cache.size(); }

}  // namespace engine
