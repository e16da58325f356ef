/*
 * Answers whether props, levels and worlds are open to the player, and reads numbers strictly from
 * table text. A prop's check leads to its configured level and on to IsPassLevel, which compares
 * that level with the player's current point in the same stage. The parser leaves its output
 * untouched on failure, so a caller has to test the result first.
 */
#include "app/economy/PropUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/LevelInfo.h"
#include "data/world/WorldDataManager.h"
#include "engine/Log.h"

namespace Utils {

bool IsPropOpen(int id) {
    const PropData* prop = Kettlemoor::CommonFormManager::GetPropData(id);
    if (!prop) return false;
    if (prop->OpenLevelId <= 0) return true;
    return IsPassLevel(prop->OpenLevelId);
}

namespace {

// Takes a pointer to the configuration field, so the three checks below share the null test;
// without a configuration they answer false.
bool IsConfiguredPropOpen(int GlobalConfig::*propId) {
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    return config && IsPropOpen(config->*propId);
}

}  // namespace

bool IsTryAgainPropOpen() { return IsConfiguredPropOpen(&GlobalConfig::TryAgainPropId); }
bool IsExtraCustomerPropOpen() { return IsConfiguredPropOpen(&GlobalConfig::AddExtraCustomerPropId); }
bool IsExtraTimePropOpen() { return IsConfiguredPropOpen(&GlobalConfig::AddExtraTimePropId); }

bool IsPassLevel(int levelId) {
    const WorldLevelDataInfo* point = WorldDataManager::Instance()->GetLatestLevelDataInfo(GetStageId(levelId), false);
    if (!point) return true;
    // The current point itself counts: with the player at point 5, a level at point 5 gives true
    // and one at point 6 gives false.
    return point->Level >= LevelInfo::Parse(levelId).Level();
}

bool IsOpenNextWorld(int nextWorldId) {
    if (nextWorldId > Kettlemoor::CommonFormManager::GetLastWorldId()) return false;
    const LocalData* localData = DataManager::CurrentLocalData();
    return localData && localData->IsWorldOpened(nextWorldId);
}

bool TryParseInt(const std::string& text, int& value) {
    const char* begin = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long long parsed = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) return false;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    // Anything left after the number and its blanks fails the whole text, so "12a" and "1.5" are
    // refused instead of read as 12 and 1.
    if (*end != '\0') return false;
    // 3000000000 fits the parsed type but not an int, and the cast would change it.
    if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool TryGetPropIntValue(const PropData& propData, int& value) {
    if (TryParseInt(propData.Value, value)) return true;
    engine::Log::Error("道具 Value 不是整数，道具 Id：" + std::to_string(propData.Id) + "，Value：" + propData.Value);
    return false;
}

}  // namespace Utils
