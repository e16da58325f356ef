/*
 * Supplies the ring, canvas and message box that the shared guide view leaves null. Callers go
 * through the virtual accessors, so they need not know which guide view they were given.
 */
#pragma once

#include "tutorial/view/UIGuideBasePanel.h"
#include "tutorial/widget/GuideMsgItem.h"

/// View of "UIGuidePropPanel" (Guide root); its elements are bound in the template.
class UIGuidePropPanel : public UIGuideBasePanel {
    KM_COMPONENT(UIGuidePropPanel)
    static constexpr const char* TypeFullName = "UIGuidePropPanel";

    engine::Ref<engine::RectTransform> GuideRing;
    engine::Ref<engine::Canvas> PanelCanvas;
    engine::Ref<GuideMsgItem> GuideMsg;

    engine::RectTransform* Ring() const override { return GuideRing.Get(); }
    engine::Canvas* Canvas() const override { return PanelCanvas.Get(); }
    GuideMsgItem* Msg() const override { return GuideMsg.Get(); }
};
