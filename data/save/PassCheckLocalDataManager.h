#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/save/LocalDataBase.h"
#include "data/save/PassCheckLocalData.h"

/// The level-pass track: one entry per pass-check table row, in table order.
class PassCheckLocalDataManager : public TopLocalData<PassCheckLocalDataManager> {
public:
    static constexpr const char* Key = "passcheck_localdata_manager";
    static constexpr bool MarkOnRead = true;

    /// Reads the record; a stored list shorter than the table grows by the missing rows (matched by
    /// position) and is then written at the next save pass.
    static std::unique_ptr<PassCheckLocalDataManager> LoadLocalData();

    std::vector<PassCheckLocalData>& PassCheckLocalDataList() { return mPassCheckLocalDataList; }
    const std::vector<PassCheckLocalData>& PassCheckLocalDataList() const { return mPassCheckLocalDataList; }
    void SetPassCheckLocalDataList(std::vector<PassCheckLocalData> value);

    /// The first entry with that id, or null.
    PassCheckLocalData* GetData(int id);
    /// The first entry whose free reward is Unlocked, or null.
    PassCheckLocalData* GetFirstUnlockedData();
    /// Calls callback on each entry in order until it answers true.
    void SeekLocalData(const std::function<bool(PassCheckLocalData&)>& callback);
    /// Unlocks the locked free and advertisement rewards of every tier up to passedId.
    void UpdatePassCheckLocalData(int passedId);

protected:
    void Init() override;

private:
    void AppendMissingTiers();

    std::vector<PassCheckLocalData> mPassCheckLocalDataList;

    KM_JSON_NAMED_FRIEND(PassCheckLocalDataManager, (PassCheckLocalDataList, mPassCheckLocalDataList))
};
