#pragma once
// The map overlay's reward-box button: it hides itself for good once every box of the chain was taken.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/base/MonoBase.h"

class FormEndlessRewardBox;

class UIEndlessRewardBoxItem : public MonoBase {
    KM_COMPONENT(UIEndlessRewardBoxItem)

    /// Set in the template; no code shows or hides it.
    engine::Ref<engine::GameObject> ObjRedPoint;

    /// Adds action as a click listener of the button.
    void RegisterBtn(std::function<void()> action);

    /// The button on the item's own object (found on first use: the window registers before the item wakes).
    engine::Button* Btn();
    /// The boxes of the chain, counted when the button was created.
    int TotalCount() const { return mTotalCount; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> mBtn;
    const FormEndlessRewardBox* mFormEndlessRewardBox = nullptr;
    int mTotalCount = 0;
};
