// The spinning wheel: the weighted draw, the landing angle, the wheel's motion, and spins paid by the
// budget or an advertisement, through the window as the game opens it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "meta/online/OnlineTurnTableSystem.h"
#include "meta/wheel/SpinItemCell.h"
#include "meta/wheel/SpinRewardItem.h"
#include "meta/wheel/SpinWheel.h"
#include "meta/wheel/UITurnTable.h"
#include "tests/meta/online/RewardsFixture.h"

using namespace rewardstest;

namespace {

// Spins the wheel at two depths. The plain tests feed PickSector running weight sums and step a
// bare SpinWheel by hand in sixtieths of a second, with no window involved. The fixture tests open
// the window with an online manager behind it: a press on a spin button spends a use in the
// budget, the wheel rolls through Start and End to None, and a reward popup follows, which is
// closed before the next press. The tests that look at the drawn sector seed the random generator
// first.
std::vector<int> Running(const std::vector<int>& weights) {
    std::vector<int> out;
    int sum = 0;
    for (int w : weights) out.push_back(sum += w);
    return out;
}

TEST(SpinWheelDrawTest, TheFirstSectorWhoseRunningWeightIsAboveTheDrawWins) {
    // The running sums are 30, 40, 60, 68, 83, 91, 97 and 100. A draw of 29 is below 30 and takes
    // sector 0; a draw of 30 is not, so it moves on to sector 1.
    const std::vector<int> shipped = Running({30, 10, 20, 8, 15, 8, 6, 3});
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {29, 0}, {30, 1}, {40, 2}, {99, 7}};
    for (auto [r, sector] : cases) EXPECT_EQ(UITurnTable::PickSector(shipped, r), sector) << "r " << r;
    const std::vector<int> small = Running({1, 1, 2});
    const std::vector<std::pair<int, int>> smallCases = {{0, 0}, {1, 1}, {2, 2}, {3, 2}};
    for (auto [r, sector] : smallCases) EXPECT_EQ(UITurnTable::PickSector(small, r), sector) << "r " << r;
    // The sums are 1, 2 and 4, so valid draws run from 0 to 3. No sum is above 4, and the answer
    // is -1 instead of an index.
    EXPECT_EQ(UITurnTable::PickSector(small, 4), -1);
}

TEST(SpinWheelMotionTest, StopAnglesAddTurnsAndTheFirstSpinOneMore) {
    engine::Engine e;
    engine::GameObject* go = engine::GameObject::Create("Wheel");
    SpinWheel* wheel = go->AddComponent<SpinWheel>();
    wheel->TransDisk = go->transform();
    // A fixed angle takes the random draw out, so the stop angle can be checked exactly.
    wheel->SetAngleListener([] { return 150.0f; });
    wheel->Init();
    int finished = 0;
    wheel->AddFinishListener([&] { ++finished; });
    wheel->OnClickStart();
    EXPECT_EQ(wheel->CurState(), SpinWheel::RollState::Start);
    float t = 0;
    // The 5 second limit ends the loop if the wheel stays in Start. The tolerance of 0.02 below is
    // a little over one step.
    while (wheel->CurState() == SpinWheel::RollState::Start && t < 5) {
        wheel->Step(1.0f / 60);
        t += 1.0f / 60;
    }
    EXPECT_NEAR(t, 2.0f, 0.02f) << "rolls for mMaxRollTime, then eases at once (mMinTime has passed)";
    // -1312.5 is 127.5 less four full turns; the second spin, to the same 150, stops at -952.5,
    // which is 127.5 less three.
    EXPECT_FLOAT_EQ(wheel->StopAngle(), -1312.5f) << "first spin: one turn more";
    EXPECT_EQ(wheel->CurState(), SpinWheel::RollState::End);
    EXPECT_GT(wheel->TmpAngle(), -360.0f);
    EXPECT_LE(wheel->TmpAngle(), 0.0f);
    int frames = 0;
    while (wheel->CurState() == SpinWheel::RollState::End && frames < 600) {
        wheel->Step(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(finished, 1);
    // Angles read back from a rotation lose their whole turns, so the expected value goes through
    // the same conversion.
    EXPECT_FLOAT_EQ(wheel->transform()->localEulerAngles().z,
                    engine::Quaternion::Euler(0, 0, -1312.5f).eulerAngles().z);

    // The next spin starts from the recorded ease angle, far below the target: no extra turn.
    wheel->OnClickStart();
    wheel->OnClickStop();
    EXPECT_FLOAT_EQ(wheel->StopAngle(), -952.5f);
    EXPECT_EQ(finished, 1) << "finish listeners run once and are dropped";
}

class UITurnTableTest : public RewardsFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use budget and
    // window without checking for null.
    void SetUp() override {
        RewardsFixture::SetUp();
        online = MakeOnlineManager();
        budget = dynamic_cast<OnlineTurnTableSystem*>(online->GetOnlineSystem(OnlineType::OnlineTurnTable));
        ASSERT_NE(budget, nullptr);
        window = Open<UITurnTable>("UITurnTablePanel");
        ASSERT_NE(window, nullptr);
        frames.Seconds(0.5);
    }
    UITurnTablePanel* Panel() { return window->MainPanel(); }
    SpinWheel* Wheel() { return Panel()->SpinWheelAgent.Get(); }
    // Runs frames until the wheel is back at None, at most 480 of them. It returns at once if no
    // spin has begun, and reaching the limit is no failure here, so callers must check the outcome
    // themselves.
    void SpinToEnd() {
        for (int i = 0; i < 60 * 8 && Wheel()->CurState() != SpinWheel::RollState::None; ++i) frames.Frames(1);
    }

    OnlineManager* online = nullptr;
    OnlineTurnTableSystem* budget = nullptr;
    UITurnTable* window = nullptr;
};

TEST_F(UITurnTableTest, EachSectorWinsItsWeightsShareAndLandsInsideItsSector) {
    engine::Random::InitState(20250310);
    std::map<int, int> wins;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        // This call makes the draw and sets CurIndex, so it must come before the index is read.
        const float angle = window->GetSpinWheelAngle();
        ++wins[window->CurIndex()];
        const int sector = window->CurIndex();
        // Landings keep 5 degrees clear of both sector edges. Sector 3 spans 135 to 180, so its
        // angles lie from 140 to 175.
        ASSERT_GE(angle, 45.0f * sector + 5 - 1e-3f);
        ASSERT_LE(angle, 45.0f * (sector + 1) - 5 + 1e-3f);
        if (sector == 3) {
            ASSERT_GE(angle, 140.0f);
            ASSERT_LE(angle, 175.0f);
        }
    }
    const std::vector<int> weights = {30, 10, 20, 8, 15, 8, 6, 3};
    // The weights add up to 100, so each is also its percentage of wins. Over 100000 draws the
    // share of 30 has a standard deviation of about 0.14, well inside the 0.5 allowed.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(100.0 * wins[i] / draws, weights[i], 0.5) << "sector " << i;
}

TEST_F(UITurnTableTest, AFreeSpinRollsAboutFourSecondsThenPaysTheDrawnSector) {
    engine::Random::InitState(7);
    ASSERT_EQ(budget->FreeTurnTableCount(), 1);
    EXPECT_TRUE(Panel()->ObjBtnFreeSpin->activeSelf());
    const int coins = Coins(), diamonds = Diamonds();
    Panel()->BtnFreeSpin->onClick().Invoke();
    // The use is counted at the press, before the wheel has rolled.
    EXPECT_EQ(budget->UseCount(), 1);
    EXPECT_EQ(budget->FreeTurnTableCount(), 0);
    EXPECT_TRUE(Panel()->ObjMask->activeSelf());
    EXPECT_TRUE(Panel()->ObjUseCountList[0]->activeSelf());
    EXPECT_FALSE(Panel()->ObjUseCountList[1]->activeSelf());
    EXPECT_TRUE(Panel()->ObjTimeCountdown->activeSelf()) << "the next free spin is a threshold away";
    EXPECT_TRUE(Panel()->ObjTxtCountdown->activeSelf());

    const float start = engine::Time::time();
    SpinToEnd();
    const float rolled = engine::Time::time() - start;
    EXPECT_GT(rolled, 3.0f);
    EXPECT_LT(rolled, 6.0f);
    EXPECT_FALSE(Panel()->ObjMask->activeSelf());
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, std::vector<int>{window->CurRewardId()});
    // A reward id of 8 or more passes without a change in coins or diamonds.
    EXPECT_TRUE(Coins() > coins || Diamonds() > diamonds || PopupOpens()[0].rewardIds[0] >= 8)
        << "the drawn reward was granted";
    // The disk stopped on the drawn sector (under the pointer, less the offset).
    SpinItemCell* cell = Panel()->SpinItemCellList[static_cast<size_t>(window->CurIndex())].Get();
    ASSERT_NE(cell->RewardItem(), nullptr);
    EXPECT_TRUE(engine::Tween::IsTweening(cell->RewardItem()->Icon())) << "the winning cell blinks";
    ClosePopup();
    EXPECT_FALSE(engine::Tween::IsTweening(cell->RewardItem()->Icon())) << "until the popup closes";

    // No free spin left: the button does nothing and nothing is counted.
    Panel()->BtnFreeSpin->onClick().Invoke();
    EXPECT_NE(Wheel()->CurState(), SpinWheel::RollState::Start);
    EXPECT_EQ(budget->UseCount(), 1);
}

TEST_F(UITurnTableTest, AnAdvertisementPaysForASpinAndFiveUsesOfferTheFinalReward) {
    SetAds(AdFill::Fill, AdReward::Grant);
    for (int i = 0; i < 5; ++i) {
        Panel()->BtnAd->onClick().Invoke();
        // SpinToEnd would return at once if the wheel had not started yet, so a frame passes
        // first.
        frames.Frames(1);
        SpinToEnd();
        ClosePopup();
    }
    EXPECT_EQ(budget->UseCount(), 5);
    EXPECT_TRUE(Panel()->ObjGetFinalReward->activeSelf());
    // Drops the popups of the five spins, so the count of 1 below belongs to the final reward.
    PopupOpens().clear();
    const int cookers = Stock(14);
    Panel()->BtnGetFinalReward->onClick().Invoke();
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, (std::vector<int>{1, 14, 17}));
    EXPECT_EQ(Stock(14), cookers + 1);
    EXPECT_FALSE(Panel()->ObjGetFinalReward->activeSelf());
    Panel()->BtnGetFinalReward->onClick().Invoke();
    EXPECT_EQ(PopupOpens().size(), 1u) << "once a day";
}

TEST_F(UITurnTableTest, NoAdvertisementFillMeansNoSpin) {
    SetAds(AdFill::NoFill, AdReward::Grant);
    Panel()->BtnAd->onClick().Invoke();
    frames.Frames(1);
    EXPECT_NE(Wheel()->CurState(), SpinWheel::RollState::Start);
    EXPECT_EQ(budget->UseCount(), 0);
    // Either trace will do: the tip in the log or a request to load an advertisement.
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "key_tips1") || Calls("loadRewardAd") > 0);
}

}  // namespace
