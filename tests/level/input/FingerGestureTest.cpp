/*
 * Drives the finger manager with injected touches and checks what comes out at both ends: the
 * events it sends and the level's touched station and tasks. A touch phase is injected first and
 * takes effect in the Tick that follows, so each phase needs a Tick of its own. Counters listen
 * for the finger events throughout a test, while station and camera come from the shared fixture.
 * The tests take a touch through a tap, a pan, and a press covered by a window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/event/GuideEvent.h"
#include "engine/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/EventManager.h"
#include "level/LevelGuideEntry.h"
#include "level/input/FingerGestureManager.h"
#include "tests/level/StationFixture.h"

namespace stationtest {
namespace {

using engine::Input;
using engine::TouchPhase;

/// Counts one event class while it lives.
template <class E>
struct Counter {
    int count = 0;
    IEventHandler<E>* handler;
    // The listener captures this, so a Counter must stay where it was built; a copy would hold the
    // same handler and remove it a second time.
    Counter() : handler(EventManager::Instance()->AddListening<E>([this](E&) { ++count; })) {}
    ~Counter() { EventManager::Instance()->RemoveListening<E>(handler); }
};

class FingerGestureTest : public StationFixture {
protected:
    void SetUp() override {
        // Input is static state, so it is cleared here and in TearDown to keep a touch from
        // reaching the next test.
        Input::Reset();
        LoadStage();
        engine::GameObject* go = engine::GameObject::Create("FingerGestureManager");
        go->AddComponent<engine::GestureRecognizer>();
        fingers = go->AddComponent<FingerGestureManager>();
        Tick();
    }
    void TearDown() override { Input::Reset(); }
    // Projects the station's world position to the screen and drops the depth, so a touch injected
    // there hits that station.
    engine::Vector2 ScreenOf(int areaId) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(At(areaId));
        return {s.x, s.y};
    }
    FingerGestureManager* fingers = nullptr;
    Counter<Kettlemoor::OnFingerDownEvent> downs;
    Counter<Kettlemoor::OnFingerUpEvent> ups;
    Counter<Kettlemoor::OnTapEvent> taps;
    Counter<Kettlemoor::OnDragEvent> drags;
    Counter<Kettlemoor::OnFingerMoveEvent> moves;
};

TEST_F(FingerGestureTest, ATouchOnAStationBecomesATapTask) {
    const engine::Vector2 at = ScreenOf(1);
    Input::InjectTouch(0, TouchPhase::Began, at);
    Tick();
    EXPECT_EQ(downs.count, 1);
    EXPECT_EQ(fingers->mCurFingerState, FingerState::FingerDown);
    EXPECT_EQ(lm->CurTouchedContent.Get(), Station(1));
    Input::InjectTouch(0, TouchPhase::Ended, at);
    Tick();
    EXPECT_EQ(ups.count, 1);
    EXPECT_EQ(taps.count, 1);
    EXPECT_EQ(fingers->mCurFingerState, FingerState::None);
    EXPECT_EQ(lm->CurTouchedContent.Get(), nullptr) << "the release clears the touched station";
    // The release only queues the task; this update runs it, and the food then arrives at station
    // 2.
    lm->ContentsUpdate(kStep);
    EXPECT_EQ(Station(2)->InputFoodIdList, std::vector<int>{1}) << "the tap task ran: the grill holds R";
}

TEST_F(FingerGestureTest, APanEndingAfterTheTapEndedGivesNoSecondFingerUp) {
    const engine::Vector2 at = ScreenOf(1);
    Input::InjectTouch(0, TouchPhase::Began, at);
    Tick();
    for (int i = 1; i <= 3; ++i) {
        // The finger goes 30 further right each frame, up to 90. The counts below are lower
        // bounds, so the test does not fix which move starts the pan.
        Input::InjectTouch(0, TouchPhase::Moved, {at.x + 30.0f * static_cast<float>(i), at.y});
        Tick();
    }
    EXPECT_GE(drags.count, 2);
    EXPECT_GE(moves.count, 2);
    EXPECT_EQ(fingers->mCurFingerState, FingerState::FingerMove);
    Input::InjectTouch(0, TouchPhase::Ended, {at.x + 90, at.y});
    Tick();
    EXPECT_EQ(downs.count, 1);
    EXPECT_EQ(ups.count, 1) << "one finger-up per finger-down";
    EXPECT_EQ(taps.count, 0);
}

TEST_F(FingerGestureTest, ATouchOnAWindowReachesNoStationButTheGuideStillHearsIt) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvasObj =
        engine::GameObject::CreateWithTransform("Window", std::make_unique<engine::RectTransform>());
    EXPECT_EQ(canvasObj->layer(), engine::LayerMask::UI) << "UI elements sit on the UI layer";
    canvasObj->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::CreateWithTransform(
        "Panel", std::make_unique<engine::RectTransform>(), canvasObj->transform());
    // Anchors from corner to corner with no extra size stretch the panel over the whole canvas, so
    // it covers the station wherever that is on the screen.
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    panel->AddComponent<engine::Image>();
    engine::Canvas::UpdateRootCanvases();
    Tick();

    int guideEvents = 0;
    struct RunningGuide : LevelGuideEntry {
        bool IsInGuide() const override { return true; }
    };
    // Set hands back the entry it replaces, which goes back in at the end. The listener captures a
    // local by reference and must also be removed before the test returns, so the checks in
    // between are EXPECTs, which do not leave early.
    std::unique_ptr<LevelGuideEntry> previous = LevelGuideEntry::Set(std::make_unique<RunningGuide>());
    auto* guide = EventManager::Instance()->AddListening<Kettlemoor::GuideEvent>([&](Kettlemoor::GuideEvent& ev) {
        if (ev.FinishCondition == GuideFinishConditionEnum::TouchAny) ++guideEvents;
    });
    const engine::Vector2 at = ScreenOf(1);
    Input::InjectTouch(0, TouchPhase::Began, at);
    Tick();
    Input::InjectTouch(0, TouchPhase::Ended, at);
    Tick();
    EXPECT_TRUE(lm->mIsTouchOverUI);
    EXPECT_EQ(lm->TaskManagement->Count(), 0u);
    EXPECT_EQ(lm->CurTouchedContent.Get(), nullptr);
    EXPECT_EQ(guideEvents, 1) << "a running guide hears every finger-down";

    // With the panel gone the touch is no longer over UI, so now it is the disabled gesture flag
    // that keeps the station from getting a task.
    panel->SetActive(false);
    lm->IsFingerGestureEnable = false;
    Input::InjectTouch(0, TouchPhase::Began, at);
    Tick();
    Input::InjectTouch(0, TouchPhase::Ended, at);
    Tick();
    EXPECT_FALSE(lm->mIsTouchOverUI);
    EXPECT_EQ(guideEvents, 2) << "also while touches are off";
    EXPECT_EQ(lm->TaskManagement->Count(), 0u);
    EventManager::Instance()->RemoveListening<Kettlemoor::GuideEvent>(guide);
    LevelGuideEntry::Set(std::move(previous));
}

}  // namespace
}  // namespace stationtest
