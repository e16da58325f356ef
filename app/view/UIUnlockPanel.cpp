/*
 * Registers the unlock view with its two button handles.
 */
#include "app/view/UIUnlockPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIUnlockPanel, UIMonoBase, BtnUnlock, BtnClose)
