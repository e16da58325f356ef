/*
 * Registers UIComingSoonPanel and its two button fields on top of UIMonoBase.
 */
#include "app/view/UIComingSoonPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIComingSoonPanel, UIMonoBase, BtnComingSoon, BtnClose)
