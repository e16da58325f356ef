/*
 * Runs the two reward halves of a level-pass row: it picks the look from the saved state, pays the
 * reward and marks the half collected. The base class holds the icon and the look, while each
 * subclass picks its reward id and state and hands them back through RefreshLook. The free half
 * pays straight from the click. The advertisement half works in two steps: the click stores the
 * row's Id in UIPassCheck::RewardDataId and asks for the advertisement, and the success event then
 * pays the row with that Id.
 */
#include "meta/pass/PassCheckReward.h"

#include "app/ads/AdManager.h"
#include "app/economy/RedPointManager.h"
#include "app/economy/RewardManager.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "meta/pass/PassCheckItem.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/widget/RewardListSupport.h"
#include "meta/widget/RewardPopup.h"

using Kettlemoor::CommonFormManager;
using Kettlemoor::SSP_RewardAdSuccessEvent;

KM_REGISTER_COMPONENT(PassCheckReward, UIMonoBase, RewardItemRoot, BtnGet, ObjGet, ObjLocked, CanvasGroupAgent)
KM_REGISTER_COMPONENT(PassCheckFreeReward, PassCheckReward)
KM_REGISTER_COMPONENT(PassCheckAdReward, PassCheckReward)

void PassCheckReward::Awake() {
    UIMonoBase::Awake();
    if (engine::Button* button = BtnGet.Get()) {
        // The listener holds a Ref instead of a bare this, so a click does nothing once the Ref no
        // longer yields the component.
        engine::Ref<PassCheckReward> self(this);
        button->onClick().AddListener([self] {
            if (PassCheckReward* half = self.Get()) half->OnClickGet();
        });
    }
}

void PassCheckReward::OnDestroy() {
    if (engine::Button* button = BtnGet.Get()) button->onClick().RemoveAllListeners();
    UIMonoBase::OnDestroy();
}

void PassCheckReward::Init(PassCheckItem* passCheckItem) {
    mPassCheckItem = passCheckItem;
    // The old icon is recycled while its handle is still held. mPassCheckItem is set first because
    // the virtual RefreshUI below reads the new row through it.
    if (Kettlemoor::RewardItem* icon = mRewardItem.Get()) icon->Recycle();
    mRewardItem.Reset();
    RefreshUI();
}

void PassCheckReward::RefreshUI() {
    if (!mRewardData) return;
    mRewardItem = RewardListSupport::CreateIcon(*mRewardData, RewardItemRoot.Get());
}

void PassCheckReward::RefreshLook(PassCheckRewardState state) {
    // Qualified on purpose: the subclasses' RefreshUI calls RefreshLook, so a virtual call here
    // would recurse without end.
    PassCheckReward::RefreshUI();
    // Each object tests for a different state, so at most one is visible: Unlocked shows the
    // button and hides both marks.
    if (engine::Button* get = BtnGet.Get()) get->gameObject()->SetActive(state == PassCheckRewardState::Unlocked);
    if (engine::GameObject* got = ObjGet.Get()) got->SetActive(state == PassCheckRewardState::GetReward);
    if (engine::GameObject* locked = ObjLocked.Get()) locked->SetActive(state == PassCheckRewardState::Locked);
}

void PassCheckReward::OnShow() {
    RewardListSupport::FadeIn(CanvasGroupAgent.Get());
    // All three get the bounce whatever the state; RefreshLook has already settled which one is
    // active.
    if (engine::Button* get = BtnGet.Get()) RewardListSupport::BounceIn(get->transform(), 1.3f, 0.75f);
    if (engine::GameObject* got = ObjGet.Get()) RewardListSupport::BounceIn(got->transform(), 1.3f, 0.75f);
    if (engine::GameObject* locked = ObjLocked.Get()) RewardListSupport::BounceIn(locked->transform(), 1.3f, 0.75f);
    if (Kettlemoor::RewardItem* icon = mRewardItem.Get()) icon->OnShow(0);
}

namespace {

const RewardData* RowOf(int rewardId) {
    const RewardData* row = CommonFormManager::GetRewardData(rewardId);
    if (!row) engine::Log::Error("没有获取到奖励数据，Reward Id: " + std::to_string(rewardId));
    return row;
}

}  // namespace

// ------------------------------------------------------------------ free half

void PassCheckFreeReward::RefreshUI() {
    const PassCheckLocalData* local = mPassCheckItem ? mPassCheckItem->LocalData() : nullptr;
    if (!mPassCheckItem || !local) return;
    const RewardData* row = RowOf(mPassCheckItem->Data().FreeRewardId);
    // A missing reward row empties mRewardData, so no icon is made, but the look below still
    // follows the state.
    mRewardData = row ? std::optional<RewardData>(*row) : std::nullopt;
    RefreshLook(local->FreeItemState());
}

void PassCheckFreeReward::OnClickGet() {
    PassCheckLocalData* local = mPassCheckItem ? mPassCheckItem->LocalData() : nullptr;
    // Only an open half pays, whatever the look shows.
    if (!local || local->FreeItemState() != PassCheckRewardState::Unlocked) return;
    const int rewardId = mPassCheckItem->Data().FreeRewardId;
    // The state changes before RefreshInfo so that the redrawn row shows the collected mark, and a
    // second click then stops at the state test above. The red point comes last, when the new
    // state is in place.
    Kettlemoor::RewardManager::Instance()->GetReward(rewardId, 1, RewardSource);
    local->SetFreeItemState(PassCheckRewardState::GetReward);
    mPassCheckItem->RefreshInfo();
    RewardPopup::Open({rewardId}, 1);
    Kettlemoor::RedPointManager::Instance()->RefreshPassCheckRedPoint();
}

// ------------------------------------------------------------------ advertisement half

void PassCheckAdReward::Awake() {
    PassCheckReward::Awake();
    // Registered from Awake to OnDestroy, so each living advertisement half hears the event and
    // OnNotify has to find out whether it is meant.
    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);
}

void PassCheckAdReward::OnDestroy() {
    EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this);
    PassCheckReward::OnDestroy();
}

void PassCheckAdReward::RefreshUI() {
    const PassCheckLocalData* local = mPassCheckItem ? mPassCheckItem->LocalData() : nullptr;
    if (!mPassCheckItem || !local) return;
    const RewardData* row = RowOf(mPassCheckItem->Data().AdRewardId);
    mRewardData = row ? std::optional<RewardData>(*row) : std::nullopt;
    RefreshLook(local->AdItemState());
}

void PassCheckAdReward::OnClickGet() {
    const PassCheckLocalData* local = mPassCheckItem ? mPassCheckItem->LocalData() : nullptr;
    if (!local || local->AdItemState() != PassCheckRewardState::Unlocked) return;
    // One static shared by the advertisement halves. It is set before the advertisement starts,
    // because the success event carries no row Id that OnNotify could use.
    UIPassCheck::RewardDataId = mPassCheckItem->Data().Id;
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsReadyVedioAd()) ads->ShowVideoAd(RewardAdEnum::PassCheckAdReward, "passcheck_adreward");
}

void PassCheckAdReward::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    if (msg.RewardType != RewardAdEnum::PassCheckAdReward || !mPassCheckItem || !mPassCheckItem->HasData()) return;
    // With RewardDataId 7, the halves of rows 6 and 8 return here and only row 7 goes on; -1
    // matches no row.
    if (UIPassCheck::RewardDataId < 0 || UIPassCheck::RewardDataId != mPassCheckItem->Data().Id) return;
    PassCheckLocalData* local = mPassCheckItem->LocalData();
    // The reward reaches only a half that is still open.
    if (!local || local->AdItemState() != PassCheckRewardState::Unlocked) return;
    const int rewardId = mPassCheckItem->Data().AdRewardId;
    Kettlemoor::RewardManager::Instance()->GetReward(rewardId, 1, RewardSource);
    local->SetAdItemState(PassCheckRewardState::GetReward);
    mPassCheckItem->RefreshInfo();
    RewardPopup::Open({rewardId}, 1);
    Kettlemoor::RedPointManager::Instance()->RefreshPassCheckRedPoint();
    // Back to none, so another success event without a new click stops at the Id test.
    UIPassCheck::RewardDataId = -1;
}
