// UI behaviour bases: cached rectangle lookups and the timed move of UI items.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIItemBase.h"
#include "framework/ui/UIMonoBase.h"

using namespace engine;

namespace {

// Puts two bare component classes on game objects and checks what their bases add: lookups of the
// object and its transforms, showing and hiding, and a timed move that follows engine ticks. The
// engine is advanced by hand, so positions and callback counts are known at each point.
class Badge : public UIMonoBase {};
class Coin : public UIItemBase {};

class UIBaseTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(UIBaseTest, CachedLookupsAndShowHide) {
    GameObject* plain = GameObject::Create("Plain");
    auto* onPlain = plain->AddComponent<Badge>();
    EXPECT_EQ(onPlain->ObjCached(), plain);
    EXPECT_EQ(onPlain->TransCached(), plain->transform());
    EXPECT_EQ(onPlain->RectTransCached(), nullptr) << "a plain transform is not a rectangle";

    GameObject* ui = GameObject::CreateWithTransform("Ui", std::make_unique<RectTransform>());
    auto* badge = ui->AddComponent<Badge>();
    // With a rectangle in place, the lookup returns the object's own transform.
    EXPECT_EQ(badge->RectTransCached(), ui->transform());
    badge->Hide();
    EXPECT_FALSE(ui->activeSelf());
    badge->Show();
    EXPECT_TRUE(ui->activeSelf());
}

TEST_F(UIBaseTest, ItemMovesToItsPlaceAndThenCallsBack) {
    GameObject* go = GameObject::CreateWithTransform("Coin", std::make_unique<RectTransform>());
    auto* coin = go->AddComponent<Coin>();
    coin->SetPos(Vector3(10, 20, 0));
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 20, 0));

    int done = 0;
    coin->SetPosLerp(Vector3(110, 20, 0), 0.5f, Ease::Linear, [&] { ++done; });
    engine.Tick(0.25f);
    // Half the time of a linear move from 10 to 110 gives 60.
    EXPECT_NEAR(go->transform()->localPosition().x, 60, 1e-3f);
    EXPECT_EQ(done, 0);
    engine.Tick(0.25f);
    EXPECT_NEAR(go->transform()->localPosition().x, 110, 1e-3f);
    EXPECT_EQ(done, 1);
    // An extra tick after the end shows that a finished move does not call back again.
    engine.Tick(0.25f);
    EXPECT_EQ(done, 1);

    // Without a callback it only moves.
    coin->SetPosLerp(Vector3(0, 0, 0), 0.1f, Ease::OutQuad);
    // The tick is twice the move's length; the item stops at the target.
    engine.Tick(0.2f);
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-3f);
}

}  // namespace
