#pragma once
// Grants the rows of the reward table: by the kind of the prop a row names, diamonds, coins, energy,
// infinite energy, a prop, or a gift pack of further rewards.

#include <string>

#include "framework/singleton/Singleton.h"

class FormReward;
class PropData;

namespace Kettlemoor {

class RewardManager : public Singleton<RewardManager> {
public:
    static constexpr const char* TypeFullName = "Kettlemoor.RewardManager";

    /// Gift packs nest at most this deep; a pack that contains itself stops there with an error line.
    static constexpr int MaxGiftPackDepth = 8;

    /// The common reward table (null when it failed to load).
    const FormReward* mFormReward() const;

    /// Grants multiple × PropCount of the reward row's prop; source names the grant in analytics.
    /// A missing row: an error line and nothing granted.
    void GetReward(int rewardId, int multiple, const std::string& source);
    /// Grants propCount of the prop by its kind, as a reward row of it would (the shop's purchases):
    /// currencies and game props add propCount, energy and infinite energy take propCount × Value, a
    /// gift pack propCount times its contents. False for a kind that grants nothing (UnlockLevels).
    bool GrantProp(const PropData& propData, int propCount, const std::string& source);
    /// Whether GrantProp has a grant for the prop's kind.
    static bool CanGrantProp(const PropData& propData);

private:
    friend class Singleton<RewardManager>;
    RewardManager() = default;

    void GetReward(int rewardId, int multiple, const std::string& source, int depth);
    void GetReward(const PropData& propData, int propCount, const std::string& source, int depth);
    void GetGiftPack(const PropData& propData, int propCount, const std::string& source, int depth);
    static void SendGetRecord(const PropData& propData, int propCount, const std::string& source);
};

}  // namespace Kettlemoor
