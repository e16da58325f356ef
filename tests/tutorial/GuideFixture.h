#pragma once
// The shell started on a fresh save with the shipped guide tables: the guide manager is Init'd, and a
// test builds guides of its own from step rows it keeps.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/save/DataManager.h"
#include "data/save/GuideLocalData.h"
#include "data/save/LocalData.h"
#include "data/tables/GuideStepDataBase.h"
#include "tests/app/GameShellFixture.h"
#include "tutorial/GuideDataInfo.h"
#include "tutorial/GuideManager.h"

namespace guidetest {

class GuideFixture : public gameshell::GameShellFixture {
protected:
    void SetUp() override {
        GameShellFixture::SetUp();
        StartGame();
        ASSERT_NE(Guides(), nullptr);
        ASSERT_NE(Guides()->GuideLocalDataAgent(), nullptr);
    }
    static GuideManager* Guides() { return GuideManager::Instance(); }
    static GuideLocalData* Record() { return Guides()->GuideLocalDataAgent(); }
    static bool Recorded(int id) { return Record()->IsGuideComplete(id); }

    /// A step row kept for the test's length.
    GuideStepDataBase* Step(int stepId, GuideActionEnum action, GuideFinishConditionEnum condition,
                            std::string finishValue = "", std::string panel = "UIGuideGamePanel") {
        GuideStepDataBase& s = rows.emplace_back();
        s.Id = static_cast<int>(rows.size()) + 9000;
        s.StepId = stepId;
        s.GuideUIPanelName = std::move(panel);
        s.GuideActionType = action;
        s.StepFinishCondition = condition;
        s.StepFinishValue = std::move(finishValue);
        s.UnmaskWidth = 100;
        s.UnmaskHeight = 50;
        return &s;
    }
    static GuideDataInfo Guide(int id, std::vector<const GuideStepDataBase*> steps) {
        GuideDataInfo info;
        info.GuideId = id;
        info.GuideStepDataList = std::move(steps);
        return info;
    }

    std::deque<GuideStepDataBase> rows;
};

}  // namespace guidetest
