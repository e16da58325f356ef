/*
 * Drives a timed reward button from the count-down of an online reward system. Awake hands a tick
 * function to the binding, and each tick writes the time and bar while waiting, then lets
 * CheckState choose the look. Start runs CheckState once so the button looks right before a first
 * tick, and OnDestroy ends the binding.
 */
#include "meta/hud/UIOnlineRewardItem.h"

#include <utility>

#include "engine/TypeRegistry.h"
#include "meta/hud/TimedButtonSupport.h"
#include "meta/online/OnlineManager.h"
#include "meta/online/OnlineRewardSystem.h"

KM_REGISTER_COMPONENT(UIOnlineRewardItem, UIMonoBase, TxtTimeCountDown, ObjRedPoint, ObjOpen, ObjClose, ObjTxtOpen,
                      TransTimeProgress)

void UIOnlineRewardItem::Awake() {
    UIItemBase::Awake();
    mBinding.BindManager(OnTick());
}

void UIOnlineRewardItem::Start() {
    UIItemBase::Start();
    CheckState();
}

void UIOnlineRewardItem::OnDestroy() {
    UIItemBase::OnDestroy();
    mBinding.Unbind();
    if (engine::Button* button = Btn()) button->onClick().RemoveAllListeners();
}

engine::Button* UIOnlineRewardItem::Btn() {
    if (!mBtn) mBtn = GetComponent<engine::Button>();
    return mBtn.Get();
}

void UIOnlineRewardItem::RegisterBtn(std::function<void()> action) {
    if (engine::Button* button = Btn()) button->onClick().AddListener(std::move(action));
}

void UIOnlineRewardItem::BindSystem(OnlineRewardSystem* system) { mBinding.Bind(system, OnTick()); }

std::function<void(float)> UIOnlineRewardItem::OnTick() {
    // The system may call after this button is gone: the handle keeps it from reaching a destroyed one.
    engine::Ref<UIOnlineRewardItem> self = this;
    return [self](float t) {
        if (UIOnlineRewardItem* item = self.Get()) item->CheckTimeCountDown(t);
    };
}

OnlineRewardSystem* UIOnlineRewardItem::System() const { return mBinding.Get(); }

void UIOnlineRewardItem::CheckTimeCountDown(float timeCountDown) {
    OnlineRewardSystem* system = System();
    if (!system) return;
    // Time and bar are left alone once the pot is collectable, since the seconds may then be
    // negative. CheckState still runs on every tick with a system, and that is what flips the
    // button to its open look when the wait ends.
    if (!system->CanGetRewardCoin()) {
        if (engine::Text* text = TxtTimeCountDown.Get()) text->SetText(TimedButton::CountDownText(timeCountDown));
        TimedButton::PlaceFill(TransTimeProgress.Get(),
                               TimedButton::Progress(static_cast<float>(system->RewardTime()), timeCountDown));
    }
    CheckState();
}

void UIOnlineRewardItem::CheckState() {
    OnlineRewardSystem* system = System();
    // A missing system counts as not open, so the button falls back to the waiting look and shows
    // no red dot. The four objects and the text all follow this one flag, so the two looks cannot
    // mix.
    const bool open = system && system->CanGetRewardCoin();
    if (engine::Text* text = TxtTimeCountDown.Get()) {
        TimedButton::SetActive(text->gameObject(), !open);
        // Nothing to count down from: the waiting look without a time.
        if (!system) text->SetText("");
    }
    TimedButton::SetActive(ObjTxtOpen.Get(), open);
    TimedButton::SetActive(ObjClose.Get(), !open);
    TimedButton::SetActive(ObjOpen.Get(), open);
    TimedButton::SetActive(ObjRedPoint.Get(), open);
}
