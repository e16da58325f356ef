/*
 * Fills both amount texts and starts the animation that matches the sign; the animation's end
 * event, bound in Awake, recycles the object. Awake also computes the trigger hashes, so it has to
 * run before ShowCoin.
 */
#include "level/hud/UIAddCoinItem.h"

#include <string>

#include "app/resources/ResourcesManager.h"
#include "engine/TypeRegistry.h"
#include "framework/ui/ConStrUI.h"

KM_REGISTER_COMPONENT(UIAddCoinItem, UIMonoBase, AnimatorController, TxtAddCoin, TxtReduceCoin)

void UIAddCoinItem::Awake() {
    UIItemBase::Awake();
    mHashId_Add = engine::Animator::StringToHash("add");
    mHashId_Reduce = engine::Animator::StringToHash("reduce");
    engine::AnimationEvents::Register(this, "OnAnimeEnd", [this] { OnAnimeEnd(); });
}

void UIAddCoinItem::ShowCoin(int coinCount) {
    if (engine::Text* add = TxtAddCoin.Get()) add->SetText("$" + std::to_string(coinCount));
    if (engine::Text* reduce = TxtReduceCoin.Get()) reduce->SetText(std::to_string(coinCount));
    engine::Animator* animator = AnimatorController.Get();
    if (!animator) return;
    // Zero counts as a gain. For -5 the texts hold "$-5" and "-5", and the reduce trigger fires.
    animator->SetTrigger(coinCount < 0 ? mHashId_Reduce : mHashId_Add);
}

void UIAddCoinItem::OnAnimeEnd() {
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleUIItem(ConStrUI::AddCoinItem, gameObject());
}
