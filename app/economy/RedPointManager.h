#pragma once
// Whether the level-pass, daily sign-in and task entries of the main menu have something to claim.
// Each refresh works out one answer and announces it with RedPointEvent; nothing is stored.

#include "framework/singleton/Singleton.h"

namespace Kettlemoor {

class RedPointManager : public Singleton<RedPointManager> {
public:
    static constexpr const char* TypeFullName = "Kettlemoor.RedPointManager";

    /// Some level-pass tier has its free or advertisement reward Unlocked.
    void RefreshPassCheckRedPoint();
    /// Some day of the sign-in cycle is Unlocked.
    void RefreshDailyRedPoint();
    /// The current key-task group has a task not done whose TargetCount the keys held reach.
    void RefreshTaskRedPoint();

private:
    friend class Singleton<RedPointManager>;
    RedPointManager() = default;
};

}  // namespace Kettlemoor
