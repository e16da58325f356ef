#pragma once

#include <vector>

#include "data/save/LocalDataBase.h"

/// The worlds opened, in opening order; it always holds at least the first world.
class WorldLocalData : public TopLocalData<WorldLocalData> {
public:
    static constexpr const char* Key = "world_localdata";
    static constexpr bool MarkOnRead = false;

    const std::vector<int>& OpenedWorldIdList() const { return mOpenedWorldIdList; }
    /// Stores without marking dirty.
    void SetOpenedWorldIdList(std::vector<int> value) { mOpenedWorldIdList = std::move(value); }

    /// Appends a world not opened yet and marks dirty; a world already opened is an error line.
    void AddNewOpenedWorldId(int worldId);

protected:
    /// The first world row's id.
    void Init() override;

private:
    std::vector<int> mOpenedWorldIdList;

    KM_JSON_NAMED_FRIEND(WorldLocalData, (OpenedWorldIdList, mOpenedWorldIdList))
};
