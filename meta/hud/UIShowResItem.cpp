#include "meta/hud/UIShowResItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIShowResItem, UIMonoBase, TxtResMsg)

namespace {

/// Writes the decimal digits of a non-negative number ending at `end`; answers where they start.
char* WriteDigits(char* end, int value) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    return end;
}

}  // namespace

std::string UIShowResItem::FormatRes(int res) {
    if (res < 1001) return std::to_string(res);
    // Written backwards into a small buffer: the counters are rewritten on every currency change.
    char buffer[16];
    char* end = buffer + sizeof buffer;
    char* start = end;
    *--start = 'k';
    if (res >= 10000) {
        start = WriteDigits(start, res / 1000);
    } else {
        const int tenths = (res + 50) / 100;
        *--start = static_cast<char>('0' + tenths % 10);
        *--start = '.';
        start = WriteDigits(start, tenths / 10);
    }
    return std::string(start, end);
}

void UIShowResItem::RefreshResMsg(int res) {
    if (engine::Text* text = TxtResMsg.Get()) text->SetText(FormatRes(res));
}

void UIShowResItem::RefreshResMsg(const std::string& resMsg) {
    if (engine::Text* text = TxtResMsg.Get()) text->SetText(resMsg);
}
