#pragma once
// The loading window ("UILoadingPanel", Loading root): a bar and a localised "loading" text. Registered
// by the scene switcher for the whole run; shown from the start of a switch to the end of the entering
// state's finish step, then hidden (there is no hide animation).

#include <functional>

#include "app/event/UILoadingAnimeShowEvent.h"
#include "app/view/UILoadingPanel.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/Window.h"

class UILoading : public Window, public IEventHandler<Kettlemoor::UILoadingAnimeShowEvent> {
public:
    /// The view component its template must carry.
    using ViewType = UILoadingPanel;
    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;

    /// Bar at local x = (progressValue - 1) * 570: 0 is empty, 1 is full.
    void SetLoadingProgress(float progressValue);
    /// The value last given to SetLoadingProgress.
    float LoadingProgress() const { return mProgress; }

    /// Stores the callback and runs OnShowEnd at once: the caller goes on while the show animation plays.
    void RegisterShowEndCallback(std::function<void()> callback);
    void OnShowEnd();
    /// Stores the callback and runs OnHideEnd at once.
    void ShowHideEffect(std::function<void()> onPostFinishedCallback);
    void HidePanel();
    /// Runs the stored hide-end callback, then hides this window.
    void OnHideEnd();

    void OnNotify(Kettlemoor::UILoadingAnimeShowEvent& msg) override;
    /// Starts the show animation (animator integer "show" = 1).
    void ShowPanel();
    void InitLocalize();

    UILoadingPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    engine::Ref<UILoadingPanel> mMainPanel;
    std::function<void()> mShowEndCallback;
    std::function<void()> mHideEndCallback;
    float mBarDis = 570;
    int mHashId_AnimeShow = 0;
    float mProgress = 0;
};
