#pragma once
// The composition root of the running game. It lives on a start-scene object that survives every scene
// load, brings the services up in a fixed order, ticks the timer service every frame, and hands over to
// the game state machine once the host reports the app-open advertisement over. It also offers the small
// services every screen calls: a tip, the full-screen input mask and the login progress step. The tips
// and mask windows are registered on their roots for the whole run; the mask is opened once and hidden.

#include <string>

#include "app/event/SSP_AppOpenAdCloseEvent.h"
#include "framework/event/IEventHandler.h"
#include "framework/singleton/MonoSingletonPersistent.h"

namespace Kettlemoor {
class UITips;
class UIMask;
}  // namespace Kettlemoor

class GameManager : public MonoSingletonPersistent<GameManager>,
                    public IEventHandler<Kettlemoor::SSP_AppOpenAdCloseEvent> {
    KM_COMPONENT(GameManager)
    static constexpr const char* TypeFullName = "GameManager";
    GameManager() = default;

    /// The existing manager, without creating one.
    static GameManager* Current() { return _instance.Get(); }

    /// The app-open advertisement is over: stop listening and enter the login state.
    void OnNotify(Kettlemoor::SSP_AppOpenAdCloseEvent& msg) override;
    void InitTutorials() {}

    /// A short localised toast: opens the tips window on first use (nothing when it is not registered).
    void ShowTip(const std::string& tipMsg, const std::string& param0 = "");
    /// The mask that blocks all input; nothing when the mask window was not opened at start-up.
    void ShowUIMask();
    void HideUIMask();
    /// The login counter's next value: 2 after 1, +10 above 9, else +1.
    static int OnGameLogin(int progress);

    /// Registers the tips and mask windows; opens the mask window, keeps it and hides its mask.
    void InitCommonWindows();

    Kettlemoor::UITips* TipsWindow();
    Kettlemoor::UIMask* MaskWindow();

protected:
    /// Starts listening for the app-open advertisement's close.
    void SingletonAwake() override;
    /// The start-up sequence, in its fixed order.
    void Start() override;
    /// The only tick of the timer service.
    void Update() override;
    void OnDestroy() override;

private:
    /// The configuration a save is made from did not load: say so everywhere, hold every save write
    /// and stay on a message screen instead of entering the login.
    void StopUnreadableStart();

    // Owned by their roots; looked up again before use, so a window closed for good is never touched.
    Kettlemoor::UITips* mUITips = nullptr;
    Kettlemoor::UIMask* mUIMask = nullptr;
};
