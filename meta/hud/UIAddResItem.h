#pragma once
// A resource counter with a "+" button.

#include <functional>

#include "engine/ui/Button.h"
#include "meta/hud/UIShowResItem.h"

class UIAddResItem : public UIShowResItem {
    KM_COMPONENT(UIAddResItem)

    engine::Ref<engine::Button> BtnAdd;

    /// Adds action as a click listener of the "+" button.
    void RegisterBtn(std::function<void()> action);
    /// Removes every click listener of the "+" button.
    void RemoveBtnListeners();

protected:
    void OnDestroy() override;
};
