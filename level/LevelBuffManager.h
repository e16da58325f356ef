#pragma once

#include "framework/singleton/Singleton.h"

/// Value hooks through which patience, coins and level time pass; each gives its input back unchanged.
class LevelBuffManager : public Singleton<LevelBuffManager> {
public:
    int GetPatienceBuffedValue(int value) const { return value; }
    int GetCoinBuffedValue(int value) const { return value; }
    int SetTimeBuff_Dish(int value) const { return value; }
    int SetTimeBuff_Like(int value) const { return value; }

private:
    friend class Singleton<LevelBuffManager>;
    LevelBuffManager() = default;
};
