#pragma once
// The editor's own controls: capture, the tile display, the stage list and one button per tool.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

class LevelEditorManager;

class UIEditor : public engine::MonoBehaviour {
    KM_COMPONENT(UIEditor)
    engine::Ref<LevelEditorManager> LevelEditorManagerAgent;
    engine::Ref<engine::GameObject> ObjTile;
    engine::Ref<engine::Button> BtnSave;
    engine::Ref<engine::Button> BtnShowTile;
    /// The FormStage stages, "{Id}:{StageName}"; choosing one loads its layout.
    engine::Ref<engine::Dropdown> DropdownStage;
    /// Writes the captured layout to the loaded stage's file.
    engine::Ref<engine::Button> BtnWrite;
    engine::Ref<engine::Button> BtnIdle;
    engine::Ref<engine::Button> BtnArea;
    engine::Ref<engine::Button> BtnCustomer;
    engine::Ref<engine::Button> BtnInOut;
    engine::Ref<engine::Button> BtnPlay;
    engine::Ref<engine::Button> BtnPrepare;
    engine::Ref<engine::Button> BtnTile;

    bool IsShowTile() const { return mIsShowTile; }
    void OnClickShowTile();
    void OnClickSave();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool mIsShowTile = true;
    std::vector<int> mStageIds;
};
