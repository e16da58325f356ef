#pragma once
// Follows the guides as a player does: while a guide runs and its window shows a hole, a tap goes to
// the hole's centre (through engine input, so the mask and the hole decide what it reaches).

#include <optional>

#include "engine/Math.h"

namespace play {

class ScriptedPlayer;

class GuideFollower {
public:
    /// The screen centre of the hole of the guide window in use; nothing when no hole shows.
    static std::optional<engine::Vector2> HoleCentre();
    /// Whether a guide is running.
    static bool GuideRunning();
    /// One tap on the hole (three frames); false when no hole shows.
    static bool TapHole(ScriptedPlayer& player);
};

}  // namespace play
