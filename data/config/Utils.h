#pragma once
// Shared helpers of the game data: the table loaders and the level-id arithmetic.
// Utils is a namespace so that later layers can add their own helpers to it.

#include "data/config/ExcelDataBase.h"
#include "data/config/GlobalConfig.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Utils {
namespace Detail {

enum class TextRead { Ok, Missing, Nothing, Malformed };

/// Reads the resource at path into json: Missing (no resource), Nothing (empty text or the
/// literal null), Malformed (not JSON, or not an object; error says why) or Ok.
TextRead ReadConfigJson(const std::string& path, nlohmann::ordered_json& json, std::string& error);

void ReportMalformed(const std::string& path, const std::string& error);

}  // namespace Detail

/// A table of class T read from the resource at path and indexed; null (with an error line) when
/// the resource is missing, empty or malformed.
template <class T>
std::unique_ptr<T> LoadFormData(const std::string& path) {
  static_assert(std::is_base_of_v<ExcelDataBase, T>, "LoadFormData reads configuration tables");
  nlohmann::ordered_json json;
  std::string error;
  switch (Detail::ReadConfigJson(path, json, error)) {
    case Detail::TextRead::Missing:
      engine::Log::Error("没有获取到对应的数据表: " + path);
      return nullptr;
    case Detail::TextRead::Nothing:
      engine::Log::Error("没有获取到表格数据：" + path);
      return nullptr;
    case Detail::TextRead::Malformed:
      Detail::ReportMalformed(path, error);
      return nullptr;
    case Detail::TextRead::Ok:
      break;
  }
  if (!json.contains("DataList")) {
    Detail::ReportMalformed(path, "the table has no DataList");
    return nullptr;
  }
  auto table = std::make_unique<T>();
  if (!engine::Json::FromJson(json, *table, &error)) {
    Detail::ReportMalformed(path, error);
    return nullptr;
  }
  table->Init();
  return table;
}

/// The global configuration record at path; null (with an error line) on failure.
std::unique_ptr<GlobalConfig> LoadGlobalConfig(const std::string& path);

/// A configuration asset (a flat record such as OnlineRewardConfig) at path; null on failure.
template <class T>
std::unique_ptr<T> LoadConfigAsset(const std::string& path) {
  nlohmann::ordered_json json;
  std::string error;
  switch (Detail::ReadConfigJson(path, json, error)) {
    case Detail::TextRead::Missing:
      engine::Log::Error("没有获取到对应的数据表: " + path);
      return nullptr;
    case Detail::TextRead::Nothing:
      engine::Log::Error("Config asset has no data: " + path);
      return nullptr;
    case Detail::TextRead::Malformed:
      Detail::ReportMalformed(path, error);
      return nullptr;
    case Detail::TextRead::Ok:
      break;
  }
  auto asset = std::make_unique<T>();
  if (!engine::Json::FromJson(json, *asset, &error)) {
    Detail::ReportMalformed(path, error);
    return nullptr;
  }
  return asset;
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
