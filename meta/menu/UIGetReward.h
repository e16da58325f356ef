#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/event/UIGetRewardAnimeHideEvent.h"
#include "app/event/UIGetRewardAnimeShowEvent.h"
#include "app/view/UIGetRewardPanel.h"
#include "app/widget/RewardItem.h"
#include "app/window/DialogWindow.h"
#include "engine/Object.h"

/// The reward popup: one icon per reward just granted (it grants nothing). Its view is UIGetRewardPanel;
/// opened with [reward ids, multiple, unlock-level flag].
class UIGetReward
    : public Kettlemoor::DialogWindow<Kettlemoor::UIGetRewardAnimeShowEvent, Kettlemoor::UIGetRewardAnimeHideEvent> {
public:
    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    /// Stops hearing the clip ends, hides the view, then runs the close callback once.
    void OnDisable() override;

    /// Hide clip, then hidden through the window manager (kept for the next open).
    void OnClickClose();
    /// Runs once when the popup is next hidden; the opener sets it right after opening. A popup that
    /// had nothing to show has closed already: the callback runs at once.
    void RegisterCloseCallback(std::function<void()> callback);

    UIGetRewardPanel* MainPanel() const { return mMainPanel.Get(); }
    const std::vector<engine::Ref<Kettlemoor::RewardItem>>& RewardItems() const { return mRewardItemList; }

protected:
    std::function<void()> mCloseCallback;

private:
    void FillRewards();

    engine::Ref<UIGetRewardPanel> mMainPanel;
    std::vector<int> mRewardIdList;
    int mMultiple = 1;
    bool mIsUnlockLevelReward = false;
    std::vector<engine::Ref<Kettlemoor::RewardItem>> mRewardItemList;
    // Set when a show had nothing to show and closed at once, before its opener could register.
    bool mClosedEmpty = false;
};
