#pragma once
// The HUD's cake button: it shows the stock (or a "+" to buy), fills the patience of every waiting
// customer when used, and stays gray until the effect ends.

#include "app/event/PropFullPatientTimeOutEvent.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/UIMonoBase.h"

class PropData;
class PropLocalData;
class UIGame;

class UICakeItem : public UIMonoBase, public IEventHandler<Kettlemoor::PropFullPatientTimeOutEvent> {
    KM_COMPONENT(UICakeItem)

    engine::Ref<engine::Button> BtnCake;
    engine::Ref<engine::GameObject> ObjNormalIcon;
    engine::Ref<engine::GameObject> ObjGrayIcon;
    engine::Ref<engine::GameObject> ObjAdd;
    engine::Ref<engine::GameObject> ObjCakeCount;
    engine::Ref<engine::Text> TxtCakeCount;

    UIGame* mUIGame = nullptr;
    int mCakePropId = 0;
    const PropData* mCakePropData = nullptr;

    void Init(UIGame* uiGame);
    /// Shown only from the prop's open level on, with its stock or the "+".
    void RefreshUI();
    /// The gray icon and a button that takes no clicks, or the normal icon and a live button.
    void SetBtnState(bool isGray);
    void OnClickUseCake();
    /// The window is going: the button no longer reaches it.
    void ForgetWindow(const UIGame* uiGame) {
        if (mUIGame == uiGame) mUIGame = nullptr;
    }
    /// The stock record, looked up afresh (the records live in a list that may grow).
    PropLocalData* CakeLocalData() const;

    void OnNotify(Kettlemoor::PropFullPatientTimeOutEvent& msg) override;

    /// Where the purchase is opened from, for its analytics.
    static constexpr const char* kPurchaseSource = "局内蛋糕按钮";
    static constexpr const char* kUseSource = "游戏局内/使用蛋糕道具";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Fills the patience of the waiting customers, when the customer manager allows it.
    void UseCake();
};
