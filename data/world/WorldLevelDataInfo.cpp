/*
 * Ranks a level id against this point by point number: for point 2013, 201401 gives Greater.
 */
#include "data/world/WorldLevelDataInfo.h"

#include "data/config/Utils.h"

CompareLevelEnum WorldLevelDataInfo::CompareLevel(int levelId) const {
    const int level = Utils::GetLevel(levelId);
    if (level == Level) return CompareLevelEnum::Equal;
    return level < Level ? CompareLevelEnum::Less : CompareLevelEnum::Greater;
}
