/*
 * Adds a ring, a canvas and a message box to the shared guide view, and overrides the base
 * accessors, which return null by default, so that code holding only a UIGuideBasePanel can reach
 * them.
 */
#pragma once

#include "tutorial/view/UIGuideBasePanel.h"
#include "tutorial/widget/GuideMsgItem.h"

/// View of "UIGuideGamePanel" (Guide root); its elements are bound in the template.
class UIGuideGamePanel : public UIGuideBasePanel {
    KM_COMPONENT(UIGuideGamePanel)
    static constexpr const char* TypeFullName = "UIGuideGamePanel";

    engine::Ref<engine::RectTransform> GuideRing;
    engine::Ref<engine::Canvas> PanelCanvas;
    engine::Ref<GuideMsgItem> GuideMsg;

    engine::RectTransform* Ring() const override { return GuideRing.Get(); }
    engine::Canvas* Canvas() const override { return PanelCanvas.Get(); }
    GuideMsgItem* Msg() const override { return GuideMsg.Get(); }
};
