#pragma once
// Canvases: the roots UI graphics are drawn and hit in.
//
// A root canvas (no enabled canvas above it) is sized and placed every canvas update:
//   size           = screen size / scale factor  (the CanvasScaler on the canvas decides the factor)
//   ScreenSpaceOverlay, or ScreenSpaceCamera without a camera:
//                    centre at the screen centre, scale = factor; world units are screen pixels
//                    (origin bottom-left, y up), so a graphic's world corners are screen points.
//   ScreenSpaceCamera with an (orthographic) camera:
//                    centre planeDistance in front of the camera, the camera's rotation, scale =
//                    factor * (2 * orthographicSize / screen height): the canvas fills the view and
//                    shares the camera's world units with the stage.
// Nested canvases take their root's render mode and camera. A nested canvas with overrideSorting is
// a sorting canvas of its own (its layer and order); without it, it draws inside its parent's.
//
// Drawing and raycast order of sorting canvases (back to front):
//   1 camera-space canvases before overlay ones; among camera-space canvases, ascending camera depth
//   2 sorting layer (SortingLayers order), 3 sortingOrder, 4 hierarchy order (scene, then depth-first)
// Inside a sorting canvas, graphics draw in hierarchy order (depth-first, parents before children);
// the last drawn is the first hit.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class GameObject;
class RectTransform;
struct RaycastResult;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
KM_ENUM_JSON(RenderMode, {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
             {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}, {RenderMode::WorldSpace, "WorldSpace"})

/// One graphic of a sorting canvas, in drawing order, with what its parents add this frame.
struct CanvasGraphic {
    Graphic* graphic = nullptr;
    /// Product of the canvas-group alphas above it (its own object's group included).
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    /// World-space clip rectangle from the masks above it, when `clipped`.
    bool clipped = false;
    Rect clip;
    /// Drawing index inside the canvas.
    int depth = 0;
};

class Canvas : public UIBehaviour {
    KM_COMPONENT(Canvas)
    Canvas();
    ~Canvas() override;

    // --- settings
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    /// The camera of a camera-space canvas (the root's for nested canvases).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    /// Place of the sorting layer in the drawing order.
    int sortingLayerID() const;
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool v) { pixelPerfect_ = v; }

    // --- hierarchy
    bool isRootCanvas() const;
    /// The topmost enabled canvas above (or this one).
    Canvas* rootCanvas() const;
    /// The canvas whose layer and order this one draws with (itself when root or overriding).
    Canvas* sortingCanvas() const;
    bool isSortingCanvas() const { return isRootCanvas() || overrideSorting_; }
    /// The camera events on this canvas are seen through: null for overlay canvases.
    Camera* eventCamera() const;

    // --- conversions (through the root's mode and camera)
    /// A screen point on this canvas' plane, in world space.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(const Vector3& world) const;

    // --- drawing and hits
    /// The graphics of this sorting canvas in drawing order (nested sorting canvases excluded),
    /// with canvas-group alpha and clipping resolved now.
    const std::vector<CanvasGraphic>& ResolveGraphics();
    /// Appends the graphics under the screen point that take raycasts (front-most first).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);

    /// Enabled sorting canvases, back to front (see the top of this file).
    static std::vector<Canvas*> SortedCanvases();
    /// Places root canvases, then runs the layout rebuild with its pre- and post-layout callbacks.
    static void ForceUpdateCanvases();
    /// Sizes and places every root canvas for the current screen (ForceUpdateCanvases does this).
    static void UpdateRootCanvases();

    /// Sorting comparison of two sorting canvases: true when `a` draws before `b`.
    static bool DrawsBefore(const Canvas* a, const Canvas* b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    struct Node;
    struct WalkState;
    void BuildNodes();
    void UpdateRootPlacement();
    /// Sizes and places a root canvas; false when this one is not a root (nothing to place).
    bool PlaceRoot();
    void Walk(bool forRaycast, Vector2 worldPoint, Vector2 screenPoint, std::vector<RaycastResult>* results);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool pixelPerfect_ = false;

    /// What the root placement reads; a pass that changed nothing is not repeated until one moves.
    struct PlacementInputs {
        uint64_t uiVersion = 0;
        uint64_t chain = 0;  // change stamps up this transform's parent chain
        uint64_t cameraChain = 0;
        const Camera* camera = nullptr;
        float cameraSize = 0;
        int cameraHeight = 0;
        int screenWidth = 0, screenHeight = 0;
        float scalerFactor = 0, scalerPixelsPerUnit = 0;
        float scaleFactor = 0, pixelsPerUnit = 0, planeDistance = 0;
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        bool operator==(const PlacementInputs&) const = default;
    };
    PlacementInputs ReadPlacementInputs() const;
    PlacementInputs placed_;
    bool placedSettled_ = false;
    bool placedRoot_ = true;

    std::vector<Node> nodes_;
    uint64_t nodesVersion_ = 0;
    std::vector<CanvasGraphic> resolved_;
    std::vector<WalkState> states_;
};

/// Marks a canvas as taking raycasts; a canvas without one takes them too, a disabled one does not.
class GraphicRaycaster : public UIBehaviour {
    KM_COMPONENT(GraphicRaycaster)
    GraphicRaycaster() = default;
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

private:
    bool ignoreReversedGraphics_ = true;
};

}  // namespace engine
