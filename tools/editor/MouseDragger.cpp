/*
 * Moves the editor's markers with the pointer and turns where they end up into layout data. A drag
 * runs through OnDragBegan, OnDragging and OnDragEnded: the base class only moves the object, an
 * area marker snaps to a tile and rewrites its row's tile, and a station prototype keeps its tile
 * and rewrites the row's offsets. Both write straight into the AreaDataList held by the stage
 * editor, which is what a save writes out. Labels are separate objects that follow their target on
 * screen.
 */
#include "tools/editor/MouseDragger.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "tools/editor/LevelEditorManager.h"
#include "tools/editor/StageEditorManager.h"

KM_REGISTER_COMPONENT(MouseDragger, engine::MonoBehaviour)
KM_REGISTER_COMPONENT(PrototypeText, engine::MonoBehaviour, Target, Label)
KM_REGISTER_COMPONENT(Prototype, MouseDragger, Text, Render)
KM_REGISTER_COMPONENT(PrototypeArea, Prototype, Index)
KM_REGISTER_COMPONENT(PrototypeContent, MouseDragger, ContentAgent)

namespace {

// Null when the scene has no level editor or its stage editor is gone.
StageEditorManager* EditorStage() {
    LevelEditorManager* editor = LevelEditorManager::Instance();
    return editor ? editor->StageEditor.Get() : nullptr;
}

/// The layout row of the area whose station is content; null when none.
AreaData* RowOfStation(const Content* content) {
    // The area is found by its station object, then its row by the area's id. The result points
    // into AreaDataList itself, so it must not be kept across a change to that list, such as a
    // load.
    StageEditorManager* stage = EditorStage();
    if (!stage || !content || !stage->StageInfo) return nullptr;
    for (const auto& area : stage->GetAreas()) {
        if (!area || area->CookContent() != content || !area->Data) continue;
        for (AreaData& row : stage->StageInfo->AreaDataList)
            if (row.Id == area->Data->Id) return &row;
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- dragger

void MouseDragger::Start() {
    // The collider may sit on a child object. Without one only an error is logged, and the object
    // can still be moved.
    mCollider = gameObject()->GetComponentInChildren<engine::Collider2D>();
    if (!mCollider) engine::Log::Error("Error: MouseDragger can NOT found Collider.");
}

void MouseDragger::OnDragging(const engine::Vector3& worldPos) {
    // Moving by the difference keeps the grab point. Grabbed at x 10 with the object at 12, a drag
    // to 15 puts the object at 17. OnDragBegan must have set mLastPos first, or the object jumps.
    transform()->SetPosition(transform()->position() + (worldPos - mLastPos));
    mLastPos = worldPos;
}

void MouseDragger::ReleaseSelf() { engine::Destroy(this); }
void MouseDragger::Release() { engine::Destroy(gameObject()); }

// ---------------------------------------------------------------- text

void PrototypeText::SetText(const std::string& text) {
    if (engine::Text* label = Label.Get()) label->SetText(text);
}

std::string PrototypeText::GetText() const { return Label ? Label->text() : std::string(); }

void PrototypeText::LateUpdate() {
    engine::Text* label = Label.Get();
    engine::Transform* target = Target.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!label || !target || !camera) return;
    // The label hides when the target or one of its parents is inactive.
    label->gameObject()->SetActive(target->gameObject()->activeInHierarchy());
    auto* rect = dynamic_cast<engine::RectTransform*>(label->transform());
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
    if (!parent) return;
    // The target's position goes from world to screen and then into the parent rectangle's space,
    // since the label's local position is relative to that parent.
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y}, nullptr, local))
        rect->SetLocalPosition({local.x, local.y, 0});
}

void PrototypeText::OnDestroy() {
    if (engine::Text* label = Label.Get()) engine::Destroy(label->gameObject());
}

// ---------------------------------------------------------------- prototype

engine::SpriteRenderer* Prototype::SelectionRender() const {
    // Null when there is no child, or when the first child has no sprite renderer of its own.
    engine::Transform* t = const_cast<Prototype*>(this)->transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void Prototype::OnDragEnded(const engine::Vector3& worldPos) {
    StageEditorManager* stage = EditorStage();
    if (!stage) return;
    // The tile is the one under the pointer, not under the marker's centre, which can differ by
    // the grab distance.
    const std::optional<Tile2> tile = stage->TileAt(worldPos);
    if (!tile) return;  // dropped off the grid: stays where the drag left it
    engine::Vector3 p = stage->TileScenePos(*tile);
    // The marker's own depth is kept, so its drawing depth does not change with the snap.
    p.z = transform()->position().z;
    transform()->SetPosition(p);
    OnTileChanged(*tile);
}

void PrototypeArea::OnTileChanged(const Tile2& tile) {
    StageEditorManager* stage = EditorStage();
    if (!stage || !stage->StageInfo) return;
    std::vector<AreaData>& rows = stage->StageInfo->AreaDataList;
    if (Index < 0 || Index >= static_cast<int>(rows.size())) {
        engine::Log::Error("PrototypeArea: no area row " + std::to_string(Index));
        return;
    }
    AreaData& row = rows[static_cast<size_t>(Index)];
    // Tile times size plus offset stays the same, so only the anchor tile changes. With a width of
    // 32, going from tile 3 to tile 5 adds -64: 96 + 0 equals 160 - 64. TilePos must be
    // overwritten last, because both lines need the old tile.
    row.OffsetX += static_cast<float>(stage->StageInfo->TileWidth * (row.TilePos.x - tile.x));
    row.OffsetY += static_cast<float>(stage->StageInfo->TileHeight * (row.TilePos.y - tile.y));
    row.TilePos = tile;
}

// ---------------------------------------------------------------- station prototype

void PrototypeContent::Start() {
    MouseDragger::Start();
    // A station assigned beforehand is kept; otherwise the one on the same object is used.
    if (!ContentAgent) ContentAgent = gameObject()->GetComponent<Content>();
}

// A station without a layout row counts as locked, and the two methods below leave it alone for
// the same reason.
bool PrototypeContent::IsLocked() const { return RowOfStation(ContentAgent.Get()) == nullptr; }

void PrototypeContent::ResetPosition(const engine::Vector3& position) {
    StageEditorManager* stage = EditorStage();
    AreaData* row = RowOfStation(ContentAgent.Get());
    if (!stage || !row) return;
    transform()->SetPosition(position);
    // The offset is the distance from the row's tile, measured in layout space. Floor rounds down,
    // so 10.7 is stored as 10 and -2.3 as -3.
    const engine::Vector3 offset = stage->GetOriginalWorldPos(position) - stage->GetPosByTile(row->TilePos);
    row->OffsetX = std::floor(offset.x);
    row->OffsetY = std::floor(offset.y);
}

void PrototypeContent::OnDragEnded(const engine::Vector3& worldPos) {
    (void)worldPos;
    StageEditorManager* stage = EditorStage();
    AreaData* row = RowOfStation(ContentAgent.Get());
    if (!stage || !row) return;
    const engine::Vector3 tilePos = stage->GetPosByTile(row->TilePos);
    // Uses the object's position rather than the pointer's, since the drag keeps the grab distance
    // between them.
    const engine::Vector3 offset = stage->GetOriginalWorldPos(transform()->position()) - tilePos;
    row->OffsetX = std::floor(offset.x);
    row->OffsetY = std::floor(offset.y);
    // The object is placed again from the rounded offsets, so the scene shows what the row now
    // holds.
    engine::Vector3 p = stage->ToScenePos(tilePos + engine::Vector3{row->OffsetX, row->OffsetY, 0});
    p.z = transform()->position().z;
    transform()->SetPosition(p);
}

engine::SpriteRenderer* PrototypeContent::SelectedRender() {
    if (mSelectedRender) return mSelectedRender.Get();
    engine::GameObject* go = engine::GameObject::Create("selected", transform());
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->drawMode = engine::SpriteDrawMode::Sliced;
    if (engine::Collider2D* c = mCollider.Get()) {
        const engine::Bounds b = c->bounds();
        // Adds 8 on each side: bounds of 64 by 48 give 80 by 64. The size is taken once, so later
        // collider changes do not reach it.
        r->size = {b.size().x + 16, b.size().y + 16};
    }
    mSelectedRender = r;
    return r;
}
