/*
 * Shows one reward box, reports claims on it and slides it along the path. Init copies the box's
 * data and calls Refresh, which rebuilds the pooled reward items and sets the lock visuals. A
 * click does not grant anything here: Claim raises an event with the data, the index and whether
 * the free button was used. MoveTo unlocks the box when it arrives at slot 0, and Recycle hands
 * back the reward items before the box itself.
 */
#include "meta/box/EndlessRewardBoxItem.h"

#include <utility>

#include "app/event/GetEndlessRewardEvent.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/registry/CommonFormManager.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/base/TransformExtension.h"
#include "framework/event/EventManager.h"
#include "meta/box/EndlessRewardItem.h"

using namespace Kettlemoor;

KM_REGISTER_COMPONENT(EndlessRewardBoxItem, UIMonoBase, ObjBgOpen, ObjBgLock, ObjLock, ObjBtnFree, ObjBtnAd,
                      RewardRootList, BtnFree, BtnAd, StrFree, StrGet)

namespace {
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void EndlessRewardBoxItem::Awake() {
    UIMonoBase::Awake();
    // Old listeners are removed first, so that a click raises one claim even if the button already
    // had a listener.
    if (engine::Button* free = BtnFree.Get()) {
        free->onClick().RemoveAllListeners();
        free->onClick().AddListener([this] { Claim(true); });
    }
    if (engine::Button* ad = BtnAd.Get()) {
        ad->onClick().RemoveAllListeners();
        ad->onClick().AddListener([this] { Claim(false); });
    }
}

void EndlessRewardBoxItem::Claim(bool isFree) {
    // The lock is tested here as well as in the visuals, so a click that reaches a locked box does
    // nothing.
    if (!mDataInfo || mIsLocked) return;
    EventManager::Instance()->TriggerEvent<GetEndlessRewardEvent>()->Data(&*mDataInfo, mDataIndex, isFree).Trigger();
}

EndlessRewardBoxItem* EndlessRewardBoxItem::Init(const EndlessRewardBoxInfo* info, int dataIndex, bool isLocked) {
    if (info)
        mDataInfo = *info;
    else
        mDataInfo.reset();
    mDataIndex = dataIndex;
    Refresh(isLocked);
    return this;
}

void EndlessRewardBoxItem::Refresh(bool isLocked) {
    // Without data the method stops before touching the lock flag or the visuals, and Claim
    // refuses such a box too.
    if (!mDataInfo) return;
    mIsLocked = isLocked;
    if (auto* h = StrFree.Get()) h->Init(0)->SetText("key_ultrapack1");
    if (auto* h = StrGet.Get()) h->Init(0)->SetText("key_ultrapack2");
    // The old items return to the pool before the list is cleared; afterwards nothing here would
    // refer to them.
    for (auto& ref : mRewardItemList)
        if (EndlessRewardItem* item = ref.Get()) item->Recycle();
    mRewardItemList.clear();
    const std::vector<int>& ids = mDataInfo->RewardIdList;
    UIManager* ui = UIManager::Current();
    for (size_t i = 0; i < RewardRootList.size(); ++i) {
        engine::Transform* slot = RewardRootList[i].Get();
        if (!slot) continue;
        // Slots beyond the ids are hidden: with 4 slots and 2 ids, slots 0 and 1 are filled and 2
        // and 3 switched off. Ids beyond the last slot are not shown.
        if (i >= ids.size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        const std::string* path = mDataInfo->GetPrefabPath(ids[i]);
        engine::GameObject* go = path && ui ? ui->CreateUIItem(UIRootType::TopWindow, *path) : nullptr;
        EndlessRewardItem* item = go ? go->GetComponent<EndlessRewardItem>() : nullptr;
        if (!item) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        go->transform()->SetParent(slot, false);
        TransformExtension::Reset(go->transform());
        // The path can be dereferenced because an item exists only if the path was found.
        item->Init(CommonFormManager::GetRewardData(ids[i]), *path);
        mRewardItemList.emplace_back(item);
    }
    SetActive(ObjBgLock.Get(), isLocked);
    SetActive(ObjLock.Get(), isLocked);
    SetActive(ObjBgOpen.Get(), !isLocked);
    // An open box shows exactly one of the two buttons, a locked box neither.
    SetActive(ObjBtnFree.Get(), !isLocked && mDataInfo->IsFree());
    SetActive(ObjBtnAd.Get(), !isLocked && !mDataInfo->IsFree());
}

EndlessRewardBoxItem* EndlessRewardBoxItem::SetInitPos(engine::Vector3 position, engine::Transform* parent) {
    transform()->SetParent(parent, false);
    TransformExtension::Reset(transform());
    // The world position is set last, so neither the new parent nor the reset can displace it.
    transform()->SetPosition(position);
    return this;
}

void EndlessRewardBoxItem::MoveTo(int index, engine::Transform* slot, std::function<void()> callback) {
    engine::Tween::KillByTarget(transform());
    if (!slot) {
        if (callback) callback();
        return;
    }
    // The tween can outlive the box, so the lambda holds a Ref and tests it before the refresh.
    engine::Ref<EndlessRewardBoxItem> self = this;
    engine::Tween::Move(transform(), slot->position(), MoveTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, index, callback = std::move(callback)] {
            // The callback runs first and does so even if the box is gone, because the caller
            // counts arrivals. Then only the box that reached index 0 is unlocked.
            if (callback) callback();
            if (EndlessRewardBoxItem* box = self.Get(); box && index == 0) box->Refresh(false);
        });
}

void EndlessRewardBoxItem::Recycle() {
    // The slide is stopped first, so it cannot move an object the pool may have handed out again.
    engine::Tween::KillByTarget(transform());
    for (auto& ref : mRewardItemList)
        if (EndlessRewardItem* item = ref.Get()) item->Recycle();
    mRewardItemList.clear();
    if (ResourcesManager* resources = ResourcesManager::Instance()) resources->RecycleUIItem(PoolName, gameObject());
}

std::vector<EndlessRewardItem*> EndlessRewardBoxItem::RewardItems() const {
    std::vector<EndlessRewardItem*> out;
    for (auto& ref : mRewardItemList)
        if (EndlessRewardItem* item = ref.Get()) out.push_back(item);
    return out;
}
