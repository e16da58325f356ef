#pragma once
// The editor's stage: the layout on a grid of labelled tiles, its areas as markers, and the capture
// of what the scene holds back into the layout.

#include <memory>
#include <optional>
#include <vector>

#include "engine/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "level/stage/StageManager.h"
#include "level/stage/Tile2.h"
#include "tools/editor/StageEditorTile.h"

class PrototypeArea;

class StageEditorManager : public StageManager {
    KM_COMPONENT(StageEditorManager)
    static constexpr float LabelDelay = 0.5f;

    engine::Ref<engine::Canvas> TileCanvas;
    std::shared_ptr<engine::Template> TileTextPrefab;
    engine::SpritePtr TileSprite;
    engine::Ref<engine::Transform> TileRoot;
    engine::Ref<engine::Transform> TransInOutRoot;
    engine::Ref<engine::Transform> TransDineAreaRoot;

    void Init() override;
    void ReloadContents() override;

    // One conversion between the scene and the grid serves picking, markers and capture.
    /// Scene position -> grid space (tile (x, y) at (x · TileWidth, y · TileHeight)).
    engine::Vector3 GetOriginalWorldPos(const engine::Vector3& p) const;
    /// Grid space -> scene position.
    engine::Vector3 ToScenePos(const engine::Vector3& gridPos) const;
    /// The scene position of a tile's centre.
    engine::Vector3 TileScenePos(const Tile2& tile) const;
    /// The tile at a scene position; none outside the grid.
    std::optional<Tile2> TileAt(const engine::Vector3& scenePos) const;
    void SetAreaPos(engine::Transform* t, const engine::Vector3& gridPos) const;

    StageEditorTile* GetTile(const Tile2& tile) const;
    int TileCount() const;
    void SetTileSortingOrder(int order);

    /// A marker for area i of the layout (ours: a tinted square labelled with index and station id).
    PrototypeArea* LoadPrototype(int index);

    /// Puts the two in/out markers on the pair's tiles, so a capture keeps the pair as set.
    void PlaceInOutMarkers(int pairIndex);

    /// Captures the scene into the layout; false when there is no layout.
    bool SaveStageInfo();

protected:
    void Start() override;

private:
    void BuildTiles();
    void ClearTiles();
    engine::Routine PlaceLabel(engine::Ref<engine::Transform> tile, engine::Ref<engine::Transform> label);

    std::vector<std::vector<engine::Ref<StageEditorTile>>> mEditorTiles;
    // Each grid lives in one holder under the tile root and one under the label canvas, so a new
    // grid drops the old one whole rather than tile by tile.
    engine::Ref<engine::GameObject> mTileHolder;
    engine::Ref<engine::GameObject> mLabelHolder;
    engine::Ref<engine::Transform> mMarkerRoot;
};
