/*
 * Writes the two values into a row and shows it; a missing text is skipped and the row still
 * appears.
 */
#include "meta/upgrade/LevelUpInfoItem.h"

#include <string>

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(LevelUpInfoItem, UIMonoBase, TxtPrevCount, TxtNewCount)

void LevelUpInfoItem::ShowInfo(int prevCount, int newCount) {
    if (engine::Text* prev = TxtPrevCount.Get()) prev->SetText(std::to_string(prevCount));
    if (engine::Text* next = TxtNewCount.Get()) next->SetText(std::to_string(newCount));
    Show();
}
