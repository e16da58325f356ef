/*
 * Registers the shared guide view with its four bound elements.
 */
#include "tutorial/view/UIGuideBasePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGuideBasePanel, UIMonoBase, Unmask, ImgUnmask, ImgMaskBg, Finger)
