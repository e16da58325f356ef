/*
 * Drives the combo bar's images and coin label. Init lays out the ticks and resets the display;
 * after that the level fill moves by tween, while the countdown is set directly from the ratio
 * passed in. The coin label is shown by ShowCoin and hidden by the animation event bound in Awake.
 */
#include "level/hud/UIComboItem.h"

#include <string>

#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"

KM_REGISTER_COMPONENT(UIComboItem, UIMonoBase, TickMarkList, RtComboBarBg, ImgComboTimeCountDown, ImgComboLevelBar,
                      ObjComboCoin, TxtComboCoin, AnimatorController)

void UIComboItem::Awake() {
    UIMonoBase::Awake();
    mHashId_Show = engine::Animator::StringToHash("show");
    engine::AnimationEvents::Register(this, "OnShowCoinAnimeEnd", [this] { OnShowCoinAnimeEnd(); });
}

void UIComboItem::Init() {
    const float width = RtComboBarBg ? RtComboBarBg->rect().width : 0.0f;
    // N ticks cut the bar into N + 1 equal gaps: a width of 400 with three ticks puts them at 100,
    // 200 and 300. The + 1 also avoids a division by zero for an empty list.
    const float step = width / static_cast<float>(TickMarkList.size() + 1);
    float x = 0.0f;
    for (const auto& tick : TickMarkList) {
        x += step;
        if (engine::Transform* t = tick.Get()) t->SetLocalPosition({x, 0, 0});
    }
    if (engine::Image* time = ImgComboTimeCountDown.Get()) time->SetFillAmount(0);
    if (engine::Image* level = ImgComboLevelBar.Get()) {
        // A level tween still running would overwrite the zero fill set next.
        engine::Tween::KillByTarget(level);
        level->SetFillAmount(0);
    }
    if (engine::GameObject* coin = ObjComboCoin.Get()) coin->SetActive(false);
}

void UIComboItem::SetComboBar(float barValue, float duration) {
    engine::Image* bar = ImgComboLevelBar.Get();
    if (!bar) return;
    engine::Tween::KillByTarget(bar);
    // The image may be destroyed before the tween completes, so the callback checks a Ref rather
    // than using the raw pointer.
    engine::Ref<engine::Image> ref(bar);
    engine::Tween::FillAmount(bar, barValue, duration).SetEase(engine::Ease::Linear).OnComplete([ref, barValue] {
        if (engine::Image* image = ref.Get()) image->SetFillAmount(barValue);
    });
}

void UIComboItem::RefreshComboTimeCountDown(float timeRatio) {
    if (engine::Image* time = ImgComboTimeCountDown.Get()) time->SetFillAmount(timeRatio);
}

void UIComboItem::ShowCoin(int coin) {
    if (engine::Text* text = TxtComboCoin.Get()) text->SetText("+" + std::to_string(coin));
    if (engine::GameObject* label = ObjComboCoin.Get()) label->SetActive(true);
    if (engine::Animator* animator = AnimatorController.Get()) animator->SetTrigger(mHashId_Show);
}

void UIComboItem::OnShowCoinAnimeEnd() {
    if (engine::GameObject* label = ObjComboCoin.Get()) label->SetActive(false);
}
