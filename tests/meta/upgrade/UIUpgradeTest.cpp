// The upgrade window on stage 1's shipped tables: which cards show and how (locked, new, top level), the
// purchase with enough and too few coins, the level-up dialog's rows, and fixture tables for the edges
// (an item without targets, more items than cards).
#include <gtest/gtest.h>

#include "app/event/GuideOpenedUpgradePanelEvent.h"
#include "app/event/GuidePanelOpenedEvent.h"
#include "app/event/GuideSelectedUpgradeItemEvent.h"
#include "app/event/GuideUpgradedEvent.h"
#include "app/event/UpgradeEvent.h"
#include "data/registry/StageFormManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "meta/hud/UIShowResItem.h"
#include "tests/common/EventCounter.h"
#include "tests/meta/upgrade/UpgradeFixture.h"

using namespace Kettlemoor;
using upgradetest::UpgradeFixture;

namespace {

// Opens the upgrade window through UpgradeManager, clicks cards and the level-up dialog, and
// compares coins, station levels, events and logged tips. An item and the station it improves have
// different ids: item 101 raises the level of station 102. Saved coins, levels and passed stages
// are set before the window opens, since the cards are drawn from them, and event counters are
// created before the click or opening they watch. The last two tests replace the upgrade table and
// must do so before Start.
class UIUpgradeTest : public UpgradeFixture {
protected:
    // The expectation reports a missing card but null is still returned, and callers go on to use
    // it.
    UIUpgradeItem* CardOf(UIUpgrade* window, int itemId) {
        UIUpgradeItem* card = window->GetUpgradeItem(itemId);
        EXPECT_NE(card, nullptr) << "no card for item " << itemId;
        return card;
    }
    // Takes the id of the station and not of the item, so item 101 is checked with 102.
    int ContentLevel(int stationId) { return Stage(1)->GetContentLevel(stationId); }
    /// A card's first item with an opening level above the stage's first level id (a later station).
    const UpgradeInfo* LaterItem(UIUpgrade* window) {
        // Gives the first match in the window's list, or null when no item opens later. Callers
        // assert on that before reading it.
        for (const UpgradeInfo& item : window->CanUpgradeInfoList())
            if (item.OpenLevelId > 100101) return &item;
        return nullptr;
    }
};

TEST_F(UIUpgradeTest, StageOneShowsItsNineItemsInIdOrderAndLeavesTheTenthCardHidden) {
    // The event is raised during the opening, so the counter has to exist first.
    testkit::EventCounter<GuideOpenedUpgradePanelEvent> opened;
    UIUpgrade* window = OpenStage(1);
    ASSERT_NE(window, nullptr);
    const std::vector<UIUpgradeItem*> cards = Cards(window);
    ASSERT_EQ(cards.size(), 10u);
    const std::vector<int> ids{101, 102, 103, 104, 111, 112, 113, 114, 115};
    for (size_t i = 0; i < ids.size(); ++i) {
        // An assertion, because the next line reads through the reference and would crash on an
        // empty one.
        ASSERT_TRUE(cards[i]->UpgradeInfoAgent) << i;
        EXPECT_EQ(cards[i]->UpgradeInfoAgent->ItemId, ids[i]);
        EXPECT_TRUE(Active(cards[i])) << i;
    }
    // Nine items leave the tenth card without data, and it must be switched off.
    EXPECT_FALSE(Active(cards[9]));
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(opened.last->StageId, 1);
    EXPECT_EQ(window->MainPanel()->CoinItem->TxtResMsg->text(), std::to_string(Coins()));
    EXPECT_NE(window->MainPanel()->ImgCountry->sprite(), nullptr) << "the stage's flag";
    EXPECT_FALSE(Active(window->LevelUp()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(UIUpgradeTest, CardsPopInOneTenthOfASecondApart) {
    // A settle time of 0 runs no frames in the helper, so the fade can be seen from its start.
    UIUpgrade* window = OpenStage(1, 0);
    const std::vector<UIUpgradeItem*> cards = Cards(window);
    // At 0.05 seconds the first card is fading in and the second, due at 0.1, has not begun.
    frames.Seconds(0.05);
    EXPECT_GT(cards[0]->CanvasGroupAgent->alpha(), 0.0f);
    EXPECT_EQ(cards[1]->CanvasGroupAgent->alpha(), 0.0f);
    // The ninth card starts 8 x 0.1 = 0.8 seconds in, so at 1.05 seconds it has had 0.25 for its
    // fade.
    frames.Seconds(1.0);
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(cards[i]->CanvasGroupAgent->alpha(), 1.0f) << i;
}

TEST_F(UIUpgradeTest, ALaterStationIsLockedUntilItsLevelIsPassedAndItsClickDoesNothing) {
    UIUpgrade* window = OpenStage(1);
    const UpgradeInfo* later = LaterItem(window);
    ASSERT_NE(later, nullptr) << "stage 1 opens some station after its first level";
    UIUpgradeItem* card = CardOf(window, later->ItemId);
    EXPECT_TRUE(card->IsLock());
    EXPECT_TRUE(Active(card->ObjBox.Get()));
    EXPECT_TRUE(Active(card->ObjLock.Get()));
    EXPECT_FALSE(Active(card->ObjInfo.Get()));
    // Selection is announced by an event, so a count of 0 shows that the click was dropped before
    // the dialog came into play.
    testkit::EventCounter<GuideSelectedUpgradeItemEvent> selected;
    Click(card->BtnUpgradeItem.Get());
    EXPECT_EQ(selected.count, 0);
    EXPECT_FALSE(Active(window->LevelUp()));
}

TEST_F(UIUpgradeTest, AnItemOpenFromTheStartIsNeverLockedAndShowsNoBox) {
    UIUpgrade* window = OpenStage(1);
    for (const UpgradeInfo& item : window->CanUpgradeInfoList()) {
        // The reverse of the test in LaterItem, so each listed item is either an early one checked
        // here or a later one.
        if (item.OpenLevelId > 100101) continue;
        SCOPED_TRACE(item.ItemId);
        UIUpgradeItem* card = CardOf(window, item.ItemId);
        EXPECT_FALSE(card->IsLock());
        EXPECT_FALSE(Active(card->ObjBox.Get()));
        EXPECT_TRUE(Active(card->ObjUpgradeItem.Get()));
        EXPECT_TRUE(Active(card->ObjInfo.Get()));
    }
}

TEST_F(UIUpgradeTest, ANewlyOpenedItemShowsItsBoxForOneAndAHalfSecondsOnce) {
    // This first window only serves to find a locked item. Its ids are copied out before it hides,
    // so nothing below depends on the pointer into its list.
    UIUpgrade* probe = OpenStage(1);
    const UpgradeInfo* later = LaterItem(probe);
    ASSERT_NE(later, nullptr);
    const int itemId = later->ItemId;
    const int openLevelId = later->OpenLevelId;
    HideWindow();
    // Pass every level up to the one that opens the item.
    const auto* tables = WorldDataManager::Instance()->GetWorldStageDataInfo(1)->StageFormManagerAgent();
    // Level ids rise with progress, so every row up to the opening level is marked as passed, that
    // level included.
    for (const LevelData& row : *tables->GetLevelDataList())
        if (row.Id <= openLevelId) Stage(1)->SetLevelPassed(row.Id);

    // Settles for half a second and not the usual one, to leave most of the box's 1.5 seconds to
    // look at.
    UIUpgrade* window = OpenStage(1, 0.5);
    UIUpgradeItem* card = CardOf(window, itemId);
    EXPECT_FALSE(card->IsLock());
    EXPECT_TRUE(Active(card->ObjBox.Get())) << "the box is closed at first";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TODO：播放解锁动画"));
    testkit::EventCounter<GuideSelectedUpgradeItemEvent> selected;
    Click(card->BtnUpgradeItem.Get());
    EXPECT_EQ(selected.count, 0) << "a closed box takes no click";
    // Now at 0.5 + 0.9 = 1.4 seconds, just before the box opens. The next 0.2 go past 1.5.
    frames.Seconds(0.9);
    EXPECT_TRUE(Active(card->ObjBox.Get()));
    frames.Seconds(0.2);
    EXPECT_FALSE(Active(card->ObjBox.Get()));
    EXPECT_TRUE(Active(card->ObjUpgradeItem.Get()));
    EXPECT_TRUE(Active(card->ObjInfo.Get()));

    HideWindow();
    // No frames run here, so a box played a second time would still be showing.
    window = OpenStage(1, 0);
    EXPECT_FALSE(Active(CardOf(window, itemId)->ObjBox.Get())) << "seen once: open at once";
}

TEST_F(UIUpgradeTest, FiftyCoinsBuyTheGrillsSecondLevel) {
    // Exactly the price of the second level, so the purchase must leave 0.
    SetCoins(50);
    UIUpgrade* window = OpenStage(1);
    UIUpgradeItem* card = CardOf(window, 101);
    EXPECT_EQ(StarsShown(card->StarItemList), 1);
    EXPECT_EQ(card->TxtCost->text(), "x 50");
    testkit::EventCounter<GuideSelectedUpgradeItemEvent> selected;
    testkit::EventCounter<GuidePanelOpenedEvent> panelOpened;
    Click(card->BtnUpgradeItem.Get());
    ASSERT_EQ(selected.count, 1);
    EXPECT_EQ(selected.last->ItemId, 101);
    UILevelUp* dialog = window->LevelUp();
    ASSERT_TRUE(Active(dialog));
    // The guide hears of the panel only when its show clip has ended, so the time has to pass
    // before the count is read.
    frames.Seconds(0.5);
    ASSERT_EQ(panelOpened.count, 1) << "once the show clip ends";
    EXPECT_EQ(panelOpened.last->PanelName, "LevelUpPanel");
    EXPECT_EQ(dialog->TxtCost->text(), "50");
    // The dialog shows the level on offer, while the card still shows the one owned: 2 stars
    // against 1.
    EXPECT_EQ(StarsShown(dialog->StarItemList), 2);

    testkit::EventCounter<UpgradeEvent> upgraded;
    testkit::EventCounter<GuideUpgradedEvent> guide;
    Click(dialog->BtnLevelUp.Get());
    EXPECT_EQ(Coins(), 0);
    // The level is stored under the target station, 102, and not under item 101.
    EXPECT_EQ(ContentLevel(102), 2);
    EXPECT_EQ(StarsShown(card->StarItemList), 2);
    // The card is redrawn at once with the price of the third level.
    EXPECT_EQ(card->TxtCost->text(), "x 150");
    EXPECT_EQ(window->MainPanel()->CoinItem->TxtResMsg->text(), "0");
    EXPECT_EQ(upgraded.count, 1);
    EXPECT_EQ(upgraded.last->StageId, 1);
    ASSERT_EQ(guide.count, 1);
    EXPECT_EQ(guide.last->ItemId, 101);
    EXPECT_EQ(guide.last->NewLevel, 2);
    EXPECT_TRUE(UpgradeManager::Instance()->IsUpgradedItemExist(102)) << "the effect waits for the next level";
    frames.Seconds(0.5);
    EXPECT_FALSE(Active(dialog)) << "closed after its hide clip";
}

TEST_F(UIUpgradeTest, OneCoinShortShowsTheTipChangesNothingAndStillTellsTheGuide) {
    // One coin below the price of 50.
    SetCoins(49);
    UIUpgrade* window = OpenStage(1);
    Click(CardOf(window, 101)->BtnUpgradeItem.Get());
    frames.Seconds(0.5);
    testkit::EventCounter<UpgradeEvent> upgraded;
    testkit::EventCounter<GuideUpgradedEvent> guide;
    Click(window->LevelUp()->BtnLevelUp.Get());
    EXPECT_TRUE(Tipped("key_upgrade5"));
    EXPECT_EQ(Coins(), 49);
    EXPECT_EQ(ContentLevel(102), 1);
    // Only a paid upgrade raises UpgradeEvent. The guide event comes either way and carries the
    // level aimed at, 2, although the station stays at 1, so a listener can't take it as proof of
    // a purchase.
    EXPECT_EQ(upgraded.count, 0);
    ASSERT_EQ(guide.count, 1);
    EXPECT_EQ(guide.last->ItemId, 101);
    EXPECT_EQ(guide.last->NewLevel, 2);
    frames.Seconds(0.5);
    // The dialog closes even when the purchase was refused.
    EXPECT_FALSE(Active(window->LevelUp()));
}

TEST_F(UIUpgradeTest, AtTheTopLevelTheCostIsHiddenAndAClickOnlyTips) {
    // Level 3 is the top for this station. It is set before the opening so that the card is drawn
    // with it.
    Stage(1)->SetContentLevel(102, 3);
    // Plenty of coins, so it is the top level and not the price that stops the click.
    SetCoins(10000);
    UIUpgrade* window = OpenStage(1);
    UIUpgradeItem* card = CardOf(window, 101);
    EXPECT_TRUE(card->IsMaxLevel());
    EXPECT_FALSE(Active(card->ObjCost.Get()));
    EXPECT_EQ(StarsShown(card->StarItemList), 3);
    Click(card->BtnUpgradeItem.Get());
    EXPECT_TRUE(Tipped("key_tips5"));
    EXPECT_FALSE(Active(window->LevelUp()));
    EXPECT_EQ(ContentLevel(102), 3);
    EXPECT_EQ(Coins(), 10000);
}

TEST_F(UIUpgradeTest, TheDialogListsOnlyWhatTheItemChanges) {
    UIUpgrade* window = OpenStage(1);
    UILevelUp* dialog = window->LevelUp();
    auto row = [](engine::Ref<LevelUpInfoItem>& ref) { return ref.Get(); };
    // One case: the item to click, the row that must appear with its old and new values, and
    // whether the cooking time row shows.
    struct Expect {
        int itemId;
        LevelUpInfoItem* shownRow;
        int prev, next;
        bool timeRow;
    };
    // Each item changes one figure: the grill's time falls from 4 to 3, the quantity of 102 goes
    // from 2 to 3 and the price of 111 from 10 to 14. Nothing is bought, so each case starts from
    // the first level.
    const std::vector<Expect> cases{
        {101, row(dialog->CookingTimeItem), 4, 3, true},
        {102, row(dialog->CookingQuantityItem), 2, 3, false},
        {111, row(dialog->FoodPricesItem), 10, 14, false},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.itemId);
        Click(CardOf(window, c.itemId)->BtnUpgradeItem.Get());
        frames.Seconds(0.5);
        ASSERT_TRUE(Active(c.shownRow));
        EXPECT_EQ(c.shownRow->TxtPrevCount->text(), std::to_string(c.prev));
        EXPECT_EQ(c.shownRow->TxtNewCount->text(), std::to_string(c.next));
        EXPECT_EQ(Active(dialog->CookingTimeItem.Get()), c.timeRow);
        EXPECT_EQ(Active(dialog->FoodPricesItem.Get()), c.itemId == 111);
        // The hide clip must end before the next case, so that the next click opens the dialog
        // from its hidden state.
        Click(dialog->BtnClose.Get());
        frames.Seconds(0.5);
        EXPECT_FALSE(Active(dialog));
    }
}

// ---------------------------------------------------------------- fixture tables

/// Stage 1's upgrade table with `count` one-level items 301.. plus, when asked, an item without targets.
std::string FixtureUpgradeTable(int count, bool targetless) {
    std::string rows;
    // Puts a comma before every entry but the first, which keeps the list valid JSON for any mix
    // of items.
    auto add = [&rows](const std::string& row) { rows += (rows.empty() ? "" : ",\n") + row; };
    for (int i = 0; i < count; ++i) {
        // Listed highest id first: the window sorts them.
        const int item = 300 + count - i;
        // Writes two rows per item, for levels 1 and 2, with ids built from the item: item 301
        // gives 30101 and 30102. With a count of 12 the items run from 312 down to 301.
        add(R"({"Id": )" + std::to_string(item * 100 + 1) + R"(, "ItemId": )" + std::to_string(item) +
            R"(, "Level": 1, "UpgradeType": 0, "TargetIdList": [102], "CanShow": true, "CostCoin": 10, "ImgPath": "Grill_1"},)" +
            R"({"Id": )" + std::to_string(item * 100 + 2) + R"(, "ItemId": )" + std::to_string(item) +
            R"(, "Level": 2, "UpgradeType": 0, "TargetIdList": [102], "CanShow": true, "CostCoin": -1, "ImgPath": "Grill_2"})");
    }
    // Id 299 sorts before 301, so the item without targets gets the first card.
    if (targetless)
        add(R"({"Id": 29901, "ItemId": 299, "Level": 1, "UpgradeType": 0, "TargetIdList": [], "CanShow": true, "CostCoin": 5, "ImgPath": "Grill_1"})");
    return "{\"DataList\": [\n" + rows + "\n]}";
}

TEST_F(UIUpgradeTest, TwelveItemsFillTheTenCardsWithTheLowestIds) {
    // The table is replaced before Start, so the window works from the fixture's rows.
    Override("Settings/Stages/Json/Stage1/FormUpgrade.json", FixtureUpgradeTable(12, false));
    Start();
    UIUpgrade* window = OpenStage(1);
    const std::vector<UIUpgradeItem*> cards = Cards(window);
    // Items 301 to 310 take the cards in order. 311 and 312 find none left, although the table
    // lists them first.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(cards[i]->UpgradeInfoAgent) << i;
        EXPECT_EQ(cards[i]->UpgradeInfoAgent->ItemId, 301 + i);
        EXPECT_TRUE(Active(cards[i])) << i;
    }
}

TEST_F(UIUpgradeTest, AnItemWithoutTargetsLogsItsLevelAndItsCardStaysHidden) {
    // One ordinary item, 301, beside the targetless 299, to show that the bad entry does not stop
    // the one after it.
    Override("Settings/Stages/Json/Stage1/FormUpgrade.json", FixtureUpgradeTable(1, true));
    Start();
    UIUpgrade* window = OpenStage(1);
    UIUpgradeItem* card = Cards(window)[0];
    ASSERT_TRUE(card->UpgradeInfoAgent);
    EXPECT_EQ(card->UpgradeInfoAgent->ItemId, 299);
    // Without a target there is no station to read a level from, so the level stays 0, which
    // matches no row of the table.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "当前对象的等级超过数据范围，CurLevel:0"));
    EXPECT_FALSE(Active(card));
    // The card keeps its item but has no level data, so code that reads CurUpgradeData must allow
    // for null.
    EXPECT_EQ(card->CurUpgradeData(), nullptr);
    EXPECT_TRUE(Active(Cards(window)[1])) << "the next item is drawn as usual";
}

}  // namespace
