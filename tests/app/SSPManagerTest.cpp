// The host bridge: message table, strict counts, show requests by channel, memory report, lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/app/BridgeFixture.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

/// Fills every slot of a bridge with a handler that notes the slot's name (and count).
struct SlotJournal {
    // One line per call, in order. A slot with a count adds it after a space, as in
    // "OnOtherActivityStarted 2".
    std::vector<std::string> lines;
    // The handlers hold this journal's address, so it has to be alive whenever a message may still
    // reach the bridge.
    void Attach(SSPManager& b) {
        // Builds a handler around a name. The name is kept as a bare pointer, which works because
        // only string literals are passed in.
        auto note = [this](const char* name) { return [this, name] { lines.push_back(name); }; };
        auto noteCount = [this](const char* name) {
            return [this, name](int32_t n) { lines.push_back(std::string(name) + " " + std::to_string(n)); };
        };
        // Each slot notes its own name, so a message wired to the wrong slot shows up as a
        // different line.
        b.BannerLoadFailCallback.Add(this, note("BannerLoadFail"));
        b.InterstitialLoadFailCallback.Add(this, note("InterstitialLoadFail"));
        b.InterstitialCloseCallback.Add(this, note("InterstitialClose"));
        b.GetRewardCallback.Add(this, note("GetReward"));
        b.RewardLoadFailCallback.Add(this, note("RewardLoadFail"));
        b.RewardShowFailedCallback.Add(this, note("RewardShowFailed"));
        b.RewardCloseCallback.Add(this, note("RewardClose"));
        b.AppOpenAdLoadFailCallback.Add(this, note("AppOpenAdLoadFail"));
        b.AppOpenAdCloseCallback.Add(this, note("AppOpenAdClose"));
        b.OnOtherActivityStartedCallback.Add(this, noteCount("OnOtherActivityStarted"));
        b.OnReturnFromOtherActivityCallback.Add(this, noteCount("OnReturnFromOtherActivity"));
        b.OnRealAppResumeCallback.Add(this, note("OnRealAppResume"));
    }
};

class SSPManagerTest : public BridgeFixture {};

TEST_F(SSPManagerTest, EachHostMessageRunsItsOwnSlotAndNothingElse) {
    SSPManager* bridge = MakeBridge();
    SlotJournal journal;
    journal.Attach(*bridge);
    // Lets the first frame pass and then forgets what the host was called with, so that the last
    // check of this test covers only the messages.
    Tick();
    host.ClearCalls();

    struct Case {
        const char* message;
        const char* argument;
        const char* expected;  // nullptr: accepted and ignored
    };
    // Twelve messages each have a slot and six are accepted without one. The "x" given to
    // InterstitialLoadFail shows that an argument is ignored where no count is expected.
    const Case cases[] = {
        {"BannerLoadFail", "", "BannerLoadFail"},
        {"InterstitialLoadFail", "x", "InterstitialLoadFail"},
        {"InterstitialClose", "", "InterstitialClose"},
        {"RewardLoadFail", "", "RewardLoadFail"},
        {"RewardShowFailed", "", "RewardShowFailed"},
        {"GetReward", "", "GetReward"},
        {"RewardClose", "", "RewardClose"},
        {"AppOpenAdLoadFail", "", "AppOpenAdLoadFail"},
        {"AppOpenAdClose", "", "AppOpenAdClose"},
        {"OnOtherActivityStarted", "2", "OnOtherActivityStarted 2"},
        {"OnReturnFromOtherActivity", "0", "OnReturnFromOtherActivity 0"},
        {"OnRealAppResume", "", "OnRealAppResume"},
        {"AppOpenAdLoaded", "", nullptr},
        {"OnAndroidReady", "", nullptr},
        {"OnMainActivityPaused", "", nullptr},
        {"OpenBannerRefreshScreen", "", nullptr},
        {"CloseBannerRefreshScreen", "", nullptr},
        {"BrevantonSDKLoadComplete", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new capture per message, so that the counts below belong to this case alone.
        LogCapture log;
        journal.lines.clear();
        Send(c.message, c.argument);
        // The whole list is compared, so a second slot firing for the same message would fail too.
        if (c.expected)
            EXPECT_EQ(journal.lines, std::vector<std::string>{c.expected});
        else
            EXPECT_TRUE(journal.lines.empty());
        // This is what separates a message that is known but ignored from an unknown one, which
        // logs a warning.
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    }
    EXPECT_TRUE(host.calls().empty());  // the bridge itself never answers the host
}

TEST_F(SSPManagerTest, UnknownMessageIsLoggedAndDropped) {
    SSPManager* bridge = MakeBridge();
    SlotJournal journal;
    journal.Attach(*bridge);
    LogCapture log;
    Send("ShowInterstitial", "level_settlement");  // an outgoing name, not a message
    Send("getreward");                             // names are case-sensitive
    // Neither message reaches a slot: "getreward" is not taken for GetReward, and the name of an
    // outgoing request does not come back as an event.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SSPManager: unknown host message \"ShowInterstitial\" dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SSPManager: unknown host message \"getreward\" dropped"));
}

TEST_F(SSPManagerTest, ActivityCountsAreParsedStrictly) {
    SSPManager* bridge = MakeBridge();
    SlotJournal journal;
    journal.Attach(*bridge);
    struct Case {
        const char* text;
        bool accepted;
    };
    // The edges of a signed 32-bit number pass and one step beyond either is refused. Negative
    // counts are accepted, but spaces, a plus sign, a decimal point, hex, an exponent or trailing
    // letters are not.
    const Case cases[] = {
        {"0", true},           {"7", true},           {"-1", true},           {"2147483647", true},
        {"-2147483648", true}, {"2147483648", false}, {"-2147483649", false}, {"", false},
        {" 1", false},         {"1 ", false},         {"+1", false},          {"1.0", false},
        {"0x1", false},        {"1e2", false},        {"abc", false},         {"12abc", false},
    };
    for (const char* message : {"OnOtherActivityStarted", "OnReturnFromOtherActivity"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(message) + " \"" + c.text + "\"");
            LogCapture log;
            journal.lines.clear();
            Send(message, c.text);
            if (c.accepted) {
                // The expected line repeats the text sent. That works because the accepted texts
                // are written just as std::to_string prints them; an entry with leading zeros
                // would need its own expected text.
                EXPECT_EQ(journal.lines, std::vector<std::string>{std::string(message) + " " + c.text});
                EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
            } else {
                EXPECT_TRUE(journal.lines.empty());
                // A refused count never reaches the slot as 0 or as a partly read number: "12abc"
                // is dropped whole, and the warning quotes it.
                EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("SSPManager: ") + message +
                                                                " needs a whole 32-bit activity count, got \"" +
                                                                c.text + "\"; message dropped"));
            }
        }
    }
}

TEST_F(SSPManagerTest, MessagesBeforeAnySlotIsFilledAreDroppedQuietly) {
    MakeBridge();
    LogCapture log;
    Send("InterstitialClose");
    // The count is a valid one, so the silence comes from the empty slot and not from a skipped
    // parse.
    Send("OnOtherActivityStarted", "1");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(SSPManagerTest, ShowRequestsCarryThePlacementOnlyOnQuaz) {
    SSPManager* quaz = MakeBridge(ChannelEnum::Quaz);
    EXPECT_TRUE(quaz->ShowInterstitial("level_settlement"));
    EXPECT_TRUE(quaz->ShowRewarded(""));
    // Asserted, because the checks below index the calls.
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].method, "showInterstitialAd");
    EXPECT_EQ(host.calls()[0].args, engine::HostArgs{std::string("level_settlement")});
    EXPECT_EQ(host.calls()[1].method, "showRewardAd");
    // This is a list holding one empty string, which differs from the empty argument list expected
    // on the other channel.
    EXPECT_EQ(host.calls()[1].args, engine::HostArgs{std::string()});  // an empty placement is passed too

    host.ClearCalls();
    // The bridge shares this configuration and reads the channel at each request, so the same
    // bridge stops sending placements without being rebuilt.
    config->ChannelType = ChannelEnum::Zov;
    EXPECT_TRUE(quaz->ShowInterstitial("level_settlement"));
    EXPECT_TRUE(quaz->ShowRewarded("ui_turntable"));
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_TRUE(host.calls()[0].args.empty());
    EXPECT_TRUE(host.calls()[1].args.empty());
}

TEST_F(SSPManagerTest, ShowRequestsWithoutBuildConfigurationAreRefused) {
    // The second argument leaves the bridge without a build configuration. The host is there, so
    // the refusal comes from the missing channel alone.
    SSPManager* bridge = MakeBridge(ChannelEnum::Zov, false);
    LogCapture log;
    EXPECT_FALSE(bridge->ShowInterstitial("level_settlement"));
    EXPECT_FALSE(bridge->ShowRewarded("ui_buyenergy_energy"));
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShowInterstitial 没有获取到平台参数"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShowRewarded 没有获取到平台参数"));
}

TEST_F(SSPManagerTest, OutgoingCallsUseTheHostNamesAndArguments) {
    SSPManager* b = MakeBridge();
    // Only these two answers are scripted. The other queries, such as IsInterstitialLoaded, read
    // false.
    host.SetBoolResult("isRewardLoaded", true);
    host.SetBoolResult("hasVibrator", true);
    b->LoadBanner();
    b->CloseBanner();
    EXPECT_FALSE(b->IsInterstitialLoaded());
    b->LoadInterstitial();
    EXPECT_TRUE(b->IsRewardLoaded());
    b->LoadReward();
    EXPECT_FALSE(b->IsAppOpenAdLoaded());
    b->LoadAppOpenAd();
    // True although IsAppOpenAdLoaded has just said false: the result says that the request went
    // out, not that an ad was ready.
    EXPECT_TRUE(b->ShowAppOpenAd());
    b->SimulatePauseResume();
    b->HideSplash();
    b->OpenPrivacyAgreement();
    b->IsSDKInitialized();
    EXPECT_TRUE(b->HasVibrator());
    b->Vibrate(250);
    b->VibrateRepeat({100, 50}, 2);
    b->CancelVibrate();
    b->SendCustomEvent("tag", "name", "msg");
    // Compares names and order together, so the calls above must not be rearranged on their own.
    // Some names differ from the method's: CancelVibrate goes out as "cancel" and SendCustomEvent
    // as "RecordCustomEvent".
    EXPECT_EQ(host.CallNames(),
              (std::vector<std::string>{"loadBannerAd", "closeBannerAd", "isInterstitialLoaded", "loadInterstitialAd",
                                        "isRewardLoaded", "loadRewardAd", "isAppOpenAdLoaded", "loadAppOpenAd",
                                        "showAppOpenAd", "simulatePauseResume", "hideSplash", "openPrivacyAgreement",
                                        "isSDKInitialized", "hasVibrator", "vibrate", "vibrateRepeat", "cancel",
                                        "RecordCustomEvent"}));
    // The call is made as one without a result, so the host's answer is not read back here.
    EXPECT_EQ(host.LastCall("isSDKInitialized")->kind, engine::ScriptedHost::CallKind::Void);
    EXPECT_EQ(host.LastCall("vibrate")->args, engine::HostArgs{int64_t{250}});
    // The durations go out as 64-bit numbers and the repeat argument as a 32-bit one.
    EXPECT_EQ(host.LastCall("vibrateRepeat")->args, (engine::HostArgs{std::vector<int64_t>{100, 50}, int32_t{2}}));
    EXPECT_EQ(host.LastCall("RecordCustomEvent")->args,
              (engine::HostArgs{std::string("tag"), std::string("name"), std::string("msg")}));
}

TEST_F(SSPManagerTest, MemoryReportLabelsFourFieldsAndRefusesShortAnswers) {
    SSPManager* bridge = MakeBridge();
    struct Case {
        const char* answer;
        const char* expected;
    };
    // The answer is split at the underscores and needs at least four fields. A fifth is ignored,
    // and an empty field between two underscores still counts, so "1.5G_0.7G__2G" passes with a
    // blank third value while "1_2_3" is refused.
    const Case cases[] = {
        {"8192_4096_512_8192", "系统内存：8192\n可用内存：4096\napp 占用内存：512\n总内存：8192"},
        {"1.5G_0.7G__2G", "系统内存：1.5G\n可用内存：0.7G\napp 占用内存：\n总内存：2G"},  // copied as written
        {"a_b_c_d_e", "系统内存：a\n可用内存：b\napp 占用内存：c\n总内存：d"},
        {"", "Error: no memory info"},
        {"1_2_3", "Error: no memory info"},
        {"8192", "Error: no memory info"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The same bridge serves all the cases, so the report has to ask the host anew on each
        // call and not keep an earlier answer.
        host.SetStringResult("getMemoryInfo", c.answer);
        EXPECT_EQ(bridge->GetMemoryInfo(), c.expected);
    }
}

TEST_F(SSPManagerTest, FirstBridgeStaysTheInstanceAndDestructionClearsIt) {
    SSPManager* first = MakeBridge();
    SSPManager* second = MakeBridge();
    EXPECT_EQ(SSPManager::Instance(), first);
    // The destroyed bridge may clear the instance only if it is the registered one; otherwise
    // removing a duplicate would leave the first bridge unreachable.
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(SSPManager::Instance(), first);  // a duplicate going away leaves the registration

    SlotJournal journal;
    journal.Attach(*first);
    // The channel event object is looked for only after a frame has run.
    Tick();
    EXPECT_NE(first->ChannelEvent(), nullptr);
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(SSPManager::Instance(), nullptr);
    LogCapture log;
    // The journal outlives the bridge, so a handler still reachable after the destruction would be
    // noted here.
    Send("GetReward");  // nobody receives it any more
    EXPECT_TRUE(journal.lines.empty());
}

// A plain test without BridgeFixture, since that fixture brings a host and this case needs none.
TEST(SSPManagerNoHost, WithoutAHostTheBridgeWarnsOnceAndEveryCallIsSkipped) {
    engine::HostMessages::Clear();
    engine::Engine e;
    LogCapture log;
    auto* bridge = engine::GameObject::Create("SSPManager")->AddComponent<SSPManager>();
    auto config = std::make_shared<BuildConfig>();
    config->ChannelType = ChannelEnum::Zov;
    // With a configuration in place, the refusals below come from the missing host and not from a
    // missing channel.
    bridge->BuildConfigAgent = config;
    e.Tick(0.125f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Error: no host activity (no host bridge is installed)"));

    engine::ScriptedHost lateHost;  // installed after creation: the bridge does not pick it up
    EXPECT_EQ(bridge->AndroidJo(), nullptr);
    EXPECT_FALSE(bridge->IsRewardLoaded());
    // Requests and queries alike answer false, so a caller sees an ad that is not loaded or not
    // shown and needs no check of its own for the host.
    EXPECT_FALSE(bridge->ShowInterstitial("level_settlement"));
    EXPECT_FALSE(bridge->ShowAppOpenAd());
    bridge->ChannelEvent()->SendEvent_GameStart();
    // The same text as for an answer with too few fields, so a caller has a single failure text to
    // handle.
    EXPECT_EQ(bridge->GetMemoryInfo(), "Error: no memory info");
    // The late host stays untouched even after requests, queries and an analytics event.
    EXPECT_TRUE(lateHost.calls().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);  // analytics are skipped silently
}

}  // namespace
