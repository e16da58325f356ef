/*
 * Collects the buff names of the props switched on for this run and passes them to a pooled effect
 * object, whose end callback moves the level on to Running. If there is nothing to show, or the
 * object or its component can't be had, the state finishes at once, so a missing effect doesn't
 * block the level. Every path ends in Finish, either directly or through the callback.
 */
#include "level/fsm/LevelFsmPropsEffect.h"

#include <string>
#include <vector>

#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/config/ConStr.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/fsm/LevelPropsEffectRoot.h"

void LevelFsmPropsEffect::OnEnter() {
    std::vector<std::string> names;
    DataManager* data = DataManager::Current();
    GlobalData* run = data ? data->GlobalDataAgent() : nullptr;
    if (GlobalData::LevelExternalPropsInfo* props = run ? run->GetLevelExternalPropsInfo() : nullptr) {
        if (props->InitReduceCookTime > 0 && props->UseFastCookingProp)
            names.push_back(ConStr::Buff_InitReduceCookTime);
        if (props->UseDoubleCoinsProp) names.push_back(ConStr::Buff_DoubleCoin);
        if (props->UseSuperCookerProp) names.push_back(ConStr::Buff_SuperCooker);
    }
    // This also covers a missing data manager, run or props record, since each of them leaves the
    // list empty.
    if (names.empty()) {
        Finish();
        return;
    }
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* obj =
        resources ? resources->GetObj(FactoryType::CommonEffect, ConStr::Buff_EffectRoot) : nullptr;
    if (!obj) {
        engine::Log::Error("没有获取到实例对象：ConStr.Buff_EffectRoot");
        Finish();  // nothing to wait for: the effect counts as ended
        return;
    }
    UIManager* ui = UIManager::Current();
    obj->transform()->SetPosition({0, 0, 0});
    if (ui) obj->transform()->SetParent(ui->GetUIRoot(UIRootType::Effect), true);
    auto* root = obj->GetComponent<LevelPropsEffectRoot>();
    if (!root) {
        engine::Log::Error("没有获取到 LevelPropsEffectRoot");
        // The object was already taken from the pool, so it has to go back before this path gives
        // up on it.
        if (resources) resources->RecycleObj(FactoryType::CommonEffect, ConStr::Buff_EffectRoot, obj);
        Finish();
        return;
    }
    // One above the effect root: a root order of 30 gives 31.
    const int order = ui ? ui->GetUIRootSortingOrder(UIRootType::Effect) + 1 : 1;
    root->Show(names, order, [this] { Finish(); });
}

void LevelFsmPropsEffect::Finish() {
    LevelManager* level = LevelManager::Instance();
    // The callback may arrive when the level has already moved on; without this check it would
    // pull another state back to Running.
    if (level && level->LevelStateManager && level->LevelStateManager->CurState == LevelFsmState::PropsEffect)
        level->ChangeLevelState(LevelFsmState::Running);
}
