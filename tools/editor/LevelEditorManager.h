#pragma once
// The stage editor's scene manager: a level manager over the editor's stage, with the tool state
// machine and the layout's loading and saving.

#include <memory>
#include <optional>
#include <string>

#include "engine/Template.h"
#include "engine/render/Sprite.h"
#include "level/LevelManager.h"
#include "level/stage/Tile2.h"
#include "level/stage/TileState.h"
#include "tools/editor/StageEditData.h"
#include "tools/editor/StageEditorStateBase.h"

class StageEditorManager;

class LevelEditorManager : public LevelManager {
    KM_COMPONENT(LevelEditorManager)
    LevelEditorManager();
    ~LevelEditorManager() override;

    engine::Ref<engine::Canvas> TileCanvas;
    engine::Ref<engine::Canvas> UICanvas;
    engine::Ref<engine::Transform> TileRoot;
    engine::Vector2 TileSize{32, 32};
    Tile2 StageSize{24, 40};
    std::shared_ptr<engine::Template> TileTextPrefab;
    engine::SpritePtr TileSprite;
    engine::Ref<StageEditorManager> StageEditor;
    int IndexInOut = 0;
    EnumInOut InOrOut = EnumInOut::In;
    engine::Color InColor{0, 1, 0, 1};
    engine::Color OutColor{1, 0, 0, 1};
    TileState CurTileState = TileState::Normal;
    /// Above 0: the FormStage stage whose layout is loaded at start.
    int StartStageId = 0;
    std::shared_ptr<StageEditData> EditData;

    /// The level manager singleton when it is an editor.
    static LevelEditorManager* Instance();

    int TileSortingOrder() const { return mTileSortingOrder; }
    void SetTileSortingOrder(int order);
    StageEditorStateFsmManager* Fsm() const { return mEditorFsmManager.get(); }

    // ------------------------------------------------------------ entry points
    void ChangeEditorState(StageEditorState state, std::shared_ptr<StageEditData> data);
    void EditCustomerInOut(int index, EnumInOut inOrOut, const engine::Color& color, bool forceRefresh);
    void EditBg() { ChangeEditorState(StageEditorState::Idle, nullptr); }
    void BrushTiles(TileState tileState);
    void EditArea(std::shared_ptr<AreaEditorData> data) { ChangeEditorState(StageEditorState::Area, std::move(data)); }
    void EditPrepareArea(std::shared_ptr<PrepareEditData> data) {
        ChangeEditorState(StageEditorState::Prepare, std::move(data));
    }
    void EditCustomerArea(std::shared_ptr<CustomerEditData> data) {
        ChangeEditorState(StageEditorState::Customer, std::move(data));
    }
    void EditPlay() { ChangeEditorState(StageEditorState::Play, nullptr); }
    void Refresh();

    /// The FormStage row whose layout is at path (a file under the assets root or a game path, with
    /// or without ".json"); -1 with an error line when none.
    int GetStageId(const std::string& path) const;
    /// Loads the stage's layout; a second load replaces the first.
    bool LoadStage(const std::string& path);
    /// Loads a FormStage stage's own layout.
    bool LoadStageById(int stageId);
    /// Writes the layout held to the loaded stage's own layout file, atomically; false (old file kept)
    /// on any failure, with a line saying why.
    bool SaveStage();
    /// The layout file of the loaded stage; empty before a load.
    const std::string& LoadedFile() const { return mLoadedFile; }
    /// The tile under a screen point; none outside the grid.
    std::optional<Tile2> GetSelectedTile(const engine::Vector2& screenPoint) const;
    /// A screen point in the stage's space by the game camera.
    engine::Vector3 ScreenToWorld(const engine::Vector2& screenPoint) const;

    void Reload() override;

    void OnTap(const engine::Gesture& gesture) override;
    void OnDrag(const engine::Gesture& gesture) override;
    void OnFingerDown(const engine::Gesture& gesture) override;
    void OnFingerUp(const engine::Gesture& gesture) override;
    void OnFingerMove(const engine::Gesture& gesture) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Listen(bool on);

    std::unique_ptr<StageEditorStateFsmManager> mEditorFsmManager;
    int mTileSortingOrder = 0;
    std::string mLoadedFile;
    bool mListening = false;
};

/// Writes text to file through a temporary file beside it (flush, then rename), so a failure keeps
/// the old file whole. False with the reason.
bool WriteFileAtomically(const std::string& file, const std::string& text, std::string& error);
