#pragma once

#include "framework/base/MonoBase.h"

/// A MonoBase that a pool sets up when it hands the object out (Init) and cleans up when it takes the
/// object back (Recovery).
class MonoRecyclable : public MonoBase {
public:
    virtual void Init() {}
    virtual void Recovery() {}

protected:
    MonoRecyclable() = default;
};
