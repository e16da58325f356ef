// The chain of reward boxes: the boxes shown from the first one not taken, claims that pay only the
// open box, the slide when the popup closes, and the end of the chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/economy/PlayerEnergyManager.h"
#include "data/save/EndlessRewardLocalData.h"
#include "meta/box/EndlessRewardBoxItem.h"
#include "meta/box/EndlessRewardRoot.h"
#include "meta/box/UIEndlessRewardBox.h"
#include "tests/meta/online/RewardsFixture.h"

using namespace rewardstest;

namespace {

// Drives the reward-box window through its own buttons and through frame time, then reads back the
// boxes shown, the saved count and the player's balances. The saved count of boxes taken is also
// the index of the open box, so each test sets it before opening the window. A claim pays and
// stores at once, while the chain moves only after ClosePopup and some frames. Waits between the
// steps let the reveal or the slide finish before the next check.
class UIEndlessRewardBoxTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // Init follows the fixture's own SetUp so that the energy manager, a singleton shared by
        // the tests, works on this test's save.
        Kettlemoor::PlayerEnergyManager::Instance()->Init();
    }
    EndlessRewardLocalData& Record() { return *Data().EndlessRewardLocalDataAgent(); }
    // A fatal assertion needs a function returning void, so a missing window is only recorded here
    // and the test goes on.
    UIEndlessRewardBox* OpenChain() {
        UIEndlessRewardBox* window = Open<UIEndlessRewardBox>("UIEndlessRewardBoxPanel");
        EXPECT_NE(window, nullptr);
        return window;
    }
    EndlessRewardRoot* Root(UIEndlessRewardBox* window) { return window->Root(); }
    /// "index open|locked" for each box in chain order.
    std::vector<std::string> Shown(UIEndlessRewardBox* window) {
        // The list holds just the boxes shown so far, so its length grows while the reveal runs.
        std::vector<std::string> out;
        for (EndlessRewardBoxItem* box : Root(window)->Boxes())
            out.push_back(std::to_string(box->DataIndex()) + (box->IsLocked() ? " locked" : " open"));
        return out;
    }
    // Presses the button that fits the box's kind. The frame afterwards gives an advertisement's
    // result time to arrive, so callers can check the payment straight away.
    void Claim(EndlessRewardBoxItem* box) {
        if (box->DataInfo()->IsFree())
            box->BtnFree->onClick().Invoke();
        else
            box->BtnAd->onClick().Invoke();
        frames.Frames(1);
    }
};

TEST_F(UIEndlessRewardBoxTest, TheChainStartsAtTheFirstBoxNotTakenOneBoxAtATime) {
    Record().SetGetRewardBoxCount(3);
    UIEndlessRewardBox* window = OpenChain();
    ASSERT_EQ(Root(window)->PieceCount(), 2) << "a 936-high chain takes two 468-high pieces";
    ASSERT_EQ(Root(window)->BoxPositions().size(), 4u);
    // Indices count from 0: with three boxes taken, 0 to 2 are gone and 3 is the head. It is there
    // on opening; two boxes are shown at 0.1 s and all four positions are filled by 0.1 + 0.25 =
    // 0.35 s.
    EXPECT_EQ(Shown(window), std::vector<std::string>{"3 open"});
    frames.Seconds(0.1);
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"3 open", "4 locked"}));
    frames.Seconds(0.25);
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"3 open", "4 locked", "5 locked", "6 locked"}));
    EndlessRewardBoxItem* head = Root(window)->Head();
    EXPECT_TRUE(head->ObjBtnFree->activeSelf());
    EXPECT_FALSE(head->ObjBtnAd->activeSelf());
    EXPECT_EQ(head->RewardItems().size(), 2u);
    // Box 4 is an advertised one, yet while locked it shows neither button, only the lock.
    EndlessRewardBoxItem* locked = Root(window)->Boxes()[1];
    EXPECT_TRUE(locked->ObjLock->activeSelf());
    EXPECT_FALSE(locked->ObjBtnFree->activeSelf());
    EXPECT_FALSE(locked->ObjBtnAd->activeSelf());
}

TEST_F(UIEndlessRewardBoxTest, AClaimPaysStoresAndSlidesTheChainWhenThePopupCloses) {
    Record().SetGetRewardBoxCount(3);
    UIEndlessRewardBox* window = OpenChain();
    frames.Seconds(0.5);
    // Balances are read just before the claim, so the checks compare differences and do not depend
    // on the starting amounts.
    const int coins = Coins(), energy = Kettlemoor::PlayerEnergyManager::Instance()->Energy();
    Claim(Root(window)->Head());
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Kettlemoor::PlayerEnergyManager::Instance()->Energy(), energy + 5);
    EXPECT_EQ(Record().GetRewardBoxCount(), 4);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, (std::vector<int>{2, 8}));
    EXPECT_EQ(PopupOpens()[0].multiple, 1);
    EXPECT_EQ(Shown(window).size(), 4u) << "nothing moves before the popup closes";

    // Taken before the slide; each slot's position is read only in the final comparison.
    const auto slots = Root(window)->BoxPositions();
    ClosePopup();
    // The claimed box leaves at once, but the next one stays locked while it slides, so it cannot
    // be claimed on the way.
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"4 locked", "5 locked", "6 locked"}));
    frames.Seconds(0.5);
    EXPECT_EQ(Shown(window)[0], "4 open") << "the new head opens on arrival";
    frames.Seconds(0.25);
    // Box 7 joins at the tail after the slide, which brings the chain back to four.
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"4 open", "5 locked", "6 locked", "7 locked"}));
    const auto boxes = Root(window)->Boxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_NEAR(boxes[i]->transform()->position().y, slots[i]->position().y, 0.01) << "box " << i;

    // The claimed box cannot be paid twice: a box other than the head pays nothing.
    const int afterCoins = Coins();
    // Box 3 has no button left on screen, so the claim event is raised by hand with index 3 while
    // the saved count is already 4.
    auto again = EventManager::Instance()->TriggerEvent<Kettlemoor::GetEndlessRewardEvent>();
    const EndlessRewardBoxInfo* three =
        Kettlemoor::CommonFormManager::FormEndlessRewardBoxAgent()->GetEndlessRewardBoxInfo(3);
    again->Data(three, 3, true).Trigger();
    EXPECT_EQ(Coins(), afterCoins);
    EXPECT_EQ(Record().GetRewardBoxCount(), 4);
}

TEST_F(UIEndlessRewardBoxTest, AnAdvertisedBoxPaysOnceAndOnlyForItsOwnResult) {
    Record().SetGetRewardBoxCount(4);
    UIEndlessRewardBox* window = OpenChain();
    frames.Seconds(0.5);
    EndlessRewardBoxItem* head = Root(window)->Head();
    // The test rests on the table's box 4 being an advertised one; a free box would pay without
    // any advertisement.
    ASSERT_FALSE(head->DataInfo()->IsFree());
    const int diamonds = Diamonds();
    Claim(head);
    EXPECT_EQ(Diamonds(), diamonds + 20);
    EXPECT_EQ(Record().GetRewardBoxCount(), 5);
    // The late result carries this window's own reward type, so the type alone does not turn it
    // away; no claim is waiting for it.
    auto late = EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdSuccessEvent>();
    late->RewardType = RewardAdEnum::UIEndlessRewardBox;
    late->Trigger();
    EXPECT_EQ(Diamonds(), diamonds + 20) << "a second advertisement result grants nothing";
    EXPECT_EQ(PopupOpens().size(), 1u);
}

TEST_F(UIEndlessRewardBoxTest, HiddenBeforeThePopupClosesNothingSlides) {
    Record().SetGetRewardBoxCount(3);
    UIEndlessRewardBox* window = OpenChain();
    frames.Seconds(0.5);
    Claim(Root(window)->Head());
    Hide("UIEndlessRewardBoxPanel");
    // Hiding empties the chain, so the popup that closes afterwards finds no boxes to slide.
    EXPECT_TRUE(Root(window)->Boxes().empty());
    ClosePopup();
    frames.Seconds(1);
    EXPECT_TRUE(Root(window)->Boxes().empty());
    // The count was stored at the claim and not at the slide, so the reopened window starts at box
    // 4.
    manager->OpenWindow(UIRootType::TopWindow, "UIEndlessRewardBoxPanel", true);
    frames.Seconds(0.5);
    EXPECT_EQ(Shown(window)[0], "4 open");
}

TEST_F(UIEndlessRewardBoxTest, TheChainShrinksAtItsEnd) {
    const int total =
        static_cast<int>(Kettlemoor::CommonFormManager::FormEndlessRewardBoxAgent()->RewardDataInfoList.size());
    ASSERT_EQ(total, 14);
    // Fourteen boxes have indices 0 to 13, so a count of 12 leaves two and nothing to refill the
    // tail with.
    Record().SetGetRewardBoxCount(12);
    UIEndlessRewardBox* window = OpenChain();
    frames.Seconds(0.5);
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"12 open", "13 locked"}));
    Claim(Root(window)->Head());
    ClosePopup();
    frames.Seconds(1);
    EXPECT_EQ(Shown(window), std::vector<std::string>{"13 open"});
    Claim(Root(window)->Head());
    ClosePopup();
    frames.Seconds(1);
    EXPECT_TRUE(Root(window)->Boxes().empty());
    // After box 13 the count equals the table's size, one past the last index, and the chain stays
    // empty instead of starting over.
    EXPECT_EQ(Record().GetRewardBoxCount(), 14);
}

}  // namespace
