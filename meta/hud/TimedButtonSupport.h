#pragma once
// What the two timed buttons of the map overlay share: the count-down text and the bar's fill.

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace TimedButton {

/// Width of the buttons' bars: an empty fill sits this far left of its place.
inline constexpr float FillWidth = 131.0f;

/// "hh:mm:ss" of the seconds left (never below zero).
std::string CountDownText(float secondsLeft);
/// How far the wait is through: (total − left) / total in [0, 1]; 0 when total is 0.
float Progress(float total, float secondsLeft);
/// The fill's local position for that progress: ((p − 1) × FillWidth, 0, 0).
void PlaceFill(engine::Transform* fill, float progress);
/// Writes an object's active state only when it differs.
void SetActive(engine::GameObject* go, bool active);

}  // namespace TimedButton
