#pragma once

#include "framework/singleton/Singleton.h"

/// The VIP customer's unlock. It is never active: no customer is made a VIP.
class VipCustomerManager : public Singleton<VipCustomerManager> {
public:
    int mStageId = -1;
    int mLevelId = -1;
    bool IsOpen() const { return mIsOpen; }

    /// Reads the unlock level against the stage's progress, and answers false all the same.
    bool IsActive(int stageId, int levelId);

private:
    friend class Singleton<VipCustomerManager>;
    VipCustomerManager() = default;
    bool mIsOpen = false;
};
