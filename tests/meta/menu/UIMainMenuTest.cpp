// The main menu's bar and tabs on the shipped panel: where the highlight goes, the slide between tabs,
// taps during a change, requests from the map, the upgrade window's round trip and the level-pass save.

#include <gtest/gtest.h>

#include "app/event/OpenUpgradePanelEvent.h"
#include "app/event/TriggerMainMenuBtnEvent.h"
#include "data/save/StageLocalDataManager.h"
#include "data/tables/LevelData.h"
#include "data/world/WorldDataManager.h"
#include "framework/event/EventManager.h"
#include "tests/meta/menu/MenuFixture.h"

namespace {

using namespace menutest;

// The tests open the menu through the fixture, change tabs by a button's OnClickSelected or by an
// event, advance simulated frames and then read positions and active flags. Slides move on only as
// frames run, so a check made right after the tap sees the start of a change and one made after
// the frames sees its end.
class UIMainMenuTest : public MenuFixture {};

// Asks for a tab by event, as code outside the menu does. Unlike a tap on a button, such a request
// is also taken while another change is running.
void SendTab(MainMenuBtnEnum btn) {
    EventManager::Instance()->TriggerEvent<Kettlemoor::TriggerMainMenuBtnEvent>()->Data(btn).Trigger();
}

TEST_F(UIMainMenuTest, EachShowOpensTheMapTabWithTheMapButtonWideAndNoDebugButton) {
    OpenMenu();
    ASSERT_NE(Bar(), nullptr);
    ASSERT_EQ(Bar()->BottomBtnItemList.size(), 5u);
    EXPECT_EQ(menu->CurSelectedPanel(), "UIWorldMapPanel");
    EXPECT_TRUE(Shown("UIWorldMapPanel"));
    EXPECT_EQ(Bar()->CurSelectedBtnItem(), Button(MainMenuBtnEnum::Cooking));
    // The selected button is 200 wide and the others 130, so the five fill 200 + 4 * 130 = 720.
    // Button 2 then covers -100 to 100 and its centre is 0.
    EXPECT_FLOAT_EQ(Button(MainMenuBtnEnum::Cooking)->RectTransCached()->sizeDelta().x, 200);
    EXPECT_FLOAT_EQ(Button(MainMenuBtnEnum::Task)->RectTransCached()->sizeDelta().x, 130);
    EXPECT_TRUE(Button(MainMenuBtnEnum::Cooking)->ObjOnSelected->activeSelf());
    EXPECT_FALSE(Button(MainMenuBtnEnum::Cooking)->ObjUnSelected->activeSelf());
    EXPECT_FLOAT_EQ(Bar()->GetBtnLocalPosX(2), 0);
    EXPECT_FALSE(menu->MainPanel()->BtnDebug->gameObject()->activeSelf());

    // Shown again after a switch: back on the map, in place, still without the debug button.
    Button(MainMenuBtnEnum::Config)->OnClickSelected();
    // Half a second covers both the panels' slide and the buttons' slower motion, so the map has
    // reached its end position when it is read.
    frames.Seconds(0.5f);
    EXPECT_FLOAT_EQ(TabX("UIWorldMapPanel"), -720) << "the map slid out to the left";
    manager->CloseWindow(UIRootType::TopWindow, "UIMainMenuPanel", true, false);
    OpenMenu();
    EXPECT_EQ(Bar()->CurSelectedBtnItem(), Button(MainMenuBtnEnum::Cooking));
    EXPECT_EQ(menu->CurSelectedPanel(), "UIWorldMapPanel");
    // The close left the map at -720, so opening again has to put its position back as well as
    // select it.
    EXPECT_FLOAT_EQ(TabX("UIWorldMapPanel"), 0);
    EXPECT_FALSE(menu->MainPanel()->BtnDebug->gameObject()->activeSelf());
}

TEST_F(UIMainMenuTest, ADebugBuildShowsTheDebugButtonWhichOpensTheDebugPanel) {
    buildConfig->DebugMode = true;
    Override("UI/Panel/UIDebugPanel.json", Plain("UIDebugPanel"));
    manager->Register<StandInUpgrade>(UIRootType::TopWindow, "UIDebugPanel");
    OpenMenu();
    EXPECT_TRUE(menu->MainPanel()->BtnDebug->gameObject()->activeSelf());
    menu->MainPanel()->BtnDebug->onClick().Invoke();
    Window* debug = manager->FindWindow(UIRootType::TopWindow, "UIDebugPanel");
    ASSERT_NE(debug, nullptr);
    EXPECT_TRUE(debug->IsActive);
}

TEST_F(UIMainMenuTest, FromTheMapToThePassBothWindowsSlideAndTheClickIsSentOnce) {
    OpenMenu();
    // Clicks are compared with a count taken after the menu opened, so only those sent by the taps
    // below matter.
    const size_t before = Clicks();
    Button(MainMenuBtnEnum::PassCheck)->OnClickSelected();
    // The pass button is at index 0, left of the map at index 2. The new tab therefore starts at
    // -720 and the map leaves towards +720, the opposite of the move to Config.
    EXPECT_FLOAT_EQ(TabX("UIPassCheckPanel"), -720) << "the pass comes in from the left";
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_TRUE(Bar()->IsPanelChange);
    frames.Seconds(0.3f);
    frames.Frames(1);
    EXPECT_FLOAT_EQ(TabX("UIWorldMapPanel"), 720);
    EXPECT_FLOAT_EQ(TabX("UIPassCheckPanel"), 0);
    EXPECT_FALSE(Shown("UIWorldMapPanel")) << "hidden after its slide";
    EXPECT_FALSE(Bar()->IsPanelChange);
    EXPECT_EQ(Bar()->LastSelectedBtnItem(), Button(MainMenuBtnEnum::PassCheck));
    // With button 0 wide, the bar's left edge at -360 plus half of 200 gives -260. This is the
    // button's final place, known before the button itself gets there.
    EXPECT_FLOAT_EQ(Bar()->GetBtnLocalPosX(0), -260);
    EXPECT_FLOAT_EQ(Bar()->TransSelectLight->localPosition().x, -260);
    frames.Seconds(0.3f);  // the buttons' own 0.5 s
    EXPECT_FLOAT_EQ(Button(MainMenuBtnEnum::PassCheck)->transform()->localPosition().x, -260)
        << "the highlight ends under the button";
    // The map button is narrow now: -360 + 200 + 130 + 65 = 35.
    EXPECT_FLOAT_EQ(Button(MainMenuBtnEnum::Cooking)->transform()->localPosition().x, 35);
    EXPECT_EQ(Clicks(), before + 1);
    EXPECT_EQ(menu->CurSelectedPanel(), "UIPassCheckPanel");

    // The selected button again: nothing happens, nothing is sent.
    Button(MainMenuBtnEnum::PassCheck)->OnClickSelected();
    // IsPanelChange must stay false here: a change begun for the tab already shown would block
    // taps with no slide to end it.
    EXPECT_FALSE(Bar()->IsPanelChange);
    EXPECT_EQ(Clicks(), before + 1);
}

TEST_F(UIMainMenuTest, ASecondTapDuringTheChangeIsIgnoredButAKeyMarkersRequestIsNot) {
    OpenMenu();
    Button(MainMenuBtnEnum::Task)->OnClickSelected();
    frames.Seconds(0.1f);
    Button(MainMenuBtnEnum::Dairy)->OnClickSelected();
    // Both the shown panel and the selected button must still be Task; a tap that moved only one
    // of them would leave bar and tab disagreeing.
    EXPECT_EQ(menu->CurSelectedPanel(), "UITaskPanel");
    EXPECT_EQ(Bar()->CurSelectedBtnItem(), Button(MainMenuBtnEnum::Task));

    // The key marker asks for the task tab mid-slide; then the pass, also mid-slide.
    frames.Seconds(0.35f);
    // By now 0.45 s have passed since the Task tap. The panels' slide is over, so this tap is
    // accepted, although the buttons' own 0.5 s are not yet up.
    Button(MainMenuBtnEnum::Config)->OnClickSelected();
    frames.Seconds(0.1f);
    SendTab(MainMenuBtnEnum::Task);
    EXPECT_EQ(Bar()->CurSelectedBtnItem(), Button(MainMenuBtnEnum::Task));
    EXPECT_EQ(menu->CurSelectedPanel(), "UITaskPanel");
    frames.Seconds(0.6f);
    // The task tab was on its way out when it was asked for again. It has to end shown and at 0,
    // and the hiding that belongs to the interrupted slide must not hit it.
    EXPECT_TRUE(Shown("UITaskPanel"));
    EXPECT_FALSE(Shown("UIMainMenuConfigPanel"));
    EXPECT_FLOAT_EQ(TabX("UITaskPanel"), 0);
    EXPECT_FALSE(Bar()->IsPanelChange);
    // Only one wide button remains, whatever the interrupted change left.
    float width = 0;
    for (const auto& item : Bar()->BottomBtnItemList) width += item->RectTransCached()->sizeDelta().x;
    // One wide and four narrow buttons make 200 + 4 * 130 = 720; a second button left wide would
    // give 790.
    EXPECT_FLOAT_EQ(width, 720);

    // Values without a tab or a button do nothing.
    SendTab(MainMenuBtnEnum::Shop);
    menu->ChangeMainMenuUIPanel(MainMenuBtnEnum::Upgrade, MainMenuBtnEnum::Task, 1);
    EXPECT_EQ(menu->CurSelectedPanel(), "UITaskPanel");
}

TEST_F(UIMainMenuTest, AHiddenMenuHearsNoRequests) {
    OpenMenu();
    manager->CloseWindow(UIRootType::TopWindow, "UIMainMenuPanel", true, false);
    SendTab(MainMenuBtnEnum::Task);
    // The task tab was not visited before the close, so null, and not merely hidden, shows that
    // the request did not even create it.
    EXPECT_EQ(Tab("UITaskPanel"), nullptr);
}

TEST_F(UIMainMenuTest, AnUpgradeMarkerHidesTheMenuAndClosingTheUpgradeWindowBringsItBackOnTheMap) {
    OpenMenu();
    Button(MainMenuBtnEnum::Dairy)->OnClickSelected();
    // The change to the daily tab is finished first, so what follows tests leaving a settled tab
    // and not an interrupted slide.
    frames.Seconds(0.5f);
    EventManager::Instance()->TriggerEvent<Kettlemoor::OpenUpgradePanelEvent>()->Data(1).Trigger();
    EXPECT_FALSE(Shown("UIDailyPanel"));
    EXPECT_TRUE(Shown("UIUpgradePanel"));
    EXPECT_FALSE(menu->ObjPanel->activeSelf());
    // No tab counts as selected while the upgrade window is up, which leaves the return free to
    // start again from the map.
    EXPECT_TRUE(menu->CurSelectedPanel().empty());
    EXPECT_EQ(Kettlemoor::UpgradeManager::Instance()->PrevPanelName(), "UIMainMenuPanel");

    // The return goes through the upgrade manager, which has noted UIMainMenuPanel as the window
    // to come back to.
    Kettlemoor::UpgradeManager::Instance()->CloseUpgradePanel(Tab("UIUpgradePanel"));
    EXPECT_TRUE(menu->ObjPanel->activeSelf());
    EXPECT_FALSE(Shown("UIUpgradePanel"));
    EXPECT_TRUE(Shown("UIWorldMapPanel"));
    EXPECT_FALSE(Shown("UIDailyPanel"));
    EXPECT_EQ(Bar()->CurSelectedBtnItem(), Button(MainMenuBtnEnum::Cooking));
    EXPECT_TRUE(Button(MainMenuBtnEnum::Cooking)->ObjOnSelected->activeSelf());
    // The daily tab was selected on leaving, so its highlight has to be cleared as well as the
    // map's set; otherwise two buttons would look selected.
    EXPECT_FALSE(Button(MainMenuBtnEnum::Dairy)->ObjOnSelected->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(UIMainMenuTest, TheShowUnlocksThePassTiersTheLatestLevelReachesAndShowsTheirDot) {
    StageLocalDataManager* stages = Data().StageLocalDataManagerAgent();
    // Stage 1's ten levels and two of stage 2 are marked passed, which makes the latest level
    // number 10 + 2 = 12.
    for (int id : {100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001})
        stages->GetData(1, true)->GetLevelLocalData(id).SetIsLevelPassed(true);
    for (int id : {200101, 200201}) stages->GetData(2, true)->GetLevelLocalData(id).SetIsLevelPassed(true);
    stages->SetLatestLevelId(200201);  // stage 2's second node: level 12
    const WorldLevelDataInfo* latest = WorldDataManager::Instance()->GetLatestLevelDataInfo(true);
    ASSERT_NE(latest, nullptr);
    ASSERT_EQ(latest->FirstLevelData()->Level, 12);
    EXPECT_EQ(UIMainMenu::PassedPassCheckId(), 7) << "the tier of 10 levels; the next asks for 13";
    OpenMenu();
    for (const PassCheckLocalData& tier : Data().PassCheckLocalDataManagerAgent()->PassCheckLocalDataList()) {
        SCOPED_TRACE(tier.Id());
        // Opening the menu moves both halves of a tier together: tiers 1 to 7 become Unlocked, and
        // from 8 on they stay Locked.
        const auto expected = tier.Id() <= 7 ? PassCheckRewardState::Unlocked : PassCheckRewardState::Locked;
        EXPECT_EQ(tier.FreeItemState(), expected);
        EXPECT_EQ(tier.AdItemState(), expected);
    }
    EXPECT_TRUE(Button(MainMenuBtnEnum::PassCheck)->ObjRedPoint->activeSelf());
    EXPECT_FALSE(Button(MainMenuBtnEnum::Cooking)->ObjRedPoint->activeSelf());
}

TEST_F(UIMainMenuTest, AnEmptyBarSaysSoAndStaysInert) {
    OpenMenu();
    BottomBtnController* bar = Bar();
    // The list is emptied only after a normal opening, so the menu around the bar is complete and
    // the second Init meets nothing unusual but the empty list.
    bar->BottomBtnItemList.clear();
    // Earlier messages are dropped so that the error found below can come only from this Init.
    log.Clear();
    bar->Init(menu, MainMenuBtnEnum::Cooking);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "底部按钮列表数量为 0"));
    // There is no button to select, so the refresh must return before it changes the tab; the map
    // stays current.
    bar->RefreshBottomBtnUI(MainMenuBtnEnum::Task);
    EXPECT_EQ(menu->CurSelectedPanel(), "UIWorldMapPanel");
}

}  // namespace
