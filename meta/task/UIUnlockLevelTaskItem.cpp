#include "engine/TypeRegistry.h"
#include "meta/task/UIUnlockLevelTaskItem.h"

KM_REGISTER_COMPONENT(UIUnlockLevelTaskItem, UIMonoBase)
