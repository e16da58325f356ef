// The dialog items from their shipped templates: a requirement row's text and marks, and a booster
// button's lock, stock, selection, purchase and use.
#include <gtest/gtest.h>

#include "app/window/UIPropPurchase.h"
#include "data/tables/PropData.h"
#include "engine/Template.h"
#include "level/LevelGuideEntry.h"
#include "tests/level/window/LevelWindowFixture.h"

namespace leveltest {
namespace {

// Stands in for a running guide, so a test can switch the guide state on through
// LevelGuideEntry::Set without playing one.
class GuideRunning : public LevelGuideEntry {
public:
    bool IsInGuide() const override { return true; }
};

class DialogItemsTest : public LevelWindowFixture {
protected:
    void SetUp() override {
        LevelWindowFixture::SetUp();
        StartWithWorld();
    }
    void TearDown() override {
        LevelGuideEntry::Set(nullptr);
        LevelWindowFixture::TearDown();
    }
    // Builds an item from its shipped template and switches it on explicitly, so the result does
    // not depend on whether the template was saved active. It returns null if the root object
    // lacks the component.
    template <class T>
    static T* Make(const std::string& path) {
        engine::GameObject* go = engine::Instantiate(engine::Template::Load(path));
        go->SetActive(true);
        return go->GetComponent<T>();
    }
    // The type is set before the caller runs Init, because lock and stock depend on it. In these
    // tests SuperCook goes with stock id 14 and FastCooking with 16.
    UIPropItem* Booster(LevelExternalPropEnum type) {
        auto* item = Make<UIPropItem>("UI/Item/UIPropItem");
        item->PropType = type;
        return item;
    }
    // An empty reference counts as hidden, so a check for false also passes when the template has
    // no such object.
    static bool Shown(const engine::Ref<engine::GameObject>& ref) { return ref && ref->activeSelf(); }
};

struct DetailCase {
    const char* name;
    const char* msg;
    bool complete;
    const char* text;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class RequirementRowTest : public DialogItemsTest, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(RequirementRowTest, ANumberOnlyOnADoneRow) {
    const DetailCase& c = GetParam();
    auto* row = Make<UIRequirementItem>("UI/Item/UIRequirementItem");
    row->SetDetailInfo("key_condition4", c.msg, c.complete);
    EXPECT_EQ(InfoOf(row), c.text);
    EXPECT_EQ(Shown(row->ObjComplete), c.complete);
    EXPECT_EQ(Shown(row->ObjInComplete), !c.complete);
}

// The placeholder is filled only when the row is done and has a text: "12" on an open row and an
// empty text on a done one both leave {0} standing. The marks follow the flag alone.
INSTANTIATE_TEST_SUITE_P(Rows, RequirementRowTest,
                         ::testing::Values(DetailCase{"NumberNotDone", "12", false, "Earn {0} coins"},
                                           DetailCase{"EmptyDone", "", true, "Earn {0} coins"},
                                           DetailCase{"NumberDone", "12", true, "Earn 12 coins"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogItemsTest, ARowWithoutItsTextIgnoresTheCall) {
    auto* row = Make<UIRequirementItem>("UI/Item/UIRequirementItem");
    // This call sets the marks to a known state, not complete. Both text references are then
    // removed, and the later calls with true must return before they touch the marks.
    row->SetInfo("3", false);
    row->TxtInfo.Reset();
    row->StrInfo.Reset();
    row->SetInfo("9", true);
    row->SetDetailInfo("key_condition4", "9", true);
    EXPECT_FALSE(Shown(row->ObjComplete)) << "the marks stay as the last call left them";
}

TEST_F(DialogItemsTest, ABoosterOpeningAtTheLevelUnlocksWithInitAndLocksWithLockProp) {
    SetPassed(100301, true);
    SetStock(14, 1);
    UIPropItem* item = Booster(LevelExternalPropEnum::SuperCook);
    item->Init(100301);
    EXPECT_FALSE(item->IsLock());
    EXPECT_TRUE(Shown(item->ObjUnLock));
    // Init has just unlocked the booster, because the level that opens it is the one being
    // entered. LockProp closes it again for that same level.
    item->LockProp(100301);
    EXPECT_TRUE(item->IsLock());
    EXPECT_TRUE(Shown(item->ObjLock));
}

TEST_F(DialogItemsTest, ABoosterLockedForAGuideIsSelectableAfterTheNextInit) {
    SetPassed(100601, true);
    SetStock(16, 1);
    UIPropItem* item = Booster(LevelExternalPropEnum::FastCooking);
    item->Init(100601);
    EXPECT_TRUE(Shown(item->ObjPropCount));
    // The item still shows the stock of the previous Init. Locking has to hide both the count and
    // the add button, and the third Init has to bring the count back and make the booster
    // clickable.
    item->Init(100101);
    EXPECT_TRUE(item->IsLock()) << "fast cooking opens at 100601 here";
    EXPECT_FALSE(Shown(item->ObjPropCount)) << "a lock shows no stock, not even the last level's";
    EXPECT_FALSE(Shown(item->ObjAddProp));
    item->Init(100601);
    EXPECT_FALSE(item->IsLock());
    EXPECT_TRUE(Shown(item->ObjPropCount));
    item->OnClickProp();
    EXPECT_TRUE(item->IsSelected());
}

// Selecting swaps the count for the selected mark, and a second click undoes it. With a stock of
// 1, the count must return as "1 left" and not turn into the add button.
TEST_F(DialogItemsTest, StockOneClickedTwiceShowsItsCountAgainAndUseTakesOnlyASelectedOne) {
    SetPassed(100601, true);
    SetStock(16, 1);
    UIPropItem* item = Booster(LevelExternalPropEnum::FastCooking);
    item->Init(100601);
    EXPECT_EQ(TextOf(item->TxtPropCount.Get()), "1");
    item->OnClickProp();
    EXPECT_TRUE(Shown(item->ObjSelectedProp));
    EXPECT_FALSE(Shown(item->ObjPropCount));
    item->OnClickProp();
    EXPECT_FALSE(item->IsSelected());
    EXPECT_TRUE(Shown(item->ObjPropCount));

    int calls = 0;
    // Without a selection UseProp does nothing: no callback, no stock taken, no flag set for the
    // run.
    item->UseProp([&](const PropData&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Stock(16), 1);
    EXPECT_FALSE(Run()->GetLevelExternalPropsInfo()->UseFastCookingProp);

    item->OnClickProp();
    // The callback sees the booster's row before the run's info is changed, so code in it cannot
    // rely on the flag yet. By the time UseProp returns, the stock has gone from 1 to 0 and the
    // flag and the 20 for cooking time are set.
    item->UseProp([&](const PropData& row) {
        ++calls;
        EXPECT_EQ(row.Id, 16);
        EXPECT_FALSE(Run()->GetLevelExternalPropsInfo()->UseFastCookingProp) << "the callback runs first";
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Stock(16), 0);
    EXPECT_TRUE(Run()->GetLevelExternalPropsInfo()->UseFastCookingProp);
    EXPECT_EQ(Run()->GetLevelExternalPropsInfo()->InitReduceCookTime, 20);
}

TEST_F(DialogItemsTest, ALockedBoosterTipsItsLevelExceptDuringAGuide) {
    UIPropItem* item = Booster(LevelExternalPropEnum::DoubleCoins);
    item->Init(100101);
    ASSERT_TRUE(item->IsLock());
    LevelGuideEntry::Set(std::make_unique<GuideRunning>());
    item->OnClickProp();
    Tick(2);
    Window* tips = UIManager::Current()->FindWindow(UIRootType::Tips, ConStrUI::TipsPanel);
    // The window may not exist yet or may exist while inactive, and both count as no tip. The same
    // click after the guide is cleared must open it, which shows that the guide alone kept it
    // quiet.
    EXPECT_FALSE(tips && tips->IsActive);
    LevelGuideEntry::Set(nullptr);
    item->OnClickProp();
    Tick(2);
    tips = UIManager::Current()->FindWindow(UIRootType::Tips, ConStrUI::TipsPanel);
    EXPECT_TRUE(tips && tips->IsActive);
}

TEST_F(DialogItemsTest, ABoosterBoughtFromNoStockEndsSelected) {
    SetPassed(100301, true);
    SetStock(14, 0);
    UIManager* ui = UIManager::Current();
    // The panel may already be registered by the fixture, so it is added only when missing.
    if (!ui->GetRoot(UIRootType::TopWindow)->IsRegistered(ConStrUI::PropPurchasePanel))
        ui->Register<Kettlemoor::UIPropPurchase>(UIRootType::TopWindow, ConStrUI::PropPurchasePanel);
    UIPropItem* item = Booster(LevelExternalPropEnum::SuperCook);
    item->Init(100301);
    EXPECT_TRUE(Shown(item->ObjAddProp));
    // With no stock, a click opens the purchase window instead of selecting. The ticks give the
    // window time to open before it is looked up.
    item->OnClickProp();
    Tick(30);
    auto* purchase = Find<Kettlemoor::UIPropPurchase>(ConStrUI::PropPurchasePanel, UIRootType::TopWindow);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->Source(), "局外道具按钮");
    // Both currencies are filled, so the purchase does not fail for lack of funds whichever of
    // them the price uses.
    Local()->CurrencyLocalDataAgent()->SetDiamond(1000);
    Local()->CurrencyLocalDataAgent()->SetCoin(100000);
    purchase->OnClickBuy();
    Tick(30);
    // The exact amount bought is left open. The booster ends up selected without another click,
    // and for that reason the count stays hidden although there is stock now.
    EXPECT_GT(Stock(14), 0);
    EXPECT_TRUE(item->IsSelected());
    EXPECT_TRUE(Shown(item->ObjSelectedProp));
    EXPECT_FALSE(Shown(item->ObjAddProp));
    EXPECT_FALSE(Shown(item->ObjPropCount));
}

}  // namespace
}  // namespace leveltest
