#pragma once
// Taps and drags the way a player makes them.
//
// On a UI element: pointer events through the event system at the element's centre, on the screen
// as its canvas's camera sees it. At a world point: touches through engine Input, which the gesture
// recogniser (and the event system when it reads engine input) turns into taps and drags; the point
// is put on the screen by the main camera unless a camera is given.
//
// Each helper steps the frames it needs through the given stepper and returns when the gesture is
// complete (the release has been processed).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/input/Input.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/common/FrameStepper.h"

namespace testkit {

// ---------------------------------------------------------------- UI elements

/// The screen position of the middle of the element's rectangle.
inline engine::Vector2 ScreenCentre(const engine::Component* element) {
    const auto* rect = element ? dynamic_cast<const engine::RectTransform*>(element->transform()) : nullptr;
    if (!rect) {
        ADD_FAILURE() << "no UI element to point at";
        return {};
    }
    const auto corners = rect->GetWorldCorners();
    const engine::Canvas* canvas = element->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
}

/// A pointer down and up at one screen point, processed in one frame.
inline void TapScreen(FrameStepper& frames, engine::Vector2 screen, int pointerId = 0) {
    engine::EventSystem::InjectPointerDown(pointerId, screen);
    engine::EventSystem::InjectPointerUp(pointerId, screen);
    frames.Frames(1);
}

/// A pointer down and up on the middle of the element, processed in one frame.
inline void Tap(FrameStepper& frames, const engine::Component* element, int pointerId = 0) {
    TapScreen(frames, ScreenCentre(element), pointerId);
}

/// A pointer pressed at `from`, moved in `moves` even steps to `to` (a frame each), then released there.
inline void DragScreen(FrameStepper& frames, engine::Vector2 from, engine::Vector2 to, int moves = 5,
                       int pointerId = 0) {
    moves = std::max(moves, 1);
    engine::EventSystem::InjectPointerDown(pointerId, from);
    frames.Frames(1);
    for (int i = 1; i <= moves; ++i) {
        engine::EventSystem::InjectPointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / moves));
        frames.Frames(1);
    }
    engine::EventSystem::InjectPointerUp(pointerId, to);
    frames.Frames(1);
}

/// A drag from the middle of the element by `by` screen pixels.
inline void Drag(FrameStepper& frames, const engine::Component* element, engine::Vector2 by, int moves = 5,
                 int pointerId = 0) {
    const engine::Vector2 from = ScreenCentre(element);
    DragScreen(frames, from, from + by, moves, pointerId);
}

// ---------------------------------------------------------------- world points

/// Where a world point lies on the screen, as the camera (the main one when none is given) sees it.
inline engine::Vector2 ScreenPoint(const engine::Vector3& world, const engine::Camera* camera = nullptr) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) {
        ADD_FAILURE() << "no camera to put a world point on the screen";
        return {};
    }
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

/// A finger landing and lifting on the point: Began in one frame, Ended in the next, gone in a third.
inline void TapWorld(FrameStepper& frames, const engine::Vector3& world, const engine::Camera* camera = nullptr,
                     int fingerId = 0) {
    const engine::Vector2 at = ScreenPoint(world, camera);
    engine::Input::EnsureAttached();
    engine::Input::InjectTouch(fingerId, engine::TouchPhase::Began, at);
    frames.Frames(1);
    engine::Input::InjectTouch(fingerId, engine::TouchPhase::Ended, at);
    frames.Frames(2);
}

/// A finger landing on `from`, moving in `moves` even steps to `to` (a frame each) and lifting there.
inline void DragWorld(FrameStepper& frames, const engine::Vector3& from, const engine::Vector3& to, int moves = 5,
                      const engine::Camera* camera = nullptr, int fingerId = 0) {
    moves = std::max(moves, 1);
    const engine::Vector2 start = ScreenPoint(from, camera);
    const engine::Vector2 end = ScreenPoint(to, camera);
    engine::Input::EnsureAttached();
    engine::Input::InjectTouch(fingerId, engine::TouchPhase::Began, start);
    frames.Frames(1);
    for (int i = 1; i <= moves; ++i) {
        engine::Input::InjectTouch(fingerId, engine::TouchPhase::Moved,
                                   start + (end - start) * (static_cast<float>(i) / moves));
        frames.Frames(1);
    }
    engine::Input::InjectTouch(fingerId, engine::TouchPhase::Ended, end);
    frames.Frames(2);
}

}  // namespace testkit
