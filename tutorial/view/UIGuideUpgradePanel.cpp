/*
 * Registers the upgrade guide view with its three own elements.
 */
#include "tutorial/view/UIGuideUpgradePanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGuideUpgradePanel, UIGuideBasePanel, GuideRing, PanelCanvas, GuideMsg)
