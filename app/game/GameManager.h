#pragma once
// The composition root of the running game. Here: the small services every screen calls - a tip, the
// full-screen input mask and the login progress step - and the start-up step that sets up the tips and
// mask windows (registered on their roots for the whole run; the mask opened once and hidden).

#include <string>

#include "framework/singleton/MonoSingletonPersistent.h"

namespace Kettlemoor {
class UITips;
class UIMask;
}  // namespace Kettlemoor

class GameManager : public MonoSingletonPersistent<GameManager> {
    KM_COMPONENT(GameManager)
    static constexpr const char* TypeFullName = "GameManager";
    GameManager() = default;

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
    void Start() override;

private:
    // Owned by their roots; looked up again before use, so a window closed for good is never touched.
    Kettlemoor::UITips* mUITips = nullptr;
    Kettlemoor::UIMask* mUIMask = nullptr;
};
