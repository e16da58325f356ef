// The overlays over the stage in a running level: the bubble's patience bar and marks, a station's
// progress bar from its row to its bar, and the cake's glow keeping up with a moving customer.
#include <gtest/gtest.h>

#include "app/resources/ResourcesManager.h"
#include "data/tables/CookingContentData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/overlay/UIContentProgressItem.h"
#include "level/overlay/UICustomerOrderItem.h"
#include "level/overlay/UIFullPatientEffect.h"
#include "level/overlay/UIPatienceBarItem.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

class OverlayTest : public LevelFixture {
protected:
    // Finds a shared UI item by name and returns its component of type T. The result is null both
    // when no item has that name and when the item lacks the component, so callers assert on it
    // before use.
    template <class T>
    static T* Item(const char* name) {
        engine::GameObject* obj = ResourcesManager::Instance()->GetUIItem(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

TEST_F(OverlayTest, TheBubbleWarnsAtAFifthUnderHalfAndMarksTheLikeRatio) {
    EnterLevel(100501);  // a like goal; the like ratio is 0.6
    CloseGoal();
    auto* bubble = Item<UICustomerOrderItem>("UICustomerOrderItem");
    ASSERT_NE(bubble, nullptr);
    UIPatienceBarItem* bar = bubble->PatienceBar.Get();
    ASSERT_NE(bar, nullptr);
    // The size has to be set before ShowIcon, which places the like icon from the bar's height:
    // the expected y of 10 fits (0.6 - 0.5) * 100, the like ratio measured from the middle of a
    // bar 100 high.
    bar->RectTransCached()->SetSizeDelta({220, 100});
    bubble->ShowIcon();
    EXPECT_NEAR(bubble->ObjLikeIcon->transform()->localPosition().y, 10.0f, 1e-4f);

    // The sprite is held by reference, so a case is valid only while the bar it was built from is
    // alive.
    struct Case {
        float percent;
        PatienceStage stage;
        bool warning, like;
        const engine::SpritePtr& sprite;
    };
    // The stage picks the sprite and the percentage alone picks the marks. The two Normal rows
    // differ only in the like icon, which goes out just below 0.6, and the two Upset rows only in
    // the warning, which is already on at exactly 0.45. The last row climbs from Angry back to
    // Smile, so it also proves that the warning is taken down again.
    for (const Case& c : {Case{1.0f, PatienceStage::Happy, false, true, bar->SpriteGreen},
                          Case{0.6f, PatienceStage::Normal, false, true, bar->SpriteYellow},
                          Case{0.599f, PatienceStage::Normal, false, false, bar->SpriteYellow},
                          Case{0.451f, PatienceStage::Upset, false, false, bar->SpriteRed},
                          Case{0.45f, PatienceStage::Upset, true, false, bar->SpriteRed},
                          Case{0.1f, PatienceStage::Angry, true, false, bar->SpriteRed},
                          Case{0.9f, PatienceStage::Smile, false, true, bar->SpriteGreen}}) {
        SCOPED_TRACE(c.percent);
        bubble->OnPatienceChanged(c.percent, c.stage);
        EXPECT_EQ(bubble->ObjWarningIcon->activeSelf(), c.warning);
        EXPECT_EQ(bubble->ObjLikeIcon->activeSelf(), c.like);
        EXPECT_EQ(bar->ImgBar->sprite(), c.sprite);
        // The bar slides left as patience drops: full patience leaves it at 0, 0.6 puts it at -0.4
        // * 170 = -68, and 0.1 at -0.9 * 170 = -153.
        EXPECT_NEAR(bar->TransBar->localPosition().x, (c.percent - 1.0f) * bar->mBarDis, 1e-3f);
    }
    EXPECT_FLOAT_EQ(bar->mBarDis, 170.0f) << "the width of the shipped bar";
}

TEST_F(OverlayTest, AStationThatShowsProgressGetsOneHiddenBarThatFollowsItsCalls) {
    EnterLevel(100101);
    CloseGoal();
    Content* station = MakeStation(101);
    stage->AddContent(station);
    // The station is moved before Init, since the first Init creates the bar and the position
    // check below runs without a frame in between.
    station->transform()->SetPosition({3, 4, 0});
    CookingContentData row;
    row.Id = 101;
    row.ShowProgress = true;
    station->Init(nullptr, &row, false);
    UIContentProgressItem* item = station->ProgressItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "hidden until it cooks";
    EXPECT_NEAR(item->transform()->position().x, 3.0f, 1e-3f) << "pinned over the station";
    station->Init(nullptr, &row, false);
    EXPECT_EQ(station->ProgressItem(), item) << "made once";

    station->SetProgressActive(true);
    station->SetIsProgressRed(false);
    station->SetProgressValue(0.25f);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_FALSE(item->IsRed());
    EXPECT_FLOAT_EQ(item->ImgGreenFill->fillAmount(), 0.25f);
    // Turning red hides the green object and sends later values to the red fill. The green fill
    // keeps its last value, 0.25, so a switch of colour does not carry progress over.
    station->SetIsProgressRed(true);
    station->SetProgressValue(0.7f);
    EXPECT_TRUE(item->IsRed());
    EXPECT_FALSE(item->ObjGreen->activeSelf());
    EXPECT_FLOAT_EQ(item->ImgRedFill->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(item->ImgGreenFill->fillAmount(), 0.25f);

    Content* plain = MakeStation(102);
    stage->AddContent(plain);
    // The same row is used again with only the flag changed, so the missing bar can be put down to
    // ShowProgress and nothing else in the row.
    row.ShowProgress = false;
    plain->Init(nullptr, &row, false);
    EXPECT_EQ(plain->ProgressItem(), nullptr);
}

TEST_F(OverlayTest, TheCakesGlowKeepsUpWithAMovingCustomerWithinATenthOfASecond) {
    EnterLevel(100101);
    CloseGoal();
    auto* glow = Item<UIFullPatientEffect>("UIFullPatientEffect");
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->Period, 0.1f) << "the shipped glow checks ten times a second";
    engine::GameObject* avatar = engine::GameObject::Create("Avatar");
    avatar->transform()->SetPosition({10, 20, 0});
    // Follow places the glow at once, without waiting for its first periodic check: 20 + 5 gives a
    // y of 25 before any frame has run.
    glow->Follow(avatar->transform(), {0, 5, 0});
    EXPECT_NEAR(glow->transform()->position().y, 25.0f, 1e-4f);
    avatar->transform()->SetPosition({40, 20, 0});
    // One whole period passes, and the extra frame gives the check room to fire should the summed
    // frame times end just short of 0.1.
    frames.Seconds(0.1);
    frames.Frames(1);
    EXPECT_NEAR(glow->transform()->position().x, 40.0f, 1e-4f);
    // After Recovery the avatar jumps to 90 and five periods go by. An x still at 40 shows that
    // the periodic check has let go of its target.
    glow->Recovery();
    avatar->transform()->SetPosition({90, 20, 0});
    frames.Seconds(0.5);
    EXPECT_NEAR(glow->transform()->position().x, 40.0f, 1e-4f) << "a returned glow follows nothing";
}

}  // namespace
}  // namespace leveltest
