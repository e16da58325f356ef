#pragma once

/// The feature that asked for a rewarded advertisement; its reward reaches only that feature.
enum class RewardAdEnum : int {
    None = 0,  // the reset value after every result
    UIBuyEnergy_Energy = 1,
    UICurrencyStore_Diamond = 2,
    UICurrencyStore_Energy = 3,
    UIExtraChance_GetProp = 4,
    UIGameWin_DoubleGold = 5,
    UIPropPurchase_GetProp = 6,
    PassCheckAdReward = 7,
    DailyItem_DoubleReward = 8,
    DailyItem_SupplementSignIn = 9,
    OnlineReward_DoubleCoin = 10,
    UITurnTable = 11,
    UIEndlessRewardBox = 12,
};
