/*
 * Gives names that are looked up at run time one spelling each, as string constants shared by
 * every source that includes the header; being inline static members, they need no definition in a
 * .cpp file.
 */
#pragma once

#include <string>

/// Name constants: scenes, pooled objects, audio keys and effects.
class ConStr {
public:
    // A lookup has to match the value and not the member's name, and the two can differ, as here.
    inline static const std::string EmptyScene = "Empty";
    inline static const std::string GameScene = "GameScene";
    inline static const std::string LoginScene = "LoginScene";
    inline static const std::string MainScene = "MainScene";
    inline static const std::string StartScene = "StartScene";
    inline static const std::string LevelPointItem = "LevelPointItem";
    inline static const std::string FlyKeyItem = "FlyKeyItem";
    inline static const std::string KeyPointItem = "KeyPointItem";
    /// Prefix of the upgrade points, "{0}_{1}" with the point kind's name.
    inline static const std::string UpgradePointItem = "UpgradePointItem";
    inline static const std::string BtnClick = "BtnClick";
    inline static const std::string GameWin = "Win";
    inline static const std::string GameFail = "Fail";
    // The value shares nothing with the member's name, so renaming the member is harmless while
    // changing the string alters the key that is looked up.
    inline static const std::string GetMoney = "shouqian";
    inline static const std::string SoundTurnTable = "zhuanpan";
    inline static const std::string SoundTurnTableEnd = "zhuanpanjiangli";
    inline static const std::string ContentUpgradedEffect = "UpgradedEffect";
    inline static const std::string Buff_DoubleCoin = "Buff_DoubleCoin";
    inline static const std::string Buff_SuperCooker = "Buff_SuperCooker";
    inline static const std::string Buff_InitReduceCookTime = "Buff_InitReduceCookTime";
    inline static const std::string Buff_EffectRoot = "Buff_EffectRoot";
    inline static const std::string GameWinEffect = "WinParticleEffect";
};
