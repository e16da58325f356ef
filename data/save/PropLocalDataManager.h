#pragma once

#include <vector>

#include "data/save/LocalDataBase.h"
#include "data/save/PropLocalData.h"

/// Game props owned: one entry per prop row of type GameProp.
class PropLocalDataManager : public TopLocalData<PropLocalDataManager> {
public:
    static constexpr const char* Key = "prop_localdata_manager";
    static constexpr bool MarkOnRead = true;

    std::vector<PropLocalData>& PropLocalDataList() { return mPropLocalDataList; }
    const std::vector<PropLocalData>& PropLocalDataList() const { return mPropLocalDataList; }
    void SetPropLocalDataList(std::vector<PropLocalData> value);

    /// The first entry of that prop, or null.
    PropLocalData* GetData(int propId);

protected:
    /// One entry per GameProp row with its InitCount; "FormProp is null" without a table.
    void Init() override;

private:
    std::vector<PropLocalData> mPropLocalDataList;

    KM_JSON_NAMED_FRIEND(PropLocalDataManager, (PropLocalDataList, mPropLocalDataList))
};
