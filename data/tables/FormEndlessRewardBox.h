#pragma once

#include <vector>

#include "data/config/KeyedForm.h"
#include "data/tables/EndlessRewardBoxData.h"
#include "data/tables/EndlessRewardBoxInfo.h"
#include "engine/Json.h"

class FormEndlessRewardBox : public IdForm<EndlessRewardBoxData> {
public:
    /// The whole chain of boxes in order (rebuilt by Init).
    std::vector<EndlessRewardBoxInfo> RewardDataInfoList;

    void Init() override;
    /// The box at that position of the chain, or null.
    const EndlessRewardBoxInfo* GetEndlessRewardBoxInfo(int index) const;
};
KM_JSON(FormEndlessRewardBox, DataList)
