// Stage 1's upgrade window drawn through a real window (SDL's dummy video driver, software renderer), its
// cards popped in and then with the Grill's level-up dialog open, saved under the build folder
// (screenshots/<name>.png) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/localization/LocalizationAsset.h"
#include "app/localization/LocalizationSystem.h"
#include "engine/twod/Camera.h"
#include "tests/common/ShotWindow.h"
#include "tests/meta/upgrade/UpgradeFixture.h"

namespace {

class UpgradeScreenshotTest : public upgradetest::UpgradeFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(shots.Open());
        UpgradeFixture::SetUp();
        // English texts and pictures, as the start scene sets them up.
        engine::GameObject* loc = engine::GameObject::Create("LocalizationSystem");
        loc->BeginBuild();
        loc->AddComponent<LocalizationSystem>()->AssetConfig = LocalizationAsset::Load();
        loc->FinishBuild();
        shots.Attach(e);
        engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<engine::Camera>();
        cam->orthographicSize = 480;
        manager->ResetUICamera();
    }
    void TearDown() override {
        shots.Detach();
        UpgradeFixture::TearDown();
        shots.Close();
    }
    void Capture(const std::string& name) {
        frames.Frames(1);
        shots.Save("", name);
    }

    testkit::ShotWindow shots;
};

TEST_F(UpgradeScreenshotTest, StageOnesCardsAndTheGrillsDialog) {
    SetCoins(120);
    UIUpgrade* upgrade = OpenStage(1, 2.0f);
    ASSERT_NE(upgrade, nullptr);
    Capture("UIUpgradePanel");
    Click(upgrade->GetUpgradeItem(101)->BtnUpgradeItem.Get());
    frames.Seconds(0.5);
    Capture("UIUpgradePanel_LevelUp");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "every card, picture and text was found";
}

}  // namespace
