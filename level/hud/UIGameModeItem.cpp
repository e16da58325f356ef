/*
 * Shows either the customers left or the time left. Init picks the display by mode, takes the
 * first value from the matching customer manager and resets the state RefreshTime depends on.
 * RefreshTime then skips repeated values and switches between the normal and the red text.
 */
#include "level/hud/UIGameModeItem.h"

#include <cmath>
#include <string>

#include "app/widget/Utils.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "engine/TypeRegistry.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerCountLimit.h"
#include "level/customer/CustomerManagerTimeLimit.h"

KM_REGISTER_COMPONENT(UIGameModeItem, UIMonoBase, ObjCustomerLimit, ObjTimeLimit, TxtCustomerLimit, TxtTimeLimit,
                      TxtRedTimeLimit)

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(active);
}

/// Switches the text's object only when it is not already so.
void SetTextActive(const engine::Ref<engine::Text>& text, bool active) {
    engine::Text* t = text.Get();
    if (t && t->gameObject()->activeSelf() != active) t->gameObject()->SetActive(active);
}

// Null when no game controller exists; the casts in Init then give null too, and the display
// starts at 0.
CustomerManagerBase* Customers() {
    GameBehaviourController* controller = LevelManager::mGameController.get();
    return controller ? controller->GetCustomerManager() : nullptr;
}

}  // namespace

void UIGameModeItem::Init(GameMode mode) {
    mTimeWarning = 0;
    // The smallest int stands for "nothing shown", so the first RefreshTime after Init is not
    // skipped, even if the time equals the one shown before.
    mShownTime = kNoTimeShown;
    switch (mode) {
        case GameMode::TimeLimit: {
            SetActive(ObjTimeLimit, true);
            SetActive(ObjCustomerLimit, false);
            const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
            // Must be set before RefreshTime, which compares against it to choose the colour.
            mTimeWarning = config ? config->TimeWarning : 0;
            auto* timeLimit = dynamic_cast<CustomerManagerTimeLimit*>(Customers());
            // Rounded up, so 29.2 seconds left shows as 30 and 0 appears only when no time
            // remains.
            RefreshTime(timeLimit ? static_cast<int>(std::ceil(timeLimit->GetRemainTime())) : 0);
            break;
        }
        case GameMode::CountLimit: {
            SetActive(ObjCustomerLimit, true);
            SetActive(ObjTimeLimit, false);
            auto* countLimit = dynamic_cast<CustomerManagerCountLimit*>(Customers());
            RefreshCustomerCount(countLimit ? countLimit->GetRemainCustomerCount() : 0);
            break;
        }
        default:
            break;
    }
}

void UIGameModeItem::RefreshCustomerCount(int remainCount) {
    if (engine::Text* text = TxtCustomerLimit.Get()) text->SetText(std::to_string(remainCount));
}

void UIGameModeItem::RefreshTime(int remainTime) {
    if (remainTime == mShownTime) return;
    mShownTime = remainTime;
    // Strictly below: with a warning time of 10, 10 is still normal and 9 is red.
    const bool red = remainTime < mTimeWarning;
    SetTextActive(TxtRedTimeLimit, red);
    SetTextActive(TxtTimeLimit, !red);
    if (engine::Text* text = (red ? TxtRedTimeLimit : TxtTimeLimit).Get()) text->SetText(Utils::GetTimeStr(remainTime));
}
