#pragma once
// The in-level pause menu ("UIConfigPanel", Window root): the level is paused while it is open; the
// music, sound and home buttons unfold from the pause button's place and fold back into it. Home asks
// first; yes spends one level's energy and abandons the level.

#include <functional>

#include "app/event/UIConfigAnimeHideEvent.h"
#include "app/event/UIConfigAnimeShowEvent.h"
#include "app/view/UIConfigPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Object.h"

class UIConfig
    : public Kettlemoor::DialogWindow<Kettlemoor::UIConfigAnimeShowEvent, Kettlemoor::UIConfigAnimeHideEvent> {
public:
    using ViewType = UIConfigPanel;
    /// Seconds the buttons take to unfold or fold.
    static constexpr float kFoldTime = 0.3f;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;

    void OnClickConfig();
    void OnClickBGM();
    void OnClickSoundEffect();
    void OnClickHome();
    void OnClickYes();
    void OnClickNo();
    void OnClickClose() { OnClickNo(); }

    UIConfigPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    void Unfold();
    void Fold(std::function<void()> callback);
    void RefreshSwitchMarks();
    void ResumeAndClose();
    void HideConfirmation(std::function<void()> then);

    engine::Ref<UIConfigPanel> mMainPanel;
    float mDeltaY_BtnBGM = 0;
    float mDeltaY_BtnSoundEffect = 0;
    float mDeltaY_BtnHome = 0;
};
