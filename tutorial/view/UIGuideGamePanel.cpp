/*
 * Registers the in-level guide view with its three own elements.
 */
#include "tutorial/view/UIGuideGamePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGuideGamePanel, UIGuideBasePanel, GuideRing, PanelCanvas, GuideMsg)
