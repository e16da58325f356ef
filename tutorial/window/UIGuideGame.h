#pragma once

#include "tutorial/view/UIGuideGamePanel.h"
#include "tutorial/window/UIGuideWindow.h"

/// The in-level guide. Its view is UIGuideGamePanel.
class UIGuideGame : public UIGuideWindow {
public:
    using ViewType = UIGuideGamePanel;

protected:
    UIGuideBasePanel* FindView(engine::GameObject* panel) const override {
        return panel->GetComponent<UIGuideGamePanel>();
    }
};
