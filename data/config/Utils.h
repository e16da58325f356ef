#pragma once
// Shared helpers of the game data: the table loaders and the level-id arithmetic.
// Utils is a namespace so that later layers can add their own helpers to it.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/config/ExcelDataBase.h"
#include "data/config/GlobalConfig.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Utils {
namespace Detail {

enum class TextRead { Ok, Missing, Nothing, Malformed };

/// Reads the resource at path into json: Missing (no resource), Nothing (empty text or the
/// literal null), Malformed (not JSON, or not an object; error says why) or Ok.
TextRead ReadConfigJson(const std::string& path, nlohmann::ordered_json& json, std::string& error);

void ReportMalformed(const std::string& path, const std::string& error);

}  // namespace Detail

namespace Detail {

/// A record of class T read from the resource at path; null with an error line when the resource is
/// missing, empty (`nothingMessage`), malformed, or (with needsDataList) has no DataList.
template <class T>
std::unique_ptr<T> ReadRecord(const std::string& path, const std::string& nothingMessage, bool needsDataList) {
    nlohmann::ordered_json json;
    std::string error;
    switch (ReadConfigJson(path, json, error)) {
        case TextRead::Missing:
            engine::Log::Error("没有获取到对应的数据表: " + path);
            return nullptr;
        case TextRead::Nothing:
            engine::Log::Error(nothingMessage + path);
            return nullptr;
        case TextRead::Malformed:
            ReportMalformed(path, error);
            return nullptr;
        case TextRead::Ok:
            break;
    }
    if (needsDataList && !json.contains("DataList")) {
        ReportMalformed(path, "the table has no DataList");
        return nullptr;
    }
    auto record = std::make_unique<T>();
    if (!engine::Json::FromJson(json, *record, &error)) {
        ReportMalformed(path, error);
        return nullptr;
    }
    return record;
}

}  // namespace Detail

/// A table of class T read from the resource at path and indexed; null (with an error line) when
/// the resource is missing, empty or malformed.
template <class T>
std::unique_ptr<T> LoadFormData(const std::string& path) {
    static_assert(std::is_base_of_v<ExcelDataBase, T>, "LoadFormData reads configuration tables");
    auto table = Detail::ReadRecord<T>(path, "没有获取到表格数据：", true);
    if (table) table->Init();
    return table;
}

/// The global configuration record at path; null (with an error line) on failure.
std::unique_ptr<GlobalConfig> LoadGlobalConfig(const std::string& path);

/// A configuration asset (a flat record such as OnlineRewardConfig) at path; null on failure.
template <class T>
std::unique_ptr<T> LoadConfigAsset(const std::string& path) {
    return Detail::ReadRecord<T>(path, "Config asset has no data: ", false);
}

/// Level id = stage × 100000 + level point × 100 + rank.
constexpr int GetStageId(int levelId) { return levelId / 100000; }
/// The level point: stage and point digits together (201300 gives 2013).
constexpr int GetLevel(int levelId) { return levelId / 100; }
/// The rank inside the level point (201300 gives 0).
constexpr int GetRank(int levelId) { return levelId % 100; }

/// startIndex..endIndex (both included) in random order; empty when endIndex < startIndex.
std::vector<int> GetRandomIndexList(int startIndex, int endIndex);

}  // namespace Utils
