#pragma once

#include <string>

#include "app/event/OpenUpgradePanelEvent.h"
#include "app/event/TriggerMainMenuBtnEvent.h"
#include "app/view/UIMainMenuPanel.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/Window.h"
#include "meta/menu/MainMenuBtnEnum.h"

/// The main menu: the bar of tab buttons and one tab window at a time on the window root. Its view is
/// UIMainMenuPanel. Each show opens the map tab, refreshes the red dots and runs the world map's
/// after-level sequence.
class UIMainMenu : public Window,
                   public IEventHandler<Kettlemoor::TriggerMainMenuBtnEvent>,
                   public IEventHandler<Kettlemoor::OpenUpgradePanelEvent> {
public:
    static constexpr float TabSlideDistance = 720;

    ~UIMainMenu() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;
    void OnClose() override;

    void OnClickDebug();
    /// Slides the open tab window out (to panelMoveDir × 720) and the new one in from the other side;
    /// values without a tab window do nothing.
    void ChangeMainMenuUIPanel(MainMenuBtnEnum newBtnEnum, MainMenuBtnEnum lastBtnEnum, int panelMoveDir);
    /// World position of the task button: where a collected key flies.
    engine::Vector3 GetTaskIconPos() const;

    void OnNotify(Kettlemoor::TriggerMainMenuBtnEvent& e) override;
    void OnNotify(Kettlemoor::OpenUpgradePanelEvent& e) override;

    UIMainMenuPanel* MainPanel() const { return mMainPanel.Get(); }
    /// Name of the tab window now open; empty when none.
    const std::string& CurSelectedPanel() const { return mCurSelectedPanel; }

    /// The tab window of a button (empty for Shop, Upgrade and unknown values).
    static const char* TabWindowName(MainMenuBtnEnum btnEnum);
    /// The id of the last level-pass tier the latest passed level reaches (-1 when none).
    static int PassedPassCheckId();

private:
    void StopListening();

    engine::Ref<UIMainMenuPanel> mMainPanel;
    std::string mCurSelectedPanel;
};
