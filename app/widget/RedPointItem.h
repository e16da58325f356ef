#pragma once
// A red dot that pulses while it is shown.

#include "framework/base/MonoBase.h"

namespace Kettlemoor {

class RedPointItem : public MonoBase {
    KM_COMPONENT(RedPointItem)
    RedPointItem() = default;

    float ScaleTo = 0.85f;
    /// Seconds of one shrink (and of one swell back).
    float ScaleTime = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kettlemoor
