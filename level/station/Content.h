#pragma once

#include "framework/base/MonoBase.h"

class CookingMethodBase;

/// A cooking station of the running level, on the station's template object.
class Content : public MonoBase {
    KM_COMPONENT(Content)
    /// The station's configuration id.
    int Id = 0;

    /// Locked below the row's opening level.
    bool IsLocked() const { return mIsLocked; }
    void SetIsLocked(bool value) { mIsLocked = value; }
    /// The station has cooking methods at the running level.
    virtual bool HaveMethods() const { return false; }
    virtual void SetIsSuperState(bool value) { mIsSuperState = value; }
    virtual bool IsSuperState() const { return mIsSuperState; }
    virtual void SetInitReduceCookTime(int value) { mInitReduceCookTime = value; }
    virtual int InitReduceCookTime() const { return mInitReduceCookTime; }
    virtual int SortingOrder() const { return 0; }
    /// One level frame of cooking.
    virtual void OnUpdate(float) {}
    /// The method that last accepted a request, or null.
    CookingMethodBase* CurrentMethod() const { return mCurrentMethod; }

protected:
    CookingMethodBase* mCurrentMethod = nullptr;
    bool mIsLocked = false;
    bool mIsSuperState = false;
    int mInitReduceCookTime = 0;
};
