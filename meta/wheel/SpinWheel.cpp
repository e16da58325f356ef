/*
 * Spins a disk and brings it to rest at a chosen angle. Step, driven by Update, speeds the disk up
 * after OnClickStart and requests a stop itself once mMaxRollTime is reached. A stop request only
 * fixes the target; the disk keeps turning until mMinTime has passed, then eases to the target and
 * calls the finish listeners.
 */
#include "meta/wheel/SpinWheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(SpinWheel, UIMonoBase, TransDisk, mMaxSpeed, mMaxRollTime, AngleOffset)

engine::Transform* SpinWheel::Disk() const {
    engine::Transform* disk = TransDisk.Get();
    return disk ? disk : transform();
}

void SpinWheel::Init() {
    mState = RollState::Init;
    transform()->SetLocalRotation(engine::Quaternion::identity());
    mRollTimeCount = 0;
}

void SpinWheel::OnClickStart() {
    mTime = 0;
    mState = RollState::Start;
}

float SpinWheel::Normalise(float angle) const {
    float v = std::fmod(std::fabs(angle + AngleOffset), 360.0f) - 360.0f;
    if (v < mTmpAngle) v -= 360.0f;
    return v - mAdditionalTurns * 360.0f;
}

void SpinWheel::OnClickStop() {
    if (mGetAngle) _stopAngle = Normalise(mGetAngle());
    mState = RollState::Prepared;
}

void SpinWheel::Show() {
    UIMonoBase::Show();
    mState = RollState::None;
}

void SpinWheel::Hide() {
    mOnRollFinishCallback.clear();
    mState = RollState::None;
    UIMonoBase::Hide();
}

// Turns the engine's angle into a clockwise one above -360 and up to 0: 350 becomes -10 and 90
// becomes -270.
float SpinWheel::GetCurClockwiseAngle() const {
    float z = std::fmod(Disk()->eulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    return std::fmod(-(360.0f - z), 360.0f);
}

void SpinWheel::Update() { Step(engine::Time::deltaTime()); }

void SpinWheel::Step(float dt) {
    if (mState == RollState::None || mState == RollState::Init) return;
    mTime += dt;
    if (mState == RollState::Start) {
        mRollTimeCount += dt;
        if (mRollTimeCount >= mMaxRollTime) {
            mRollTimeCount = 0;
            OnClickStop();
        }
    }
    engine::Transform* disk = Disk();
    if (mState == RollState::End) {
        // A frame of 0.02 seconds closes 6% of the gap. The clamp makes a very long frame land on
        // the target instead of passing it.
        const float k = std::clamp(3.0f * dt, 0.0f, 1.0f);
        mTmpAngle += (_stopAngle - mTmpAngle) * k;
        disk->SetLocalEulerAngles({0, 0, mTmpAngle});
        if (std::fabs(mTmpAngle - _stopAngle) <= 3.0f * dt) {
            mState = RollState::None;
            // The list is moved out and the state set to None before the calls, so a listener can
            // register for the next spin, start it or hide the wheel without disturbing this loop.
            std::vector<std::function<void()>> listeners = std::move(mOnRollFinishCallback);
            mOnRollFinishCallback.clear();
            disk->SetLocalEulerAngles({0, 0, _stopAngle});
            for (auto& listener : listeners)
                if (listener) listener();
        }
        return;
    }
    mSpeedFactor = std::min(mTime / mAcceleateTime, 1.0f);
    // Clockwise on screen: about the backward axis, in the disk's own space.
    disk->SetLocalRotation(disk->localRotation() *
                           engine::Quaternion::AngleAxis(mSpeedFactor * mMaxSpeed * dt, {0, 0, -1}));
    if (mState == RollState::Prepared && mTime > mMinTime) {
        mState = RollState::End;
        // Easing begins at the angle the disk really has, so there is no jump.
        mTmpAngle = GetCurClockwiseAngle();
    }
}
