/*
 * Sorts a configuration text into the TextRead outcomes that ReadRecord turns into error lines,
 * and builds shuffled index lists.
 */
#include "data/config/Utils.h"

#include <utility>

#include "engine/Resources.h"
#include "engine/Time.h"

namespace Utils {
namespace Detail {

TextRead ReadConfigJson(const std::string& path, nlohmann::ordered_json& json, std::string& error) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return TextRead::Missing;
    // Blank text is caught before parsing, so it counts as Nothing and not as malformed JSON.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) return TextRead::Nothing;
    std::optional<nlohmann::ordered_json> parsed = engine::Json::Deserialize<nlohmann::ordered_json>(*text, &error);
    if (!parsed) return TextRead::Malformed;
    if (parsed->is_null()) return TextRead::Nothing;
    if (!parsed->is_object()) {
        error = std::string("expected an object, got ") + parsed->type_name();
        return TextRead::Malformed;
    }
    // The caller's json is written on success alone.
    json = std::move(*parsed);
    return TextRead::Ok;
}

void ReportMalformed(const std::string& path, const std::string& error) {
    engine::Log::Error("Malformed configuration text " + path + ": " + error);
}

}  // namespace Detail

std::unique_ptr<GlobalConfig> LoadGlobalConfig(const std::string& path) {
    return Detail::ReadRecord<GlobalConfig>(path, "没有获取到 GlobalConfig 数据：", false);
}

std::vector<int> GetRandomIndexList(int startIndex, int endIndex) {
    std::vector<int> list;
    // The wider counter lets the loop end when endIndex is the largest int.
    for (long long value = startIndex; value <= endIndex; ++value) list.push_back(static_cast<int>(value));
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        // Drawing from i onwards leaves the settled positions alone; the swap needs j below count.
        const int j = engine::Random::Range(i, count);
        std::swap(list[i], list[j]);
    }
    return list;
}

}  // namespace Utils
