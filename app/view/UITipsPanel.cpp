/*
 * Registers the tips view, whose only field is a parent transform.
 */
#include "app/view/UITipsPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UITipsPanel, UIMonoBase, TransTipsParent)
