#pragma once
// The login window ("UILoginPanel", Loading root), the first screen: the localised logo, a short
// progress bar, then the world data is built and either a new player's first level starts at once or
// the play button leads a returning player to the main scene.

#include "app/view/UILoginPanel.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/ui/Window.h"

class UILogin : public Window {
public:
    /// The view component its template must carry.
    using ViewType = UILoginPanel;
    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;

    void InitLocalize();
    /// Bar at local x = (progress - 1) * 570.
    void RefreshProgressLogin(float progress);
    /// After the world data is built: a new player enters the first level, a returning one gets the button.
    void CheckIsNewPlayer();
    void AutoEnterGame();
    void OnClickEnterGame();

    bool IsNewPlayer() const { return mIsNewPlayer; }
    UILoginPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    engine::Routine LoginRoutine();

    engine::Ref<UILoginPanel> mMainPanel;
    bool mIsNewPlayer = false;
    float mBarDis = 570;
};
