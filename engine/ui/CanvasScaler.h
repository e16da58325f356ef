#pragma once
// Scale factor of a root canvas for the screen it is shown on.
//
// CanvasScaler, ScaleWithScreenSize with MatchWidthOrHeight (m = matchWidthOrHeight):
//   factor = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), m)
// so m = 0 keeps the reference width on screen, m = 1 the reference height. Expand takes the smaller
// of the two ratios, Shrink the larger. ConstantPixelSize uses scaleFactor; ConstantPhysicalSize
// uses Screen::dpi() / defaultSpriteDPI.

#include "engine/Math.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
    KM_COMPONENT(CanvasScaler)
    CanvasScaler() = default;

    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = m; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    void SetDefaultSpriteDPI(float v) { defaultSpriteDPI_ = v; }

    /// The factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    float defaultSpriteDPI_ = 96;
};

KM_ENUM_JSON(CanvasScaler::ScaleMode, {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
             {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
             {CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"})
KM_ENUM_JSON(CanvasScaler::ScreenMatchMode, {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
             {CanvasScaler::ScreenMatchMode::Expand, "Expand"}, {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"})

}  // namespace engine
