#include "meta/hud/UIShowResItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIShowResItem, UIMonoBase, TxtResMsg)

std::string UIShowResItem::FormatRes(int res) {
    if (res >= 10000) return std::to_string(res / 1000) + "k";
    if (res >= 1001) {
        const int tenths = (res + 50) / 100;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "k";
    }
    return std::to_string(res);
}

void UIShowResItem::RefreshResMsg(int res) { RefreshResMsg(FormatRes(res)); }

void UIShowResItem::RefreshResMsg(const std::string& resMsg) {
    if (engine::Text* text = TxtResMsg.Get()) text->SetText(resMsg);
}
