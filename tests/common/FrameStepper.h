#pragma once
// Steps the running engine (engine::Engine::Current()) at a fixed frame length, by frames or by
// seconds of game time, with an optional hook after each frame for systems a fixture drives itself
// (the timer system, for one).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/Engine.h"

namespace testkit {

/// The game's frame length.
inline constexpr float kFrameStep = 1.0f / 60;

class FrameStepper {
public:
    explicit FrameStepper(float step = kFrameStep, std::function<void()> afterFrame = {})
        : step_(step), afterFrame_(std::move(afterFrame)) {}

    float step() const { return step_; }
    void SetStep(float step) { step_ = step; }
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

    /// Whole frames covering that many seconds, rounded to the nearest frame (0.5 s at 1/60 is 30).
    int FramesIn(double seconds) const {
        return seconds <= 0 ? 0 : static_cast<int>(std::lround(seconds / static_cast<double>(step_)));
    }

    void Frames(int frames = 1) {
        engine::Engine* running = engine::Engine::Current();
        ASSERT_NE(running, nullptr) << "no engine is running";
        for (int i = 0; i < frames; ++i) {
            running->Tick(step_);
            if (afterFrame_) afterFrame_();
        }
    }
    void Seconds(double seconds) { Frames(FramesIn(seconds)); }

private:
    float step_;
    std::function<void()> afterFrame_;
};

}  // namespace testkit
