#pragma once

#include "data/config/KeyedForm.h"

#include "engine/Json.h"

#include <optional>
#include <vector>

/// One arriving customer.
class TimeNodeData {
public:
  /// Seconds after the previous node's arrival.
  float Time = 0.0f;
  int CustomerId = 0;
  /// The foods ordered (FormFood ids).
  std::optional<std::vector<int>> FoodIdList;
};
KM_JSON(TimeNodeData, Time, CustomerId, FoodIdList)

/// The customers of one level, in arrival order.
class LevelTimelineData {
public:
  int Id = 0;
  int LevelId = 0;
  std::optional<std::vector<TimeNodeData>> TimeNodeDataList;
};
KM_JSON(LevelTimelineData, Id, LevelId, TimeNodeDataList)

/// Indexed by LevelId.
class FormTimeline : public KeyedForm<LevelTimelineData, int, &LevelTimelineData::LevelId> {};
KM_JSON(FormTimeline, DataList)
