/*
 * Opens the popup for a list of reward ids and unpacks a gift pack's value text into the ids to
 * display; it grants nothing itself.
 */
#include "meta/widget/RewardPopup.h"

#include <string>
#include <utility>

#include "app/economy/PropUtils.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/registry/CommonFormManager.h"
#include "meta/menu/UIGetReward.h"

namespace RewardPopup {

void Open(const std::vector<int>& rewardIds, int multiple, std::function<void()> onClose) {
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    Window* window =
        ui->OpenWindow(UIRootType::TopWindow, "UIGetRewardPanel", true, WindowParams{rewardIds, multiple, false});
    // Registered even when empty, so a callback left by an earlier opener never runs for this one.
    if (auto* popup = dynamic_cast<UIGetReward*>(window)) popup->RegisterCloseCallback(std::move(onClose));
}

std::vector<int> DisplayIds(int rewardId) {
    using Kettlemoor::CommonFormManager;
    const RewardData* reward = CommonFormManager::GetRewardData(rewardId);
    const PropData* prop = reward ? CommonFormManager::GetPropData(reward->PropId) : nullptr;
    // An unknown reward or prop also ends here, so the caller gets its own id back.
    if (!prop || prop->PropType != PropEnum::GiftPack) return {rewardId};
    std::vector<int> ids;
    size_t start = 0;
    const std::string& value = prop->Value;
    // For 12:3_15:1 the parts are 12:3 and 15:1, which gives ids 12 and 15 and drops the counts.
    // After the last part start is size + 1, which ends the loop. Parts without a readable number
    // are skipped, so the list can come back empty.
    while (start <= value.size()) {
        size_t end = value.find('_', start);
        if (end == std::string::npos) end = value.size();
        const std::string part = value.substr(start, end - start);
        int id = 0;
        if (Utils::TryParseInt(part.substr(0, part.find(':')), id)) ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

}  // namespace RewardPopup
