#pragma once
// A breathing button: between presses it swells from 0.9 to 1 and back for ever.

#include "app/widget/BtnTweenScale.h"

namespace Kettlemoor {

class BtnTweenScaleYoyo : public BtnTweenScale {
    KM_COMPONENT(BtnTweenScaleYoyo)
    BtnTweenScaleYoyo() = default;

protected:
    void OnEnable() override;
    void OnPressUpAfter() override;

private:
    void Breathe();
};

}  // namespace Kettlemoor
