#pragma once

#include "level/fsm/LevelFsmBase.h"

/// A second of level frames with the win or fail sound, then the settlement.
class LevelFsmCelebrate : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    using LevelFsmBase::OnUpdate;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void CelebrateBegin() {
        mTimeCount = 0;
        mIsCelebrating = true;
    }

    float mCelebrateTime = 1.0f;
    float mTimeCount = 0.0f;
    bool mIsCelebrating = false;
};
