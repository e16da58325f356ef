// The three tabs drawn through a real window (SDL's dummy video driver, software renderer) after their
// reveal, saved under the build folder (screenshots/<window>.png) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/twod/Camera.h"
#include "meta/daily/UIDaily.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/task/UITask.h"
#include "tests/common/ShotWindow.h"
#include "tests/meta/TabsFixture.h"

using namespace tabstest;

namespace {

class TabsScreenshotTest : public TabsFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(shots.Open());
        TabsFixture::SetUp();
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
        TabsFixture::TearDown();
        shots.Close();
    }
    /// Steps the reveal to its end and saves the frame.
    void CaptureReveal(const std::string& name) {
        frames.Seconds(1);
        shots.Save("", name);
    }

    testkit::ShotWindow shots;
};

TEST_F(TabsScreenshotTest, TheThreeTabsAfterTheirReveal) {
    Data().KeyTaskLocalDataAgent()->SetKeyCount(2);
    Data().StageLocalDataManagerAgent()->GetData(2, true)->SetLevelPassed(200201);
    Open<UIDaily>("UIDailyPanel");
    CaptureReveal("UIDailyPanel");
    Hide("UIDailyPanel");
    Open<UITask>("UITaskPanel");
    CaptureReveal("UITaskPanel");
    Hide("UITaskPanel");
    Open<UIPassCheck>("UIPassCheckPanel");
    CaptureReveal("UIPassCheckPanel");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "every card, icon and picture was found";
}

}  // namespace
