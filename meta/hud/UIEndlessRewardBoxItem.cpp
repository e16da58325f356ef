/*
 * Hides the map's entry to the box chain once every box is taken. Awake reads the chain's length
 * once, and Update compares the saved count with it.
 */
#include "meta/hud/UIEndlessRewardBoxItem.h"

#include <utility>

#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/EndlessRewardLocalData.h"
#include "data/tables/FormEndlessRewardBox.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIEndlessRewardBoxItem, engine::MonoBehaviour, ObjRedPoint)

void UIEndlessRewardBoxItem::Awake() {
    MonoBase::Awake();
    mFormEndlessRewardBox = Kettlemoor::CommonFormManager::FormEndlessRewardBoxAgent();
    // The chain's boxes, not the table's rows: a row holds up to four boxes.
    mTotalCount = mFormEndlessRewardBox ? static_cast<int>(mFormEndlessRewardBox->RewardDataInfoList.size()) : 0;
}

void UIEndlessRewardBoxItem::Update() {
    // Without the table the total is 0, which any saved count would reach, so the comparison must
    // not run.
    if (!mFormEndlessRewardBox) return;
    LocalData* data = DataManager::CurrentLocalData();
    const EndlessRewardLocalData* record = data ? data->EndlessRewardLocalDataAgent() : nullptr;
    // In a chain of 12 boxes, a count of 11 keeps the entry and 12 hides it. Nothing here shows it
    // again.
    if (record && record->GetRewardBoxCount() >= mTotalCount) ObjCached()->SetActive(false);
}

void UIEndlessRewardBoxItem::OnDestroy() {
    MonoBase::OnDestroy();
    if (engine::Button* button = Btn()) button->onClick().RemoveAllListeners();
}

// Looks the button up on first use and keeps it, so RegisterBtn doesn't depend on Awake having
// run.
engine::Button* UIEndlessRewardBoxItem::Btn() {
    if (!mBtn) mBtn = GetComponent<engine::Button>();
    return mBtn.Get();
}

void UIEndlessRewardBoxItem::RegisterBtn(std::function<void()> action) {
    if (engine::Button* button = Btn()) button->onClick().AddListener(std::move(action));
}
