/*
 * Registers the prop guide view with its three own elements.
 */
#include "tutorial/view/UIGuidePropPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGuidePropPanel, UIGuideBasePanel, GuideRing, PanelCanvas, GuideMsg)
