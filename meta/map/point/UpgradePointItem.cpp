/*
 * Draws a stage's upgrade marker and raises the event that opens the upgrade panel on a tap. Init
 * binds the item to a stage and can run again on a bound item, while Reset takes the click
 * listener off before the item returns to the pool. In between, an upgrade event for the bound
 * stage refreshes only the text.
 */
#include "meta/map/point/UpgradePointItem.h"

#include <array>

#include "app/event/OpenUpgradePanelEvent.h"
#include "data/config/ConStr.h"
#include "data/world/WorldDataManager.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"

KM_REGISTER_COMPONENT(UpgradePointItem, engine::MonoBehaviour, BtnUpgrade, TxtUpgrade, SpIcon, StrIcon)

std::string UpgradePointItemPoolName(UpgradePointItemEnum type) {
    static const std::array<const char*, 3> names = {"One", "Two", "Three"};
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return ConStr::UpgradePointItem + "_" + names[static_cast<size_t>(index)];
}

void UpgradePointItem::Awake() { EventManager::Instance()->AddListening<Kettlemoor::UpgradeEvent>(this); }

void UpgradePointItem::OnDestroy() {
    EventManager::Instance()->RemoveListening<Kettlemoor::UpgradeEvent>(this);
    Reset();
}

void UpgradePointItem::Init(int stageId) {
    // Without a key the template's own picture stays.
    if (LocalizeSpriteHandler* icon = SpIcon.Get(); icon && !StrIcon.empty()) icon->Init()->SetSprite(StrIcon);
    mStageId = stageId;
    WorldDataManager* world = WorldDataManager::Instance();
    mStageDataInfo = world->GetWorldStageDataInfo(stageId);
    // An unknown stage or a closed first level hides the marker; a later Init, such as the one
    // after an unlock event, can show it again.
    if (!mStageDataInfo || !world->IsLevelOpen(mStageDataInfo->FirstLevelDataInfo())) {
        Hide();
        return;
    }
    Show();
    // Init repeats on unlock events, so the flag keeps a single listener and one tap raises one
    // event.
    if (!mIsAddClickEvent && BtnUpgrade) {
        engine::Ref<UpgradePointItem> self(this);
        BtnUpgrade->onClick().AddListener([self] {
            if (self) self->OnClickUpgrade();
        });
        mIsAddClickEvent = true;
    }
    RefreshUpgradeText();
}

void UpgradePointItem::RefreshUpgradeText() {
    // Upgrade events can arrive while no stage data is bound, so the pointer is checked here as
    // well.
    if (!TxtUpgrade || !mStageDataInfo) return;
    if (LevelUpgradeInfo* upgrade = mStageDataInfo->LevelUpgrade())
        TxtUpgrade->SetText(upgrade->GetUpgradeMsg(mStageId));
}

void UpgradePointItem::Reset() {
    // Just the listener is undone; the stage id and data stay until the next Init replaces them.
    if (!mIsAddClickEvent) return;
    if (engine::Button* b = BtnUpgrade.Get()) b->onClick().RemoveAllListeners();
    mIsAddClickEvent = false;
}

void UpgradePointItem::OnClickUpgrade() {
    EventManager::Instance()->TriggerEvent<Kettlemoor::OpenUpgradePanelEvent>()->Data(mStageId).Trigger();
}

void UpgradePointItem::OnNotify(Kettlemoor::UpgradeEvent& msg) {
    if (msg.StageId == mStageId) RefreshUpgradeText();
}
