#pragma once

#include "framework/ui/UIItemBase.h"

/// The floating coin count of a checkout.
class UIAddCoinItem : public UIItemBase {
    KM_COMPONENT(UIAddCoinItem)

    void ShowCoin(int coin) { Coin = coin; }

    int Coin = 0;
};
