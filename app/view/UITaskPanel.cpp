/*
 * Registers the task view with two late-bound parts and a title.
 */
#include "app/view/UITaskPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UITaskPanel, UIMonoBase, UnlockLevelTaskItem, TaskItemListAgent, StrTitle)
