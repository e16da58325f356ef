/*
 * Fills in a pooled reward's count and returns it to the pool under the path it was made from.
 */
#include "meta/box/EndlessRewardItem.h"

#include "app/resources/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(EndlessRewardItem, UIMonoBase)

void EndlessRewardItem::Init(const RewardData* row, const std::string& path) {
    mPrefabPath = path;
    // The label is searched for only while none is held, so a reused item skips the lookup.
    if (!mTxtCount)
        if (engine::Transform* count = transform()->Find("TxtCount"))
            mTxtCount = count->gameObject()->GetComponent<engine::Text>();
    if (row)
        if (engine::Text* count = mTxtCount.Get()) count->SetText("x" + std::to_string(row->PropCount));
}

void EndlessRewardItem::Recycle() {
    if (ResourcesManager* resources = ResourcesManager::Instance()) resources->RecycleUIItem(mPrefabPath, gameObject());
}
