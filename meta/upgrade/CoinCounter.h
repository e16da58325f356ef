#pragma once
// The upgrade window's coin counter is the map overlay's counter widget (UIShowResItem). Until the
// overlay's widgets are in the build, a plain stand-in of the same name and fields takes its place, so
// the window's template binds either way; it goes away by itself once meta/hud/ brings the real one.

#if __has_include("meta/hud/UIShowResItem.h")
#include "meta/hud/UIShowResItem.h"
#else
#define KETTLEMOOR_UPGRADE_COIN_STAND_IN 1

#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIItemBase.h"

/// Stand-in counter: the number as plain text.
class UIShowResItem : public UIItemBase {
    KM_COMPONENT(UIShowResItem)

    engine::Ref<engine::Text> TxtResMsg;

    virtual void Init() {}
    virtual void Close() {}
    virtual void RefreshResMsg(int res) { RefreshResMsg(std::to_string(res)); }
    virtual void RefreshResMsg(const std::string& resMsg) {
        if (engine::Text* text = TxtResMsg.Get()) text->SetText(resMsg);
    }
};
#endif
