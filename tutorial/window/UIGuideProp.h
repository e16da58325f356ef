#pragma once

#include "tutorial/view/UIGuidePropPanel.h"
#include "tutorial/window/UIGuideWindow.h"

/// The booster, map and next-world guides. Its view is UIGuidePropPanel.
class UIGuideProp : public UIGuideWindow {
public:
    using ViewType = UIGuidePropPanel;

protected:
    UIGuideBasePanel* FindView(engine::GameObject* panel) const override {
        return panel->GetComponent<UIGuidePropPanel>();
    }
};
