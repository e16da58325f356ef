#include "app/economy/EconomyTip.h"

#include "engine/Log.h"

namespace Kettlemoor::Economy {

void ShowTip(const std::string& key) { engine::Log::Info("ShowTip: " + key); }

}  // namespace Kettlemoor::Economy
