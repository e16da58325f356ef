/*
 * Describes content alignment and integer padding for UI elements, with JSON conversion for both.
 * The anchor's numbering is part of the logic, since the fraction helpers compute directly on it.
 */
#pragma once
// Small value types shared by texts and layout groups.

#include <nlohmann/json.hpp>

#include "engine/ui/EnumJson.h"

namespace engine {

/// Where content sits inside a rectangle.
enum class TextAnchor {
    // Each value is row * 3 + column, which the fraction helpers undo with / 3 and % 3.
    // MiddleRight is 5: 5 % 3 = 2 gives 1.0 across, 5 / 3 = 1 gives 0.5 down. Renumbering breaks
    // both.
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
KM_ENUM_JSON(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
             {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
             {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
             {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
             {TextAnchor::LowerRight, "LowerRight"})

/// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
/// 0 top, 0.5 middle, 1 bottom.
inline float VerticalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

/// Insets of a rectangle, in whole units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <class J>
void to_json(J& j, const RectOffset& r) {
    j = J{{"left", r.left}, {"right", r.right}, {"top", r.top}, {"bottom", r.bottom}};
}
template <class J>
void from_json(const J& j, RectOffset& r) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "RectOffset must be an object", &j);
    // A missing key leaves that side as the caller had it, so reading {"left": 4} into a default
    // offset gives 4, 0, 0, 0. A value that is not a number makes get throw.
    if (j.contains("left")) r.left = j["left"].template get<int>();
    if (j.contains("right")) r.right = j["right"].template get<int>();
    if (j.contains("top")) r.top = j["top"].template get<int>();
    if (j.contains("bottom")) r.bottom = j["bottom"].template get<int>();
}

}  // namespace engine
