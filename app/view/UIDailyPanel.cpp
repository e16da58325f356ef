/*
 * Registers UIDailyPanel with its late-bound list controller and its localised title.
 */
#include "app/view/UIDailyPanel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIDailyPanel, UIMonoBase, DailyItemListAgent, StrTitle)
