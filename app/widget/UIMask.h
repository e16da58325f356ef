#pragma once
// The full-screen input mask ("UIMaskPanel", Mask root): while shown it catches every touch.

#include "app/view/UIMaskPanel.h"
#include "engine/Object.h"
#include "framework/ui/Window.h"

namespace Kettlemoor {

class UIMask : public Window {
public:
    /// The view component its template must carry.
    using ViewType = UIMaskPanel;
    UIMask() = default;

    void Awake(const WindowParams& paramList) override;
    void ShowMask();
    void HideMask();

    UIMaskPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    engine::Ref<UIMaskPanel> mMainPanel;
};

}  // namespace Kettlemoor
