// The tip, mask and login-progress services of GameManager with the shipped UIManager, window and item
// templates and language table: tips throttled and capped, laid out and recycled; the mask blocking the
// input under it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/analytics/BuildConfig.h"
#include "app/game/GameManager.h"
#include "app/host/SSPManager.h"
#include "app/localization/LocalizationAsset.h"
#include "app/localization/LocalizationSystem.h"
#include "app/ui/UIManager.h"
#include "app/widget/UIMask.h"
#include "app/widget/UITipItem.h"
#include "app/widget/UITips.h"
#include "app/widget/Utils.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::LogCapture;
using engine::LogLevel;
using Kettlemoor::UITipItem;
using Kettlemoor::UITips;

namespace {

constexpr float kStep = 0.125f;  // exact in binary; longer than the tips' interval

// Below 10 the next value is one more and from 10 on it is ten more, so 9 gives 10 and 10 gives
// 20. The pairs lie on both sides of that change, and the value fed in is printed when a pair
// fails.
TEST(GameManagerLoginTest, TheProgressCounterStepsByOneThenByTen) {
    const std::pair<int, int> steps[] = {{0, 1},   {1, 2},   {2, 3},    {8, 9},    {9, 10},
                                         {10, 20}, {20, 30}, {90, 100}, {100, 110}};
    for (auto [from, to] : steps) EXPECT_EQ(GameManager::OnGameLogin(from), to) << from;
}

class TipsTest : public ::testing::Test {
protected:
    // The language table is in place before the UI and the GameManager are made, as the tests
    // compare shown text in English. A failed ASSERT here ends SetUp and gtest then skips the test
    // body, so the tests can use ui without checking it again.
    void SetUp() override {
        engine::SortingLayers::Reset();
        engine::Screen::SetResolution(1080, 1920);
        auto* bridge = engine::GameObject::Create("SSPManager")->AddComponent<SSPManager>();
        bridge->BuildConfigAgent = std::make_shared<BuildConfig>();  // English

        engine::GameObject* loc = engine::GameObject::Create("LocalizationSystem");
        // AssetConfig is assigned between BeginBuild and FinishBuild, so the component has its
        // table before the object counts as built.
        loc->BeginBuild();
        loc->AddComponent<LocalizationSystem>()->AssetConfig = LocalizationAsset::Load();
        loc->FinishBuild();

        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ui = engine::Instantiate(*engine::Resources::Load<engine::Template>("UI/UIManager"))->GetComponent<UIManager>();
        ASSERT_TRUE(ui);
        game = GameManager::Instance();
        Tick();  // start steps: the tips and mask windows are set up
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    // Looks the window up afresh on each call and opens nothing itself. The result is null before
    // the first tip and again once the window is unregistered.
    UITips* Tips() { return dynamic_cast<UITips*>(ui->FindWindow(UIRootType::Tips, "UITipsPanel")); }
    /// The tip items made so far (under the window's parent of tips), shown ones only unless told.
    std::vector<UITipItem*> Items(bool includeHidden = false) {
        std::vector<UITipItem*> out;
        UITips* tips = Tips();
        if (!tips || !tips->MainPanel()) return out;
        // The search takes in inactive children, since a recycled tip stays under the parent and
        // is merely switched off; the test below then decides whether hidden ones are returned.
        for (UITipItem* item :
             tips->MainPanel()->TransTipsParent->gameObject()->GetComponentsInChildren<UITipItem>(true))
            if (includeHidden || item->gameObject()->activeSelf()) out.push_back(item);
        return out;
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the host.
    // The fixture does not delete ui or game.
    engine::Engine e;
    engine::ScriptedHost host;
    UIManager* ui = nullptr;
    GameManager* game = nullptr;
};

TEST_F(TipsTest, TheFirstTipOpensTheWindowOnceAndLaterTipsReuseIt) {
    EXPECT_FALSE(Tips());
    game->ShowTip("key_tips1", "");
    UITips* first = Tips();
    ASSERT_TRUE(first);
    // Moves the clock on by 0.125 s. A second tip at the same instant would be dropped by the
    // throttle and the count of two below would fail.
    Tick();
    game->ShowTip("key_tips2", "");
    EXPECT_EQ(Tips(), first);
    // Inactive panels are counted as well, so a second window made and left hidden would show up
    // here.
    EXPECT_EQ(ui->GetUIRoot(UIRootType::Tips)->gameObject()->GetComponentsInChildren<UITipsPanel>(true).size(), 1u);
    EXPECT_EQ(Items().size(), 2u);
}

TEST_F(TipsTest, ATipTooSoonAfterTheLastIsDroppedAndASeventhWaits) {
    game->ShowTip("key_tips1", "");
    e.Tick(0.05f);
    game->ShowTip("key_tips2", "");  // 0.05 s later: ignored
    EXPECT_EQ(Items().size(), 1u);

    LogCapture log;
    // The first tip went out at 0 s and 0.05 s have passed, so these go out at 0.175, 0.3, 0.425,
    // 0.55 and 0.675 s. Each gap satisfies the throttle, and the first tip is still on its
    // one-second way up at 0.675 s, so six are shown at once and none can be reused.
    for (int i = 0; i < 5; ++i) {
        Tick();
        game->ShowTip("key_tips3", "");
    }
    ASSERT_EQ(Items().size(), 6u);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "触发 Tips 频率过高！！！"));
    Tick();
    game->ShowTip("key_tips5", "");  // six are still rising, none free
    EXPECT_TRUE(log.Contains(LogLevel::Info, "触发 Tips 频率过高！！！"));
    EXPECT_EQ(Items().size(), 6u);
    EXPECT_EQ(Tips()->TipCount(), 6);

    // Once they have risen they go back to the queue, and new tips reuse them: still six made.
    Tick(8);
    // Eight steps are 1 s, so even the last tip, shown at 0.675 s, has finished by now, at 1.8 s.
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(Tips()->FreeCount(), 6u);
    game->ShowTip("key_tips1", "");
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items(true).size(), 6u);
}

TEST_F(TipsTest, ATipFitsItsBackgroundToTheTextRisesFadesAndIsRecycled) {
    game->ShowTip("key_tips4", "3");
    ASSERT_EQ(Items().size(), 1u);
    UITipItem* item = Items()[0];
    engine::Text* text = item->TextInfo();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Unlocks at level 3");
    EXPECT_EQ(item->transform()->parent(), Tips()->MainPanel()->TransTipsParent.Get());
    // The width follows the text: its measured length plus 100. The check against 200 therefore
    // also proves that the text measured more than 100, not zero.
    const engine::Vector2 size = item->RectTransBg()->size();
    EXPECT_FLOAT_EQ(size.x, static_cast<float>(Utils::GetTextLength(text->text(), text) + 100));
    EXPECT_GT(size.x, 200.0f);
    EXPECT_FLOAT_EQ(size.y, 135.0f);
    // Taken before the fade begins, to compare with the colour the recycled item must get back.
    const engine::Color bgColor = item->RectTransBg()->gameObject()->GetComponent<engine::Image>()->color();

    Tick(4);  // half way: linear rise, eased fade
    // After 0.5 s of 1 s the tip is at 75, half of a rise of 150. A linear fade would have brought
    // alpha down to 0.5 by now, so a value between 0.5 and 1 shows the easing.
    EXPECT_NEAR(item->transform()->localPosition().y, 75.0f, 1e-3f);
    EXPECT_LT(text->color().a, 1.0f);
    EXPECT_GT(text->color().a, 0.5f);

    // A later tip is drawn above it.
    game->ShowTip("key_tips1", "");
    ASSERT_EQ(Items().size(), 2u);
    EXPECT_EQ(Items()[1]->transform()->GetSiblingIndex(), Items()[1]->transform()->parent()->childCount() - 1);

    Tick(4);
    // One second after it was shown, the item is off, with its height and both colours back at
    // their starting values. Without that reset the next tip to reuse it would start high up and
    // faded.
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(item->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(text->color(), engine::Color::white());
    EXPECT_EQ(item->RectTransBg()->gameObject()->GetComponent<engine::Image>()->color(), bgColor);
}

TEST_F(TipsTest, WithoutTheTipsWindowATipShowsNothing) {
    ui->UnRegister(UIRootType::Tips, "UITipsPanel");
    LogCapture log;
    game->ShowTip("key_tips1", "");
    EXPECT_FALSE(Tips());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前 UI 还没有进行注册：UITipsPanel"));
}

TEST_F(TipsTest, TheMaskBlocksInputUnderItWhileShown) {
    // A button on the window root, in the middle of the screen.
    engine::GameObject* go = engine::GameObject::CreateWithTransform("Btn", std::make_unique<engine::RectTransform>(),
                                                                     ui->GetUIRoot(UIRootType::Window));
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({400, 200});
    go->AddComponent<engine::Image>();
    int clicks = 0;
    go->AddComponent<engine::Button>()->onClick().AddListener([&] { ++clicks; });
    Tick();

    // The middle of the 1080 by 1920 screen chosen in SetUp.
    const engine::Vector2 centre{540, 960};
    // Press and release are both injected before the one frame that handles them, so clicks is up
    // to date when tap returns.
    auto tap = [&] {
        engine::EventSystem::InjectPointerDown(0, centre);
        engine::EventSystem::InjectPointerUp(0, centre);
        Tick();
    };
    ASSERT_TRUE(game->MaskWindow());
    EXPECT_FALSE(game->MaskWindow()->MainPanel()->ObjMask->activeSelf());  // the game starts without it
    // Proves that a tap reaches the button at all; otherwise the unchanged count under the mask
    // would mean nothing.
    tap();
    EXPECT_EQ(clicks, 1);

    game->ShowUIMask();
    Tick();
    tap();
    EXPECT_EQ(clicks, 1);

    game->HideUIMask();
    Tick();
    // The count goes to 2, not 3: the tap made under the mask was dropped, not kept for later.
    tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(TipsTest, TheMaskWindowClosedForGoodIsNoLongerTouched) {
    ui->UnRegister(UIRootType::Mask, "UIMaskPanel");
    Tick();
    // MaskWindow gives null once the window is unregistered, so callers have to check it. The two
    // calls after this have no expectation of their own; the test passes if they return.
    EXPECT_FALSE(game->MaskWindow());
    game->ShowUIMask();  // nothing to show, nothing to crash on
    game->HideUIMask();
}

}  // namespace
