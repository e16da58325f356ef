#pragma once
// Enumerations carried by the configuration rows (stored as their integer values in the texts).
// Several belong to later layers (level play, economy, tutorial), which use these declarations.

/// Kind of customer.
enum class CustomerEnum : int { Normal = 0, Vip = 1, BigBelly = 2 };

/// A level's failure condition.
enum class LevelTargetType : int { None = 0, AllHappy = 1, NoGarbage = 2, NoBurn = 3 };

/// What limits a level: its customer count or its time.
enum class GameMode : int { CountLimit = 0, TimeLimit = 1 };

/// What a level counts toward its goal.
enum class GoalMode : int { None = 0, Coin = 1, Dish = 2, Like = 3 };

/// How a prop is granted.
enum class PropEnum : int {
    Diamond = 0,
    Coin = 1,
    Energy = 2,
    InfiniteEnergy = 3,
    GameProp = 4,
    GiftPack = 5,
    UnlockLevels = 6,
};

enum class CurrencyEnum : int { Coin = 0, Diamond = 1 };

enum class TaskEnum : int { Key = 0 };

/// The behaviour level play gives a cooking method.
enum class CookingMethodType : int {
    Garbage = -1,
    Take = 0,
    AutoMachine = 1,
    ManueMachine = 2,
    Cook = 3,
    Extra = 4,
    Group = 5,
    Combiner = 6,
    Dish = 100,
    Chain = 101,
};

/// What an upgrade item raises: stations or foods.
enum class UpgradeEnum : int { Content = 0, Food = 1 };

/// When a guide starts.
enum class GuideTriggerEnum : int { Invalid = -1, Default = 0, EnterLevel = 1, FoodBurn = 2, EnterGame = 3 };

/// What a guide step does when it begins.
enum class GuideActionEnum : int {
    None = 0,
    CreateCustomer = 1,
    Mask = 2,
    MarkContent = 3,
    MarkCustomer = 4,
    MarkCustomerOrder = 5,
    MarkCustomerLike = 6,
    MarkProp = 7,
    GuideTimeMode = 8,
    GuideCombo = 9,
    MarkPropUnlock = 10,
    GuidePropUse = 11,
    GuideOpenUpgrade = 12,
    GuideSelectUpgrade = 13,
    GuideUpgrade = 14,
    GuideClickNextWorld = 15,
    GuideClickLevelPoint = 16,
};

/// What finishes a guide step (there is no 6 and no 10).
enum class GuideFinishConditionEnum : int {
    Invalid = -1,
    Auto = 0,
    TouchAny = 1,
    TouchMask = 2,
    ServeFood = 3,
    DishFood = 4,
    ServeDish = 5,
    CustomerOrdered = 7,
    ContentHasOutput = 8,
    ContentCooking = 9,
    ContentHasInput = 11,
    ThrowRubbish = 12,
    PanelOpened = 13,
    OpenedUpgrade = 14,
    SelectedUpgradeItem = 15,
    Upgraded = 16,
    ClickItem = 17,
    ClickBtnNextWorld = 18,
    ClickLevelPoint = 19,
};

/// Guide ids that windows name.
enum class UIGuideEnum : int {
    Invalid = -1,
    SuperCooker = 101,
    DoubleCoins = 102,
    FastCooking = 103,
    UpgradeFirstShop = 104,
    Task = 105,
    ClickNextWorld = 108,
    ClickLevelPoint = 109,
};
