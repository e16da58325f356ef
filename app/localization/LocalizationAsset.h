#pragma once
// The localised pictures ("Config/LocalizationAsset"): per key, a picture for each locale.
//
//   { "DataList": [ { "Id": 1, "Key": "logo", "EN": "UI/Localization/EN/logo", "RU": "UI/Localization/RU/logo" } ] }
//
// Pictures are sprite references as templates write them. In a template the localisation system refers to
// the asset by path: "AssetConfig": "Config/LocalizationAsset".

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/localization/LocalizationAssetData.h"
#include "data/tables/LocalesEnum.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Sprite.h"

class LocalizationAsset {
public:
    static constexpr const char* Path = "Config/LocalizationAsset";

    std::vector<LocalizationAssetData> DataList;

    /// Indexes the rows by key; a repeated key keeps the first row and logs an error.
    void Init();
    /// The key's picture for the locale; null before Init, for an unknown key or another locale.
    engine::SpritePtr FindData(const std::string& key, LocalesEnum locale) const;

    /// The game path it was loaded from (not part of the file).
    std::string AssetPath;

    /// The packaged asset (shared, cached); null with an error line when missing or malformed.
    static std::shared_ptr<LocalizationAsset> Load(std::string_view path = Path);
    /// Reads the asset's text; null with `error` set when it is malformed.
    static std::shared_ptr<LocalizationAsset> Parse(const std::string& text, std::string& error);

private:
    std::unique_ptr<std::unordered_map<std::string, size_t>> mDicAssetData;
};

namespace engine {

/// A template field holding the picture asset: its asset path, or null.
template <>
struct FieldTraits<std::shared_ptr<LocalizationAsset>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<LocalizationAsset>& value, FieldLoadContext&,
                     std::string& error) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (!j.is_string()) {
            error = "expected a localisation asset path (string) or null";
            return false;
        }
        value = LocalizationAsset::Load(j.get<std::string>());
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<LocalizationAsset>& value, const FieldSaveContext&) {
        return value ? nlohmann::json(value->AssetPath) : nlohmann::json(nullptr);
    }
    static void Copy(std::shared_ptr<LocalizationAsset>& dst, const std::shared_ptr<LocalizationAsset>& src,
                     const ObjectRemap&) {
        dst = src;
    }
};

}  // namespace engine
