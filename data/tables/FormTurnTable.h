#pragma once

#include "data/config/ExcelDataBase.h"

#include "engine/Json.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

/// One cell of the spinning wheel; table order is cell order around the wheel.
class TurnTableData {
public:
  int Id = 0;
  int RewardId = 0;
  /// Relative chance in the weighted draw.
  int Weight = 0;
  /// Pooled UI item that shows the cell's reward.
  std::string PrefabPath;
};
KM_JSON(TurnTableData, Id, RewardId, Weight, PrefabPath)

/// The wheel's cells. Unlike the other tables its index is public: DicData maps each Id to the
/// position of its row in DataList (the first row with an id wins).
class FormTurnTable : public ExcelDataBase {
public:
  std::vector<TurnTableData> DataList;
  std::unordered_map<int, std::size_t> DicData;

  void Init() override;
  /// The row with that id, or null.
  const TurnTableData* GetData(int id) const;
  /// Number of indexed rows.
  int DataCount() const { return static_cast<int>(DicData.size()); }
};
KM_JSON(FormTurnTable, DataList)
