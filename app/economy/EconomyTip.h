#pragma once
// The short toast the economy services show when the player cannot pay.

#include <string>

namespace Kettlemoor::Economy {

/// Shows the tip of that localisation key (no parameter) through the game's tips window.
void ShowTip(const std::string& key);

}  // namespace Kettlemoor::Economy
