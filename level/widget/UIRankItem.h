#pragma once
// One sub-level mark of a level node: passed, and whether the sub-level holds a key.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/ui/UIMonoBase.h"

class LevelData;

class UIRankItem : public UIMonoBase {
    KM_COMPONENT(UIRankItem)
    static constexpr const char* TypeFullName = "UIRankItem";

    engine::Ref<engine::GameObject> ObjPass;
    engine::Ref<engine::GameObject> ObjKey;

    /// Key mark from the row, pass mark from the stage's save record; a null row logs and changes nothing.
    void Init(const LevelData* levelData, int stageId);
};
