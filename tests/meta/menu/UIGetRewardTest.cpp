// The reward popup on the shipped template cut to two slots: icons in slot order, counts times the
// multiplier, unknown rows, the close callback after the hide clip, and a popup with nothing to show.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/registry/CommonFormManager.h"
#include "meta/menu/UIGetReward.h"
#include "meta/widget/RewardPopup.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;

// Drives the reward popup from opening to the callback after closing. SetUp swaps in a template
// with two reward slots, so overfilling is easy to reach. Open and CloseByButton each advance half
// a second to let the show or hide clip finish, and `closed` counts the callbacks over a whole
// test.
class UIGetRewardTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        std::ifstream shipped(std::string(KETTLEMOOR_ASSETS_DIR) + "/UI/Panel/UIGetRewardPanel.json");
        nlohmann::json panel = nlohmann::json::parse(shipped);
        for (auto& c : panel["components"])
            if (c["type"] == "UIGetRewardPanel") {
                auto& slots = c["RewardRootList"];
                // Keeps the first two slots. The erase starts at index 2, so the template must
                // list at least two.
                slots.erase(slots.begin() + 2, slots.end());
            }
        Override("UI/Panel/UIGetRewardPanel.json", panel.dump());
        // The name is released first so that it can be registered anew with UIGetReward as its
        // type.
        manager->UnRegister(UIRootType::TopWindow, "UIGetRewardPanel");
        manager->Register<UIGetReward>(UIRootType::TopWindow, "UIGetRewardPanel");
    }
    UIGetReward* Popup() {
        return dynamic_cast<UIGetReward*>(manager->FindWindow(UIRootType::TopWindow, "UIGetRewardPanel"));
    }
    bool Shown() {
        UIGetReward* p = Popup();
        return p && p->ObjPanel && p->ObjPanel->activeSelf();
    }
    void Open(const std::vector<int>& ids, int multiple = 1) {
        RewardPopup::Open(ids, multiple, [this] { ++closed; });
        frames.Seconds(0.5f);  // the show clip
    }
    void CloseByButton() {
        Popup()->MainPanel()->BtnEnsure->onClick().Invoke();
        // The callback waits for the hide clip, so `closed` goes up during these frames and not at
        // the click.
        frames.Seconds(0.5f);
    }
    static std::string Count(const UIGetReward* popup, size_t i) { return popup->RewardItems()[i]->TxtCount->text(); }
    int closed = 0;
};

TEST_F(UIGetRewardTest, ThreeIdsFillTheTwoSlotsWithCountsTimesTheMultiplier) {
    Open({1, 2, 3}, 2);
    UIGetReward* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RewardItems().size(), 2u);
    // Searches for the number within the text, so any decoration around the count is accepted. The
    // third id has no slot and is dropped without an error.
    EXPECT_NE(Count(popup, 0).find("100"), std::string::npos) << Count(popup, 0);
    EXPECT_NE(Count(popup, 1).find("200"), std::string::npos) << Count(popup, 1);
    EXPECT_EQ(popup->RewardItems()[0]->transform()->parent(), popup->MainPanel()->RewardRootList[0].Get());
    EXPECT_FALSE(popup->MainPanel()->ObjMask->activeSelf()) << "the show clip ended";
    EXPECT_TRUE(popup->MainPanel()->ObjTxtReward_Default->activeSelf());
    EXPECT_FALSE(popup->MainPanel()->ObjTxtReward_UnlockLevel->activeSelf());

    // Shown again: the earlier icons went back to the pool.
    CloseByButton();
    Open({1});
    EXPECT_EQ(Popup()->RewardItems().size(), 1u);
    // The slot left without a reward is hidden, although the previous show had filled it.
    EXPECT_FALSE(Popup()->MainPanel()->RewardRootList[1]->gameObject()->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(UIGetRewardTest, TheCloseCallbackRunsOnceAfterTheHideClip) {
    Open({1});
    EXPECT_TRUE(Shown());
    Popup()->MainPanel()->BtnEnsure->onClick().Invoke();
    // The mask is up again from the click until the clip ends, while the callback is still
    // pending.
    EXPECT_TRUE(Popup()->MainPanel()->ObjMask->activeSelf());
    EXPECT_EQ(closed, 0);
    frames.Seconds(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
    Open({2});
    CloseByButton();
    EXPECT_EQ(closed, 2) << "each opener's callback once";
}

TEST_F(UIGetRewardTest, UnknownRowsEndTheFillingWithTheirLine) {
    struct Case {
        std::vector<int> ids;
        size_t icons;
    };
    // An unknown id stops the filling instead of being skipped: {1, 999} keeps one icon, while
    // {999, 1} shows none although 1 is a known row.
    for (const Case& c : {Case{{1, 999}, 1u}, Case{{999, 1}, 0u}}) {
        SCOPED_TRACE(c.icons);
        log.Clear();
        closed = 0;
        Open(c.ids);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有获取到奖励数据，RewardId：999"));
        EXPECT_EQ(Popup()->RewardItems().size(), c.icons);
        // Even with no icons the popup stays open until the button is clicked, unlike with an
        // empty list.
        EXPECT_TRUE(Shown());
        CloseByButton();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(UIGetRewardTest, NothingToShowClosesAtOnceAndRunsTheCallbackOnce) {
    // An empty list through the usual opener.
    RewardPopup::Open({}, 1, [this] { ++closed; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "奖励列表没有东西！"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
    // Waits well past a hide clip to show that no second callback follows.
    frames.Seconds(1);
    EXPECT_EQ(closed, 1);

    // No list at all, the callback registered after the open.
    log.Clear();
    Window* w = manager->OpenWindow(UIRootType::TopWindow, "UIGetRewardPanel", true, WindowParams{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "奖励列表没有东西！"));
    // The popup has already closed itself here, so the callback runs during registration and takes
    // the count to 2.
    dynamic_cast<UIGetReward*>(w)->RegisterCloseCallback([this] { ++closed; });
    EXPECT_EQ(closed, 2);

    // The next real show works as usual and keeps its own callback.
    Open({1});
    EXPECT_TRUE(Shown());
    // Still 2, so neither earlier callback was kept for this show.
    EXPECT_EQ(closed, 2);
    CloseByButton();
    EXPECT_EQ(closed, 3);
}

}  // namespace
