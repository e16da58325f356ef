/*
 * Turns clicks and the stage choice into calls on the level editor. Awake wires the buttons, Start
 * fills the stage list, and OnDestroy takes back the listeners, which were added with this object
 * as their owner. The editor is looked up again at each click, so the controls hold no pointer to
 * it between events.
 */
#include "tools/editor/UIEditor.h"

#include "data/registry/CommonFormManager.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "tools/editor/LevelEditorManager.h"
#include "tools/editor/StageEditorManager.h"

KM_REGISTER_COMPONENT(UIEditor, engine::MonoBehaviour, LevelEditorManagerAgent, ObjTile, BtnSave, BtnShowTile,
                      DropdownStage, BtnWrite, BtnIdle, BtnArea, BtnCustomer, BtnInOut, BtnPlay, BtnPrepare, BtnTile)

namespace {

// The reference set in the scene wins; the shared instance is the fallback and may itself be null,
// so callers check the result.
LevelEditorManager* Editor(const engine::Ref<LevelEditorManager>& agent) {
    return agent ? agent.Get() : LevelEditorManager::Instance();
}

}  // namespace

void UIEditor::Awake() {
    if (engine::Button* b = BtnSave.Get()) b->onClick().AddListener([this] { OnClickSave(); }, this);
    if (engine::Button* b = BtnShowTile.Get()) b->onClick().AddListener([this] { OnClickShowTile(); }, this);
    auto bind = [this](engine::Button* b, StageEditorState state) {
        if (!b) return;
        b->onClick().AddListener(
            [this, state] {
                LevelEditorManager* editor = Editor(LevelEditorManagerAgent);
                if (!editor) return;
                // Area, Customer and Prepare start from a fresh, empty data object on every click.
                // Tile and InOut reuse the settings the editor currently holds, and what remains,
                // Idle and Play, needs no data.
                if (state == StageEditorState::Area)
                    editor->EditArea(std::make_shared<AreaEditorData>());
                else if (state == StageEditorState::Customer)
                    editor->EditCustomerArea(std::make_shared<CustomerEditData>());
                else if (state == StageEditorState::Prepare)
                    editor->EditPrepareArea(std::make_shared<PrepareEditData>());
                else if (state == StageEditorState::Tile)
                    editor->BrushTiles(editor->CurTileState);
                else if (state == StageEditorState::InOut)
                    editor->EditCustomerInOut(editor->IndexInOut, editor->InOrOut, editor->InColor, true);
                else
                    editor->ChangeEditorState(state, nullptr);
            },
            this);
    };
    bind(BtnIdle.Get(), StageEditorState::Idle);
    bind(BtnArea.Get(), StageEditorState::Area);
    bind(BtnCustomer.Get(), StageEditorState::Customer);
    bind(BtnInOut.Get(), StageEditorState::InOut);
    bind(BtnPlay.Get(), StageEditorState::Play);
    bind(BtnPrepare.Get(), StageEditorState::Prepare);
    bind(BtnTile.Get(), StageEditorState::Tile);
    if (engine::Button* b = BtnWrite.Get())
        b->onClick().AddListener(
            [this] {
                if (LevelEditorManager* editor = Editor(LevelEditorManagerAgent)) editor->SaveStage();
            },
            this);
}

void UIEditor::Start() {
    engine::Dropdown* list = DropdownStage.Get();
    if (!list) return;
    list->ClearOptions();
    mStageIds.clear();
    std::vector<std::string> entries;
    if (const auto* stages = Kettlemoor::CommonFormManager::GetStageDataList())
        for (const StageData& row : *stages) {
            // Filled in step with the entries, so a position in the list is also the index of its
            // stage id.
            mStageIds.push_back(row.Id);
            entries.push_back(std::to_string(row.Id) + ":" + row.StageName);
        }
    list->AddOptions(entries);
    // Shows the first entry without raising a change, so filling the list loads no stage. A stage
    // is loaded once the list reports a change.
    list->SetValueWithoutNotify(0);
    list->onValueChanged().AddListener(
        [this](int i) {
            LevelEditorManager* editor = Editor(LevelEditorManagerAgent);
            // The bounds check covers an empty stage table, where index 0 has no id behind it.
            if (editor && i >= 0 && i < static_cast<int>(mStageIds.size()))
                editor->LoadStageById(mStageIds[static_cast<size_t>(i)]);
        },
        this);
}

void UIEditor::OnClickSave() {
    LevelEditorManager* editor = Editor(LevelEditorManagerAgent);
    if (StageEditorManager* stage = editor ? editor->StageEditor.Get() : nullptr) stage->SaveStageInfo();
}

void UIEditor::OnClickShowTile() {
    // The flag starts true, so the first click hides the tiles. It flips even when there is no
    // tile object to switch.
    mIsShowTile = !mIsShowTile;
    if (engine::GameObject* tiles = ObjTile.Get()) tiles->SetActive(mIsShowTile);
}

void UIEditor::OnDestroy() {
    for (engine::Button* b : {BtnSave.Get(), BtnShowTile.Get(), BtnWrite.Get(), BtnIdle.Get(), BtnArea.Get(),
                              BtnCustomer.Get(), BtnInOut.Get(), BtnPlay.Get(), BtnPrepare.Get(), BtnTile.Get()})
        if (b) b->onClick().RemoveListeners(this);
    if (engine::Dropdown* list = DropdownStage.Get()) list->onValueChanged().RemoveListeners(this);
}
