/*
 * Checks how the guide window looks over time when a guide handler drives it: mask fade, typed
 * message, hole with ring and finger, and delayed close. Each test starts a guide through the
 * handler, moves the clock in fixed steps and reads the widgets. The window exists only once a
 * guide has been started, so the helpers that read it are called after Run.
 */
#include <cmath>

#include "app/event/GuideEvent.h"
#include "app/ui/UIManager.h"
#include "framework/event/EventManager.h"
#include "tests/tutorial/GuideFixture.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/widget/GuideMsgItem.h"
#include "tutorial/window/UIGuideGame.h"

namespace {

using guidetest::GuideFixture;
using C = GuideFinishConditionEnum;
using A = GuideActionEnum;

class UIGuideWindowTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        UIManager::Current()->Register<UIGuideGame>(UIRootType::Guide, "UIGuideGamePanel");
        Guides()->PreLoadGuideHandler(GuideEnum::GameInside, nullptr);
        handler = Guides()->CurGuideHandler();
        ASSERT_NE(handler, nullptr);
    }
    // Builds a step that masks the screen and ends on a touch. Its id is one more than the rows
    // made so far, so steps built one after another get 1, 2, 3.
    GuideStepDataBase* TouchStep(bool fade, const char* key = "key_guide_1_1") {
        GuideStepDataBase* s = Step(static_cast<int>(rows.size()) + 1, A::Mask, C::TouchAny);
        s->IsNeedFadeShow = fade;
        s->Description = key;
        return s;
    }
    void Run(int id, std::vector<const GuideStepDataBase*> steps) {
        guides.push_back(Guide(id, std::move(steps)));
        handler->StartGuide(&guides.back());
    }
    static UIGuideGame* Window() {
        return dynamic_cast<UIGuideGame*>(UIManager::Current()->FindWindow(UIRootType::Guide, "UIGuideGamePanel"));
    }
    static float MaskAlpha() { return Window()->MainPanel()->ImgMaskBg->color().a; }
    static void Touch() {
        EventManager::Instance()->TriggerEvent<Kettlemoor::GuideEvent>()->Data(C::TouchAny).Trigger();
    }
    // Rounds to the nearest frame, because a plain cast would drop one whenever the division lands
    // just under a whole number.
    void Seconds(float s) { Tick(static_cast<int>(std::lround(s / kStep))); }

    GuideHandlerBase* handler = nullptr;
    // A deque, because the handler holds the address of the last guide and push_back at the end
    // does not move the elements already there.
    std::deque<GuideDataInfo> guides;
};

// The checks fall at 0.3, 0.9, 2.15 and 2.65 s after the start. The mask is still nearly clear at
// the first and at its full 0.6 at the second; the message is complete at the third, and the
// fourth shows that its text no longer grows.
TEST_F(UIGuideWindowTest, AFadedShowDarkensThenTypesItsMessage) {
    Run(6001, {TouchStep(true)});
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Window()->IsActive);
    EXPECT_NEAR(MaskAlpha(), 1.0f / 255, 1e-4);
    Seconds(0.3f);
    EXPECT_NEAR(MaskAlpha(), 1.0f / 255, 0.01);
    GuideMsgItem* msg = Window()->MainPanel()->Msg();
    EXPECT_FALSE(msg->gameObject()->activeSelf()) << "the message waits for the fade";
    Seconds(0.6f);
    EXPECT_NEAR(MaskAlpha(), 0.6f, 0.01);
    Seconds(1.25f);
    EXPECT_TRUE(msg->gameObject()->activeSelf());
    EXPECT_FALSE(msg->TxtMsg->text().empty());
    const std::string typed = msg->TxtMsg->text();
    Seconds(0.5f);
    EXPECT_EQ(msg->TxtMsg->text(), typed) << "fully typed by 2.1 s";
}

TEST_F(UIGuideWindowTest, APlainShowIsAtOnceAndAnEmptyKeyShowsNoMessage) {
    Run(6002, {TouchStep(false, "")});
    EXPECT_NEAR(MaskAlpha(), 0.3f, 1e-4);
    Seconds(1.0f);
    EXPECT_FALSE(Window()->MainPanel()->Msg()->gameObject()->activeSelf());
}

// The ring is 1.3 times the hole, so 100 by 50 gives 130 by 65, and the finger sits 30 right of
// and 30 below the hole's centre. Positions are compared with the hole's anchored position, since
// the point passed in is not in the panel's own coordinates.
TEST_F(UIGuideWindowTest, UnmaskPlacesHoleRingAndFinger) {
    Run(6003, {TouchStep(false)});
    UIGuideGame* window = Window();
    const engine::Vector3 p{200, 300, 0};
    window->Unmask(p, 100, 50);
    window->ShowFinger(p);
    UIGuideBasePanel* panel = window->MainPanel();
    EXPECT_TRUE(panel->Unmask->gameObject()->activeSelf());
    EXPECT_EQ(panel->Unmask->sizeDelta(), (engine::Vector2{100, 50}));
    EXPECT_NEAR(panel->Ring()->sizeDelta().x, 130, 1e-3);
    EXPECT_NEAR(panel->Ring()->sizeDelta().y, 65, 1e-3);
    const engine::Vector2 hole = panel->Unmask->anchoredPosition();
    EXPECT_EQ(panel->Ring()->anchoredPosition(), hole);
    EXPECT_NEAR(panel->Finger->anchoredPosition().x, hole.x + 30, 1e-3);
    EXPECT_NEAR(panel->Finger->anchoredPosition().y, hole.y - 30, 1e-3);
    EXPECT_TRUE(panel->Finger->gameObject()->activeSelf());
}

TEST_F(UIGuideWindowTest, ADelayedFadingCloseHidesAt1_1sUnlessANewGuideShowsFirst) {
    GuideStepDataBase* last = TouchStep(false);
    last->DelayHideTime = 0.5f;
    last->IsNeedFadeClose = true;
    Run(6004, {last});
    Touch();
    Tick();
    // The guide is over at once, while its window is still waiting to close.
    ASSERT_FALSE(handler->IsRunning());
    Seconds(1.0f);
    EXPECT_TRUE(Window()->IsActive) << "0.5 s wait and a 0.6 s fade";
    Seconds(0.2f);
    EXPECT_FALSE(Window()->IsActive);

    Run(6005, {last});
    Touch();
    Tick();
    Seconds(0.3f);
    // Starts 0.3 s into the 0.5 s wait, so the old close is still pending. The 1.5 s that follow
    // run well past the 1.1 s at which it would have hidden the window.
    Run(6006, {TouchStep(false)});
    Seconds(1.5f);
    EXPECT_TRUE(Window()->IsActive) << "the close left from the last guide does not hide the new step";
}

}  // namespace
