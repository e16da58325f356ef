#pragma once

#include <vector>

#include "data/save/LocalDataBase.h"

/// The guides finished.
class GuideLocalData : public TopLocalData<GuideLocalData> {
public:
    static constexpr const char* Key = "guide_localdata";
    static constexpr bool MarkOnRead = false;

    /// Guide table ids, in the order they were finished.
    const std::vector<int>& GuideIdList() const { return mGuideIdList; }
    void SetGuideIdList(std::vector<int> value);

    /// Appends a guide not recorded yet and marks dirty; one recorded before is an error line.
    void RecordGuideComplete(int guideId);
    bool IsGuideComplete(int guideId) const;

protected:
    void Init() override;

private:
    std::vector<int> mGuideIdList;

    KM_JSON_NAMED_FRIEND(GuideLocalData, (GuideIdList, mGuideIdList))
};
