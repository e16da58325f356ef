// The meta game as the app shell's main-scene state reaches it: the entry of the main scene's preload,
// and the meta windows the state registers by class name. Grows with the meta game.
#include <memory>

#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "meta/WorldMapManager.h"
#include "meta/ui/UIComingSoon.h"
#include "meta/ui/UICurrencyStore.h"
#include "meta/ui/UIDaily.h"
#include "meta/ui/UIEndlessRewardBox.h"
#include "meta/ui/UIGetReward.h"
#include "meta/ui/UIMainMenu.h"
#include "meta/ui/UIMainMenuConfig.h"
#include "meta/ui/UIOnlineReward.h"
#include "meta/ui/UIPassCheck.h"
#include "meta/ui/UIShop.h"
#include "meta/ui/UITask.h"
#include "meta/ui/UITurnTable.h"
#include "meta/ui/UIUnlock.h"
#include "meta/ui/UIUpgrade.h"
#include "meta/ui/UIWorldMap.h"

namespace {

class MetaWorldMapEntry : public WorldMapEntry {
public:
    bool HasWorldMapManager() const override { return WorldMapManager::Instance() != nullptr; }
};

const bool kWorldMapEntryAdded = [] {
    SceneEntries::SetWorldMap(std::make_unique<MetaWorldMapEntry>());
    return true;
}();

}  // namespace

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
