#pragma once
// The economy's checks in the game's shared Utils namespace: whether a prop is open yet, whether a
// level point has been reached, whether a world can be entered, and the strict reading of a prop
// row's numeric Value.

#include <string>

class PropData;

namespace Utils {

/// False for a missing prop row; true when its OpenLevelId is 0 or less; otherwise IsPassLevel of it.
bool IsPropOpen(int id);
bool IsTryAgainPropOpen();
bool IsExtraCustomerPropOpen();
bool IsExtraTimePropOpen();
/// Whether the player has reached the level point of levelId in its stage: true when the stage has no
/// current (open) point, otherwise whether that point is at or past levelId's point. The point need not
/// be passed.
bool IsPassLevel(int levelId);
/// False above the last world of the world table; otherwise whether the world save lists it as opened.
bool IsOpenNextWorld(int nextWorldId);

/// The whole text as a 32-bit integer (surrounding blanks allowed); false for anything else.
bool TryParseInt(const std::string& text, int& value);
/// The prop row's Value as an integer; a text that is not one is logged with the row's id and gives false.
bool TryGetPropIntValue(const PropData& propData, int& value);

}  // namespace Utils
