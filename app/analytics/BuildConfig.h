#pragma once
// The build configuration asset ("Config/BuildConfig"): set with the application, never in code.
// The shipped file has debug mode off; the desktop executable turns it on with --debug.
// In a template the bridge references it by path: "BuildConfigAgent": "Config/BuildConfig".

#include <memory>
#include <string>
#include <string_view>

#include "app/analytics/ChannelEnum.h"
#include "data/tables/LocalesEnum.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"

class BuildConfig {
public:
    static constexpr const char* Path = "Config/BuildConfig";

    /// Debug build: the debug window and the main menu's debug button exist.
    bool DebugMode = false;
    /// The distribution channel: analytics implementation, and whether show requests carry placements.
    ChannelEnum ChannelType = ChannelEnum::None;
    /// The locale the game starts in.
    LocalesEnum DefaultLocale = LocalesEnum::En;

    /// The game path it was loaded from (not part of the file).
    std::string AssetPath;

    /// The packaged asset, shared by every holder; null with an error line when missing or malformed.
    static std::shared_ptr<BuildConfig> Load(std::string_view path = Path);
};

KM_JSON(BuildConfig, DebugMode, ChannelType, DefaultLocale)

namespace engine {

/// A template field holding the build configuration: its asset path, or null.
template <>
struct FieldTraits<std::shared_ptr<BuildConfig>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<BuildConfig>& value, FieldLoadContext&,
                     std::string& error) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (!j.is_string()) {
            error = "expected a build configuration path (string) or null";
            return false;
        }
        value = BuildConfig::Load(j.get<std::string>());
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<BuildConfig>& value, const FieldSaveContext&) {
        return value ? nlohmann::json(value->AssetPath) : nlohmann::json(nullptr);
    }
    static void Copy(std::shared_ptr<BuildConfig>& dst, const std::shared_ptr<BuildConfig>& src, const ObjectRemap&) {
        dst = src;
    }
};

}  // namespace engine
