#pragma once
// Easing curves: progress in [0, 1] -> eased progress (back and elastic overshoot outside [0, 1]).

#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// A custom curve (progress -> eased progress).
using EaseFunction = std::function<float(float)>;

/// The curve at progress t (t in [0, 1]; 0 maps to 0 and 1 to 1 for every curve).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
