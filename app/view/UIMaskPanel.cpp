/*
 * Registers the mask view and its single bindable field, ObjMask.
 */
#include "app/view/UIMaskPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIMaskPanel, UIMonoBase, ObjMask)
