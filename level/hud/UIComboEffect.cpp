/*
 * Plays one combo burst per use. Init prepares the picture, ShowCombo turns on a number and stores
 * the callback, and the animation event bound in Awake leads to OnAnimeEnd, which cleans up and
 * gives the item back.
 */
#include "level/hud/UIComboEffect.h"

#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "level/LevelManager.h"

KM_REGISTER_COMPONENT(UIComboEffect, UIMonoBase, ComboNumbers, SPCombo)

void UIComboEffect::Awake() {
    UIItemBase::Awake();
    engine::AnimationEvents::Register(this, "OnAnimeEnd", [this] { OnAnimeEnd(); });
}

void UIComboEffect::HideNumbers() {
    for (const auto& number : ComboNumbers)
        if (engine::GameObject* go = number.Get()) go->SetActive(false);
}

void UIComboEffect::Init() {
    HideNumbers();
    if (LocalizeSpriteHandler* combo = SPCombo.Get()) combo->Init()->SetSprite("combo");
}

void UIComboEffect::ShowCombo(int combo, std::function<void()> callback) {
    // Combo 2 is index 0; combo 1 gives -1 and shows no number, as does a combo past the list's
    // end.
    const int index = combo - 2;
    if (index >= 0 && index < static_cast<int>(ComboNumbers.size()))
        if (engine::GameObject* go = ComboNumbers[static_cast<size_t>(index)].Get()) go->SetActive(true);
    mAnimeEndCallback = std::move(callback);
}

void UIComboEffect::OnAnimeEnd() {
    // Taken out of the member before the call, so a callback stored while it runs is not wiped.
    std::function<void()> callback = std::move(mAnimeEndCallback);
    mAnimeEndCallback = nullptr;
    if (callback) callback();
    HideNumbers();
    if (LevelManager* level = LevelManager::Instance()) level->RecycleComboEffect(this);
}
