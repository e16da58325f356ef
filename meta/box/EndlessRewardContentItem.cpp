/*
 * Places a path piece under its parent and hides the path ends at the first and last piece. Init
 * and SetAnchoredPosition return the piece so that calls can be chained.
 */
#include "meta/box/EndlessRewardContentItem.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/TransformExtension.h"

KM_REGISTER_COMPONENT(EndlessRewardContentItem, UIMonoBase, ContentHeight, ObjPathStart, ObjPathEnd, BoxPosList)

EndlessRewardContentItem* EndlessRewardContentItem::Init(engine::Transform* parent) {
    transform()->SetParent(parent, false);
    TransformExtension::Reset(transform());
    return this;
}

EndlessRewardContentItem* EndlessRewardContentItem::SetAnchoredPosition(engine::Vector2 position) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition(position);
    return this;
}

// With one piece, start and end index are equal and both ends are hidden. Pieces in between are
// left as they are.
void EndlessRewardContentItem::RefreshUI(int index, int startIndex, int endIndex) {
    if (index == startIndex)
        if (engine::GameObject* start = ObjPathStart.Get(); start && start->activeSelf()) start->SetActive(false);
    if (index == endIndex)
        if (engine::GameObject* end = ObjPathEnd.Get(); end && end->activeSelf()) end->SetActive(false);
}
