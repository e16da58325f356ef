// A returning player past the first node meets the map's guide on the next node: the hole lights it,
// a tap through the hole opens its level select, and the guide is kept in the save.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "app/ui/UIManager.h"
#include "app/window/UILogin.h"
#include "data/save/DataManager.h"
#include "data/save/GuideLocalData.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/ui/EventSystem.h"
#include "level/window/UILevelSelected.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/GuideFollower.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/GuideManager.h"

namespace {

class MapGuideTest : public playtest::FreshFolderGame {
protected:
    bool WithGuides() override { return true; }
};

TEST_F(MapGuideTest, TheNextNodesGuideLeadsToItsLevelSelect) {
    SaveWithPassed({100101});
    EnterMainScene();
    GuideManager* guides = GuideManager::Instance();
    ASSERT_TRUE(TickUntil([guides] { return guides->IsInGuide(); }, 300)) << "the map's sequence starts the guide";
    EXPECT_EQ(guides->CurGuideHandler()->GuideId, 109);
    ASSERT_TRUE(TickUntil([] { return play::GuideFollower::HoleCentre().has_value(); }, 120));
    const engine::Vector2 hole = *play::GuideFollower::HoleCentre();
    engine::EventSystem::InjectPointerDown(0, hole);
    engine::EventSystem::InjectPointerUp(0, hole);
    ASSERT_TRUE(TickUntil([guides] { return !guides->IsInGuide(); }, 120));
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(109));
    Tick(30);
    Window* select = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UILevelSelectedPanel");
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->IsActive) << "the tap reached the node through the hole";
}

}  // namespace
