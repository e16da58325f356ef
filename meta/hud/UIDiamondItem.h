#pragma once

#include "meta/hud/UIAddResItem.h"

/// The diamond counter: a counter with a "+" button, nothing more.
class UIDiamondItem : public UIAddResItem {
    KM_COMPONENT(UIDiamondItem)
};
