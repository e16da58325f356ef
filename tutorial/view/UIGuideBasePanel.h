#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMonoBase.h"

class GuideMsgItem;

/// What every guide view draws with: the hole cut from the mask, the mask and the finger. The ring,
/// canvas and message box are each view's own; the window reaches them through the accessors.
class UIGuideBasePanel : public UIMonoBase {
    KM_COMPONENT(UIGuideBasePanel)
    static constexpr const char* TypeFullName = "UIGuideBasePanel";

    engine::Ref<engine::RectTransform> Unmask;
    engine::Ref<engine::Image> ImgUnmask;
    engine::Ref<engine::Image> ImgMaskBg;
    engine::Ref<engine::RectTransform> Finger;

    virtual engine::RectTransform* Ring() const { return nullptr; }
    virtual engine::Canvas* Canvas() const { return nullptr; }
    virtual GuideMsgItem* Msg() const { return nullptr; }

protected:
    UIGuideBasePanel() = default;
};
