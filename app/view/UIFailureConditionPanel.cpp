/*
 * Registers UIFailureConditionPanel on top of UIMonoBase, with no fields of its own.
 */
#include "app/view/UIFailureConditionPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIFailureConditionPanel, UIMonoBase)
