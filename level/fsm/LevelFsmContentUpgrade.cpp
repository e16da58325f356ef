/*
 * Finds stations newly unlocked or upgraded, plays effects on them and moves on to PropsEffect
 * when the last effect has ended. OnEnter collects the stations, sets the expected number and
 * starts the effects; OnShowEffectEnded counts the ends and calls Finish at the full number.
 * Effects may end inside Show, so the whole state can be entered and left within OnEnter.
 */
#include "level/fsm/LevelFsmContentUpgrade.h"

#include <algorithm>

#include "app/economy/UpgradeManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/config/ConStr.h"
#include "data/save/DataManager.h"
#include "data/save/LocalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelEffect.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"

void LevelFsmContentUpgrade::OnEnter() {
    mLocalData = DataManager::CurrentLocalData();
    mNewUnlockedContentList.clear();
    mNewUpgradedContentList.clear();
    mFinished = false;
    StageManager* stage = mLevelManager->StageManagerAgent.Get();
    const std::vector<Content*> contents = stage ? stage->GetAreaContents() : std::vector<Content*>{};
    CollectUnlocked(contents);
    CollectUpgraded(contents);

    std::vector<Content*> shown;
    for (const auto& ref : mNewUpgradedContentList)
        if (Content* c = ref.Get()) shown.push_back(c);
    // A station both upgraded and unlocked is already in shown and gets no second effect from this
    // list.
    for (const auto& ref : mNewUnlockedContentList)
        if (Content* c = ref.Get(); c && std::find(shown.begin(), shown.end(), c) == shown.end()) shown.push_back(c);

    mTmpShowEffectCount = 0;
    mTotalEffectCount = 0;
    if (shown.empty()) {
        Finish();
        return;
    }
    // Must be set before the first Show, which may call back at once: left at 0, the first end
    // would already satisfy 1 >= 0 and finish early. With 3 stations the counts run 1, 2, 3 and
    // the third finishes.
    mTotalEffectCount = static_cast<int>(shown.size());
    ResourcesManager* resources = ResourcesManager::Instance();
    UIManager* ui = UIManager::Current();
    for (Content* content : shown) {
        if (mFinished) return;
        engine::GameObject* obj =
            resources ? resources->GetObj(FactoryType::CommonEffect, ConStr::ContentUpgradedEffect) : nullptr;
        LevelEffect* effect = obj ? obj->GetComponent<LevelEffect>() : nullptr;
        if (!effect) {
            engine::Log::Error("特效实例化失败：" + ConStr::ContentUpgradedEffect);
            // No effect to wait for: it counts as ended, so the level still reaches Running.
            OnShowEffectEnded();
            continue;
        }
        obj->transform()->SetPosition(content->TransCached()->position());
        if (ui) obj->transform()->SetParent(ui->GetUIRoot(UIRootType::Effect), true);
        effect->Show(content->SortingOrder() + 1, [this] { OnShowEffectEnded(); });
    }
}

void LevelFsmContentUpgrade::CollectUnlocked(const std::vector<Content*>& contents) {
    if (!mLocalData) return;
    std::vector<int> unlocked = mLocalData->GetUnlockedCookerContent();
    for (Content* content : contents) {
        if (!content || content->IsLocked || !content->HaveMethods()) continue;
        if (std::find(unlocked.begin(), unlocked.end(), content->Id) != unlocked.end()) continue;
        mNewUnlockedContentList.emplace_back(content);
        // The id joins the list at once, so another station with the same Id is not taken for new
        // as well; the save below makes it known on later entries.
        unlocked.push_back(content->Id);
    }
    mLocalData->SaveUnlockedCookerContent(unlocked);
}

void LevelFsmContentUpgrade::CollectUpgraded(const std::vector<Content*>& contents) {
    Kettlemoor::UpgradeManager* upgrades = Kettlemoor::UpgradeManager::Instance();
    // A copy, so removing items below does not disturb the loop.
    const std::vector<UpgradedItem> pending = upgrades->GetLocalUpgradeItemList();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (it->ItemType != UpgradeEnum::Content) continue;
        bool matched = false;
        for (Content* content : contents) {
            if (!content || content->Id != it->TargetId || content->IsLocked) continue;
            mNewUpgradedContentList.emplace_back(content);
            matched = true;
        }
        // An item that matches no unlocked station here stays pending, so its effect can still be
        // shown on a later entry.
        if (matched) upgrades->RemoveUpgradeItem(UpgradeEnum::Content, it->TargetId);
    }
}

void LevelFsmContentUpgrade::OnShowEffectEnded() {
    ++mTmpShowEffectCount;
    if (mTmpShowEffectCount >= mTotalEffectCount) Finish();
}

void LevelFsmContentUpgrade::Finish() {
    // The body runs once per entry. The flag is set before ChangeState, so a further call reached
    // from there returns here.
    if (mFinished) return;
    mFinished = true;
    if (mLocalData) mLocalData->SaveUpgradeItemList();
    mFsmManager->ChangeState(LevelFsmState::PropsEffect);
}

void LevelFsmContentUpgrade::OnExit() {
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->ClearPool(FactoryType::CommonEffect, ConStr::ContentUpgradedEffect);
}
