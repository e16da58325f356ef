// Tween values stepped frame by frame, sequences, loops, kills and targets that go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Drives tweens with fixed time steps and checks the values and callbacks after each one. A test
// starts tweens, usually on the fixture's float, then ticks the engine, which advances them;
// callbacks write into the journal so that their order can be compared. Tweens are kept outside
// the fixture, reached through static calls, and run on even when the returned handle is dropped.
// Expected numbers follow from elapsed time over duration, so changing a step means working out
// the values after it again.
class TweenTest : public ::testing::Test {
protected:
    // Each frame is a separate engine step of dt, so Tick(0.25f, 4) is four steps and not a single
    // step of one second.
    void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(dt);
    }
    /// A float tween over `value`.
    Tween Value(float end, float duration) {
        // The tween gets a getter, not a number, so the start value can be read later than the
        // call. Both lambdas work on the fixture's member.
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    Engine e;
    float value = 0;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, ValuesAtFixedStepsFollowTheEase) {
    struct Case {
        Ease ease;
        float expected[4];  // after 0.25, 0.5, 0.75 and 1 s
    };
    // OutQuad is 10·(1 - (1 - t)²), so t = 0.25 gives 10·(1 - 0.5625) = 4.375. InCubic is 10·t³,
    // so t = 0.5 gives 1.25.
    const Case cases[] = {
        {Ease::Linear, {2.5f, 5.0f, 7.5f, 10.0f}},
        {Ease::OutQuad, {4.375f, 7.5f, 9.375f, 10.0f}},
        {Ease::InCubic, {0.15625f, 1.25f, 4.21875f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The last case left 10 here; without the reset this tween would run from 10 to 10.
        value = 0;
        int completed = 0;
        Tween t = Value(10, 1).SetEase(c.ease).OnComplete([&] { ++completed; });
        for (int i = 0; i < 4; ++i) {
            Tick(0.25f);
            EXPECT_NEAR(value, c.expected[i], 1e-4f) << "step " << i;
            // Completion comes in the same frame that reaches the end value, not one frame later.
            EXPECT_EQ(completed, i == 3 ? 1 : 0);
        }
        EXPECT_FALSE(t.IsActive());
        // One more frame after the end has to neither move the value nor call OnComplete again.
        Tick(0.25f);
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(value, 10);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    EXPECT_EQ(Tween::DefaultEase(), Ease::OutQuad);
    Value(10, 1);
    Tick(0.5f);
    // OutQuad gives 10·(1 - 0.25) = 7.5 at half time; a linear tween would give 5.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Value(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { journal.push_back("start"); });
    Tick(0.25f);
    value = 4;  // changed while the tween waits
    // The 0.5 s delay is used up exactly here. OnStart runs and 4 is taken as the start, with no
    // time left over to move.
    Tick(0.25f);
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 4);
    Tick(0.5f);
    // Halfway from 4 to 10. A start read at creation would have been 0 and given 5.
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, YoyoLoopsRunBackAndForth) {
    int steps = 0, completed = 0;
    // Two yoyo loops are one run forward and one back, so the tween lasts 2 s and ends where it
    // began.
    Value(10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completed;
    });
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Tick(0.5f);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 5, 0}));
    // OnStepComplete runs at the end of each loop, OnComplete only after the last one.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    // Each loop starts where the one before ended: 0 to 10, 10 to 20, 20 to 30.
    Value(10, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    // One step crosses a loop's end and its remaining 0.5 s counts in the next loop, giving 10 +
    // 5.
    Tick(1.5f);
    EXPECT_FLOAT_EQ(value, 15);
    Tick(1.5f);
    EXPECT_FLOAT_EQ(value, 30);

    value = 0;
    // A count of -1 loops without end, and with no loop type given each loop restarts from 0.
    Tween endless = Value(10, 1).SetEase(Ease::Linear).SetLoops(-1);
    Tick(2.25f);
    // 2.25 s are two whole loops and a quarter of the third.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(endless.CompletedLoops(), 2);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    GameObject* go = GameObject::Create("Mover");
    go->transform()->SetPosition({0, 0, 0});
    // With SetSpeedBased the 5 is units per second: the way is √(36 + 64) = 10 units, so it takes
    // 2 s.
    Tween t = Tween::Move(go->transform(), {6, 8, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);  // 10 units at 5/s
    Tick(1);
    EXPECT_NEAR(go->transform()->position().x, 3, 1e-4f);
    EXPECT_FLOAT_EQ(t.Duration(), 2);
    Tick(1);
    EXPECT_NEAR(go->transform()->position().y, 8, 1e-4f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillLeavesTheValueWithoutCompletingUnlessAsked) {
    Tween a = Value(10, 1).SetEase(Ease::Linear).OnComplete([&] { journal.push_back("a done"); }).OnKill([&] {
        journal.push_back("a killed");
    });
    Tick(0.5f);
    // A plain Kill stops at the current 5 and runs OnKill but not OnComplete.
    a.Kill();
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(journal, std::vector<std::string>{"a killed"});
    EXPECT_FALSE(a.IsActive());
    a.SetEase(Ease::InBack).Kill();  // an ended handle is inert

    journal.clear();
    Tween b = Value(20, 1).SetEase(Ease::Linear).OnComplete([&] { journal.push_back("b done"); });
    // No frame has run since b was made, yet Kill(true) still jumps to the end value and runs
    // OnComplete.
    b.Kill(true);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(journal, std::vector<std::string>{"b done"});
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweenSilently) {
    GameObject* go = GameObject::Create("Doomed");
    Tween t = Tween::Scale(go->transform(), 2, 1).OnComplete([&] { journal.push_back("done"); });
    GameObject* other = GameObject::Create("Survivor");
    // The sequence holds one tween on each object, both starting at 0, so destroying one target
    // leaves it with work to do.
    Sequence::Create()
        .Append(Tween::LocalMoveX(go->transform(), 5, 1))
        .Join(Tween::LocalMoveX(other->transform(), 5, 1).SetEase(Ease::Linear))
        .OnComplete([&] { journal.push_back("sequence done"); });
    Tick(0.25f);
    // The object is gone at once, between two frames, so the next step has to drop its tweens
    // before touching the target.
    DestroyImmediate(go);
    Tick(0.25f, 4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(other->transform()->localPosition().x, 5, 1e-4f);  // the rest of the sequence goes on
    // Neither tween on the destroyed object reports completion, but the sequence that held one of
    // them still does.
    EXPECT_EQ(journal, std::vector<std::string>{"sequence done"});
}

TEST_F(TweenTest, SequenceRunsPlacedTweensAndCallbacksOnTime) {
    GameObject* go = GameObject::Create("Key");
    Transform* tr = go->transform();
    Sequence s = Sequence::Create();
    // The timeline is move and scale from 0 to 1, second move from 1 to 1.5, pause until 2. The
    // callback at 0.5 is added last but has to run first.
    s.Append(Tween::LocalMove(tr, {10, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tween::Scale(tr, 2, 1).SetEase(Ease::Linear))
        .InsertCallback(1, [&] { journal.push_back("at 1: x=" + std::to_string(int(tr->localPosition().x))); })
        .Append(Tween::LocalMove(tr, {10, 10, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { journal.push_back("at 2"); })
        .InsertCallback(0.5f, [&] { journal.push_back("at 0.5"); });
    s.OnComplete([&] { journal.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2);

    Tick(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 5, 1e-4f);
    EXPECT_NEAR(tr->localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(journal, std::vector<std::string>{"at 0.5"});
    Tick(0.75f);  // 1.25 s: the second move took its start from the end of the first
    EXPECT_NEAR(tr->localPosition().x, 10, 1e-4f);
    EXPECT_NEAR(tr->localPosition().y, 5, 1e-4f);
    Tick(0.75f);
    // The step from 0.5 to 1.25 jumped over 1, yet the callback there saw x = 10: the first move
    // is brought to its end before the callback runs. int() cuts fractions off, so 9.99 would read
    // as 9.
    EXPECT_EQ(journal, (std::vector<std::string>{"at 0.5", "at 1: x=10", "at 2", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, OneBigStepThroughASequenceLeavesTheLastValue) {
    Sequence s = Sequence::Create();
    s.Append(Value(10, 1)).Append(Value(3, 1)).AppendCallback([&] { journal.push_back("end"); });
    // 5 s pass in one step although the sequence lasts 2 s. Both tweens write the same float, so
    // they have to be applied in order or 10 would remain.
    Tick(5);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(journal, std::vector<std::string>{"end"});
}

TEST_F(TweenTest, NestedSequenceAndLoopedSequenceReplayTheirCallbacks) {
    Sequence inner = Sequence::Create();
    inner.Append(Value(10, 1).SetEase(Ease::Linear)).AppendCallback([&] { journal.push_back("inner"); });
    Sequence outer = Sequence::Create();
    // Once appended, inner runs on outer's time: each loop is 0.5 s of pause and 1 s of inner, 3 s
    // in all. Running by itself, inner would have reached 10 at the first check.
    outer.AppendInterval(0.5f).Append(inner).SetLoops(2);
    Tick(1);
    EXPECT_FLOAT_EQ(value, 5);
    Tick(0.5f);
    EXPECT_EQ(journal, std::vector<std::string>{"inner"});
    Tick(1);  // second loop, 1.0 s in: back at the start and halfway again
    // The second loop has to use the start value 0 again; reading it anew would find 10 and
    // nothing would move.
    EXPECT_FLOAT_EQ(value, 5);
    Tick(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner", "inner"}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, KillByTargetTakesItsSequencesAndCanComplete) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tween ta = Tween::Scale(a->transform(), 3, 1).SetEase(Ease::Linear).OnComplete([&] { journal.push_back("a"); });
    Sequence sb = Sequence::Create().Append(Tween::Scale(b->transform(), 2, 1));
    Tween tb2 = Tween::LocalMoveX(b->transform(), 1, 1);
    Tick(0.5f);
    EXPECT_TRUE(Tween::IsTweening(b->transform()));
    // The sequence counts once, with its tween included, and tb2 is the second.
    EXPECT_EQ(Tween::KillByTarget(b->transform()), 2);
    EXPECT_FALSE(sb.IsActive());
    EXPECT_FALSE(tb2.IsActive());
    // Passing true finishes the tween: scale goes to 3 and OnComplete runs, though only half its
    // time has passed.
    EXPECT_EQ(Tween::KillByTarget(a->transform(), true), 1);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 3);
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float other = 0;
    Value(10, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time; the one above stays on scaled time.
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Tick(0.5f);
    // The time scale is set through a static call and is not part of the fixture, so the test puts
    // it back itself.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FLOAT_EQ(other, 5);
}

TEST_F(TweenTest, RelativeSnappedAndIntegerValues) {
    value = 2;
    // Relative means the end is start plus 10, so 12.
    Value(10, 1).SetEase(Ease::Linear).SetRelative().SetSnapping();
    int count = 0;
    Tween::To([&] { return count; }, [&](int v) { count = v; }, 100, 1).SetEase(Ease::Linear);
    Tick(0.33f);
    EXPECT_FLOAT_EQ(value, 5);  // 2 + 3.3, rounded
    EXPECT_EQ(count, 33);
    // The step runs past the end at 1 s; both values stop at their ends instead of overshooting.
    Tick(1);
    EXPECT_FLOAT_EQ(value, 12);
    EXPECT_EQ(count, 100);
}

TEST_F(TweenTest, PathMovesAtAnEvenSpeedThroughTheWaypoints) {
    GameObject* go = GameObject::Create("Flyer");
    // Two legs of 10 and 30 units: a quarter of the time reaches the first corner.
    Tween::Path(go->transform(), {{10, 0, 0}, {10, 30, 0}}, 4, PathType::Linear).SetEase(Ease::Linear);
    Tick(1);
    EXPECT_NEAR(go->transform()->position().x, 10, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-3f);
    Tick(2);
    // After 3 of 4 s the way covered is 30 of 40 units: 10 along x, then 20 up.
    EXPECT_NEAR(go->transform()->position().y, 20, 1e-3f);

    GameObject* curve = GameObject::Create("Curve");
    Tween::Path(curve->transform(), {{5, 5, 0}, {10, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    // The start at the origin and the two waypoints mirror each other around x = 5, so half the
    // time falls on the middle waypoint.
    Tick(0.5f);
    EXPECT_NEAR(curve->transform()->position().x, 5, 0.2f);  // passes through the middle waypoint
    EXPECT_NEAR(curve->transform()->position().y, 5, 0.2f);
    Tick(0.5f);
    EXPECT_NEAR(curve->transform()->position().x, 10, 1e-4f);
}

TEST_F(TweenTest, TextRevealShowsWholeCharacters) {
    std::string shown;
    Tween::TextReveal(
        nullptr, [&](const std::string& s) { shown = s; }, "h\xC3\xA9llo", 1)
        .SetEase(Ease::Linear);
    // 0.4 of five characters is two. The é takes two bytes, so counting 0.4 of the six bytes would
    // cut it in half.
    Tick(0.4f);
    EXPECT_EQ(shown, "h\xC3\xA9");
    Tick(0.6f);
    EXPECT_EQ(shown, "h\xC3\xA9llo");
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    // Declared outside the callback so that the handle made in there can still be checked
    // afterwards.
    Tween second;
    Value(1, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = Value(5, 0.5f).SetEase(Ease::Linear);  // starts moving in the next frame
        // Runs while the engine is in the middle of updating tweens, so the tween list has to
        // stand both adding and killing from a callback.
        Tween::KillAll();
    });
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(second.IsActive());  // KillAll after it was made took it too
    // Long enough for the second tween to reach 5 had it survived.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, TweensOfAnEarlierEngineAreDropped) {
    Value(10, 1).OnComplete([&] { journal.push_back("old"); });
    // The old tween is dropped with its engine, though the fixture's e object still exists beside
    // the next one.
    e.Shutdown();
    Engine next;
    float v = 0;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f);
    EXPECT_EQ(Tween::ActiveCount(), 1);
    // A full second would also have finished the old tween and put "old" in the journal.
    next.Tick(1);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, RectAndSpriteShortcuts) {
    GameObject* panel = GameObject::CreateWithTransform("Panel", std::make_unique<RectTransform>());
    // The cast holds because the object was just created with a RectTransform.
    auto* rt = static_cast<RectTransform*>(panel->transform());
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({100, 100});
    Tween::AnchorPosX(rt, -300, 0.3f).SetEase(Ease::Linear);
    Tween::SizeDelta(rt, {200, 50}, 0.3f).SetEase(Ease::Linear);
    auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    Tween::Fade(sr, 0, 0.3f).SetEase(Ease::Linear);
    // Half of 0.3 s, so each value stands midway: height from 100 to 50 is at 75, and alpha from 1
    // to 0 is at 0.5.
    Tick(0.15f);
    EXPECT_NEAR(rt->anchoredPosition().x, -150, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().y, 75, 1e-3f);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-4f);
    Tick(0.15f);
    EXPECT_NEAR(rt->anchoredPosition().x, -300, 1e-3f);
    EXPECT_FLOAT_EQ(sr->color.a, 0);
}

TEST_F(TweenTest, UiShortcuts) {
    auto ui = [](const char* name) { return GameObject::CreateWithTransform(name, std::make_unique<RectTransform>()); };
    auto* image = ui("Image")->AddComponent<Image>();
    auto* text = ui("Text")->AddComponent<Text>();
    auto* group = ui("Group")->AddComponent<CanvasGroup>();
    image->SetFillAmount(0);
    Tween::FillAmount(image, 1, 0.5f).SetEase(Ease::Linear);
    // Runs beside the fill tween on the same image; tweens on one target do not replace each
    // other. Alpha from 1 to 0.5 is 0.75 halfway.
    Tween::Fade(image, 0.5f, 0.5f).SetEase(Ease::Linear);
    Tween::ColorTo(text, Color{1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    Tween::TextReveal(text, "abcd", 0.5f).SetEase(Ease::Linear);
    group->SetAlpha(0);
    Tween::Fade(group, 1, 0.5f).SetEase(Ease::Linear);
    Tick(0.25f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-4f);
    EXPECT_NEAR(text->color().g, 0.5f, 1e-4f);
    // Half of four characters.
    EXPECT_EQ(text->text(), "ab");
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    Tick(0.25f);
    EXPECT_EQ(text->text(), "abcd");
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

}  // namespace
