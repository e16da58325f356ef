#pragma once

#include <string>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One prop.
class PropData {
public:
    int Id = 0;
    /// Prop-type text of the "props_change" analytics payload.
    std::string Note;
    /// Localisation key of the prop's name (the purchase window adds "_0").
    std::string Name;
    PropEnum PropType = PropEnum::Diamond;
    /// The prop's parameter by type: energy per unit, seconds of infinite energy, a gift pack's
    /// "rewardId:count_rewardId:count" content, or a game prop's own number.
    std::string Value;
    int InitCount = 0;
    /// Level id from which the prop is open; 0 or less: always open.
    int OpenLevelId = 0;
    /// The number shown in the locked-booster tip.
    int Level = 0;
};
KM_JSON(PropData, Id, Note, Name, PropType, Value, InitCount, OpenLevelId, Level)
