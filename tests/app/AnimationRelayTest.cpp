// The animation-event relays of the shipped windows: the end of a window's show or hide clip raises
// that window's event and no other window's.
#include <gtest/gtest.h>

#include <string>

#include "app/event/UIBuyEnergyAnimeHideEvent.h"
#include "app/event/UIBuyEnergyAnimeShowEvent.h"
#include "app/event/UILoadingAnimeShowEvent.h"
#include "app/event/UIPropPurchaseAnimeHideEvent.h"
#include "app/event/UIPropPurchaseAnimeShowEvent.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingLayers.h"
#include "tests/common/EventCounter.h"
#include "tests/common/FrameStepper.h"

using namespace engine;
using namespace Kettlemoor;

namespace {

// Opens shipped window templates, sets parameters on their animators and counts the events raised
// while the clips run out. Open instantiates and activates a panel and returns its Animator, and
// Play steps the frames that move the clips on. The counters are created before any parameter is
// set, so no event can pass uncounted.
class AnimationRelayTest : public ::testing::Test {
protected:
    void SetUp() override { SortingLayers::Reset(); }
    // Null when nothing could be instantiated, so callers assert the result before using it.
    Animator* Open(const std::string& window) {
        GameObject* view = Instantiate(Template::Load("UI/Panel/" + window));
        if (!view) return nullptr;
        view->SetActive(true);
        return view->GetComponent<Animator>();
    }
    void Play(double seconds) { frames.Seconds(seconds); }
    Engine e;
    testkit::FrameStepper frames;
};

TEST_F(AnimationRelayTest, EachWindowHearsOnlyItsOwnClipEnds) {
    testkit::EventCounter<UIBuyEnergyAnimeShowEvent> energyShown;
    testkit::EventCounter<UIBuyEnergyAnimeHideEvent> energyHidden;
    testkit::EventCounter<UIPropPurchaseAnimeShowEvent> propShown;
    testkit::EventCounter<UIPropPurchaseAnimeHideEvent> propHidden;
    Animator* energy = Open("UIBuyEnergyPanel");
    Animator* prop = Open("UIPropPurchasePanel");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(prop, nullptr);

    energy->SetInteger("show", 1);
    // The clip end must fall between 0.1 s and 0.4 s, the two moments at which the count is read.
    Play(0.1f);
    EXPECT_EQ(energyShown.count, 0) << "not before the clip ends";
    Play(0.3f);
    EXPECT_EQ(energyShown.count, 1);
    EXPECT_EQ(propShown.count, 0);

    // One window hides while the other shows in the same 0.4 s, so a relay raising the wrong
    // window's event would upset these counts.
    energy->SetTrigger("hide");
    prop->SetInteger("show", 1);
    Play(0.4f);
    EXPECT_EQ(energyHidden.count, 1);
    EXPECT_EQ(propShown.count, 1);
    EXPECT_EQ(propHidden.count, 0);
    EXPECT_EQ(energyShown.count, 1) << "each clip end raises its event once";
}

TEST_F(AnimationRelayTest, TheLoadingWindowReportsOnlyItsShow) {
    testkit::EventCounter<UILoadingAnimeShowEvent> shown;
    Animator* loading = Open("UILoadingPanel");
    ASSERT_NE(loading, nullptr);
    loading->SetInteger("show", 1);
    Play(0.4f);
    EXPECT_EQ(shown.count, 1);
    // The hide callback is sent by hand, and the result 0 means nothing on the window's object
    // took it.
    AnimationEvent hideEnd;
    hideEnd.functionName = "OnAnimePanelHideCallback";
    EXPECT_EQ(AnimationEvents::Send(loading->gameObject(), hideEnd), 0);
}

}  // namespace
