// Host calls, message delivery between frames, and the desktop host's simulated advertisements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/ScriptedHost.h"

using namespace engine;

namespace {

// Exercises the two directions between game and host: calls going out through a host object, and
// named messages coming back to a HostReceiver. Messages are queued and delivered by the engine's
// frame, so tests post first, then Tick, then compare the Journal. ScriptedHost records calls and
// returns prepared answers, while DesktopHost simulates advertisements with delays measured in
// frames. The queue is static, which is why the fixture clears it before and after each test.
constexpr float kStep = 0.125f;  // exact in binary, so the host's delays end on a frame

/// A receiver that journals what reaches it.
struct Journal {
    std::vector<std::string> lines;
    // The handler keeps a pointer to this journal, so the journal must outlive the receiver and
    // stay where it is. The tests get this by declaring it first. The method name is copied into
    // the handler.
    HostReceiver::Handler Note(std::string method) {
        return [this, method](const std::string& arg) { lines.push_back(method + "(" + arg + ")"); };
    }
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { HostMessages::Clear(); }
    void TearDown() override { HostMessages::Clear(); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    Engine e;
};

TEST_F(HostTest, ScriptedHostRecordsCallsAndAnswersPerMethod) {
    ScriptedHost host;
    // Constructing a host is enough to make it the current one.
    EXPECT_EQ(HostBridge::Current(), &host);
    host.SetBoolResult("isRewardLoaded", true);
    host.SetStringResult("getMemoryInfo", "1_2_3_4");

    EXPECT_TRUE(host.CallBool("isRewardLoaded"));
    EXPECT_FALSE(host.CallBool("isInterstitialLoaded"));  // unset: false
    EXPECT_EQ(host.CallString("getMemoryInfo"), "1_2_3_4");
    // The integer type is spelled out because the arguments are read back with std::get, which
    // throws when asked for another alternative than the one stored.
    host.CallVoid("vibrateRepeat", {std::vector<int64_t>{100, 50}, int32_t{2}});
    host.CallVoid("RecordBrevantonEvent", {std::string("level_end"), std::string("{\"level\":3}"), std::string()});

    // Queries are recorded as well as void calls, in call order, including the one that had no
    // prepared answer.
    EXPECT_EQ(host.CallNames(), (std::vector<std::string>{"isRewardLoaded", "isInterstitialLoaded", "getMemoryInfo",
                                                          "vibrateRepeat", "RecordBrevantonEvent"}));
    const auto* vib = host.LastCall("vibrateRepeat");
    ASSERT_NE(vib, nullptr);
    EXPECT_EQ(std::get<std::vector<int64_t>>(vib->args[0]), (std::vector<int64_t>{100, 50}));
    EXPECT_EQ(std::get<int32_t>(vib->args[1]), 2);
    // Strings are wrapped in quotes but inner quotes are not escaped, and an empty argument still
    // shows as a pair of quotes.
    EXPECT_EQ(FormatHostArgs(host.LastCall("RecordBrevantonEvent")->args), R"("level_end", "{"level":3}", "")");
}

TEST_F(HostTest, MessagesArriveAtTheNextFrameInOrderThroughTheTable) {
    Journal j;
    // The table is consulted first, and the fallback gets only names it lacks. The host below is
    // given no receiver name, so its default one has to match this.
    HostReceiver receiver("SSPManager",
                          {{"GetReward", j.Note("GetReward")},
                           {"RewardClose", j.Note("RewardClose")},
                           {"OnReturnFromOtherActivity", j.Note("OnReturnFromOtherActivity")}},
                          [&](const std::string& method, const std::string& arg) {
                              j.lines.push_back("fallback " + method + "(" + arg + ")");
                          });
    ScriptedHost host;
    host.SendMessage("GetReward");
    host.SendMessage("NoSuchMethod", "x");
    host.SendMessage("RewardClose");
    host.SendMessage("OnReturnFromOtherActivity", "0");
    EXPECT_TRUE(j.lines.empty());  // nothing is delivered outside the frame loop
    Tick();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"GetReward()", "fallback NoSuchMethod(x)", "RewardClose()",
                                                 "OnReturnFromOtherActivity(0)"}));
}

TEST_F(HostTest, MessagePostedWhileDeliveringWaitsAndUnknownReceiverIsDropped) {
    Journal j;
    // Declared ahead of the receiver because the handler below refers to it. The name given is
    // where its SendMessage goes.
    ScriptedHost host("Bridge");
    HostReceiver receiver("Bridge", {{"First",
                                      [&](const std::string&) {
                                          j.lines.push_back("First");
                                          // Posted in the middle of delivery, so it waits for the
                                          // next frame; a handler that keeps answering itself thus
                                          // can't hold up the current one.
                                          host.SendMessage("Second");
                                      }},
                                     {"Second", j.Note("Second")}});
    host.SendMessage("First");
    host.SendMessageTo("Nobody", "First");
    // Starting the capture after the sends is early enough, since an unknown receiver is noticed
    // at delivery.
    LogCapture log;
    Tick();
    EXPECT_EQ(j.lines, std::vector<std::string>{"First"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Host message First for Nobody dropped: no such receiver"));
    Tick();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"First", "Second()"}));
}

TEST_F(HostTest, ReceiverWithoutFallbackWarnsAndAGoneReceiverGetsNothing) {
    Journal j;
    // Held by pointer so that the test can destroy the receiver while a message is still queued.
    auto receiver = std::make_unique<HostReceiver>("R", HostReceiver::DispatchTable{{"A", j.Note("A")}});
    HostMessages::Post("R", "B");
    LogCapture log;
    Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Host message B has no handler on R"));
    HostMessages::Post("R", "A");
    // The receiver goes away between post and delivery. It is looked up when the frame runs, so
    // the queued message finds nobody.
    receiver.reset();
    Tick();
    EXPECT_TRUE(j.lines.empty());
}

// ---------------------------------------------------------------- desktop host

class DesktopHostTest : public HostTest {
protected:
    DesktopHost::Options Options(bool fill, bool grant) {
        DesktopHost::Options o;
        o.adsFill = fill;
        o.grantReward = grant;
        return o;
    }
    // Each handler notes its own name, so one journal shows the order across all the messages. The
    // handlers point at the fixture's journal, which outlives the receivers local to the tests.
    HostReceiver::DispatchTable Table() {
        HostReceiver::DispatchTable t;
        for (const char* m :
             {"OnAndroidReady", "AppOpenAdClose", "AppOpenAdLoaded", "OnRealAppResume", "GetReward", "RewardClose",
              "InterstitialClose", "OnOtherActivityStarted", "OnReturnFromOtherActivity", "InterstitialLoadFail",
              "RewardLoadFail", "AppOpenAdLoadFail", "BannerLoadFail", "RewardShowFailed"})
            t[m] = j.Note(m);
        return t;
    }
    Journal j;
};

TEST_F(DesktopHostTest, OptionsParseFromTheCommandLine) {
    DesktopHost::Options o;
    std::string error;
    EXPECT_TRUE(DesktopHost::ParseOption("--ads=nofill", o, error));
    EXPECT_TRUE(DesktopHost::ParseOption("--reward=skip", o, error));
    EXPECT_FALSE(o.adsFill);
    EXPECT_FALSE(o.grantReward);
    EXPECT_TRUE(error.empty());
    // The result tells whether the option belongs to this host, not whether its value is valid. A
    // bad value still returns true and is reported through the error string; only a foreign option
    // returns false.
    EXPECT_TRUE(DesktopHost::ParseOption("--ads=maybe", o, error));
    EXPECT_EQ(error, "--ads takes fill or nofill, not maybe");
    EXPECT_FALSE(DesktopHost::ParseOption("--data-dir=x", o, error));
}

TEST_F(DesktopHostTest, FilledAdsLoadThenShowRewardAndClose) {
    HostReceiver receiver("SSPManager", Table());
    DesktopHost host(Options(true, true));
    EXPECT_FALSE(host.CallBool("isRewardLoaded"));
    // Four frames of 0.125 s reach the loading delay. Messages posted in the fourth frame are
    // delivered in the fifth, which explains the extra tick before the journal is compared.
    Tick(4);  // 0.5 s: loaded, and the launch messages go out
    EXPECT_TRUE(host.CallBool("isRewardLoaded"));
    EXPECT_TRUE(host.CallBool("isInterstitialLoaded"));
    Tick();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"AppOpenAdLoaded()", "OnAndroidReady()", "AppOpenAdClose()"}));
    j.lines.clear();

    LogCapture log;
    host.CallVoid("showRewardAd");
    // Showing uses up the loaded advertisement at once, before a frame has run.
    EXPECT_FALSE(host.CallBool("isRewardLoaded"));
    Tick(8);
    EXPECT_EQ(j.lines, std::vector<std::string>{"OnOtherActivityStarted(1)"});
    // The ninth frame brings the rest together. The reward comes before the close, so the game
    // knows about it when the advertisement goes away.
    Tick();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"OnOtherActivityStarted(1)", "GetReward()", "RewardClose()",
                                                 "OnReturnFromOtherActivity(0)"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Desktop host: showing rewarded advertisement"));
    Tick(4);
    EXPECT_TRUE(host.CallBool("isRewardLoaded"));  // fetched again

    host.CallVoid("hideSplash");
    host.CallVoid("RecordBrevantonEvent", {std::string("game_start"), std::string(), std::string()});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Desktop host: hideSplash"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, R"(Desktop host: RecordBrevantonEvent("game_start", "", ""))"));
}

TEST_F(DesktopHostTest, NoFillReportsLoadFailuresAndSkippedRewardOnlyCloses) {
    HostReceiver receiver("SSPManager", Table());
    {
        // The inner scope ends this host before the second one is built, so the two never run side
        // by side.
        DesktopHost host(Options(false, true));
        // Without fill, each kind reports its own failure, but the launch still completes:
        // OnAndroidReady arrives, followed by OnRealAppResume in place of an advertisement's
        // close.
        Tick(5);
        EXPECT_FALSE(host.CallBool("isInterstitialLoaded"));
        EXPECT_EQ(j.lines,
                  (std::vector<std::string>{"InterstitialLoadFail()", "RewardLoadFail()", "AppOpenAdLoadFail()",
                                            "BannerLoadFail()", "OnAndroidReady()", "OnRealAppResume()"}));
        j.lines.clear();
        host.CallVoid("showRewardAd");
        Tick();
        EXPECT_EQ(j.lines, std::vector<std::string>{"RewardShowFailed()"});
    }
    j.lines.clear();
    DesktopHost host(Options(true, false));
    Tick(5);
    // Drops the second host's launch messages, leaving only those of the advertisement.
    j.lines.clear();
    host.CallVoid("showRewardAd");
    // Eight frames for the advertisement and one for delivery. With the reward withheld, closing
    // and returning are still reported, only GetReward is absent.
    Tick(9);
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"OnOtherActivityStarted(1)", "RewardClose()", "OnReturnFromOtherActivity(0)"}));
}

}  // namespace
