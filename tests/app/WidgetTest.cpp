// The common widgets: clock texts and the wall clock, the text gradient, the press effects, the sound
// switch and the reward item.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/audio/AudioManager.h"
#include "app/widget/BtnSoundState.h"
#include "app/widget/BtnTweenScale.h"
#include "app/widget/BtnTweenScaleYoyo.h"
#include "app/widget/POPButton.h"
#include "app/widget/RewardItem.h"
#include "app/widget/TextGradient.h"
#include "app/widget/Utils.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

using engine::LogCapture;
using engine::LogLevel;
using namespace Kettlemoor;

namespace {

// Builds small UI objects by hand, runs them frame by frame and compares the resulting colours,
// scales, texts and callbacks with worked-out values. The UtilsTest cases need no engine for times
// and clocks, while the WidgetTest fixture owns one and moves it on with Tick. Components with
// references to other objects are added between BeginBuild and FinishBuild, so the references are
// set when the build finishes. Input is imitated by calling the buttons' pointer methods or
// invoking their click event directly. At 0.05 s a frame, waits are short counts: 10 frames are
// 0.5 s.
constexpr float kStep = 0.05f;

// The object gets a RectTransform in place of a plain transform, and stands without a parent
// unless one is given.
engine::GameObject* UiObject(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::CreateWithTransform(name, std::make_unique<engine::RectTransform>(), parent);
}

TEST(UtilsTest, TimeTextsAreMinutesAndSeconds) {
    // Negative times read as zero, and minutes never roll over into hours: 3600 s is 60:00, and
    // 6039 = 100 * 60 + 39 gives three-digit minutes.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},  {-5, "00:00"},   {59, "00:59"},
                                                 {61, "01:01"}, {3600, "60:00"}, {6039, "100:39"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(Utils::GetTimeStr(seconds), text) << seconds;
}

TEST(UtilsTest, TheWallClockInMillisecondsIsUniversalAndRounded) {
    using namespace std::chrono;
    // The 1,600 microseconds are 1.6 ms, which round to 2, where cutting off would give 1. The
    // 180-minute zone offset must not show in the result; it would add 10,800,000 ms.
    engine::ManualClock clock(engine::Clock::TimePoint(seconds(1'700'000'000) + microseconds(1'600)), minutes(180));
    engine::Clock::SetSource(&clock);
    EXPECT_EQ(Utils::GetCurrentTime_Milliseconds(), 1'700'000'000'002LL);
    clock.Advance(seconds(1));
    EXPECT_EQ(Utils::GetCurrentTime_Milliseconds(), 1'700'000'001'002LL);
    // The clock source is set through a static call and points at a local, so it is put back
    // before that local goes away. The EXPECT checks do not return early, so this line is reached
    // even when one fails.
    engine::Clock::SetSource(nullptr);
}

class WidgetTest : public ::testing::Test {
protected:
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    // The test framework builds a new fixture for each test, so every test starts with its own
    // engine.
    engine::Engine e;
};

TEST_F(WidgetTest, TextLengthAddsTheAdvancesAtTheTextsSizeAndStyle) {
    engine::Text* text = UiObject("Txt")->AddComponent<engine::Text>();
    text->SetFontSize(30);
    const int one = Utils::GetTextLength("W", text);
    EXPECT_GT(one, 0);
    // Exact equality holds because the length is a plain sum of the letters' advances, with
    // nothing added between neighbours.
    EXPECT_EQ(Utils::GetTextLength("WWW", text), 3 * one);
    text->SetFontSize(60);
    EXPECT_GT(Utils::GetTextLength("W", text), one);
    EXPECT_EQ(Utils::GetTextLength("", text), 0);
}

TEST_F(WidgetTest, TheGradientMeetsAtTheChannelWiseMiddle) {
    engine::GameObject* go = UiObject("Title");
    go->AddComponent<engine::Text>();
    TextGradient* gradient = go->AddComponent<TextGradient>();
    // Five vertices from bottom to top. Their starting colour of 9 in each channel matches no
    // gradient result, so a vertex left untouched is easy to tell.
    auto mesh = [] {
        engine::VertexHelper vh;
        for (float y : {0.0f, 25.0f, 50.0f, 75.0f, 100.0f}) vh.AddVert({0, y, 0}, {9, 9, 9, 9}, {0, 0});
        return vh;
    };
    auto color = [](const engine::VertexHelper& vh, int i) { return vh.vertices()[static_cast<size_t>(i)].color; };

    engine::VertexHelper vh = mesh();
    // With the default settings the bottom is black and the top white. The middle is 255 / 2 cut
    // to 127; a quarter up is half of 127, cut to 63, and three quarters up is halfway from 127 to
    // 255, which is 191.
    gradient->ModifyMesh(vh);
    EXPECT_EQ(color(vh, 0), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(color(vh, 1), (engine::Color32{63, 63, 63, 255}));
    EXPECT_EQ(color(vh, 2), (engine::Color32{127, 127, 127, 255}));
    EXPECT_EQ(color(vh, 3), (engine::Color32{191, 191, 191, 255}));
    EXPECT_EQ(color(vh, 4), (engine::Color32{255, 255, 255, 255}));

    // Moving the centre to an end lets one colour take over: at 0 the top vertex turns black, at 1
    // the bottom one turns white. Each case takes a new mesh because ModifyMesh rewrites the
    // colours in place.
    gradient->Center = 0;
    vh = mesh();
    gradient->ModifyMesh(vh);
    EXPECT_EQ(color(vh, 4), (engine::Color32{0, 0, 0, 255}));
    gradient->Center = 1;
    vh = mesh();
    gradient->ModifyMesh(vh);
    EXPECT_EQ(color(vh, 0), (engine::Color32{255, 255, 255, 255}));

    gradient->SetEnabled(false);  // an inactive effect leaves the mesh alone
    vh = mesh();
    gradient->ModifyMesh(vh);
    EXPECT_EQ(color(vh, 0), (engine::Color32{9, 9, 9, 9}));
}

TEST_F(WidgetTest, APressHeldTwiceShrinksOnceWithOneClickSoundAndReleaseSpringsBack) {
    engine::Log::SetEcho(false);
    Kettlemoor::CommonFormManager::Init();  // the shipped audio table and its clips
    engine::Log::SetEcho(true);
    AudioManager::Instance()->Init();

    engine::GameObject* go = UiObject("BtnPlay");
    go->AddComponent<engine::Image>();
    POPButton* button = go->AddComponent<POPButton>();
    go->BeginBuild();
    BtnTweenScale* effect = go->AddComponent<BtnTweenScale>();
    effect->TransScaleTarget = go->transform();
    go->FinishBuild();

    engine::PointerEventData data;
    button->OnPointerDown(data);
    // A second press with no release between them, as from a second finger. Were it to shrink the
    // button again, the scale would end at 0.9 * 0.9 = 0.81 and not at 0.9.
    button->OnPointerDown(data);
    EXPECT_TRUE(effect->IsPressed());
    // The click sound plays once.
    int clicks = 0;
    // A source counts only if it is both playing and on an object named BtnClick; each match adds
    // 1.
    for (engine::AudioSource* source : AudioManager::Instance()->EffectAudioSources())
        clicks += source->isPlaying() && source->gameObject()->name() == "BtnClick";
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(AudioManager::Instance()->PendingKeys().empty());
    Tick(3);
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-4f);

    button->OnPointerUp(data);
    EXPECT_FALSE(effect->IsPressed());
    Tick(3);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);

    // Hidden while held, it comes back unpressed at rest.
    button->OnPointerDown(data);
    // A single frame, where the checks above wait three, so the button is hidden soon after the
    // press.
    Tick();
    go->SetActive(false);
    go->SetActive(true);
    // No release was sent and no frame has run since the object came back, so the pressed state
    // and the scale must be reset by the hiding or showing itself, not by a tween.
    EXPECT_FALSE(effect->IsPressed());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);

    LogCapture log;
    // A null target is refused with an error, and the target set earlier stays in place.
    effect->SetBaseTransScale(nullptr, {2, 2, 2});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到基础缩放对象"));
    EXPECT_EQ(effect->TransScaleTarget.Get(), go->transform());
}

TEST_F(WidgetTest, TheBreathingButtonStopsWhilePressedAndBreathesAgainAfter) {
    engine::GameObject* go = UiObject("BtnGift");
    go->AddComponent<engine::Image>();
    POPButton* button = go->AddComponent<POPButton>();
    go->BeginBuild();
    go->AddComponent<BtnTweenScaleYoyo>()->TransScaleTarget = go->transform();
    go->FinishBuild();
    // The scale is at its low point as soon as the build finishes, before any frame has run.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.9f);
    Tick(10);  // 0.5 s: swelled to 1
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
    Tick(10);  // and back
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-4f);

    engine::PointerEventData data;
    button->OnPointerDown(data);
    Tick(20);
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-4f);  // held: no breathing
    button->OnPointerUp(data);
    Tick(3);  // released (0.1 s back to rest), then the breathing restarts at 0.9
    const float afterRelease = go->transform()->localScale().x;
    // The three frames before cover 0.15 s: 0.1 s to rest and about 0.05 s of breathing. Four more
    // bring the breathing to about 0.25 s, still inside the 0.5 s rise, so the scale must have
    // grown.
    Tick(4);
    EXPECT_GT(go->transform()->localScale().x, afterRelease);
}

TEST_F(WidgetTest, TheSoundSwitchFlipsShowsAndReports) {
    engine::GameObject* go = UiObject("BtnState_BGM");
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    engine::GameObject* on = UiObject("On", go->transform());
    engine::GameObject* off = UiObject("Off", go->transform());
    go->BeginBuild();
    BtnSoundState* state = go->AddComponent<BtnSoundState>();
    state->BtnSound = button;
    state->ObjStateOn = on;
    state->ObjStateOff = off;
    go->FinishBuild();

    state->Init(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    std::vector<bool> reported;
    state->RegisterClickCallback([&](bool isOn) { reported.push_back(isOn); });
    // Clicks go through the button's own event, so they reach the switch only by way of BtnSound.
    // Starting from on, two clicks report off and then on, the state after each flip.
    button->onClick().Invoke();
    button->onClick().Invoke();
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    button->onClick().Invoke();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    state->UnRegisterClickCallback();
    // A fourth click after the callback is removed: the list stays at the three entries from
    // before.
    button->onClick().Invoke();
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(WidgetTest, ARewardItemShowsItsCountAndPopsInAfterItsDelay) {
    engine::GameObject* go = UiObject("RewardItem_Coin");
    // The icon is never assigned to the item, yet the pop is checked on it, so the item has to
    // reach it through the object tree.
    engine::GameObject* icon = UiObject("ImgIcon", go->transform());
    engine::GameObject* count = UiObject("TxtCount", go->transform());
    go->BeginBuild();
    RewardItem* item = go->AddComponent<RewardItem>();
    item->TxtCount = count->AddComponent<engine::Text>();
    item->CanvasGroupAgent = go->AddComponent<engine::CanvasGroup>();
    go->FinishBuild();

    RewardData row;
    row.PropCount = 25;
    row.PropPath = "RewardItem_Coin";
    // The second argument multiplies the row's count: 25 * 2 = 50.
    item->Init(row, 2);
    EXPECT_EQ(item->TxtCount->text(), "50");

    // The start pose, invisible and at half size, is applied at once and not after the delay, so
    // the item does not flash at full size while it waits.
    item->OnShow(0.2f);
    EXPECT_FLOAT_EQ(item->CanvasGroupAgent->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.5f);
    Tick(4);  // the delay
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.5f);
    Tick(6);  // 0.3 s into the pop: at its largest
    EXPECT_NEAR(icon->transform()->localScale().x, 1.3f, 1e-3f);
    EXPECT_NEAR(item->CanvasGroupAgent->alpha(), 1.0f, 1e-3f);
    // Another 0.2 s lets the icon settle from 1.3 to its normal size, 0.5 s after the delay ended.
    Tick(4);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.0f, 1e-3f);

    item->TxtCount = nullptr;  // an item without a count text shows none
    // The text component still exists and is read through its object. It keeps 50, where a written
    // count would be 25 * 3 = 75.
    item->Init(row, 3);
    EXPECT_EQ(count->GetComponent<engine::Text>()->text(), "50");
}

}  // namespace
