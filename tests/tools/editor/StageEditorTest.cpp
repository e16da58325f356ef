// The stage editor's scene on a scratch copy of the assets: the tool state machine, the grid, loading,
// capture, the atomic save, and an area marker dragged to another tile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/registry/CommonFormManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/SortingLayers.h"
#include "engine/twod/Camera.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "tools/editor/LevelEditorManager.h"
#include "tools/editor/MouseDragger.h"
#include "tools/editor/StageEditorManager.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary, so no line ending is translated and two results can be compared byte for byte.
// A file that cannot be opened gives an empty string, so a caller that compares contents first
// checks that the text is not empty.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every test gets its own engine, log capture and scratch asset root. The editor and stage
// pointers are borrowed from the loaded scene and stay null if SetUp stops before it reaches them.
class StageEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::SortingLayers::Reset();
        // The shipped assets mirrored (files linked): a save replaces a link, never a shipped file.
        const fs::path shipped = KETTLEMOOR_ASSETS_DIR;
        // The process id and the test's name keep tests that run side by side out of each other's
        // directory. What an earlier run left under the same name is removed before the copy is
        // made.
        root = fs::temp_directory_path() / ("km-editor-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // The walk yields a directory before the entries inside it, so a nested link finds its
        // parent already made.
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path target = root / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
        // The root has to change before the tables and the scene are loaded, or they would be read
        // from the previous root. The cache is emptied with it, so nothing loaded under that root
        // is handed out again.
        engine::Resources::SetRoot(root);
        engine::Resources::ClearCache();
        Kettlemoor::CommonFormManager::Init();
        ASSERT_TRUE(engine::SceneManager::LoadScene("StageEditor"));
        Step(2);
        editor = LevelEditorManager::Instance();
        ASSERT_NE(editor, nullptr);
        stage = editor->StageEditor.Get();
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(stage->StageInfo);
    }
    // The root and the cache are put back before the directory goes, so later loads do not look
    // into a deleted copy. remove_all deletes the links without following them, which leaves the
    // shipped files in place. GoogleTest runs this even after a fatal failure in SetUp.
    void TearDown() override {
        engine::Resources::SetRoot(oldRoot);
        engine::Resources::ClearCache();
        fs::remove_all(root);
        engine::Log::SetEcho(true);
    }
    // Ticks with a fixed sixtieth of a second, so the tests can count exact frames whatever the
    // speed of the machine.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(1.0f / 60);
    }
    // Turns the whole layout in memory into one string, so that a single comparison covers every
    // serialized field.
    std::string Layout() const { return engine::Json::Serialize(*stage->StageInfo); }
    fs::path LayoutFile() const { return root / "Settings/Stages/Layout/Stage1.json"; }
    /// A gesture at the screen point over a tile.
    engine::Gesture At(const Tile2& tile, engine::GestureType type) const {
        // Goes from tile to scene to screen through the game's own camera, the reverse of what
        // picking a tile does, and drops the depth.
        const engine::Vector3 screen = stage->GameCamera->WorldToScreenPoint(stage->TileScenePos(tile));
        engine::Gesture g;
        g.type = type;
        g.position = {screen.x, screen.y};
        return g;
    }

    engine::Engine e;
    engine::LogCapture log;
    // Initialised when the fixture is constructed, before SetUp changes the root, so it holds the
    // value that TearDown restores.
    fs::path oldRoot = engine::Resources::Root();
    fs::path root;
    LevelEditorManager* editor = nullptr;
    StageEditorManager* stage = nullptr;
};

TEST_F(StageEditorTest, StartsOnStageOneInItsIdleTool) {
    EXPECT_TRUE(LevelManager::IS_EDITOR);
    EXPECT_EQ(LevelManager::StageId, 1);
    EXPECT_EQ(editor->Fsm()->CurState(), StageEditorState::Idle);
    EXPECT_EQ(stage->TileCount(), stage->StageInfo->StageWidth * stage->StageInfo->StageHeight);
    // The capture is a member of the fixture, so this also covers lines logged while the scene was
    // loading.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(StageEditorTest, ATileIsLabelledWithItsPlaceAndState) {
    // The label is the tile's two coordinates, a line break and the state's number: tile (2,3)
    // with Blocked gives -1 on the second line.
    EXPECT_EQ(StageEditorTile::LabelText(TileInfo({2, 3}, 32, 32, TileState::Blocked)), "(2,3)\n-1");
    StageEditorTile* tile = stage->GetTile({2, 3});
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->Label(), nullptr);
    EXPECT_EQ(tile->Label()->text(), StageEditorTile::LabelText(tile->Info()));
    // The tile picked under a tile's own screen point is that tile.
    EXPECT_EQ(editor->GetSelectedTile(At({2, 3}, engine::GestureType::Tap).position), (Tile2{2, 3}));
    // A point far off every tile gives an empty result, not the nearest tile.
    EXPECT_FALSE(editor->GetSelectedTile({-5000, -5000}).has_value());
}

TEST_F(StageEditorTest, StateChangesIgnoreNoneAndTheCurrentAndRefuseAnUnknownState) {
    StageEditorStateFsmManager* fsm = editor->Fsm();
    fsm->ChangeState(StageEditorState::None, nullptr);
    fsm->ChangeState(StageEditorState::Idle, nullptr);
    EXPECT_EQ(fsm->CurState(), StageEditorState::Idle);

    auto area = std::make_shared<AreaEditorData>();
    editor->EditArea(area);
    EXPECT_EQ(fsm->CurState(), StageEditorState::Area);
    // Entering the area tool fills the caller's shared data with one item for each area of the
    // layout. The test keeps its own pointer and so can watch the tool from outside.
    ASSERT_EQ(area->AreaItemList.size(), stage->StageInfo->AreaDataList.size());
    Step(3);
    EXPECT_EQ(area->Timer, 3) << "the area tool counts its frames";

    // With its handler taken out, Play becomes a state that the next request cannot resolve.
    fsm->Unregister(StageEditorState::Play);
    editor->EditPlay();
    // A refused change is not free of effects: the old tool leaves first, then the lookup fails.
    // CurState still reports Area, but the item list is empty and the timer stops at 3.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有此状态：Play"));
    EXPECT_EQ(fsm->CurState(), StageEditorState::Area);
    EXPECT_TRUE(area->AreaItemList.empty()) << "the old tool has run its exit";
    Step(3);
    EXPECT_EQ(area->Timer, 3) << "and gets no frames until the next good change";
    // EditBg asks for Idle, which is registered, so the change succeeds and frames are passed on
    // again.
    editor->EditBg();
    EXPECT_EQ(fsm->CurState(), StageEditorState::Idle);
    EXPECT_TRUE(fsm->CanUpdate());
}

TEST_F(StageEditorTest, AnUnknownLayoutIsAnErrorAndMinusOne) {
    EXPECT_EQ(editor->GetStageId("Settings/Stages/Layout/Nowhere"), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error: Settings/Stages/Layout/Nowhere not found in StageData"));
    // The same layout can be named by a full path with its extension or by a resource path without
    // one; both lead to the stage's id.
    EXPECT_EQ(editor->GetStageId((root / "Settings/Stages/Layout/Stage2.json").string()), 2);
    EXPECT_EQ(editor->GetStageId("Settings/Stages/Layout/Stage1"), 1);
    // The failed load returns false and leaves the current stage id at 1.
    EXPECT_FALSE(editor->LoadStage("Settings/Stages/Layout/Nowhere"));
    EXPECT_EQ(LevelManager::StageId, 1);
}

TEST_F(StageEditorTest, LoadingTwiceEqualsLoadingOnce) {
    const std::string once = Layout();
    // A load has to replace what the previous one built. If it added to it, the layout string or
    // the number of areas would grow.
    ASSERT_TRUE(editor->LoadStageById(1));
    EXPECT_EQ(Layout(), once);
    EXPECT_EQ(stage->GetAreas().size(), stage->StageInfo->AreaDataList.size());
}

TEST_F(StageEditorTest, InOutMarkersMakeBothPairsAndAWrongCountKeepsTheLoadedOnes) {
    engine::Transform* markers = stage->TransInOutRoot.Get();
    ASSERT_EQ(markers->childCount(), 2);
    markers->GetChild(0)->SetPosition(stage->TileScenePos({1, 2}));
    markers->GetChild(1)->SetPosition(stage->TileScenePos({7, 9}));
    ASSERT_TRUE(stage->SaveStageInfo());
    // This refers to the live list, so it is read only up to the next capture; the checks after
    // that go through StageInfo again.
    const auto& pairs = stage->StageInfo->InOutDataList;
    ASSERT_EQ(pairs.size(), 2u);
    // Two markers give two pairs, one for each direction: marker 0 on (1,2) and marker 1 on (7,9)
    // make (1,2) to (7,9) and then (7,9) to (1,2).
    EXPECT_EQ(pairs[0].InPos, (Tile2{1, 2}));
    EXPECT_EQ(pairs[0].OutPos, (Tile2{7, 9}));
    EXPECT_EQ(pairs[1].InPos, (Tile2{7, 9}));
    EXPECT_EQ(pairs[1].OutPos, (Tile2{1, 2}));

    // A third marker makes the count 3. The capture logs that and still returns true, keeping the
    // two pairs it had.
    engine::GameObject::Create("Third", markers)->transform()->SetPosition(stage->TileScenePos({4, 4}));
    const std::string before = Layout();
    ASSERT_TRUE(stage->SaveStageInfo());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tile 位置数量不对：3"));
    EXPECT_EQ(stage->StageInfo->InOutDataList.size(), 2u);
    EXPECT_EQ(stage->StageInfo->InOutDataList[0].InPos, (Tile2{1, 2}));
    EXPECT_EQ(stage->StageInfo->AreaDataList.size(), 8u) << "no stations under the cook root: the areas stay";
}

TEST_F(StageEditorTest, CaptureSaveAndLoadGiveTheSameLayout) {
    ASSERT_TRUE(stage->SaveStageInfo());
    // The string is taken after the capture, so the comparison at the end covers only the write
    // and the read back.
    const std::string captured = Layout();
    ASSERT_TRUE(editor->SaveStage());
    EXPECT_TRUE(fs::is_regular_file(LayoutFile())) << "the save replaced the link with a file of its own";
    EXPECT_FALSE(fs::exists(LayoutFile().string() + ".tmp"));
    ASSERT_TRUE(editor->LoadStageById(1));
    EXPECT_EQ(Layout(), captured);
}

TEST_F(StageEditorTest, AnAreaDraggedToAnotherTileSavesThatTile) {
    // Area 0 gets a known tile before the tool is entered, so the finger below can be aimed at its
    // marker.
    stage->StageInfo->AreaDataList[0].TilePos = {3, 4};
    auto area = std::make_shared<AreaEditorData>();
    editor->EditArea(area);
    ASSERT_FALSE(area->AreaItemList.empty());
    Step(2);  // the markers' start
    // The way a mouse drag arrives: down, drag steps, the drag's end over another area, then up.
    stage->StageInfo->AreaDataList[1].TilePos = {5, 4};
    editor->Refresh();
    editor->OnFingerDown(At({3, 4}, engine::GestureType::FingerDown));
    // The finger going down is what picks the marker; the drag steps that follow act on this one.
    ASSERT_NE(area->CurDragging.Get(), nullptr);
    editor->OnDrag(At({3, 4}, engine::GestureType::DragBegin));
    editor->OnDrag(At({4, 4}, engine::GestureType::DragMove));
    editor->OnDrag(At({5, 4}, engine::GestureType::DragEnd));
    editor->OnFingerUp(At({5, 4}, engine::GestureType::FingerUp));
    EXPECT_EQ(stage->StageInfo->AreaDataList[0].TilePos, (Tile2{5, 4}));
    // The tile is taken through a capture, a write and a fresh load, so the drag must survive on
    // disk and not only in memory.
    ASSERT_TRUE(stage->SaveStageInfo());
    ASSERT_TRUE(editor->SaveStage());
    ASSERT_TRUE(editor->LoadStageById(1));
    EXPECT_EQ(stage->StageInfo->AreaDataList[0].TilePos, (Tile2{5, 4}));
}

TEST_F(StageEditorTest, ANudgeWaitsTwentyFramesAfterTheLast) {
    // A station of area 0 placed by hand (the editor makes none of its own).
    ASSERT_FALSE(stage->GetAreas().empty());
    AreaBase* area = stage->GetAreas()[0].get();
    engine::GameObject* go = engine::GameObject::Create("Station", stage->TransCookRoot.Get());
    Content* station = go->AddComponent<Content>();
    // The station is attached to its area before the area tool is entered.
    area->SetCookContent(station);
    auto data = std::make_shared<AreaEditorData>();
    editor->EditArea(data);
    auto* proto = go->GetComponent<PrototypeContent>();
    ASSERT_NE(proto, nullptr);
    ASSERT_FALSE(proto->IsLocked());
    data->SelectedContent = proto;
    const float x0 = go->transform()->position().x;
    engine::Input::InjectKey(engine::KeyCode::RightArrow, true);
    // The key stays down throughout. Frames 1 to 20 only wait and frame 21 moves by 1; frames 22
    // to 41 wait again and frame 42 moves to x0 + 2, so one nudge takes 21 frames.
    Step(20);
    EXPECT_FLOAT_EQ(go->transform()->position().x, x0) << "twenty frames of waiting";
    Step(1);
    EXPECT_FLOAT_EQ(go->transform()->position().x, x0 + 1);
    Step(20);
    EXPECT_FLOAT_EQ(go->transform()->position().x, x0 + 1);
    Step(1);
    EXPECT_FLOAT_EQ(go->transform()->position().x, x0 + 2);
    // Releases the injected key, so it does not stay held for whatever runs next.
    engine::Input::InjectKey(engine::KeyCode::RightArrow, false);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "Axis Horizontal: "));
}

TEST_F(StageEditorTest, AFailedWriteKeepsTheOldFileByteForByte) {
    const std::string old = ReadFile(LayoutFile());
    ASSERT_FALSE(old.empty());
    // Nothing can be written where the temporary file has to go.
    fs::create_directories(LayoutFile().string() + ".tmp");
    // Makes the layout in memory differ from the file, so a write that got through would show in
    // the comparison. The directory on the temporary name stops the write even for a user whom
    // file permissions would not stop.
    stage->StageInfo->AreaDataList.clear();
    EXPECT_FALSE(editor->SaveStage());
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "The layout was not saved, the old file is kept"));
    EXPECT_EQ(ReadFile(LayoutFile()), old);
}

}  // namespace
