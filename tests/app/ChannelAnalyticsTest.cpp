// Channel analytics: which channel sends what, and the exact Zov payload texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/analytics/ChannelEventData_ActivityCommonClick.h"
#include "app/analytics/ChannelEventData_LevelBegin.h"
#include "app/analytics/ChannelEventData_LevelEnd.h"
#include "app/analytics/ChannelEventData_LevelReward.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/analytics/ChannelEventData_TutorialBegin.h"
#include "app/analytics/ChannelEventData_TutorialEnd.h"
#include "app/analytics/QuazEvent.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/app/BridgeFixture.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Puts a bridge on a chosen channel, sends analytics events through its IChannelEvent and compares
// the calls the host recorded with exact texts. The fixture's host is shared state: start-up and
// earlier sends stay in its list until ClearCalls, so tests that count calls clear it first. The
// bridge picks its channel in the start step, which is why Tick comes before ChannelEvent is asked
// for. CallsOfChannel runs that whole path for one channel and cleans up after itself, so one test
// can compare many channels in a row.
class ChannelAnalyticsTest : public BridgeFixture {
protected:
    /// Host calls made by app start plus one of every event, as "method(args)".
    std::vector<std::string> CallsOfChannel(ChannelEnum channel) {
        SSPManager* bridge = MakeBridge(channel);
        Tick();  // start step: channel selection and app start
        // ChannelEvent may be null, as it is without a build configuration. The check lets such a
        // channel yield just its start-up calls instead of crashing the loop over channels.
        if (IChannelEvent* ev = bridge->ChannelEvent()) {
            ev->SendEvent_GameStart();
            // The setter returns a reference to the temporary record, so its address can be passed
            // on. The temporary lives until the end of the full statement, so the pointer is good
            // for this call and must not be kept.
            ev->SendEvent_LevelBegin(&ChannelEventData_LevelBegin().SetLevel(101));
            ev->SendEvent_LevelEnd(&ChannelEventData_LevelEnd().SetLevel(101).SetLevelResult(LevelResultType::Win));
            ev->SendEvent_LevelReward(&ChannelEventData_LevelReward().SetRewardCount(40));
            ev->SendEvent_TutorialBegin(&ChannelEventData_TutorialBegin().SetLevel(101));
            ev->SendEvent_TutorialEnd(&ChannelEventData_TutorialEnd().SetLevel(101).SetAction("a"));
            ev->SendEvent_PropsChange(&ChannelEventData_PropsChange().SetNum(1));
            ev->SendEvent_ActivityCommonClick(&ChannelEventData_ActivityCommonClick().SetActioniType("Shop"));
        }
        std::vector<std::string> out;
        // The formatter puts quotes around texts but does not escape quotes inside them, which is
        // why the expected lines show bare JSON between quotes.
        for (const auto& c : host.calls()) out.push_back(c.method + "(" + engine::FormatHostArgs(c.args) + ")");
        // The bridge goes away at once and the calls are cleared after copying. Otherwise the next
        // channel would start beside an old bridge and inherit its calls.
        engine::DestroyImmediate(bridge->gameObject());
        host.ClearCalls();
        return out;
    }
};

TEST_F(ChannelAnalyticsTest, EachChannelSendsOnlyItsOwnCalls) {
    const std::string version = engine::Application::version();
    // Fields the helper leaves unset still appear in the payload: numbers as 0 and texts as null.
    // Win is written as 1.
    const std::vector<std::string> zov = {
        R"(RecordBrevantonEvent("game_start", "", ""))",
        R"(RecordBrevantonEvent("level_begin", "{"level":101}", ""))",
        R"(RecordBrevantonEvent("level_end", "{"level":101,"result":1,"time":0,"resurrection_times":0}", ""))",
        R"(RecordBrevantonEvent("level_reward", "{"num":40}", ""))",
        R"(RecordBrevantonEvent("tutorial_begin", "{"level":101}", ""))",
        R"(RecordBrevantonEvent("tutorial_end", "{"level":101,"action":"a"}", ""))",
        R"(RecordBrevantonEvent("props_change", "{"change_type":0,"type":null,"num":1,"source":null,"level":0}", ""))",
        R"(RecordBrevantonEvent("activity_common_click", "{"type":"Shop"}", ""))",
    };
    // Pallix makes one host call at app start and none for the eight events. The version is read
    // at run time, so a version change does not break the comparison.
    const std::vector<std::string> pallix = {"initGameAnalytics(\"" + version + "\")"};
    const std::vector<std::string> none;
    struct Case {
        ChannelEnum channel;
        // A reference, so the expected lists declared above must outlive the case table.
        const std::vector<std::string>& expected;
    };
    const Case cases[] = {
        {ChannelEnum::Zov, zov},        {ChannelEnum::GP_Zov, zov}, {ChannelEnum::Pallix, pallix},
        {ChannelEnum::GP, pallix},      {ChannelEnum::Quaz, none},  {ChannelEnum::Jelk, none},
        {ChannelEnum::Zov_TopOn, none}, {ChannelEnum::None, none},  {static_cast<ChannelEnum>(42), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        // Whole lists are compared, so a missing, extra or reordered call fails as well as a wrong
        // text.
        EXPECT_EQ(CallsOfChannel(c.channel), c.expected);
    }
}

TEST_F(ChannelAnalyticsTest, WithoutBuildConfigurationThereIsNoChannel) {
    SSPManager* bridge = MakeBridge(ChannelEnum::Zov, false);
    Tick();
    // Same channel as a working Zov bridge, but with false as the second argument no event object
    // exists, and callers have to test for null.
    EXPECT_EQ(bridge->ChannelEvent(), nullptr);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(ChannelAnalyticsTest, PayloadTextsAreExactAndTextsAreEscapedByTheJsonWriter) {
    SSPManager* bridge = MakeBridge(ChannelEnum::GP_Zov);
    Tick();
    IChannelEvent* ev = bridge->ChannelEvent();
    // The lambdas below dereference ev, so a null must end the test here.
    ASSERT_NE(ev, nullptr);
    struct Case {
        // The send is stored instead of run, so that the loop can clear the host's list right
        // before it.
        std::function<void()> send;
        const char* eventName;
        std::string payload;
    };
    const Case cases[] = {
        {[&] {
             ev->SendEvent_LevelEnd(
                 &ChannelEventData_LevelEnd().SetLevel(3).SetLevelResult(LevelResultType::Win).SetTime(615));
         },
         "level_end", R"({"level":3,"result":1,"time":615,"resurrection_times":0})"},
        {[&] { ev->SendEvent_LevelEnd(&ChannelEventData_LevelEnd().SetLevel(-2).SetTime(-5).SetResurrectionTimes(2)); },
         "level_end", R"({"level":-2,"result":0,"time":-5,"resurrection_times":2})"},
        {[&] { ev->SendEvent_TutorialEnd(&ChannelEventData_TutorialEnd().SetLevel(201300)); }, "tutorial_end",
         R"({"level":201300,"action":null})"},
        {[&] {
             // Quotes and backslashes are escaped, while the Chinese text goes through as plain
             // UTF-8. Get is written as 1.
             ev->SendEvent_PropsChange(&ChannelEventData_PropsChange()
                                            .SetChangeType(PropsChangeType::Get)
                                            .SetPropType("Cake \"big\" C:\\path")
                                            .SetNum(3)
                                            .SetSource("商店购买")
                                            .SetLevel(101));
         },
         "props_change", R"({"change_type":1,"type":"Cake \"big\" C:\\path","num":3,"source":"商店购买","level":101})"},
        {[&] {
             ev->SendEvent_TutorialEnd(&ChannelEventData_TutorialEnd().SetLevel(1).SetAction(
                 "a\nb\tc\x01\x7f \xC2\x85\xE2\x80\xA8\xE2\x80\xA9"));
         },
         "tutorial_end", "{\"level\":1,\"action\":\"a\\nb\\tc\\u0001\x7f \\u0085\\u2028\\u2029\"}"},
        {[&] {
             // The byte 0xFF cannot occur in UTF-8. It comes out as U+FFFD, the bytes EF BF BD,
             // and the x after it is kept.
             ev->SendEvent_ActivityCommonClick(
                 &ChannelEventData_ActivityCommonClick().SetActioniType("\xFF"
                                                                        "x"));
         },
         "activity_common_click", "{\"type\":\"\xEF\xBF\xBDx\"}"},  // not UTF-8: replaced, not thrown
        {[&] {
             ChannelEventData_ActivityCommonClick unset;
             ev->SendEvent_ActivityCommonClick(&unset);
         },
         "activity_common_click", R"({"type":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        host.ClearCalls();
        c.send();
        // Must stop the test on a wrong count, because the next lines index the first call.
        ASSERT_EQ(host.calls().size(), 1u);
        EXPECT_EQ(host.calls()[0].method, "RecordBrevantonEvent");
        // The arguments are variants, so wrapping the name in std::string makes the comparison
        // check for a text and not just for equal characters.
        EXPECT_EQ(host.calls()[0].args, (engine::HostArgs{std::string(c.eventName), c.payload, std::string()}));
    }
}

TEST_F(ChannelAnalyticsTest, MissingOrWrongRecordLogsAnErrorAndSendsNothing) {
    SSPManager* bridge = MakeBridge(ChannelEnum::Zov);
    Tick();
    IChannelEvent* ev = bridge->ChannelEvent();
    LogCapture log;
    ev->SendEvent_LevelBegin(nullptr);
    ev->SendEvent_LevelEnd(nullptr);
    ev->SendEvent_LevelReward(nullptr);
    ev->SendEvent_TutorialBegin(nullptr);
    ev->SendEvent_TutorialEnd(nullptr);
    ev->SendEvent_PropsChange(nullptr);
    ev->SendEvent_ActivityCommonClick(nullptr);
    for (const char* name : {"LevelBegin", "LevelEnd", "LevelReward", "TutorialBegin", "TutorialEnd", "PropsChange",
                             "ActivityCommonClick"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("SendEvent_") + name + ": No EventData!!!")) << name;
    ChannelEventData_LevelBegin begin;
    // A record of another event type compiles here, so the mismatch is found at run time and
    // logged under the Zov action's name.
    ev->SendEvent_LevelEnd(&begin);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ActionZov_LevelEnd: the event data is not a ChannelEventData_LevelEnd"));
    // Holds without ClearCalls because the Zov start step makes no host call; its expected list
    // above begins with game_start.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(ChannelAnalyticsTest, QuazTrackingCallsGoToTheHost) {
    MakeBridge(ChannelEnum::Quaz);
    // These static calls reach the host without going through IChannelEvent, whose events send
    // nothing on the Quaz channel.
    QuazEvent::TrackGameLevelStart("101");
    QuazEvent::TrackGameLevelSuccessful("101");
    QuazEvent::TrackGameLevelFailed("102");
    EXPECT_EQ(host.CallNames(),
              (std::vector<std::string>{"trackGameLevelStart", "trackGameLevelSuccessful", "trackGameLevelFailed"}));
    EXPECT_EQ(host.LastCall("trackGameLevelFailed")->args, engine::HostArgs{std::string("102")});
}

TEST(BuildConfigAsset, ShippedFileHasDebugOffAndLoadsThroughTheBridgeField) {
    auto shipped = BuildConfig::Load();
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->DebugMode);
    EXPECT_EQ(shipped->AssetPath, "Config/BuildConfig");

    std::string error;
    std::shared_ptr<BuildConfig> field;
    struct NoContext : engine::FieldLoadContext {
        // An empty body is enough: the asset is resolved from its path during Read, as the
        // comparison right after it shows.
        void DeferReference(std::string, std::function<void(engine::GameObject*)>) override {}
    } context;
    EXPECT_TRUE(engine::FieldTraits<std::shared_ptr<BuildConfig>>::Read("Config/BuildConfig", field, context, error));
    EXPECT_EQ(field, shipped);  // one shared asset: a command-line debug switch reaches every holder
    // A number is not an asset path, so Read reports failure through its result.
    EXPECT_FALSE(engine::FieldTraits<std::shared_ptr<BuildConfig>>::Read(3, field, context, error));

    LogCapture log;
    EXPECT_EQ(BuildConfig::Load("Config/NoSuchBuildConfig"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Build configuration Config/NoSuchBuildConfig not found"));
}

}  // namespace
