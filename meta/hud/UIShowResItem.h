#pragma once
// A resource counter of the map overlay (and of the upgrade window): one text, numbers of five digits
// and more shortened to thousands.

#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIItemBase.h"

class UIShowResItem : public UIItemBase {
    KM_COMPONENT(UIShowResItem)

    engine::Ref<engine::Text> TxtResMsg;

    /// Empty here; counters that follow a live value start following it.
    virtual void Init() {}
    /// Empty here; counters that follow a live value stop.
    virtual void Close() {}
    /// The number in the counter's short form (FormatRes).
    virtual void RefreshResMsg(int res);
    virtual void RefreshResMsg(const std::string& resMsg);

    /// 10000 and more: whole thousands ("12k"); 1001 to 9999: thousands to the nearest tenth, counted in
    /// whole tenths so no float rounding creeps in ("1.1k" for 1050, "10.0k" for 9999); else the number.
    static std::string FormatRes(int res);
};
