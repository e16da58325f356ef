#pragma once
// Follows the guides as a player does: while a guide runs and its window shows a hole, a tap goes to
// the hole's centre (through engine input and the event system, so the mask and the hole decide what
// it reaches).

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
    /// What a player does with a guide: taps its hole, or the screen's centre when its step shows a mask
    /// with no hole (a tap anywhere goes on); false when no guide runs.
    static bool Tap(ScriptedPlayer& player);

private:
    static bool TapAt(ScriptedPlayer& player, std::optional<engine::Vector2> at);
};

}  // namespace play
