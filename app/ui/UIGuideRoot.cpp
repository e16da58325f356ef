/*
 * Registers the component type under its base UIRoot; adds no behaviour.
 */
#include "app/ui/UIGuideRoot.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIGuideRoot, UIRoot)
