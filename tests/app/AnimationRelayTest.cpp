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
#include "framework/event/EventManager.h"

using namespace engine;
using namespace Kettlemoor;

namespace {

/// Counts the deliveries of one event class while it lives.
template <class E>
class Counter {
public:
    Counter() : handler_(EventManager::Instance()->AddListening<E>([this](E&) { ++count; })) {}
    ~Counter() { EventManager::Instance()->RemoveListening<E>(handler_); }
    int count = 0;

private:
    IEventHandler<E>* handler_;
};

class AnimationRelayTest : public ::testing::Test {
protected:
    void SetUp() override { SortingLayers::Reset(); }
    Animator* Open(const std::string& window) {
        GameObject* view = Instantiate(Template::Load("UI/Panel/" + window));
        if (!view) return nullptr;
        view->SetActive(true);
        return view->GetComponent<Animator>();
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) e.Tick(1.0f / 60);
    }
    Engine e;
};

TEST_F(AnimationRelayTest, EachWindowHearsOnlyItsOwnClipEnds) {
    Counter<UIBuyEnergyAnimeShowEvent> energyShown;
    Counter<UIBuyEnergyAnimeHideEvent> energyHidden;
    Counter<UIPropPurchaseAnimeShowEvent> propShown;
    Counter<UIPropPurchaseAnimeHideEvent> propHidden;
    Animator* energy = Open("UIBuyEnergyPanel");
    Animator* prop = Open("UIPropPurchasePanel");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(prop, nullptr);

    energy->SetInteger("show", 1);
    Play(0.1f);
    EXPECT_EQ(energyShown.count, 0) << "not before the clip ends";
    Play(0.3f);
    EXPECT_EQ(energyShown.count, 1);
    EXPECT_EQ(propShown.count, 0);

    energy->SetTrigger("hide");
    prop->SetInteger("show", 1);
    Play(0.4f);
    EXPECT_EQ(energyHidden.count, 1);
    EXPECT_EQ(propShown.count, 1);
    EXPECT_EQ(propHidden.count, 0);
    EXPECT_EQ(energyShown.count, 1) << "each clip end raises its event once";
}

TEST_F(AnimationRelayTest, TheLoadingWindowReportsOnlyItsShow) {
    Counter<UILoadingAnimeShowEvent> shown;
    Animator* loading = Open("UILoadingPanel");
    ASSERT_NE(loading, nullptr);
    loading->SetInteger("show", 1);
    Play(0.4f);
    EXPECT_EQ(shown.count, 1);
    AnimationEvent hideEnd;
    hideEnd.functionName = "OnAnimePanelHideCallback";
    EXPECT_EQ(AnimationEvents::Send(loading->gameObject(), hideEnd), 0);
}

}  // namespace
