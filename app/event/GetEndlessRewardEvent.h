#pragma once

#include "data/tables/FormEndlessRewardBox.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A box of the endless reward chain was claimed.
class GetEndlessRewardEvent : public EventSubject<GetEndlessRewardEvent> {
public:
    GetEndlessRewardEvent() = default;

    const EndlessRewardBoxInfo* DataInfo() const { return mDataInfo; }
    void SetDataInfo(const EndlessRewardBoxInfo* value) { mDataInfo = value; }
    /// Its place in the chain.
    int DataIndex() const { return mDataIndex; }
    void SetDataIndex(int value) { mDataIndex = value; }
    /// True for a free claim, false for a claim by advertisement.
    bool IsFree() const { return mIsFree; }
    void SetIsFree(bool value) { mIsFree = value; }

    GetEndlessRewardEvent& Data(const EndlessRewardBoxInfo* dataInfo, int index, bool isFree) {
        SetDataInfo(dataInfo);
        SetDataIndex(index);
        SetIsFree(isFree);
        return *this;
    }

private:
    const EndlessRewardBoxInfo* mDataInfo = nullptr;
    int mDataIndex = 0;
    bool mIsFree = false;
};

}  // namespace Kettlemoor
