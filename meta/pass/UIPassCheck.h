#pragma once

#include "app/view/UIPassCheckPanel.h"
#include "meta/menu/MainMenuTabWindow.h"

class FormPassCheck;
class PassCheckLocalDataManager;

/// The level-pass tab: a track of rows opened by the latest passed level. Its view is UIPassCheckPanel.
class UIPassCheck : public MainMenuTabWindow {
public:
    /// The Id of the row whose advertisement reward was last asked for; -1 = none.
    static inline int RewardDataId = -1;

    /// The display number of the latest passed level (0 when none is passed).
    int LatestLevel = 0;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;

    /// Opens every row LatestLevel reaches.
    void RefreshPassCheckLocalData();
    /// The row the list starts at (see the .cpp).
    static int FocusIndex(const FormPassCheck& table, PassCheckLocalDataManager& rows, int latestLevel);
    /// The display number of the latest passed level node's first row; 0 when none.
    static int ReadLatestLevel();

    UIPassCheckPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    void InitLocalize();
    void RefreshUI();

    engine::Ref<UIPassCheckPanel> mMainPanel;
    const FormPassCheck* mFormPassCheck = nullptr;
};
