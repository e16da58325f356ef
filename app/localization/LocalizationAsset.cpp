/*
 * Reads localised pictures from JSON and finds them by key and locale. A loader registered during
 * static initialisation reads the file and passes its text to Parse, which returns either the
 * complete list or an error. Init must run before FindData can find anything, and again after
 * DataList changes, because the index stores row positions. The index belongs to the asset, so all
 * holders of one shared asset use the same one.
 */
#include "app/localization/LocalizationAsset.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// The constant exists so that its initialiser runs the registration without an explicit call.
const bool kRegistered = [] {
    engine::Resources::RegisterLoader<LocalizationAsset>(
        {".json"},
        [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<LocalizationAsset> {
            auto text = engine::Resources::ReadFile(file);
            if (!text) {
                engine::Log::Error("Localisation asset " + path + " could not be read");
                return nullptr;
            }
            std::string error;
            auto asset = LocalizationAsset::Parse(*text, error);
            if (!asset) {
                engine::Log::Error("Localisation asset " + path + " is malformed: " + error);
                return nullptr;
            }
            // The path is set here and not in Parse. An asset parsed directly has an empty path,
            // and that is what its template field would write.
            asset->AssetPath = path;
            return asset;
        });
    return true;
}();

// A picture member: a sprite reference, or null / "" for none.
bool ReadPicture(const nlohmann::json& row, const char* member, engine::SpritePtr& out, std::string& error) {
    auto it = row.find(member);
    // A missing or null member leaves the picture as it was, which is null for a new row.
    if (it == row.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string(member) + ": expected a sprite path (string) or null";
        return false;
    }
    const std::string ref = it->get<std::string>();
    out = ref.empty() ? nullptr : engine::Sprites::Load(ref);
    return true;
}

}  // namespace

std::shared_ptr<LocalizationAsset> LocalizationAsset::Parse(const std::string& text, std::string& error) {
    nlohmann::json json;
    engine::Json::ParseFailure failure;
    if (!engine::Json::ParseText(text, json, failure)) {
        // Only excessive nesting keeps the parser's own message; other syntax errors share one
        // general text.
        error = failure.tooDeep ? failure.message : "not a JSON object";
        return nullptr;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto asset = std::make_shared<LocalizationAsset>();
    auto list = json.find("DataList");
    // A missing or null list is valid and gives an empty asset, while a list of the wrong type is
    // an error.
    if (list == json.end() || list->is_null()) return asset;
    if (!list->is_array()) {
        error = "DataList: expected a list";
        return nullptr;
    }
    // The first bad row rejects the whole asset. Its position goes into the message, as in
    // "DataList[2].Id: expected an integer".
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& row = (*list)[i];
        const std::string where = "DataList[" + std::to_string(i) + "].";
        if (!row.is_object()) {
            error = where + ": expected an object";
            return nullptr;
        }
        LocalizationAssetData data;
        if (auto id = row.find("Id"); id != row.end() && !id->is_null()) {
            if (!id->is_number_integer()) {
                error = where + "Id: expected an integer";
                return nullptr;
            }
            data.Id = id->get<int>();
        }
        if (auto key = row.find("Key"); key != row.end() && !key->is_null()) {
            if (!key->is_string()) {
                error = where + "Key: expected a string";
                return nullptr;
            }
            data.Key = key->get<std::string>();
        }
        std::string pictureError;
        // The second picture is not read once the first has failed, so the error names the first
        // bad member.
        if (!ReadPicture(row, "EN", data.EN, pictureError) || !ReadPicture(row, "RU", data.RU, pictureError)) {
            error = where + pictureError;
            return nullptr;
        }
        asset->DataList.push_back(std::move(data));
    }
    return asset;
}

std::shared_ptr<LocalizationAsset> LocalizationAsset::Load(std::string_view path) {
    auto asset = engine::Resources::Load<LocalizationAsset>(path);
    // A file that was found but failed has already been logged by the loader. This adds a line
    // only for a valid path with no file behind it.
    if (!asset && engine::Resources::CheckPath(path) && !engine::Resources::FindFile(path, {".json"}))
        engine::Log::Error("Localisation asset " + std::string(path) + " not found");
    return asset;
}

void LocalizationAsset::Init() {
    // A new map each time lets Init run again after the rows have changed.
    mDicAssetData = std::make_unique<std::unordered_map<std::string, size_t>>();
    for (size_t i = 0; i < DataList.size(); ++i) {
        const std::string& key = DataList[i].Key;
        // The later row stays in DataList but cannot be reached through FindData. Rows without a
        // key share the empty key, so the second of them is reported too.
        if (mDicAssetData->count(key)) {
            engine::Log::Error("存在相同的 key：" + key);
            continue;
        }
        mDicAssetData->emplace(key, i);
    }
}

engine::SpritePtr LocalizationAsset::FindData(const std::string& key, LocalesEnum locale) const {
    if (!mDicAssetData) return nullptr;
    auto it = mDicAssetData->find(key);
    // The range test covers a DataList that was shortened after Init.
    if (it == mDicAssetData->end() || it->second >= DataList.size()) return nullptr;
    const LocalizationAssetData& row = DataList[it->second];
    switch (locale) {
        case LocalesEnum::En:
            return row.EN;
        case LocalesEnum::RU:
            return row.RU;
    }
    return nullptr;
}
