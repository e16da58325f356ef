#pragma once
// The combo burst over a served customer: the word "combo" and the number of the combo; the clip's
// end runs the callback and hands the item back to the level manager.

#include <functional>
#include <vector>

#include "app/localization/LocalizeSpriteHandler.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/ui/UIItemBase.h"

class UIComboEffect : public UIItemBase {
    KM_COMPONENT(UIComboEffect)

    /// Entry i shows the combo i + 2.
    std::vector<engine::Ref<engine::GameObject>> ComboNumbers;
    engine::Ref<LocalizeSpriteHandler> SPCombo;
    std::function<void()> mAnimeEndCallback;

    /// Every number hidden; the localised picture "combo".
    void Init();
    /// The combo's number when the list has one; the callback runs at the clip's end either way.
    void ShowCombo(int combo, std::function<void()> callback = {});
    void OnAnimeEnd();

protected:
    void Awake() override;

private:
    void HideNumbers();
};
