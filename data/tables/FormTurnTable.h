#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "data/config/ExcelDataBase.h"
#include "data/tables/TurnTableData.h"
#include "engine/Json.h"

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
