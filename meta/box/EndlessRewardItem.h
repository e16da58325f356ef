#pragma once
// One reward inside a box of the chain (a pooled UI item named as the box's reward path).

#include <string>

#include "data/tables/RewardData.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

class EndlessRewardItem : public UIMonoBase {
    KM_COMPONENT(EndlessRewardItem)
public:
    /// Count "x{PropCount}"; without a row the count is left as it is.
    void Init(const RewardData* row, const std::string& path);
    void Recycle();
    engine::Text* CountText() const { return mTxtCount.Get(); }

private:
    engine::Ref<engine::Text> mTxtCount;
    std::string mPrefabPath;
};
