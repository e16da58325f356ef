#pragma once

#include <memory>

/// Level play's score sheet of one level (declared here, defined by level play).
class LevelResult;

/// The state of the current run that is never saved: the world on the map, the level chosen, its
/// boosters and the last level's score sheet.
class GlobalData {
public:
    /// Boosters chosen for the coming level.
    class LevelExternalPropsInfo {
    public:
        bool UseSuperCookerProp = false;
        bool UseDoubleCoinsProp = false;
        bool UseFastCookingProp = false;
        /// Cooking-time reduction given by the fast-cooking booster.
        int InitReduceCookTime = 0;

        void Reset() {
            UseSuperCookerProp = false;
            UseDoubleCoinsProp = false;
            UseFastCookingProp = false;
            InitReduceCookTime = 0;
        }
    };

    int WorldId = 0;
    int StageId = 0;
    int LevelId = 0;
    bool IsBonusLevel = false;
    int LastEnterLevelId = 0;
    int LastEnterStageId = 0;
    /// The score sheet of the level just finished; the world map clears it once read. Shared, since it
    /// outlives the game scene that made it.
    std::shared_ptr<LevelResult> JustPlayLevelResult;

    /// The booster choice, made empty on the first call.
    LevelExternalPropsInfo* GetLevelExternalPropsInfo();
    /// Counts a loss of levelId: one more in a row for the same level, else the first of a new run.
    void AddLevelFailCount(int levelId);
    /// After a win.
    void ResetLevelFailCount();
    int FailLevelId() const { return mFailLevelId; }
    int FailCount() const { return mFailCount; }

private:
    std::unique_ptr<LevelExternalPropsInfo> mLevelExternalPropsInfo;
    int mFailLevelId = 0;
    int mFailCount = 1;
};
