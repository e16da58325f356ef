/*
 * Shows either the remaining count or the add sign, never both; zero and negative counts give the
 * add sign and leave the count text untouched.
 */
#include "level/widget/UIExtraChancePropItem.h"

#include <string>

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIExtraChancePropItem, UIMonoBase, ObjRemainCount, TxtRemainCount, ObjAdd)

void UIExtraChancePropItem::RefreshState(int propCount) {
    const bool inStock = propCount > 0;
    if (engine::GameObject* add = ObjAdd.Get()) add->SetActive(!inStock);
    if (engine::GameObject* count = ObjRemainCount.Get()) count->SetActive(inStock);
    if (inStock)
        if (engine::Text* text = TxtRemainCount.Get()) text->SetText(std::to_string(propCount));
}
