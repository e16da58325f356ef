// The meta game as the app shell's main-scene state reaches it: the entry of the main scene's preload,
// and the meta windows the state registers by class name. Grows with the meta game.
#include <memory>

#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "level/window/UILevelSelected.h"
#include "meta/box/UIEndlessRewardBox.h"
#include "meta/daily/UIDaily.h"
#include "meta/hud/UIWorldMap.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/menu/UIComingSoon.h"
#include "meta/menu/UIGetReward.h"
#include "meta/menu/UIMainMenu.h"
#include "meta/menu/UIMainMenuConfig.h"
#include "meta/menu/UIUnlock.h"
#include "meta/online/UIOnlineReward.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/shop/UICurrencyStore.h"
#include "meta/shop/UIShop.h"
#include "meta/task/UITask.h"
#include "meta/upgrade/UIUpgrade.h"
#include "meta/wheel/UITurnTable.h"

namespace {

// Passes the main scene's requests on to the WorldMapManager singleton. The instance is fetched
// anew in each method and never cached, so the entry can exist before the manager does and holds
// no pointer to it.
class MetaWorldMapEntry : public WorldMapEntry {
public:
    bool HasWorldMapManager() const override { return WorldMapManager::Instance() != nullptr; }
    void Init() override {
        if (WorldMapManager* manager = WorldMapManager::Instance()) manager->Init();
    }
    // The callback has to run even without a manager, or a preload waiting for it would not go on.
    // It is moved only in the branch that passes it on, so the other branch can still call it.
    void PreLoadGuide(Callback callback) override {
        if (WorldMapManager* manager = WorldMapManager::Instance())
            manager->PreLoadGuide(std::move(callback));
        else if (callback)
            callback();
    }
    // An empty result means there is no manager or no map controller yet, which keeps that case
    // apart from any real world id.
    std::optional<int> MapControllerWorldId() const override {
        WorldMapManager* manager = WorldMapManager::Instance();
        WorldMapController* controller = manager ? manager->MapController() : nullptr;
        if (!controller) return std::nullopt;
        return controller->WorldId();
    }
};

// The bool exists only so that its initialiser runs during static initialisation, with no explicit
// call.
const bool kWorldMapEntryAdded = [] {
    SceneEntries::SetWorldMap(std::make_unique<MetaWorldMapEntry>());
    // The manager is looked up when the window asks, not here, as none need exist at this point.
    UILevelSelected::SetSelectedNodeSource([]() -> const WorldLevelDataInfo* {
        WorldMapManager* manager = WorldMapManager::Instance();
        return manager ? manager->CurSelectedLevelDataInfo : nullptr;
    });
    return true;
}();

}  // namespace

// A new window needs both its header above and a line here.
KM_REGISTER_WINDOW_CLASS(UIMainMenu)
KM_REGISTER_WINDOW_CLASS(UIComingSoon)
KM_REGISTER_WINDOW_CLASS(UIUnlock)
KM_REGISTER_WINDOW_CLASS(UIGetReward)
KM_REGISTER_WINDOW_CLASS(UICurrencyStore)
KM_REGISTER_WINDOW_CLASS(UIShop)
KM_REGISTER_WINDOW_CLASS(UIOnlineReward)
KM_REGISTER_WINDOW_CLASS(UITurnTable)
KM_REGISTER_WINDOW_CLASS(UIEndlessRewardBox)
KM_REGISTER_WINDOW_CLASS(UIUpgrade)
KM_REGISTER_WINDOW_CLASS(UIPassCheck)
KM_REGISTER_WINDOW_CLASS(UIWorldMap)
KM_REGISTER_WINDOW_CLASS(UIDaily)
KM_REGISTER_WINDOW_CLASS(UITask)
KM_REGISTER_WINDOW_CLASS(UIMainMenuConfig)
