#pragma once

#include "framework/ui/UIItemBase.h"

/// The combo count shown over a customer's order.
class UIComboEffect : public UIItemBase {
    KM_COMPONENT(UIComboEffect)

    void Init() {}
    void ShowCombo(int comboCount) { ComboCount = comboCount; }

    int ComboCount = 0;
};
