/*
 * Teaches the resource system to read a BuildConfig from a .json file and offers Load on top of
 * it.
 */
#include "app/analytics/BuildConfig.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// The initializer runs for its side effect, registering the loader during static initialization.
const bool kRegistered = [] {
    engine::Resources::RegisterLoader<BuildConfig>(
        {".json"}, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<BuildConfig> {
            auto text = engine::Resources::ReadFile(file);
            if (!text) {
                engine::Log::Error("Build configuration " + path + " could not be read");
                return nullptr;
            }
            std::string error;
            auto config = engine::Json::Deserialize<BuildConfig>(*text, &error);
            if (!config) {
                engine::Log::Error("Build configuration " + path + " is malformed: " + error);
                return nullptr;
            }
            // The path is not among the JSON fields, and FieldTraits needs it to write the
            // reference back.
            config->AssetPath = path;
            return std::make_shared<BuildConfig>(std::move(*config));
        });
    return true;
}();
}  // namespace

std::shared_ptr<BuildConfig> BuildConfig::Load(std::string_view path) {
    auto config = engine::Resources::Load<BuildConfig>(path);
    // Read and parse failures were already logged by the loader, so only a missing file is
    // reported here.
    if (!config && engine::Resources::CheckPath(path) && !engine::Resources::FindFile(path, {".json"}))
        engine::Log::Error("Build configuration " + std::string(path) + " not found");
    return config;
}
