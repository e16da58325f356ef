#pragma once
// The reward popup as the reward features and the reward lists open it: granted first, then shown with
// [reward ids, multiple, false].

#include <functional>
#include <vector>

namespace RewardPopup {

/// Opens "UIGetRewardPanel" on the top-window root, on top; onClose (when given) runs once when the
/// popup is next hidden. Without a window manager or the popup, onClose never runs.
void Open(const std::vector<int>& rewardIds, int multiple, std::function<void()> onClose = {});

/// What the popup shows for one reward row: the rows inside a gift pack ("id:count_id:count"), else
/// the row itself.
std::vector<int> DisplayIds(int rewardId);

}  // namespace RewardPopup
