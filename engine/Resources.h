#pragma once
// Packaged resources, addressed by the game's paths relative to the assets folder:
// "Settings/Common/Json/FormWorld" is <root>/Settings/Common/Json/FormWorld.json.
//
// Each asset kind registers a loader with the file extensions it accepts (tried in order); Load<T>
// finds the file, calls the loader and caches the result by (type, path), so a second load of the
// same path returns the same object. A path that could leave the root (empty, absolute, with ".."
// or a backslash) is refused with an error. A missing file is not an error here: Load returns null
// and the caller, which knows what it wanted, reports it.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

/// A text file of the packaged resources.
struct TextAsset {
    std::string text;
    /// File name without folder and extension.
    std::string name;
};

class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& gamePath)>;

    /// The packaged assets folder; KETTLEMOOR_ASSETS_DIR until set. Setting it empties the cache.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// False (with an error line naming the path) for a path that is empty, absolute, contains
    /// "..", or contains a backslash.
    static bool CheckPath(std::string_view path);
    /// The file for a game path: the first of path + extension that exists; nothing when none does
    /// (or the path is refused).
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         const std::vector<std::string>& extensions);

    /// The text of path + ".json", else path + ".txt"; not cached.
    static std::optional<std::string> LoadText(std::string_view path);
    /// Whole file as bytes; nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);

    /// Registers (or replaces) the loader of asset kind T, with its extensions such as ".json".
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(typeid(T), std::move(extensions),
                       [loader = std::move(loader)](const std::filesystem::path& file, const std::string& gamePath) {
                           return std::shared_ptr<void>(loader(file, gamePath));
                       });
    }

    /// The asset of kind T at path: cached, else loaded; null when missing, refused or unreadable.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    /// Every asset of kind T in folder and its subfolders, ordered by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const std::string& path : ListAssets(typeid(T), folder))
            if (auto asset = Load<T>(path)) out.push_back(std::move(asset));
        return out;
    }

    /// Game paths (without extension) of the files of kind T in folder and below, ordered.
    static std::vector<std::string> ListAssets(std::type_index type, std::string_view folder);

    /// Forgets cached assets that nobody else holds. The cache is swept in the SceneActivation step
    /// of the current frame (the last step of Engine::Tick), and the operation is done from then on;
    /// without a running engine it is swept and done at once.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    /// Drops one cached asset (holders keep theirs alive).
    template <class T>
    static void Unload(std::string_view path) {
        UnloadErased(typeid(T), path);
    }
    /// Drops the whole cache.
    static void ClearCache();
    static size_t CachedCount();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&, const std::string&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void UnloadErased(std::type_index type, std::string_view path);
};

}  // namespace engine
