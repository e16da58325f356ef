// A start whose configuration cannot be read: it says why on a message screen and in the log, stays
// out of the login and sets no save value (a new player's records would be made from missing rows).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/ScreenNotice.h"
#include "engine/ui/Text.h"
#include "tests/app/GameShellFixture.h"

using gameshell::GameShellFixture;

namespace {

class UnreadConfigStartTest : public GameShellFixture {};

TEST_F(UnreadConfigStartTest, ABrokenGlobalConfigStopsOnAMessageScreenWithNothingSaved) {
    for (const char* text : {R"({"InitLevelId": 100100, "FirstLev)", "", "null"}) {
        SCOPED_TRACE(std::string("GlobalConfig.json: ") + text);
        TearDown();
        SetUp();
        std::ofstream(root / "Settings" / "GlobalConfig.json", std::ios::trunc) << text;

        StartGame();
        EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error,
                                          "The game's configuration cannot be read (Settings/GlobalConfig)"));
        EXPECT_FALSE(engine::Application::startFailure().empty());
        engine::GameObject* notice = engine::GameObject::Find(engine::ScreenNotice::ObjectName);
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(engine::ScreenNotice::TextOf(notice), nullptr);
        EXPECT_NE(engine::ScreenNotice::TextOf(notice)->text().find("configuration cannot be read"), std::string::npos);

        CloseAppOpenAd();
        Tick(30);
        EXPECT_NE(Fsm().CurState(), GameFsmState::Login) << "no login over a configuration that is not there";
        for (const char* key : {"energy_localdata", "stage_localdata_manager", "world_localdata"})
            EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    }
}

}  // namespace
