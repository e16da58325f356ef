#pragma once

#include "app/view/UIDailyPanel.h"
#include "meta/menu/MainMenuTabWindow.h"

class DailyLocalDataManager;
class FormDaily;

/// The daily sign-in tab. Its view is UIDailyPanel.
class UIDaily : public MainMenuTabWindow {
public:
    /// The Id of the day whose card last asked for a rewarded advertisement; -1 = none.
    static inline int SelectedDailyDataId_Ad = -1;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;

    /// The last day (from the end) that is open or collected; 0 when none.
    static int FocusIndex(const DailyLocalDataManager& days);

    UIDailyPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    engine::Ref<UIDailyPanel> mMainPanel;
    const FormDaily* mFormDaily = nullptr;
    DailyLocalDataManager* mDailyLocalDataManager = nullptr;
};
