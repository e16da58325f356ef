#pragma once

#include "framework/ui/UIMonoBase.h"

/// One row of the purchase lists of the energy and prop purchase windows: the prop it shows.
class UIPropPurchaseItem : public UIMonoBase {
    KM_COMPONENT(UIPropPurchaseItem)
    static constexpr const char* TypeFullName = "UIPropPurchaseItem";

    int PropId = 0;
};
