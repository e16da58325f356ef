/*
 * Turns a screen size into the scale factor of a canvas, by a fixed value, by the screen's DPI or
 * by comparing the screen with a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/TypeRegistry.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(CanvasScaler, UIBehaviour,
                             MakeField<CanvasScaler>("uiScaleMode", &CanvasScaler::uiScaleMode_),
                             MakeField<CanvasScaler>("referenceResolution", &CanvasScaler::referenceResolution_),
                             MakeField<CanvasScaler>("screenMatchMode", &CanvasScaler::screenMatchMode_),
                             MakeField<CanvasScaler>("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_),
                             MakeField<CanvasScaler>("scaleFactor", &CanvasScaler::scaleFactor_),
                             MakeField<CanvasScaler>("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_),
                             MakeField<CanvasScaler>("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI_))

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            return defaultSpriteDPI_ > 0 ? Screen::dpi() / defaultSpriteDPI_ : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Sizes of zero or less would divide by zero or have no logarithm, so they fall back to no
    // scaling.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float rw = screen.x / referenceResolution_.x, rh = screen.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float m = Mathf::Clamp01(matchWidthOrHeight_);
    const float logW = std::log2(rw), logH = std::log2(rh);
    // Blending logarithms makes doubling and halving cancel out. With ratios 2 and 0.5 and m = 0.5
    // the logs are 1 and -1, their blend is 0 and the factor is 1, where a plain average would
    // give 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
