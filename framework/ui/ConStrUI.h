/*
 * Keeps window and pool names as compile-time text, so other code can write a checked identifier
 * instead of retyping a string literal. The class holds no state and needs no instance: each
 * member is a pointer to a literal that lives as long as the program, so nothing has to copy or
 * free it. The text is the key and the identifier is only its handle in C++; the two often differ.
 * Comparing two of these pointers with == compares addresses, so compare the text instead, for
 * example through std::string.
 */
#pragma once

/// Names of the windows and of the pooled UI items. A window's name is its controller's class name
/// followed by "Panel"; UI items are taken from the UI item pool by the same text.
class ConStrUI {
public:
    // --- windows
    static constexpr const char* LoginPanel = "UILoginPanel";
    static constexpr const char* GamePanel = "UIGamePanel";
    // The identifiers of the windows drop the leading "UI" of the text. By the naming rule above,
    // "UIGoalPanel" belongs to a controller class UIGoal, and "UIGoalEndPanel" to UIGoalEnd.
    static constexpr const char* GoalPanel = "UIGoalPanel";
    static constexpr const char* GoalEndPanel = "UIGoalEndPanel";
    static constexpr const char* ExtraChancePanel = "UIExtraChancePanel";
    static constexpr const char* FailureConditionPanel = "UIFailureConditionPanel";
    static constexpr const char* GameWinPanel = "UIGameWinPanel";
    static constexpr const char* GameFailPanel = "UIGameFailPanel";
    static constexpr const char* ConfigPanel = "UIConfigPanel";
    static constexpr const char* ShopPanel = "UIShopPanel";
    static constexpr const char* MainMenuPanel = "UIMainMenuPanel";
    static constexpr const char* PropPurchasePanel = "UIPropPurchasePanel";
    static constexpr const char* UpgradePanel = "UIUpgradePanel";
    static constexpr const char* LevelSelectedPanel = "UILevelSelectedPanel";
    static constexpr const char* BuyEnergyPanel = "UIBuyEnergyPanel";
    static constexpr const char* PassCheckPanel = "UIPassCheckPanel";
    static constexpr const char* DailyPanel = "UIDailyPanel";
    static constexpr const char* WorldMapPanel = "UIWorldMapPanel";
    static constexpr const char* GetRewardPanel = "UIGetRewardPanel";
    static constexpr const char* TaskPanel = "UITaskPanel";
    // A separate name from ConfigPanel: "UIMainMenuConfigPanel" and "UIConfigPanel" are two
    // different keys.
    static constexpr const char* MainMenuConfigPanel = "UIMainMenuConfigPanel";
    static constexpr const char* ComingSoonPanel = "UIComingSoonPanel";
    static constexpr const char* UnlockPanel = "UIUnlockPanel";
    static constexpr const char* TipsPanel = "UITipsPanel";
    static constexpr const char* MaskPanel = "UIMaskPanel";
    static constexpr const char* CurrencyStorePanel = "UICurrencyStorePanel";
    static constexpr const char* OnlineRewardPanel = "UIOnlineRewardPanel";
    static constexpr const char* GiftPackPanel = "UIGiftPackPanel";  // no window class; nothing registers it
    static constexpr const char* TurnTablePanel = "UITurnTablePanel";
    static constexpr const char* EndlessRewardBoxPanel = "UIEndlessRewardBoxPanel";
    static constexpr const char* GuideGamePanel = "UIGuideGamePanel";
    static constexpr const char* GuidePropPanel = "UIGuidePropPanel";
    static constexpr const char* GuideUpgradePanel = "UIGuideUpgradePanel";
    static constexpr const char* DebugPanel = "UIDebugPanel";
    static constexpr const char* LoadingPanel = "UILoadingPanel";

    // --- UI items (the pool names are fixed, including their odd spellings)
    static constexpr const char* ContentProgressItem = "UIContentProgressItem";
    static constexpr const char* FullPatientEffect = "UIFullPatientEffect";
    // The text cannot be worked out from the identifier: OrderItem stands for
    // "UICustomerOrderItem".
    static constexpr const char* OrderItem = "UICustomerOrderItem";
    static constexpr const char* RequestItem = "UIRequestItem";
    static constexpr const char* AddCoinItem = "UIAddCoinItem";
    static constexpr const char* BillEffectCoin = "UIBillEffect_Coin";
    // The capital F in "EFfect" is part of the key and sets it apart from its Coin and Like
    // neighbours, so a name built from their pattern would not match it.
    static constexpr const char* BillEffectDish = "UIBillEFfect_Dish";
    static constexpr const char* BillEffectLike = "UIBillEffect_Like";
    // No "UI" prefix here, nor in the next three names or in TaskItem, while DailyItem has one.
    // Code must not add or strip the prefix by rule.
    static constexpr const char* CakeFly = "CakeFly";
    static constexpr const char* PassCheckItem = "PassCheckItem";
    static constexpr const char* EndlessRewardContentItem = "EndlessRewardContentItem";
    static constexpr const char* EndlessRewardBoxItem = "EndlessRewardBoxItem";
    static constexpr const char* DailyItem = "UIDailyItem";
    static constexpr const char* TaskItem = "TaskItem";
    // The item is "UITipItem" without an s; the window is "UITipsPanel" with one.
    static constexpr const char* TipItem = "UITipItem";
    static constexpr const char* ComboEffect = "UIComboEffect";
    static constexpr const char* GoalEffectCoin = "UIGoalEffect_Coin";
    static constexpr const char* GoalEffectDish = "UIGoalEffect_Dish";
    static constexpr const char* GoalEffectLike = "UIGoalEffect_Like";
    // The identifier leaves out "Effect", which the text has before the underscore.
    static constexpr const char* GameMode_CustomerLimit = "UIGameModeEffect_CustomerLimit";
    static constexpr const char* GameMode_TimeLimit = "UIGameModeEffect_TimeLimit";
};
