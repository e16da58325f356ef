// A new player's first level runs the first guide: the scripted customer sits with its order while no
// other customer comes, the stations are marked in turn, and a player who taps the hole's centre each
// time cooks, plates and serves the burger; the guide is then recorded in the save.

#include <gtest/gtest.h>

#include <set>

#include "data/save/GuideLocalData.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/GuideFollower.h"
#include "tests/play/ScriptedPlayer.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/GuideManager.h"
#include "tutorial/inside/GameInsideGuideHandler.h"

namespace {

class FirstGuideTest : public playtest::FreshFolderGame {
protected:
    bool WithGuides() override { return true; }
};

TEST_F(FirstGuideTest, TappingTheHoleCarriesTheFirstGuideThrough) {
    engine::Random::InitState(20261229);
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(TickUntil([] { return LevelManager::Instance() && LevelManager::Instance()->IsGameRunning(); }, 1200));
    GuideManager* guides = GuideManager::Instance();
    ASSERT_TRUE(guides->IsInGuide()) << "the first level starts its guide";
    auto* handler = dynamic_cast<GameInsideGuideHandler*>(guides->CurGuideHandler());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GuideId, 1);

    play::ScriptedPlayer player([this] { Tick(); });
    CustomerManagerBase* customers = LevelManager::mGameController->GetCustomerManager();
    std::set<int> steps, marked;
    size_t mostCustomers = 0;
    bool triedOutside = false;
    for (int i = 0; i < 60 * 90 && guides->IsInGuide(); ++i) {
        steps.insert(handler->GuideStepIndex());
        mostCustomers = std::max(mostCustomers, customers->mAICustomerList.size());
        for (int id : {101, 102, 103})
            if (Content* c = LevelManager::Instance()->StageManagerAgent->FindContent(id); c && c->IsGuide)
                marked.insert(id);
        if (handler->GuideStepIndex() == 2 && !triedOutside && play::GuideFollower::HoleCentre()) {
            // The patty box is lit: the mask covers the rest, the HUD's pause button too.
            triedOutside = true;
            engine::Button* pause = play::ScriptedPlayer::FindButton(UIRootType::Window, "UIGamePanel", "BtnConfig");
            ASSERT_NE(pause, nullptr);
            EXPECT_FALSE(play::ScriptedPlayer::IsOnTop(pause)) << play::ScriptedPlayer::TopAt(pause);
        }
        if (!play::GuideFollower::TapHole(player)) player.Frames(1);
        player.Frames(5);
    }
    EXPECT_FALSE(guides->IsInGuide()) << "stuck at step " << handler->GuideStepIndex();
    EXPECT_TRUE(triedOutside);
    EXPECT_EQ(steps.size(), 7u);
    EXPECT_EQ(marked, (std::set<int>{101, 102, 103}));
    EXPECT_EQ(mostCustomers, 1u) << "only the scripted customer while the guide runs";
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(1));
    EXPECT_FALSE(customers->IsTimelinePaused()) << "customers come again";
}

}  // namespace
