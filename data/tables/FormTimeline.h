/*
 * Finds a level's customers by LevelId; the row's own Id plays no part in the lookup.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/LevelTimelineData.h"
#include "data/tables/TimeNodeData.h"
#include "engine/Json.h"

/// Indexed by LevelId.
class FormTimeline : public KeyedForm<LevelTimelineData, int, &LevelTimelineData::LevelId> {};
KM_JSON(FormTimeline, DataList)
