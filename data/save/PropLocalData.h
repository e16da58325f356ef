#pragma once

#include "data/save/LocalDataBase.h"

/// Units owned of one game prop; an entry of the prop record. Its setters mark that record.
class PropLocalData : public LocalDataBase {
public:
    PropLocalData() = default;
    PropLocalData(int propId, int remainCount) : mPropId(propId), mRemainCount(remainCount) {}

    /// A prop table row's Id.
    int PropId() const { return mPropId; }
    void SetPropId(int value);
    int RemainCount() const { return mRemainCount; }
    void SetRemainCount(int value);

    /// Marks the prop record the local data holds.
    void SetDirty() override;

private:
    int mPropId = 0;
    int mRemainCount = 0;

    KM_JSON_NAMED_FRIEND(PropLocalData, (PropId, mPropId), (RemainCount, mRemainCount))
};
