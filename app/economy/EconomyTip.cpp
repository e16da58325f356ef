#include "app/economy/EconomyTip.h"

#include "app/game/GameManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Kettlemoor::Economy {

void ShowTip(const std::string& key) {
    // Only the game's own manager shows tips; none is made here, since making one starts the game.
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) {
        game->ShowTip(key, "");
        return;
    }
    engine::Log::Info("Tip: " + key);
}

}  // namespace Kettlemoor::Economy
