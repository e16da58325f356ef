/*
 * Binds the shared guide window behaviour to the upgrade view by looking up a UIGuideUpgradePanel
 * on the panel object it is given.
 */
#pragma once

#include "tutorial/view/UIGuideUpgradePanel.h"
#include "tutorial/window/UIGuideWindow.h"

/// The upgrade guide. Its view is UIGuideUpgradePanel.
class UIGuideUpgrade : public UIGuideWindow {
public:
    using ViewType = UIGuideUpgradePanel;

protected:
    UIGuideBasePanel* FindView(engine::GameObject* panel) const override {
        return panel->GetComponent<UIGuideUpgradePanel>();
    }
};
