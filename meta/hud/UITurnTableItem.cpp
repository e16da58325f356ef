/*
 * Drives the wheel button from the count-down of the spin budget. Awake hands a tick function to
 * the binding; each tick refreshes time and bar if the button is in count-down mode and then runs
 * CheckState, which sets every visible part. IsCountDownMode is the one test both steps share, so
 * the text is written under the same condition that shows it.
 */
#include "meta/hud/UITurnTableItem.h"

#include <utility>

#include "engine/TypeRegistry.h"
#include "meta/hud/TimedButtonSupport.h"
#include "meta/online/OnlineManager.h"
#include "meta/online/OnlineTurnTableSystem.h"

KM_REGISTER_COMPONENT(UITurnTableItem, engine::MonoBehaviour, TxtTimeCountDown, ObjRedPoint, ObjOpen, ObjTimeCountDown,
                      TransTimeProgress)

void UITurnTableItem::Awake() {
    MonoBase::Awake();
    mBinding.BindManager(OnTick());
}

void UITurnTableItem::Start() {
    MonoBase::Start();
    CheckState();
}

void UITurnTableItem::OnDestroy() {
    MonoBase::OnDestroy();
    mBinding.Unbind();
    if (engine::Button* button = Btn()) button->onClick().RemoveAllListeners();
}

engine::Button* UITurnTableItem::Btn() {
    if (!mBtn) mBtn = GetComponent<engine::Button>();
    return mBtn.Get();
}

void UITurnTableItem::RegisterBtn(std::function<void()> action) {
    if (engine::Button* button = Btn()) button->onClick().AddListener(std::move(action));
}

void UITurnTableItem::BindSystem(OnlineTurnTableSystem* system) { mBinding.Bind(system, OnTick()); }

std::function<void(float)> UITurnTableItem::OnTick() {
    // The system may call after this button is gone: the handle keeps it from reaching a destroyed one.
    engine::Ref<UITurnTableItem> self = this;
    return [self](float t) {
        if (UITurnTableItem* item = self.Get()) item->CheckTimeCountDown(t);
    };
}

OnlineTurnTableSystem* UITurnTableItem::System() const { return mBinding.Get(); }

bool UITurnTableItem::IsCountDownMode() const {
    OnlineTurnTableSystem* system = System();
    // Both conditions must hold, and a missing system answers false. CheckState therefore has to
    // treat a missing system on its own, or it would end in the open look.
    return system && system->CanShowTimeCountDown() && system->IsFreeCountDownSpin();
}

void UITurnTableItem::CheckTimeCountDown(float timeCountDown) {
    OnlineTurnTableSystem* system = System();
    if (!system) return;
    if (IsCountDownMode()) {
        if (engine::Text* text = TxtTimeCountDown.Get()) text->SetText(TimedButton::CountDownText(timeCountDown));
        TimedButton::PlaceFill(TransTimeProgress.Get(), TimedButton::Progress(system->TimeLimit(), timeCountDown));
    }
    // Runs in either mode, so the tick on which the count-down ends also switches the button to
    // the open look.
    CheckState();
}

void UITurnTableItem::CheckState() {
    OnlineTurnTableSystem* system = System();
    engine::Text* text = TxtTimeCountDown.Get();
    if (!system) {
        // Nothing to count down from: the waiting look without a time.
        if (text) {
            text->SetText("");
            TimedButton::SetActive(text->gameObject(), true);
        }
        TimedButton::SetActive(ObjTimeCountDown.Get(), true);
        TimedButton::SetActive(ObjOpen.Get(), false);
        TimedButton::SetActive(ObjRedPoint.Get(), false);
        return;
    }
    // Read once, so that the text, the bar's object, the open look and the red dot agree within
    // one pass.
    const bool countDown = IsCountDownMode();
    if (text) TimedButton::SetActive(text->gameObject(), countDown);
    TimedButton::SetActive(ObjTimeCountDown.Get(), countDown);
    TimedButton::SetActive(ObjOpen.Get(), !countDown);
    // The final reward's threshold is the wheel's own number of use markers.
    const bool finalRewardWaits =
        system->UseCount() >= OnlineTurnTableSystem::FinalRewardUseCount && !system->IsGetFinalReward();
    // Count-down mode suppresses the dot even if the final reward waits. Outside it, either reason
    // is enough: with no free spins, a use count at the threshold and the final reward not yet
    // taken, the dot shows.
    TimedButton::SetActive(ObjRedPoint.Get(), !countDown && (system->FreeTurnTableCount() > 0 || finalRewardWaits));
}
