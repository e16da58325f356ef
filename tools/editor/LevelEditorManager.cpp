/*
 * Runs the scene in which a stage's layout is edited. Start builds an empty layout, hands it to
 * the StageEditorManager on the same object and starts the tool state machine; from then on
 * gestures, refreshes and frame updates go to whichever tool state is current. LoadStage turns a
 * path into a stage row, replaces the held layout's lists and remembers the layout's file, and
 * SaveStage writes the held layout back to that file. A save therefore needs a successful load
 * first. StageEditor, the state machine and the remembered file are the shared state, and the
 * first two are checked for null before use.
 */
#include "tools/editor/LevelEditorManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/registry/CommonFormManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "tools/editor/StageEditorManager.h"

KM_REGISTER_COMPONENT(LevelEditorManager, LevelManager, TileCanvas, UICanvas, TileRoot, TileSize, TileTextPrefab,
                      TileSprite, IndexInOut, InColor, OutColor, StartStageId)

namespace fs = std::filesystem;

LevelEditorManager::LevelEditorManager() = default;
LevelEditorManager::~LevelEditorManager() = default;

// The cast gives null when the running level manager is not an editor, so callers have to check
// the result.
LevelEditorManager* LevelEditorManager::Instance() {
    return dynamic_cast<LevelEditorManager*>(LevelManager::Instance());
}

// ---------------------------------------------------------------- life cycle

void LevelEditorManager::Start() {
    // -1 stands for no stage, the same value GetStageId returns when nothing matches.
    LevelManager::StageId = -1;
    LevelManager::LevelId = -1;
    // The level manager's own start stops at a stage it cannot find; the editor starts without one,
    // so it makes what it needs itself: the tables, the world data and the touch listening.
    if (!Kettlemoor::CommonFormManager::GetStageDataList()) Kettlemoor::CommonFormManager::Init();
    WorldDataManager::Instance()->Init();
    IS_EDITOR = true;
    // The fractions of TileSize are cut by the casts. With the default sizes this is a grid of 24
    // by 40 tiles, each 32 by 32.
    auto stage = std::make_unique<StageInfoData>(static_cast<int>(TileSize.x), static_cast<int>(TileSize.y),
                                                 StageSize.x, StageSize.y);
    StageEditor = gameObject()->GetComponent<StageEditorManager>();
    if (StageEditorManager* editor = StageEditor.Get()) {
        editor->SetEnabled(true);
        // The stage editor takes over the layout here, so the local pointer is empty afterwards.
        // The layout and the scene references are all set before Init is called, so that Init can
        // rely on them.
        editor->StageInfo = std::move(stage);
        editor->UICanvas = UICanvas;
        editor->TileCanvas = TileCanvas;
        editor->TileRoot = TileRoot;
        editor->TileTextPrefab = TileTextPrefab;
        editor->TileSprite = TileSprite;
        StageManagerAgent = editor;
        editor->Init();
    } else {
        engine::Log::Error("LevelEditorManager: no StageEditorManager on its object; nothing to edit");
    }
    EditData = std::make_shared<StageEditData>();
    mEditorFsmManager = std::make_unique<StageEditorStateFsmManager>(this);
    mEditorFsmManager->ChangeState(StageEditorState::InOut, nullptr);
    Listen(true);
    // Comes last because loading needs StageEditor and the stage tables set up above. With 0 or
    // less the editor keeps the empty layout.
    if (StartStageId > 0) LoadStageById(StartStageId);
}

void LevelEditorManager::Listen(bool on) {
    // Repeated calls with the same value do nothing, so each registration is matched by one
    // removal, and OnDestroy may call this even if Start never ran.
    if (on == mListening) return;
    mListening = on;
    EventManager* events = EventManager::Instance();
    if (on) {
        events->AddListening<Kettlemoor::OnTapEvent>(this);
        events->AddListening<Kettlemoor::OnDragEvent>(this);
        events->AddListening<Kettlemoor::OnFingerDownEvent>(this);
        events->AddListening<Kettlemoor::OnFingerUpEvent>(this);
        events->AddListening<Kettlemoor::OnFingerMoveEvent>(this);
    } else {
        events->RemoveListening<Kettlemoor::OnTapEvent>(this);
        events->RemoveListening<Kettlemoor::OnDragEvent>(this);
        events->RemoveListening<Kettlemoor::OnFingerDownEvent>(this);
        events->RemoveListening<Kettlemoor::OnFingerUpEvent>(this);
        events->RemoveListening<Kettlemoor::OnFingerMoveEvent>(this);
    }
}

void LevelEditorManager::Update() {
    LevelManager::Update();
    // The state machine exists only between Start and OnDestroy, hence the check here and in the
    // other forwards.
    if (mEditorFsmManager) mEditorFsmManager->OnUpdate();
}

void LevelEditorManager::OnDestroy() {
    // Events are cut off before the state machine goes. The machine was given a raw pointer to
    // this object, so it is released before the base class tears down.
    Listen(false);
    IS_EDITOR = false;
    mEditorFsmManager.reset();
    LevelManager::OnDestroy();
}

void LevelEditorManager::Reload() {
    LevelManager::Reload();
    if (StageEditorManager* stage = StageEditor.Get(); stage && stage->StageInfo) {
        // The layout held by the stage editor decides the sizes, so the manager's own copies are
        // brought in line with it after the base reload.
        TileSize = {static_cast<float>(stage->StageInfo->TileWidth), static_cast<float>(stage->StageInfo->TileHeight)};
        StageSize = {stage->StageInfo->StageWidth, stage->StageInfo->StageHeight};
    }
    ChangeEditorState(StageEditorState::Idle, nullptr);
}

// ---------------------------------------------------------------- entry points

void LevelEditorManager::SetTileSortingOrder(int order) {
    mTileSortingOrder = order;
    // Without a stage editor only the value is kept, and TileSortingOrder still returns it.
    if (StageEditorManager* stage = StageEditor.Get()) stage->SetTileSortingOrder(order);
}

void LevelEditorManager::ChangeEditorState(StageEditorState state, std::shared_ptr<StageEditData> data) {
    // Before Start and after OnDestroy the request is dropped and the data is simply released.
    if (mEditorFsmManager) mEditorFsmManager->ChangeState(state, std::move(data));
}

void LevelEditorManager::EditCustomerInOut(int, EnumInOut, const engine::Color&, bool) {
    ChangeEditorState(StageEditorState::InOut, nullptr);
}

void LevelEditorManager::BrushTiles(TileState tileState) {
    // Set before the state change, so the Tile state already finds the chosen brush when it is
    // entered.
    CurTileState = tileState;
    ChangeEditorState(StageEditorState::Tile, nullptr);
}

void LevelEditorManager::Refresh() {
    if (StageEditorStateBase* state = mEditorFsmManager ? mEditorFsmManager->CurFsm() : nullptr) state->Refresh();
}

// The five gesture handlers replace the level manager's own without calling them, so a gesture
// reaches only the current tool state, or nothing when there is none.
void LevelEditorManager::OnTap(const engine::Gesture& g) {
    if (StageEditorStateBase* s = mEditorFsmManager ? mEditorFsmManager->CurFsm() : nullptr) s->OnTap(g);
}
void LevelEditorManager::OnDrag(const engine::Gesture& g) {
    if (StageEditorStateBase* s = mEditorFsmManager ? mEditorFsmManager->CurFsm() : nullptr) s->OnDrag(g);
}
void LevelEditorManager::OnFingerDown(const engine::Gesture& g) {
    if (StageEditorStateBase* s = mEditorFsmManager ? mEditorFsmManager->CurFsm() : nullptr) s->OnFingerDown(g);
}
void LevelEditorManager::OnFingerUp(const engine::Gesture& g) {
    if (StageEditorStateBase* s = mEditorFsmManager ? mEditorFsmManager->CurFsm() : nullptr) s->OnFingerUp(g);
}
void LevelEditorManager::OnFingerMove(const engine::Gesture& g) {
    if (StageEditorStateBase* s = mEditorFsmManager ? mEditorFsmManager->CurFsm() : nullptr) s->OnFingerMove(g);
}

engine::Vector3 LevelEditorManager::ScreenToWorld(const engine::Vector2& screenPoint) const {
    const StageEditorManager* stage = StageEditor.Get();
    // The stage's game camera wins over the main camera. With neither, the screen point is
    // returned unconverted.
    const engine::Camera* camera = stage && stage->GameCamera ? stage->GameCamera.Get() : engine::Camera::main();
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    world.z = 0;
    return world;
}

std::optional<Tile2> LevelEditorManager::GetSelectedTile(const engine::Vector2& screenPoint) const {
    const StageEditorManager* stage = StageEditor.Get();
    return stage ? stage->TileAt(ScreenToWorld(screenPoint)) : std::nullopt;
}

// ---------------------------------------------------------------- layouts

namespace {

/// The game path of a layout: relative to the assets root when under it, without ".json".
std::string LayoutName(const std::string& path) {
    // With an assets root of /game/assets, "/game/assets/Stage/A.json" becomes "Stage/A". A
    // relative path only loses its ".json" and is taken as a game path already.
    fs::path p(path);
    if (p.extension() == ".json") p.replace_extension();
    if (p.is_absolute()) {
        std::error_code ec;
        const fs::path rel = fs::relative(p, engine::Resources::Root(), ec);
        // A first part of ".." means the file lies outside the assets root; such a path stays
        // absolute.
        if (!ec && !rel.empty() && *rel.begin() != "..") p = rel;
    }
    return p.generic_string();
}

}  // namespace

int LevelEditorManager::GetStageId(const std::string& path) const {
    const std::string name = LayoutName(path);
    // The comparison is exact, including case, and the first matching row wins. A missing table
    // ends in the same error and -1 as a missing row.
    if (const auto* stages = Kettlemoor::CommonFormManager::GetStageDataList())
        for (const StageData& row : *stages)
            if (row.StageInfoDataPath == name) return row.Id;
    engine::Log::Error("Error: " + name + " not found in StageData");
    return -1;
}

bool LevelEditorManager::LoadStage(const std::string& path) {
    const int id = GetStageId(path);
    if (id == -1) return false;
    StageEditorManager* stage = StageEditor.Get();
    const StageData* row = Kettlemoor::CommonFormManager::GetStageData(id);
    // The text is read before anything held is touched, so an unreadable layout leaves the current
    // stage and its file name as they were.
    const std::optional<std::string> text = row ? engine::Resources::LoadText(row->StageInfoDataPath) : std::nullopt;
    if (!stage || !text) {
        engine::Log::Error("LevelEditorManager: the layout of stage " + std::to_string(id) + " could not be read");
        return false;
    }
    // A layout read adds its lists to the ones held: a second load would double them.
    if (stage->StageInfo) {
        stage->StageInfo->AreaDataList.clear();
        stage->StageInfo->InOutDataList.clear();
        stage->StageInfo->DineAreaDataList.clear();
    }
    LevelManager::StageId = id;
    Load(*text);
    stage->PlaceInOutMarkers(0);
    const std::optional<fs::path> file = engine::Resources::FindFile(row->StageInfoDataPath, {".json"});
    // If no file is found, the name is built from the assets root and the row's path, so SaveStage
    // still has a target.
    mLoadedFile = file ? file->string() : (engine::Resources::Root() / (row->StageInfoDataPath + ".json")).string();
    return true;
}

bool LevelEditorManager::LoadStageById(int stageId) {
    const StageData* row = Kettlemoor::CommonFormManager::GetStageData(stageId);
    // An unknown id gives false without a log line; the failures after that are logged by
    // LoadStage.
    return row && LoadStage(row->StageInfoDataPath);
}

bool WriteFileAtomically(const std::string& file, const std::string& text, std::string& error) {
    const fs::path target(file);
    // The temporary file sits in the target's own folder, which keeps the rename within one file
    // system.
    const fs::path temp = target.string() + ".tmp";
    {
        // Binary mode keeps line ends as they are in text. The inner block closes the stream
        // before the rename, which Windows may refuse on an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
        out << text;
        out.flush();
        // Buffered output can fail as late as the flush, for instance on a full disk, so the
        // stream is checked after it and the partial file is removed.
        if (!out) {
            error = "writing " + temp.string() + " failed";
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        // The message has to be built before this call, which overwrites ec. Passing ec also keeps
        // a failed removal from throwing.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool LevelEditorManager::SaveStage() {
    engine::Log::Info("TODO：写入存储场地文件");
    const StageEditorManager* stage = StageEditor.Get();
    // Start already supplies an empty layout, so it is the empty file name that tells that no
    // stage was loaded.
    if (!stage || !stage->StageInfo || mLoadedFile.empty()) {
        engine::Log::Error("LevelEditorManager: no stage loaded; nothing saved");
        return false;
    }
    std::string error;
    // The whole text is made in memory before any file is opened.
    const std::string text = engine::Json::ToJson(*stage->StageInfo).dump(1) + "\n";
    if (!WriteFileAtomically(mLoadedFile, text, error)) {
        engine::Log::Error("The layout was not saved, the old file is kept: " + error);
        return false;
    }
    engine::Log::Info("Layout saved to " + mLoadedFile);
    return true;
}
