/*
 * Holds the behaviour of the stage tools and the machine that switches between them. ChangeState
 * leaves the old state, hands the new edit data to LevelEditorManager and enters the new state;
 * the states fetch that data through EditData whenever they need it. On a press or drag,
 * FindSelectedProtoType picks what is under the finger, and the base class takes the picked object
 * from OnDragBegan to OnDragEnded. Taps in the in/out and area tools change the layout or the
 * selection first and then call Refresh, which redraws from the result.
 */
#include "tools/editor/StageEditorStateBase.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "tools/editor/LevelEditorManager.h"
#include "tools/editor/MouseDragger.h"
#include "tools/editor/StageEditorManager.h"

std::string StageEditorStateName(StageEditorState state) {
    switch (state) {
        case StageEditorState::None:
            return "None";
        case StageEditorState::Idle:
            return "Idle";
        case StageEditorState::Area:
            return "Area";
        case StageEditorState::Customer:
            return "Customer";
        case StageEditorState::InOut:
            return "InOut";
        case StageEditorState::Play:
            return "Play";
        case StageEditorState::Prepare:
            return "Prepare";
        case StageEditorState::Tile:
            return "Tile";
    }
    // Reached only by a value outside the enum; a cast 9, for example, gives "9".
    return std::to_string(static_cast<int>(state));
}

// ---------------------------------------------------------------- base

StageEditData* StageEditorStateBase::EditData() const {
    return mLevelEditorManager ? mLevelEditorManager->EditData.get() : nullptr;
}

engine::Vector3 StageEditorStateBase::WorldOf(const engine::Gesture& gesture) const {
    return mLevelEditorManager ? mLevelEditorManager->ScreenToWorld(gesture.position) : engine::Vector3{};
}

void StageEditorStateBase::OnFingerDown(const engine::Gesture& gesture) {
    StageEditData* data = EditData();
    if (!data) return;
    const engine::Vector3 world = WorldOf(gesture);
    if (MouseDragger* found = FindSelectedProtoType(world)) {
        data->CurDragging = found;
        found->OnDragBegan(world);
    }
}

void StageEditorStateBase::OnDrag(const engine::Gesture& gesture) {
    StageEditData* data = EditData();
    if (!data) return;
    engine::Log::Info("TODO：如果是刚开始拖拽的阶段");
    // Only a drag that holds nothing picks: one passing over another marker keeps the one it took.
    if (data->CurDragging) return;
    const engine::Vector3 world = WorldOf(gesture);
    if (MouseDragger* found = FindSelectedProtoType(world)) {
        data->CurDragging = found;
        found->OnDragBegan(world);
    }
}

void StageEditorStateBase::OnFingerUp(const engine::Gesture& gesture) {
    StageEditData* data = EditData();
    if (!data) return;
    if (MouseDragger* dragging = data->CurDragging.Get()) dragging->OnDragEnded(WorldOf(gesture));
    data->CurDragging.Reset();
}

// ---------------------------------------------------------------- in / out

void EditorInOutState::Refresh() {
    LevelEditorManager* editor = mLevelEditorManager;
    StageEditorManager* stage = editor ? editor->StageEditor.Get() : nullptr;
    if (!stage || !stage->StageInfo) return;
    const auto& pairs = stage->StageInfo->InOutDataList;
    if (editor->IndexInOut < 0 || editor->IndexInOut >= static_cast<int>(pairs.size())) return;
    const InOutData& pair = pairs[static_cast<size_t>(editor->IndexInOut)];
    stage->PlaceInOutMarkers(editor->IndexInOut);
    if (StageEditorTile* in = stage->GetTile(pair.InPos)) in->SetColor(editor->InColor);
    // Painted second, so if both ends share a tile it shows the out colour.
    if (StageEditorTile* out = stage->GetTile(pair.OutPos)) out->SetColor(editor->OutColor);
}

// Finds the tinted tiles through the pair's current positions, so it has to run before IndexInOut
// or the pair changes; afterwards the old tiles could no longer be found and would keep their
// tint.
void EditorInOutState::Clean() {
    LevelEditorManager* editor = mLevelEditorManager;
    StageEditorManager* stage = editor ? editor->StageEditor.Get() : nullptr;
    if (!stage || !stage->StageInfo) return;
    const auto& pairs = stage->StageInfo->InOutDataList;
    if (editor->IndexInOut < 0 || editor->IndexInOut >= static_cast<int>(pairs.size())) return;
    const InOutData& pair = pairs[static_cast<size_t>(editor->IndexInOut)];
    if (StageEditorTile* in = stage->GetTile(pair.InPos)) in->ResetColor();
    if (StageEditorTile* out = stage->GetTile(pair.OutPos)) out->ResetColor();
}

void EditorInOutState::OnTap(const engine::Gesture& gesture) {
    LevelEditorManager* editor = mLevelEditorManager;
    StageEditorManager* stage = editor ? editor->StageEditor.Get() : nullptr;
    if (!stage || !stage->StageInfo) return;
    const std::optional<Tile2> tile = editor->GetSelectedTile(gesture.position);
    if (!tile) return;
    // The order matters: moving the in end from (1, 2) to (4, 2), Clean resets (1, 2) while the
    // pair still names it, then the pair changes, and Refresh tints (4, 2) and moves the marker
    // there, where SaveStageInfo will read it.
    Clean();
    auto& pairs = stage->StageInfo->InOutDataList;
    if (editor->IndexInOut >= 0 && editor->IndexInOut < static_cast<int>(pairs.size())) {
        InOutData& pair = pairs[static_cast<size_t>(editor->IndexInOut)];
        (editor->InOrOut == EnumInOut::In ? pair.InPos : pair.OutPos) = *tile;
    }
    Refresh();
}

// ---------------------------------------------------------------- areas

AreaEditorData* EditorAreaState::Data() const { return dynamic_cast<AreaEditorData*>(EditData()); }

void EditorAreaState::OnEnter() {
    if (AreaEditorData* data = Data()) data->SelectedContent.Reset();
    Refresh();
}

void EditorAreaState::OnExit() {
    if (!Data()) {
        engine::Log::Error("Error: 不存在 EditData.");
        return;
    }
    Clean();
}

void EditorAreaState::Clean() {
    AreaEditorData* data = Data();
    if (!data) return;
    // Runs from the end backwards, since each removal shortens the list; with three items the
    // indices are 2, 1, 0, and each still matches its area. The index is unsigned, so it is
    // compared with 0 before it is decremented.
    for (size_t i = data->AreaItemList.size(); i-- > 0;) RemoveItemAt(i);
}

// Releases the marker and, if the area has a station, the PrototypeContent on it. The layout row
// and the area itself stay, so only the editing helpers go.
void EditorAreaState::RemoveItemAt(size_t index) {
    AreaEditorData* data = Data();
    if (!data || index >= data->AreaItemList.size()) return;
    if (PrototypeArea* marker = data->AreaItemList[index].Marker.Get()) marker->Release();
    data->AreaItemList.erase(data->AreaItemList.begin() + static_cast<std::ptrdiff_t>(index));
    StageEditorManager* stage = mLevelEditorManager ? mLevelEditorManager->StageEditor.Get() : nullptr;
    if (!stage || index >= stage->GetAreas().size()) return;
    const auto& area = stage->GetAreas()[index];
    Content* station = area ? area->CookContent() : nullptr;
    if (PrototypeContent* proto = station ? station->gameObject()->GetComponent<PrototypeContent>() : nullptr)
        proto->ReleaseSelf();
}

void EditorAreaState::Refresh() {
    AreaEditorData* data = Data();
    if (!data) {
        engine::Log::Error("Error: 不存在 EditorData.");
        return;
    }
    StageEditorManager* stage = mLevelEditorManager ? mLevelEditorManager->StageEditor.Get() : nullptr;
    if (!stage || !stage->StageInfo) return;
    const std::vector<AreaData>& rows = stage->StageInfo->AreaDataList;
    if (data->AreaIndex < 0 || data->AreaIndex >= static_cast<int>(rows.size())) return;
    // Brings the list to one item per row by changing its end, so the items that remain keep their
    // index and lock. With 3 rows, a list of 5 loses items 4 and then 3, and a list of 1 gains
    // items 1 and 2.
    while (data->AreaItemList.size() < rows.size())
        data->AreaItemList.push_back({stage->LoadPrototype(static_cast<int>(data->AreaItemList.size())), false});
    while (data->AreaItemList.size() > rows.size()) RemoveItemAt(data->AreaItemList.size() - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        PrototypeArea* marker = data->AreaItemList[i].Marker.Get();
        if (!marker) continue;
        const bool selected = static_cast<int>(i) == data->AreaIndex;
        marker->Index = static_cast<int>(i);
        engine::Vector3 p = stage->TileScenePos(rows[i].TilePos);
        p.z = marker->transform()->position().z;
        marker->transform()->SetPosition(p);
        if (PrototypeText* text = marker->Text.Get())
            text->SetText(std::to_string(i) + "\n" + std::to_string(rows[i].ContentId));
        if (engine::SpriteRenderer* sel = marker->SelectionRender()) {
            sel->gameObject()->SetActive(selected);
            // One below the marker, 999 under the 1000 set by LoadPrototype, so that only the
            // frame's border shows.
            if (marker->Render) sel->sortingOrder = marker->Render->sortingOrder - 1;
        }
        marker->gameObject()->SetActive(data->IsShowAll || selected);
        if (i < stage->GetAreas().size()) {
            const auto& area = stage->GetAreas()[i];
            Content* station = area ? area->CookContent() : nullptr;
            if (station) {
                auto* proto = station->gameObject()->GetComponent<PrototypeContent>();
                if (!proto) proto = station->gameObject()->AddComponent<PrototypeContent>();
                proto->ContentAgent = station;  // pickable at once, not only after its start
                if (proto->HasSelectedRender()) proto->SelectedRender()->gameObject()->SetActive(selected);
            }
            if (area) area->RefreshSortedOrder();
        }
    }
}

// Markers win over stations: first the rows are searched by the tile under the point, then the
// stations by their own touch test, and the first unlocked hit is returned. Null when nothing is
// hit or AreaIndex names no row.
MouseDragger* EditorAreaState::FindSelectedProtoType(const engine::Vector3& worldPos) {
    AreaEditorData* data = Data();
    if (!data) {
        engine::Log::Error("Error: 不存在 EditData.");
        return nullptr;
    }
    StageEditorManager* stage = mLevelEditorManager ? mLevelEditorManager->StageEditor.Get() : nullptr;
    if (!stage || !stage->StageInfo) return nullptr;
    const std::vector<AreaData>& rows = stage->StageInfo->AreaDataList;
    if (data->AreaIndex < 0 || data->AreaIndex >= static_cast<int>(rows.size())) return nullptr;
    // Items are indexed by row below, so a list shorter than the rows must stop here; Refresh
    // brings the two level.
    if (data->AreaItemList.size() < rows.size()) {
        engine::Log::Error("Error");
        return nullptr;
    }
    // Outside the grid there is no tile, so the row loop is skipped and only the stations are
    // tried.
    const std::optional<Tile2> tile = stage->TileAt(worldPos);
    for (size_t i = 0; i < rows.size() && tile; ++i) {
        const AreaEditItem& item = data->AreaItemList[i];
        if (!item.IsLocked && item.Marker && rows[i].TilePos == *tile) return item.Marker.Get();
    }
    for (const auto& area : stage->GetAreas()) {
        Content* station = area ? area->CookContent() : nullptr;
        auto* proto = station ? station->gameObject()->GetComponent<PrototypeContent>() : nullptr;
        if (proto && !proto->IsLocked() && station->IsTouched(worldPos)) return proto;
    }
    return nullptr;
}

void EditorAreaState::OnTap(const engine::Gesture& gesture) {
    AreaEditorData* data = Data();
    if (!data) return;
    // Cleared first, so tapping a marker or empty ground ends nudging; a tapped station sets it
    // again below.
    data->SelectedContent.Reset();
    MouseDragger* found = FindSelectedProtoType(WorldOf(gesture));
    int index = -1;
    if (auto* marker = dynamic_cast<PrototypeArea*>(found)) {
        index = marker->Index;
    } else if (auto* proto = dynamic_cast<PrototypeContent*>(found)) {
        data->SelectedContent = proto;
        // A found proto means FindSelectedProtoType already got past its checks of the manager and
        // the stage, so neither is tested again.
        StageEditorManager* stage = mLevelEditorManager->StageEditor.Get();
        const auto& areas = stage->GetAreas();
        for (size_t i = 0; i < areas.size(); ++i)
            if (areas[i] && areas[i]->CookContent() == proto->ContentAgent.Get()) index = static_cast<int>(i);
        if (index < 0) return;
    }
    // Empty ground leaves index at -1 and keeps the current area; tapping the current one needs no
    // redraw.
    if (index >= 0 && index != data->AreaIndex) {
        data->AreaIndex = index;
        Refresh();
    }
}

void EditorAreaState::OnDrag(const engine::Gesture& gesture) {
    StageEditorStateBase::OnDrag(gesture);
    if (gesture.type != engine::GestureType::DragEnd) return;
    if (StageEditorManager* stage = mLevelEditorManager ? mLevelEditorManager->StageEditor.Get() : nullptr)
        stage->SortAreas();
    Refresh();
}

void EditorAreaState::OnUpdate() {
    AreaEditorData* data = Data();
    if (!data) return;
    // The count limits how often a held axis moves the station. If NudgeFrames were 5, the five
    // calls after a nudge would only count and the sixth would read the axes.
    if (data->Timer < NudgeFrames) {
        ++data->Timer;
        return;
    }
    PrototypeContent* selected = data->SelectedContent.Get();
    if (!selected || selected->IsLocked()) return;
    const float h = engine::Input::GetAxisRaw("Horizontal");
    const float v = engine::Input::GetAxisRaw("Vertical");
    if (h != 0) {
        engine::Log::Info("Axis Horizontal: " + std::to_string(h));
        selected->ResetPosition(selected->transform()->position() + engine::Vector3{h, 0, 0});
        data->Timer = 0;
    }
    // The position is read again here, so with both axes held the vertical step adds to the
    // horizontal one and the station moves diagonally in one call.
    if (v != 0) {
        engine::Log::Info("Axis Vertical: " + std::to_string(v));
        selected->ResetPosition(selected->transform()->position() + engine::Vector3{0, v, 0});
        data->Timer = 0;
    }
}

// ---------------------------------------------------------------- machine

StageEditorStateFsmManager::StageEditorStateFsmManager(LevelEditorManager* editor) : mLevelEditorManager(editor) {
    // The map owns the states for the machine's lifetime. None has no entry, and no state is
    // current until the first ChangeState, so OnUpdate does nothing before it.
    mDicState[StageEditorState::Idle] = std::make_unique<EditorIdleState>(this, editor);
    mDicState[StageEditorState::Area] = std::make_unique<EditorAreaState>(this, editor);
    mDicState[StageEditorState::Customer] = std::make_unique<EditorCustomerState>(this, editor);
    mDicState[StageEditorState::InOut] = std::make_unique<EditorInOutState>(this, editor);
    mDicState[StageEditorState::Play] = std::make_unique<EditorPlayState>(this, editor);
    mDicState[StageEditorState::Prepare] = std::make_unique<EditorPrepareState>(this, editor);
    mDicState[StageEditorState::Tile] = std::make_unique<EditorTileState>(this, editor);
}

void StageEditorStateFsmManager::ChangeState(StageEditorState next, std::shared_ptr<StageEditData> data) {
    // Asking for the current state does nothing, not even taking over the data passed with it.
    if (next == StageEditorState::None || next == mCurState) return;
    mCanUpdate = false;
    // OnExit must still see the old edit data: the area tool reaches its markers through it and
    // could not release them after the swap below.
    if (mCurFsm) mCurFsm->OnExit();
    auto found = mDicState.find(next);
    if (found == mDicState.end()) {
        engine::Log::Error("没有此状态：" + StageEditorStateName(next));
        return;
    }
    mCurState = next;
    // Stored before OnEnter, because the area tool reads its data through the editor on entering.
    // Null data is accepted here; the area tool then logs an error and draws nothing.
    if (mLevelEditorManager) mLevelEditorManager->EditData = std::move(data);
    mCurFsm = found->second.get();
    mCurFsm->OnEnter();
    mCanUpdate = true;
}

void StageEditorStateFsmManager::OnUpdate() {
    if (mCurFsm && mCanUpdate) mCurFsm->OnUpdate();
}
