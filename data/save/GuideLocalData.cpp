/*
 * Keeps the finished guides as a list of ids and marks the record dirty when the list is set,
 * cleared or extended.
 */
#include "data/save/GuideLocalData.h"

#include <algorithm>

#include "engine/Log.h"

void GuideLocalData::Init() {
    mGuideIdList.clear();
    SetDirty();
}

void GuideLocalData::SetGuideIdList(std::vector<int> value) {
    mGuideIdList = std::move(value);
    SetDirty();
}

bool GuideLocalData::IsGuideComplete(int guideId) const {
    return std::find(mGuideIdList.begin(), mGuideIdList.end(), guideId) != mGuideIdList.end();
}

void GuideLocalData::RecordGuideComplete(int guideId) {
    // Keeps an id from being added twice; SetGuideIdList makes no such check.
    if (IsGuideComplete(guideId)) {
        engine::Log::Error("已经执行过当前引导流程，GuideId：" + std::to_string(guideId));
        return;
    }
    mGuideIdList.push_back(guideId);
    SetDirty();
}
