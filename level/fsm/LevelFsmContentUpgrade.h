#pragma once

#include <vector>

#include "engine/Object.h"
#include "level/fsm/LevelFsmBase.h"

class Content;
class LocalData;

/// Shows one effect per station opened or upgraded since the last run, then goes on to the props.
class LevelFsmContentUpgrade : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    void OnEnter() override;
    void OnExit() override;

    LocalData* mLocalData = nullptr;
    std::vector<engine::Ref<Content>> mNewUnlockedContentList;
    std::vector<engine::Ref<Content>> mNewUpgradedContentList;
    int mTmpShowEffectCount = 0;
    int mTotalEffectCount = 0;

private:
    void CollectUnlocked(const std::vector<Content*>& contents);
    void CollectUpgraded(const std::vector<Content*>& contents);
    void OnShowEffectEnded();
    void Finish();

    bool mFinished = false;
};
