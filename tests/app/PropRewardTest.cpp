// Props and rewards: using, adding and buying props with their analytics records, every reward kind
// including nested and self-containing gift packs, broken rows, and the prop and world checks.
#include <algorithm>
#include <tuple>

#include "app/economy/PropUtils.h"
#include "app/economy/RewardManager.h"
#include "data/event/ResCoinChangeEvent.h"
#include "engine/Prefs.h"
#include "tests/app/EconomyFixture.h"
#include "tests/common/EventCounter.h"

using engine::LogLevel;
using Kettlemoor::PropManager;
using Kettlemoor::RewardManager;
using namespace econtest;

namespace {

// Drives the prop and reward managers through the economy fixture and checks each call by its
// traces: stock, currency and energy, the log, and the analytics payloads sent to the host. Tests
// start from the fixture's data, with one piece of prop 11 in stock, and change only what they
// need first. Payloads are compared as whole lists, so a missing, extra or reordered record fails
// a test. Purchases report the running level, or -1 while no source for it is set, whereas rewards
// report the latest level fixed in the constructor.
class PropRewardTest : public EconomyFixture {
protected:
    // The reward records below expect this level, so changing it here means changing those
    // expectations too.
    PropRewardTest() { Data().StageLocalDataManagerAgent()->SetLatestLevelId(100201); }

    // Builds the payload as text to be compared character by character, so the field order and the
    // unquoted numbers matter. Record("extra_time", 2, "a", 5) gives
    // {"change_type":1,"type":"extra_time","num":2,"source":"a","level":5}.
    static std::string Record(const std::string& type, int num, const std::string& source, int level) {
        return R"({"change_type":1,"type":")" + type + R"(","num":)" + std::to_string(num) + R"(,"source":")" + source +
               R"(","level":)" + std::to_string(level) + "}";
    }
    // Edits the live list through the reference, so the managers see the gap at once. An id
    // without a record leaves the list unchanged.
    void DropStockRecord(int propId) {
        auto& list = Data().PropLocalDataManagerAgent()->PropLocalDataList();
        list.erase(
            std::remove_if(list.begin(), list.end(), [propId](const PropLocalData& p) { return p.PropId() == propId; }),
            list.end());
    }

    // These initialisers run after the fixture's base constructor and before this class's
    // constructor body. The test does not own either manager.
    PropManager* props = PropManager::Instance();
    RewardManager* rewards = RewardManager::Instance();
};

// ---------------------------------------------------------------- props

TEST_F(PropRewardTest, UsingAPropTakesFromTheStockAndNeverGoesBelowIt) {
    // Counts runs of the success callback. It must still be 1 at the end, after four refused uses.
    int calls = 0;
    ASSERT_EQ(Stock(11), 1);
    EXPECT_TRUE(props->UseProp(11, 1, [&] { ++calls; }));
    EXPECT_EQ(Stock(11), 0);
    EXPECT_EQ(calls, 1);

    // The stock is now 0, so the refusal logs both the failed prop and the shortfall.
    EXPECT_FALSE(props->UseProp(11, 1, [&] { ++calls; }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "道具使用失败：11"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "道具库存不足：0，需要：1"));
    // Back to a stock of 1, so the next three calls fail for different reasons: more than is held,
    // an amount of zero, and a prop that does not exist. The final stock of 1 shows that none of
    // them took anything.
    props->AddProp(11, 1);
    EXPECT_FALSE(props->UseProp(11, 2, [&] { ++calls; }));
    EXPECT_FALSE(props->UseProp(11, 0, [&] { ++calls; }));
    EXPECT_FALSE(props->UseProp(99, 1, [&] { ++calls; }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "道具使用失败：99"));
    EXPECT_EQ(Stock(11), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(PropRewardTest, APropWithoutStockRecordGetsOneWhenItArrives) {
    DropStockRecord(12);
    ASSERT_EQ(props->GetPropLocalData(12), nullptr);
    // Exactly the price of row 3, so the balance must end at 0 and the missing stock record must
    // not block the delivery.
    Currency().SetCoin(300);
    EXPECT_TRUE(props->BuyProp(Kettlemoor::CommonFormManager::GetShopItemData(3), "关卡道具"));
    EXPECT_EQ(Stock(12), 2) << "paid for, so it arrives";
    EXPECT_EQ(Currency().Coin(), 0);

    DropStockRecord(11);
    // The reward path must create the record as well: row 205 holds one piece, times 4.
    rewards->GetReward(205, 4, "");
    EXPECT_EQ(Stock(11), 4);

    // Changed records reach the preferences during a frame, so reading them before this tick would
    // miss both new counts.
    Tick();  // the save pass
    const std::string saved = engine::Prefs::GetString("prop_localdata_manager");
    EXPECT_NE(saved.find(R"({"PropId":12,"RemainCount":2})"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"({"PropId":11,"RemainCount":4})"), std::string::npos) << saved;
}

TEST_F(PropRewardTest, BuyingAPropChargesOnceReportsThePurchaseAndAddsTheCount) {
    const ShopItemData* byDiamonds = Kettlemoor::CommonFormManager::GetShopItemData(2);  // prop 11 for 15 diamonds
    const ShopItemData* byCoins = Kettlemoor::CommonFormManager::GetShopItemData(3);     // 2 × prop 12 for 300 coins
    Currency().SetDiamond(15);
    EXPECT_TRUE(props->BuyProp(byDiamonds, "复活页面"));
    EXPECT_EQ(Currency().Diamond(), 0);
    EXPECT_EQ(Stock(11), 2);

    // The first purchase spent all 15 diamonds, so this one is refused with a tip, and neither
    // stock nor records change.
    EXPECT_FALSE(props->BuyProp(byDiamonds, "复活页面"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tip: key_tips3"));
    EXPECT_EQ(Stock(11), 2);

    // Set between the two successful purchases on purpose: the first record carries level -1, the
    // second 100102.
    props->SetRunningLevelIdSource([] { return 100102; });
    // One coin short of the price, to pin the boundary. The later 310 leaves 10, which shows a
    // single charge.
    Currency().SetCoin(299);
    EXPECT_FALSE(props->BuyProp(byCoins, "关卡道具"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tip: key_upgrade5"));
    Currency().SetCoin(310);
    EXPECT_TRUE(props->BuyProp(byCoins, "关卡道具"));
    EXPECT_EQ(Currency().Coin(), 10);
    EXPECT_EQ(Stock(12), 2);

    EXPECT_FALSE(props->BuyProp(nullptr, "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "商品数据为 null"));

    // Five calls but two records, because refused purchases report nothing. The payment method is
    // appended to the opener's source after a slash, and num is the row's count, not its price.
    EXPECT_EQ(PropsChangePayloads(), (std::vector<std::string>{Record("extra_customers", 1, "复活页面/钻石购买", -1),
                                                               Record("extra_time", 2, "关卡道具/金币购买", 100102)}));
}

// ---------------------------------------------------------------- rewards

TEST_F(PropRewardTest, CurrencyRewardsAddMultipleTimesTheRowsCount) {
    testkit::EventCounter<Kettlemoor::ResCoinChangeEvent> coinEvents;
    // 2 × 50 is added in one step: the balance is 100 and the change event fires once, not once
    // per multiple.
    rewards->GetReward(101, 2, "每日奖励");  // 50 coins
    EXPECT_EQ(Currency().Coin(), 100);
    EXPECT_EQ(coinEvents.count, 1);
    rewards->GetReward(102, 1, "每日奖励");  // 10 diamonds
    EXPECT_EQ(Currency().Diamond(), 10);
    EXPECT_TRUE(PropsChangePayloads().empty()) << "currencies send no record";
}

TEST_F(PropRewardTest, EnergyRewardsFillOrStartInfiniteEnergy) {
    // Starts from a known level, so 10 + 3 × 5 = 25 can be checked exactly.
    EnergyRecord().SetEnergy(10);
    rewards->GetReward(103, 3, "任务");  // 3 × 5 energy
    EXPECT_EQ(energy->Energy(), 25);
    rewards->GetReward(104, 2, "转盘");  // 2 × 600 s
    EXPECT_TRUE(energy->IsInfiniteEnergy());
    EXPECT_EQ(energy->GetInfiniteEnergyRemainTime(), 1200);
    // Plain energy sends no record. For infinite energy num is the multiple, 2, not the 1200
    // seconds granted.
    EXPECT_EQ(PropsChangePayloads(), (std::vector<std::string>{Record("infinite_energy", 2, "转盘", 100201)}));
}

TEST_F(PropRewardTest, GamePropRewardsReportOnlyWithASource) {
    // Row 105 holds two pieces: the stock goes 1 + 2 = 3, then 3 + 2 × 2 = 7. Only the second
    // grant has a source, so the single record says 4.
    rewards->GetReward(105, 1, "");
    EXPECT_EQ(Stock(11), 3);
    rewards->GetReward(105, 2, "每日奖励");
    EXPECT_EQ(Stock(11), 7);
    rewards->GetReward(130, 1, "每日奖励");  // unlocking levels is the key tasks' job
    EXPECT_EQ(PropsChangePayloads(), (std::vector<std::string>{Record("extra_customers", 4, "每日奖励", 100201)}));
}

TEST_F(PropRewardTest, AGiftPackGrantsItsEntriesInOrderWithOneRecordForThePack) {
    testkit::EventCounter<Kettlemoor::ResCoinChangeEvent> coinEvents;
    // The pack's value lists entries as reward:multiple, separated by underscores. The pack's
    // multiple is passed down: 3 × 2 = 6 times 50 coins is 300, and 3 × 1 of reward 205.
    rewards->GetReward(120, 3, "商店");  // 101:2_205:1
    EXPECT_EQ(Currency().Coin(), 300) << "reward 101 once with multiple 6";
    EXPECT_EQ(coinEvents.count, 1);
    EXPECT_EQ(Stock(11), 1 + 3) << "reward 205 once with multiple 3";
    EXPECT_EQ(PropsChangePayloads(), (std::vector<std::string>{Record("starter_pack", 3, "商店", 100201)}));

    // Entries are granted with an empty source: an infinite-energy entry still reports, with it.
    host.ClearCalls();
    rewards->GetReward(126, 1, "商店");  // 104:1_103:2
    // The pack's record comes before those of its entries. The 103 entry is plain energy and adds
    // none.
    EXPECT_EQ(PropsChangePayloads(), (std::vector<std::string>{Record("energy_pack", 1, "商店", 100201),
                                                               Record("infinite_energy", 1, "", 100201)}));
    EXPECT_EQ(energy->GetInfiniteEnergyRemainTime(), 600);
}

TEST_F(PropRewardTest, GiftPacksThatContainThemselvesStopAtTheDepthLimit) {
    rewards->GetReward(121, 1, "商店");  // pack 21 holds reward 121 itself
    // The limit must be hit once, and each expanded level sends its own pack record, so the record
    // count equals the depth limit.
    EXPECT_EQ(LogCount(LogLevel::Error, "礼包嵌套超过 8 层，停止展开，道具 Id：21"), 1u);
    EXPECT_EQ(PropsChangePayloads().size(), size_t(RewardManager::MaxGiftPackDepth));

    // Two packs holding each other; the second also grants 2 × prop 11 at each of its levels.
    rewards->GetReward(124, 1, "商店");
    // The packs alternate: 24 is expanded at levels 1, 3, 5 and 7 and its partner at 2, 4, 6 and
    // 8. Level nine would be 24 again, so the error names it, and the partner has granted its two
    // pieces four times.
    EXPECT_EQ(LogCount(LogLevel::Error, "礼包嵌套超过 8 层，停止展开，道具 Id：24"), 1u);
    EXPECT_EQ(Stock(11), 1 + 4 * 2);
}

TEST_F(PropRewardTest, BrokenRowsAreLoggedAndGrantNothing) {
    struct Case {
        int rewardId;
        std::string error;
    };
    EnergyRecord().SetEnergy(10);
    // In order: no reward row, a row naming an unknown prop, an energy row without an amount, a
    // prop value that is not an integer, and a pack whose second entry lacks its multiple.
    for (const Case& c :
         {Case{999, "没有获取到奖励数据：999"}, Case{140, "没有获取到道具信息，道具 Id：99"},
          Case{106, "没有获取到能量奖励的数量"}, Case{123, "道具 Value 不是整数，道具 Id：23，Value：five"},
          Case{122, "礼包内容格式错误，道具 Id：22，Value：101:2_205"}}) {
        rewards->GetReward(c.rewardId, 1, "商店");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.rewardId;
    }
    EXPECT_EQ(energy->Energy(), 10);
    // Also covers the malformed pack: its first entry, 101:2, is valid and would have given 100
    // coins, so the whole value has to be checked before anything is granted.
    EXPECT_EQ(Currency().Coin(), 0);
    EXPECT_EQ(Stock(11), 1);
    EXPECT_TRUE(PropsChangePayloads().empty());
}

// ---------------------------------------------------------------- checks

TEST_F(PropRewardTest, APropOpensOnceThePlayerReachesThePointOfItsOpeningLevel) {
    // A reference into the save, so the passes recorded below are seen by the next check.
    StageLocalData& stage1 = *Data().StageLocalDataManagerAgent()->GetData(1, true);
    EXPECT_TRUE(Utils::IsPropOpen(11)) << "no opening level";
    // The latest level is already 100201, yet the prop is closed: the check follows passed levels,
    // not the latest level id.
    EXPECT_FALSE(Utils::IsPropOpen(12)) << "opens at 100201; the player is at point 1001";
    EXPECT_FALSE(Utils::IsExtraTimePropOpen());
    EXPECT_TRUE(Utils::IsExtraCustomerPropOpen());
    EXPECT_FALSE(Utils::IsPropOpen(99));
    EXPECT_TRUE(Utils::IsTryAgainPropOpen()) << "stage 2 has no open point yet";

    stage1.SetLevelPassed(100101);
    EXPECT_TRUE(Utils::IsPropOpen(12)) << "point 1002 reached, not passed";
    EXPECT_FALSE(Utils::IsPropOpen(14));
    // With no current point the check counts the prop as open rather than closed.
    stage1.SetLevelPassed(100201);
    EXPECT_TRUE(Utils::IsPropOpen(14)) << "point 1003 is behind its gate: no current point";
}

TEST_F(PropRewardTest, TheNextWorldMustExistAndBeOpened) {
    EXPECT_FALSE(Utils::IsOpenNextWorld(2));
    // Two conditions are needed, a saved opening and a row in the world table. World 2 now meets
    // both, while world 3 is saved as opened further down but has no row.
    Data().AddNewOpenedWorldId(2);
    EXPECT_TRUE(Utils::IsOpenNextWorld(2));
    Data().AddNewOpenedWorldId(3);
    EXPECT_FALSE(Utils::IsOpenNextWorld(3)) << "above the last world of the table";
}

TEST_F(PropRewardTest, TableIntegersAreReadStrictly) {
    // Surrounding spaces and a minus sign are accepted. Empty text, trailing characters, a
    // fraction and a number too large for int are refused.
    for (const auto& [text, ok, value] : std::vector<std::tuple<std::string, bool, int>>{{"42", true, 42},
                                                                                         {" -7 ", true, -7},
                                                                                         {"", false, 0},
                                                                                         {"5x", false, 0},
                                                                                         {"1.5", false, 0},
                                                                                         {"99999999999", false, 0}}) {
        int parsed = 0;
        EXPECT_EQ(Utils::TryParseInt(text, parsed), ok) << text;
        // The zeros in the refused rows are fillers: what the output holds after a failure is not
        // checked.
        if (ok) {
            EXPECT_EQ(parsed, value) << text;
        }
    }
}

}  // namespace
