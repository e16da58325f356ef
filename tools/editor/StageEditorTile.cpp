/*
 * Dresses one cell of the grid from its tile record. Init keeps the record, sizes, tints and
 * places the sprite, and takes over a label handed in by the caller. Later tints go through
 * SetColor, and ResetColor goes back to the tint of the kept state.
 */
#include "tools/editor/StageEditorTile.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "level/stage/TileColor.h"

KM_REGISTER_COMPONENT(StageEditorTile, engine::MonoBehaviour)

std::string StageEditorTile::LabelText(const TileInfo& info) {
    return "(" + std::to_string(info.Tile.x) + "," + std::to_string(info.Tile.y) + ")\n" +
           std::to_string(static_cast<int>(info.State));
}

void StageEditorTile::Init(const TileInfo& info, const engine::SpritePtr& sprite, engine::Text* label) {
    mTileInfo = info;
    // A repeated Init reuses the renderer rather than adding a second one.
    if (!mRender) mRender = gameObject()->AddComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* r = mRender.Get();
    r->sprite = sprite;
    r->drawMode = engine::SpriteDrawMode::Sliced;
    // Two units short of the cell each way: a 100 wide cell draws 98 wide, which leaves a thin gap
    // between neighbours.
    r->size = {static_cast<float>(info.Width - 2), static_cast<float>(info.Height - 2)};
    r->color = TileColor::GetColor(info.State);
    transform()->SetLocalPosition(
        {static_cast<float>(info.Tile.x * info.Width), static_cast<float>(info.Tile.y * info.Height), 0});
    mTxtTile = label;
    if (label) label->SetText(LabelText(info));
}

void StageEditorTile::SetColor(const engine::Color& color) {
    if (engine::SpriteRenderer* r = mRender.Get()) r->color = color;
}

void StageEditorTile::ResetColor() { SetColor(TileColor::GetColor(mTileInfo.State)); }

void StageEditorTile::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* r = mRender.Get()) r->sortingOrder = order;
}

void StageEditorTile::OnDestroy() {
    // A label already going with its holder needs nothing more.
    engine::Text* label = mTxtTile.Get();
    if (label && !label->gameObject()->IsDestroyRequested()) engine::Destroy(label->gameObject());
}
