// The sequence the map runs when the main menu shows: the level just played turns into progress on the
// map (fast animators unless a test times the clips).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/event/GuideClickGoNextWorldEvent.h"
#include "app/fsm/GameFsmManager.h"
#include "app/widget/UIMask.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/twod/Camera.h"
#include "level/LevelGuideEntry.h"
#include "meta/map/FlyKeyItem.h"
#include "meta/menu/UIMainMenu.h"
#include "tests/common/EventCounter.h"
#include "tests/meta/map/MapFixture.h"

namespace {

using State = LevelPointItem::LevelPointState;

// Runs the map's after-level sequence and checks what it leaves: node states, the marker, the
// region mark in the save, windows asked for, and whether dragging and the input mask are
// released. A test fills the save and the last result, builds the map, starts the sequence and
// steps frames up to the moment it checks. The derived fixtures swap in counting windows, a key
// marker that keeps its callback, and a guide hook. Animator speed, window counts, kept callbacks
// and the guide hook are shared between tests, so the fixtures set, clear or restore them around
// each one.
class UnlockSequenceTest : public maptest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // Fast mode is one static switch for the animators, so TearDown turns it off again, and a
        // test that times clips turns it off itself.
        engine::Animator::SetFastMode(true);
    }
    void TearDown() override {
        engine::Animator::SetFastMode(false);
        MapFixture::TearDown();
    }
    /// Builds the map on the save and the result, then runs the sequence as the main menu does.
    void Run(int played, bool won = true) {
        // The result goes in before the map is built, since the map uses it to choose where it
        // opens. An ASSERT that fails here leaves Run, not the calling test.
        JustPlayed(played, won);
        ASSERT_NE(BuildMap(), nullptr);
        // CheckMapLogic hands back a callable; the second pair of parentheses runs it.
        mapManager->CheckMapLogic()();
    }
    bool CanDrag() const { return Map()->ScrollController()->CanDrag(); }
    /// The second world's rows in place of the shipped world and region tables.
    void UseTwoWorlds() {
        const std::filesystem::path data = std::filesystem::path(KETTLEMOOR_TEST_DATA).parent_path() / "map/data";
        for (const char* table : {"FormWorld.json", "FormUnlockLevels.json"}) {
            std::ifstream in(data / table);
            ASSERT_TRUE(in) << (data / table);
            Override(std::string("Settings/Common/Json/") + table,
                     std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        // The forms are read again before the world model is built from them; the other order
        // would leave the model with the old tables.
        Kettlemoor::CommonFormManager::Init();
        WorldDataManager::Instance()->Init();
        // Confirms that the replaced tables were really read, so a failed override stops here and
        // not later at a button that does not show.
        ASSERT_EQ(Kettlemoor::CommonFormManager::GetLastWorldId(), 2);
    }
    /// The app's input mask over the screen.
    static bool MaskUp() {
        // A missing mask window fails the test, while a window without its panel counts as mask
        // down.
        Kettlemoor::UIMask* mask = GameManager::Instance()->MaskWindow();
        EXPECT_NE(mask, nullptr);
        return mask && mask->MainPanel() && mask->MainPanel()->ObjMask->activeSelf();
    }
};

TEST_F(UnlockSequenceTest, ALaterSubLevelHidesItsMarkAndOpensNothing) {
    // 100302 is the second sub-level of node 1003, hence mark index 1 below. The third, 100303, is
    // not passed, so the node is not complete and no new node opens.
    Pass({100101, 100201, 100202, 100301, 100302});
    Run(100302);
    frames.Frames(2);
    LevelPointItem* item = Item(1003);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->RankItemList[1]->gameObject()->activeSelf());
    EXPECT_EQ(item->CurLevelState(), State::Normal_Static);
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo, nullptr);
    EXPECT_EQ(Global()->JustPlayLevelResult, nullptr) << "the result is used once";
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
}

TEST_F(UnlockSequenceTest, TheLastSubLevelCompletesTheNodeAndTheMarkerGoesToTheNextNode) {
    // 100202 is the second and last sub-level of node 1002, so the win that passes it also
    // completes the node.
    Pass({100101, 100201, 100202});
    Run(100202);
    frames.Frames(2);
    EXPECT_EQ(Item(1002)->CurLevelState(), State::Complete);
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), Map()->FindLevelPoint(1003)->LevelDataInfo());
}

TEST_F(UnlockSequenceTest, WinningANodesFirstSubLevelOpensTheNextAndTheMarkerWalksThere) {
    Pass({100101, 100201});
    Run(100201);
    LevelPointItem* next = Item(1003);
    ASSERT_NE(next, nullptr);
    // Two frames are enough for the node to start opening but not for the marker to arrive, so the
    // checks see the locked middle of the sequence.
    frames.Frames(2);
    EXPECT_EQ(next->CurLevelState(), State::Normal_Dynamic);
    EXPECT_FALSE(CanDrag()) << "the marker is still walking";
    EXPECT_TRUE(MaskUp());
    frames.Frames(120);
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), next->LevelDataInfo());
    // The marker stands on the node's first rank mark and not on the node's own origin, so the gap
    // is measured from there.
    const engine::Vector3 gap =
        Map()->PlayerItemAgent->TransCached()->position() - next->RankItemList[0]->TransCached()->position();
    EXPECT_LT(gap.magnitude(), 1e-3f);
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo, nullptr) << "no window on a plain unlock";
}

TEST_F(UnlockSequenceTest, ALostLevelChangesNothing) {
    // 100202 is played but not passed, so node 1002 stays half done and the marker has no reason
    // to leave it.
    Pass({100101, 100201});
    Run(100202, false);
    frames.Frames(5);
    EXPECT_EQ(Item(1002)->CurLevelState(), State::Normal_Static);
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), Map()->FindLevelPoint(1002)->LevelDataInfo());
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
}

TEST_F(UnlockSequenceTest, AStagesLastNodeOpensTheNextRegionAndSelectsItsFirstNode) {
    // These are the first sub-levels of stage 1's ten nodes, and 101001 belongs to node 10. One
    // passed sub-level per node is enough to open what follows, so the region opens although nodes
    // such as 1002 are not complete.
    Pass({100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001});
    Run(101001);
    frames.Frames(150);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 1);
    LevelPointItem* first = Item(2001);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    ASSERT_NE(mapManager->CurSelectedLevelDataInfo, nullptr);
    EXPECT_EQ(mapManager->CurSelectedLevelDataInfo->Level, 2001);
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
}

TEST_F(UnlockSequenceTest, ARegionAlreadyMarkedFurtherStaysMarked) {
    Pass({100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001});
    // The save already names region 2, so finishing region 1 must not write the lower 1 over it.
    Stage(1)->SetUnlockDataId_TaskCompleted(2);
    Run(101001);
    frames.Frames(150);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 2);
    EXPECT_TRUE(CanDrag());
}

TEST_F(UnlockSequenceTest, AnUnlockClipWithoutItsEndEventGoesOnAfterTwoSeconds) {
    // The wait for the clip's end event is what this test measures, so the clips run at their real
    // speed.
    engine::Animator::SetFastMode(false);
    // The unlock clip loses its end event.
    Override("Animations/UI/LevelPointItem.json",
             R"({"parameters": [{"name": "state", "type": "int", "default": 0}], "states": [{"name": "Idle"}]})");
    Pass({100101, 100201});
    Run(100201);
    frames.Frames(60);
    EXPECT_FALSE(CanDrag());
    EXPECT_TRUE(MaskUp());
    // Cleared while the wait is still running, so the one warning counted below comes from the
    // next hundred frames, in which the wait runs out. The 120 frames after that give the marker
    // time to walk.
    log.Clear();
    frames.Frames(100);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    frames.Frames(120);
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
    EXPECT_EQ(Map()->PlayerItemAgent->LevelDataInfo(), Map()->FindLevelPoint(1003)->LevelDataInfo());
}

TEST_F(UnlockSequenceTest, WithoutAFlyingKeyTheSequenceGoesOn) {
    std::filesystem::remove(root / "Prefabs/World/FlyKeyItem.json");
    // The cache is cleared after the file is gone; a template loaded earlier could otherwise still
    // be handed out.
    engine::Resources::ClearCache();
    // 100303 is the third sub-level of node 1003 and the one that gives a key. With no key item to
    // fly, the node must still complete and both locks must still be released.
    Pass({100101, 100201, 100202, 100301, 100302, 100303});
    Run(100303);
    frames.Frames(5);
    EXPECT_EQ(Item(1003)->CurLevelState(), State::Complete);
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
}

TEST_F(UnlockSequenceTest, AKeyLevelsKeyFliesToTheCentreAndBackToThePool) {
    Pass({100101, 100201, 100202, 100301, 100302, 100303});
    Run(100303);
    // The key is picked up straight after Run, while it is in flight. The pointer stays usable
    // after the flight because the pool switches the item off instead of destroying it.
    FlyKeyItem* key = Map()->EffectRoot->GetComponentInChildren<FlyKeyItem>();
    ASSERT_NE(key, nullptr);
    frames.Frames(60);
    // The key has grown to double size by the time it reaches the centre, and dragging stays
    // locked until the flight is over.
    EXPECT_NEAR(key->TransKey->localScale().x, 2, 1e-3);
    EXPECT_FALSE(CanDrag());
    frames.Frames(24);
    EXPECT_FALSE(key->gameObject()->activeSelf()) << "without a main menu the flight ends after the flash";
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
}

TEST_F(UnlockSequenceTest, ANextNodeOffScreenIsNotMarkedAndOpensWhenScrolledTo) {
    Pass({100101, 100201});
    JustPlayed(100201, true);
    ASSERT_NE(BuildMap(), nullptr);
    // Scrolling far away takes node 1003 off screen, and a point off screen holds no item, so the
    // sequence finds nothing to animate and must finish without it.
    Map()->ScrollController()->Locate(-100000);
    ASSERT_EQ(Item(1003), nullptr);
    mapManager->CheckMapLogic()();
    frames.Frames(5);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 0) << "no region step for a node inside the stage";
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(MaskUp());
    // The opening is not lost: the node gets an item again when it scrolls into view and shows the
    // opened state then.
    Map()->ScrollController()->Locate(0);
    ASSERT_NE(Item(1003), nullptr);
    EXPECT_EQ(Item(1003)->CurLevelState(), State::Normal_Dynamic);
}

// ---------------------------------------------------------------- the region step's ends

/// Stands in for a window the map asks for: it only counts its showings.
class CountingWindow : public Window {
public:
    void OnShow(const WindowParams& params) override {
        Window::OnShow(params);
        ++Shows()[Name];
    }
    static std::map<std::string, int>& Shows() {
        static std::map<std::string, int> shows;
        return shows;
    }
};

/// A key marker whose drawing never reports back (a template that hangs).
class SilentKeyPointItem : public KeyPointItem {
    KM_COMPONENT(SilentKeyPointItem)
    static constexpr const char* TypeFullName = "SilentKeyPointItem";
    void Init(const UnlockLevelsData* unlockData, std::function<void()> callback) override {
        // The base sets the marker up as usual but gets no callback, so it has nobody to report
        // to; the map's own callback is kept for the test to call late.
        KeyPointItem::Init(unlockData, nullptr);
        // A marker set up without a callback is not kept, so a filled Kept means that the map is
        // waiting for an answer.
        if (callback) {
            Kept().push_back(std::move(callback));
            KeptAt() = engine::Time::unscaledTime();
        }
    }
    static std::vector<std::function<void()>>& Kept() {
        static std::vector<std::function<void()>> kept;
        return kept;
    }
    // Unscaled time at which the latest callback was kept, the zero point for measuring the map's
    // wait.
    static float& KeptAt() {
        static float at = 0;
        return at;
    }
};
// Registered so that a template can name this type, as the test of the marker that does not answer
// has it do.
KM_REGISTER_COMPONENT(SilentKeyPointItem, KeyPointItem)

class RegionStepTest : public UnlockSequenceTest {
protected:
    void SetUp() override {
        UnlockSequenceTest::SetUp();
        CountingWindow::Shows().clear();
        SilentKeyPointItem::Kept().clear();
        // Each name gets a bare full-screen template with CountingWindow as its class, so a
        // request for the window can be counted without the real panel's contents.
        for (const char* name : {"UIComingSoonPanel", "UILevelSelectedPanel"}) {
            Override(std::string("UI/Panel/") + name + ".json",
                     std::string(R"({"name": ")") + name + R"(", "active": false, "components": [{"type":
                      "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}}]})");
            manager->Register<CountingWindow>(UIRootType::TopWindow, name);
        }
    }
    void TearDown() override {
        // The kept callbacks come from this test's map, so they are dropped before that map is
        // torn down.
        SilentKeyPointItem::Kept().clear();
        UnlockSequenceTest::TearDown();
    }
    static int Shows(const std::string& name) { return CountingWindow::Shows()[name]; }
    /// Every first sub-level of both stages up to 201001 passed, region 1 done: stage 2's last node is
    /// the next to play.
    void PassUpToTheLastNode() {
        // Node 1 gives 100001 + 100 = 100101 and node 10 gives 101001; the second loop gives
        // 200101 to 201001 in the same way.
        for (int node = 1; node <= 10; ++node) Pass({100001 + node * 100});
        Stage(1)->SetUnlockDataId_TaskCompleted(1);
        for (int node = 1; node <= 10; ++node) Pass({200001 + node * 100});
    }
    // Needs a built map. The key point found here stays when its marker item goes back to the
    // pool, so tests look at PointItem to see whether the marker is still there.
    KeyPoint* RegionKey(int regionId) const {
        return Map()->FindKeyPointByData(Kettlemoor::CommonFormManager::GetUnlockLevelsData(regionId));
    }
};

TEST_F(RegionStepTest, AfterTheLastRegionTheComingSoonNoticeIsAskedFor) {
    PassUpToTheLastNode();
    // 201001 is the last node of stage 2, whose region is the last one in the shipped world, so
    // there is neither a node nor a world to open next.
    JustPlayed(201001, true);
    ASSERT_NE(BuildMap(), nullptr);
    ASSERT_NE(RegionKey(2), nullptr);
    ASSERT_NE(RegionKey(2)->PointItem.Get(), nullptr) << "region 2's key marker is on screen";
    mapManager->CheckMapLogic()();
    EXPECT_TRUE(MaskUp());
    EXPECT_FALSE(CanDrag());
    frames.Seconds(2.5);
    EXPECT_EQ(Shows("UIComingSoonPanel"), 1);
    EXPECT_EQ(Stage(2)->UnlockDataId_TaskCompleted(), 2);
    EXPECT_EQ(RegionKey(2)->PointItem.Get(), nullptr) << "region 2's key went back to the pool";
    EXPECT_FALSE(Map()->GoNextWorld->gameObject()->activeSelf());
    EXPECT_EQ(Shows("UILevelSelectedPanel"), 0);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(CanDrag());
}

TEST_F(RegionStepTest, WithASecondWorldTheLastRegionOpensItAndItsButtonShows) {
    // The tables are swapped before the map is built, so that it is built with a second world to
    // lead to.
    UseTwoWorlds();
    PassUpToTheLastNode();
    JustPlayed(201001, true);
    ASSERT_NE(BuildMap(), nullptr);
    NextAndPrevWorldRoot* next = Map()->GoNextWorld.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->gameObject()->activeSelf()) << "world 2 is not open yet";
    ASSERT_NE(RegionKey(2)->PointItem.Get(), nullptr);
    mapManager->CheckMapLogic()();
    // The key flies first; the button shows when the region step runs.
    ASSERT_TRUE([&] {
        // Steps one frame at a time and stops in the frame the button appears, so the delay of its
        // show clip is timed from there. The limit of 180 frames ends the loop when the button
        // does not come.
        for (int i = 0; i < 180 && !next->gameObject()->activeSelf(); ++i) frames.Frames(1);
        return next->gameObject()->activeSelf();
    }());
    EXPECT_TRUE(Data().IsWorldOpened(2));
    EXPECT_EQ(Stage(2)->UnlockDataId_TaskCompleted(), 2);
    EXPECT_EQ(RegionKey(2)->PointItem.Get(), nullptr);
    EXPECT_EQ(next->AnimatorController->GetInteger("show"), 0);
    // The checks at 0.25 s and 0.35 s lie on either side of the 0.3 s delay, which leaves room for
    // frame steps.
    frames.Seconds(0.25);
    EXPECT_EQ(next->AnimatorController->GetInteger("show"), 0);
    frames.Seconds(0.1);
    EXPECT_EQ(next->AnimatorController->GetInteger("show"), 1) << "its show clip starts 0.3 s later";
    EXPECT_EQ(Shows("UIComingSoonPanel"), 0);
    EXPECT_EQ(Shows("UILevelSelectedPanel"), 0);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(CanDrag());
}

TEST_F(RegionStepTest, WithoutAKeyMarkerTemplateTheNewRegionStillOpens) {
    std::filesystem::remove(root / "Prefabs/World/KeyPointItem.json");
    // Cleared so that a marker template loaded before the file was removed cannot be used.
    engine::Resources::ClearCache();
    Pass({100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001});
    Run(101001);
    frames.Seconds(3);
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 1);
    EXPECT_EQ(Shows("UILevelSelectedPanel"), 1);
    // A wait for a marker that does not answer ends with a warning, so a count of 0 shows that the
    // routine went on without waiting.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "a missing item is not waited for";
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(CanDrag());
}

TEST_F(RegionStepTest, AKeyMarkerThatNeverAnswersIsWaitedForTwoSecondsOnce) {
    // The shipped template is taken as it is and just the component's type name is exchanged, so
    // the silent marker keeps the shipped layout.
    std::ifstream in(KETTLEMOOR_ASSETS_DIR "/Prefabs/World/KeyPointItem.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string shipped = R"("type": "KeyPointItem")";
    // Replacing at npos would throw, so a template that no longer holds this exact text ends the
    // test here with a plain failure.
    ASSERT_NE(text.find(shipped), std::string::npos);
    text.replace(text.find(shipped), shipped.size(), R"("type": "SilentKeyPointItem")");
    Override("Prefabs/World/KeyPointItem.json", text);
    Pass({100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001});
    Run(101001);
    ASSERT_TRUE([&] {
        // Runs until the map hands over a callback, at most 300 frames. The time before that, such
        // as the key's flight, is not part of the measured wait.
        for (int i = 0; i < 300 && SilentKeyPointItem::Kept().empty(); ++i) frames.Frames(1);
        return !SilentKeyPointItem::Kept().empty();
    }()) << "the new region's key marker was asked for";
    EXPECT_TRUE(MaskUp()) << "while the map waits";
    EXPECT_EQ(Shows("UILevelSelectedPanel"), 0);
    // Earlier lines are dropped so that the loop below stops at the warning of this wait.
    log.Clear();
    // Stops at the warning or 3 s after the callback was kept, so a warning that does not come
    // fails the checks below instead of looping on.
    while (log.Count(engine::LogLevel::Warning) == 0 && engine::Time::unscaledTime() - SilentKeyPointItem::KeptAt() < 3)
        frames.Frames(1);
    const float waited = engine::Time::unscaledTime() - SilentKeyPointItem::KeptAt();
    // The tolerance covers the whole frames by which the callback and the warning are noticed.
    EXPECT_NEAR(waited, 2.0f, 0.12f);
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_NE(log.Lines().back().text.find("key marker"), std::string::npos) << log.Lines().back().text;
    frames.Seconds(0.5);
    EXPECT_EQ(Shows("UILevelSelectedPanel"), 1) << "the routine went on to the window";
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(CanDrag());
    // The marker answers late: nothing runs again.
    for (auto& callback : SilentKeyPointItem::Kept()) callback();
    // The extra second gives a routine that ran twice time to show up in the two counts.
    frames.Seconds(1);
    EXPECT_EQ(Shows("UILevelSelectedPanel"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(RegionStepTest, ANewRegionsFirstNodeOffScreenOpensNoWindowAndDropsTheMask) {
    Pass({100101, 100201, 100301, 100401, 100501, 100601, 100701, 100801, 100901, 101001});
    Run(101001);
    // While the key flies the map is moved to its bottom, far from stage 2's first node.
    Map()->ScrollController()->Locate(0);
    frames.Seconds(3);
    EXPECT_EQ(Item(2001), nullptr);
    // The region step is saved although stage 2's first node has no item; opening the window is
    // the part that needs the node on screen.
    EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), 1);
    EXPECT_EQ(Shows("UILevelSelectedPanel"), 0);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(CanDrag());
}

TEST_F(RegionStepTest, AKeyLevelsKeyFliesToTheCentreAndOnToTheTaskButton) {
    Pass({100101, 100201, 100202, 100301, 100302, 100303});
    JustPlayed(100303, true);
    ASSERT_NE(BuildMap(), nullptr);
    UIMainMenu* menu = Open<UIMainMenu>("UIMainMenuPanel");  // its showing runs the sequence
    ASSERT_NE(menu, nullptr);
    FlyKeyItem* key = Map()->EffectRoot->GetComponentInChildren<FlyKeyItem>();
    ASSERT_NE(key, nullptr);
    engine::Vector3 centre = engine::Camera::main()->ScreenToWorldPoint(
        {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0});
    // The target takes the key's own depth, so the distance checked below is measured in x and y
    // alone.
    centre.z = key->TransCached()->position().z;
    frames.Seconds(1.0);
    // One more frame steps past the 1.0 s mark, so the key has arrived and its flash has been
    // switched on.
    frames.Frames(1);
    EXPECT_LT((key->TransCached()->position() - centre).magnitude(), 1e-3f);
    EXPECT_NEAR(key->TransKey->localScale().x, 2, 0.02);
    EXPECT_TRUE(key->ImgEffect->gameObject()->activeSelf()) << "the flash";
    frames.Seconds(0.3);
    EXPECT_FALSE(key->ImgEffect->gameObject()->activeSelf()) << "the flash is gone at 1.3 s";
    EXPECT_TRUE(key->gameObject()->activeSelf()) << "on its way to the task button";
    EXPECT_FALSE(CanDrag());
    EXPECT_TRUE(MaskUp());
    // With the main menu open the flight has a second leg to the task button; without one it ends
    // after the flash.
    frames.Seconds(0.6);
    EXPECT_LT((key->TransCached()->position() - menu->GetTaskIconPos()).magnitude(), 1e-3f);
    EXPECT_FALSE(key->gameObject()->activeSelf()) << "back in the pool at 1.9 s";
    // The pooled key hangs under the manager's pool root when there is one, otherwise under the
    // manager itself.
    EXPECT_EQ(key->TransCached()->parent(),
              mapManager->TransPool ? mapManager->TransPool.Get() : mapManager->transform());
    // Back at its normal size, so a key taken from the pool again does not start out doubled.
    EXPECT_NEAR(key->TransKey->localScale().x, 1, 0.02);
    EXPECT_EQ(Item(1003)->CurLevelState(), State::Complete);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(CanDrag());
}

/// A guide hook whose due guides the test names; it notes what was started.
class StandInGuides : public LevelGuideEntry {
public:
    std::vector<int> due;
    std::vector<int> started;
    // Holds the latest callback from either StartGameOutsideGuide or SetGuideOverCallback. It is
    // stored and not run, so the guide lasts until a test calls it.
    Callback onOver;
    // Set by the test alone; starting a guide does not change it.
    bool inGuide = false;
    bool IsInGuide() const override { return inGuide; }
    bool IsTriggerGameOutsideGuide(int guideId, const WorldLevelDataInfo*) const override {
        return std::find(due.begin(), due.end(), guideId) != due.end();
    }
    void StartGameOutsideGuide(int guideId, Callback callback) override {
        started.push_back(guideId);
        onOver = std::move(callback);
    }
    void SetGuideOverCallback(Callback callback) override { onOver = std::move(callback); }
};

class MapGuideTest : public UnlockSequenceTest {
protected:
    void SetUp() override {
        UnlockSequenceTest::SetUp();
        auto owned = std::make_unique<StandInGuides>();
        // Set takes over the ownership, so this is a plain pointer for steering the hook from the
        // test.
        guides = owned.get();
        previous = LevelGuideEntry::Set(std::move(owned));
    }
    void TearDown() override {
        LevelGuideEntry::Set(std::move(previous));
        // The state machine is a singleton, so it is reset here to keep a world change in one test
        // from reaching the next.
        GameFsmManager::Instance()->Reset();
        UnlockSequenceTest::TearDown();
    }
    StandInGuides* guides = nullptr;
    std::unique_ptr<LevelGuideEntry> previous;
};

TEST_F(MapGuideTest, TheDueGuideDecidesWhenDraggingComesBack) {
    struct Case {
        int due;
        std::vector<int> started;
        bool dragAtOnce;
    };
    // 104 leaves dragging off, so the true for 105 shows that CheckMapLogic gives dragging back
    // and not that it was never taken. 105 is due as well, but the map does not start it from
    // here.
    for (const Case& c :
         {Case{104, {104}, false}, Case{105, {}, true}, Case{108, {108}, false}, Case{109, {109}, false}}) {
        SCOPED_TRACE(c.due);
        guides->due = {c.due};
        guides->started.clear();
        // The map is built in the first round and reused after that; each round calls the
        // controller's CheckMapLogic again on the same map.
        if (!Map()) {
            Pass({100101});
            ASSERT_NE(BuildMap(), nullptr);
        }
        Map()->CheckMapLogic();
        EXPECT_EQ(guides->started, c.started);
        EXPECT_EQ(CanDrag(), c.dragAtOnce);
        EXPECT_FALSE(MaskUp()) << "the mask goes before any guide starts";
        // For guide 109 the map passes a callback that gives dragging back, so the test plays the
        // guide's end to see it happen.
        if (c.due == 109) {
            ASSERT_TRUE(guides->onOver);
            guides->onOver();
            EXPECT_TRUE(CanDrag()) << "at the guide's end";
        }
    }
}

TEST_F(MapGuideTest, TheNextWorldButtonDuringAGuideChangesWorldOnlyAtTheGuidesEnd) {
    UseTwoWorlds();
    // World 2 is opened in the save before the map is built, so its button is there from the
    // start.
    Data().AddNewOpenedWorldId(2);
    Pass({100101});
    ASSERT_NE(BuildMap(), nullptr);
    NextAndPrevWorldRoot* next = Map()->GoNextWorld.Get();
    ASSERT_TRUE(next->gameObject()->activeSelf()) << "world 2 is open";
    // The counter exists before the click, which sends its event at once even though the world
    // changes later.
    testkit::EventCounter<Kettlemoor::GuideClickGoNextWorldEvent> clicks;
    guides->inGuide = true;
    next->BtnChangeWorld->onClick().Invoke();
    EXPECT_EQ(Global()->WorldId, 1) << "not while the guide runs";
    EXPECT_EQ(clicks.count, 1);
    ASSERT_TRUE(guides->onOver);
    // The flag goes down before the callback, so a look at IsInGuide at the guide's end finds none
    // running.
    guides->inGuide = false;
    guides->onOver();
    EXPECT_EQ(Global()->WorldId, 2);
}

}  // namespace
