#pragma once
// The wheel's motion: ramps to full speed in a second, rolls until mMaxRollTime, then, once the
// landing angle is fixed and mMinTime has passed, eases clockwise over two or three more turns onto it.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"

class SpinWheel : public UIMonoBase {
    KM_COMPONENT(SpinWheel)
public:
    enum class RollState { None = 0, Init = 1, Start = 2, Prepared = 3, End = 4 };

    /// The rotating disk (set in the template).
    engine::Ref<engine::Transform> TransDisk;
    float mMaxSpeed = 3000;
    float mMaxRollTime = 2;
    /// Aligns sector angles with the pointer.
    float AngleOffset = -22.5f;

    static constexpr float mAcceleateTime = 1;
    static constexpr float mMinTime = 2;
    static constexpr int mAdditionalTurns = 2;

    void Init();
    void OnClickStart();
    void OnClickStop();
    void AddFinishListener(std::function<void()> listener) { mOnRollFinishCallback.push_back(std::move(listener)); }
    void SetAngleListener(std::function<float()> provider) { mGetAngle = std::move(provider); }
    void Show() override;
    void Hide() override;
    /// The disk's clockwise angle, in (-360, 0].
    float GetCurClockwiseAngle() const;

    RollState CurState() const { return mState; }
    float StopAngle() const { return _stopAngle; }
    void SetStopAngle(float angle) { _stopAngle = Normalise(angle); }
    float TmpAngle() const { return mTmpAngle; }
    /// Steps the motion by a frame of dt seconds (Update does this with the frame time).
    void Step(float dt);

protected:
    void Update() override;

private:
    float Normalise(float angle) const;
    engine::Transform* Disk() const;

    RollState mState = RollState::None;
    float mRollTimeCount = 0;
    float mTime = 0;
    float mSpeedFactor = 0;
    float mTmpAngle = 0;
    float _stopAngle = 0;
    std::vector<std::function<void()>> mOnRollFinishCallback;
    std::function<float()> mGetAngle;
};
