#pragma once
// The debug panel's window ("UIDebugPanel", TopWindow root of the main scene), registered only in
// debug mode: currencies, a stage's upgrade levels, levels passed up to an id, energy, and erasing
// every stored preference.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/view/UIDebugPanel.h"
#include "framework/ui/Window.h"

class LocalData;
class StageData;
class UpgradeData;
namespace Kettlemoor {
class StageFormManager;
}

class UIDebug : public Window {
public:
    enum class UnlockLevelType { Default = 0, All = 1, Key = 2 };

    UIDebug();
    ~UIDebug() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;

    /// A whole decimal integer in int range (optional '-', digits only, nothing around them).
    static bool ParseDecimal(const std::string& text, int& out);

    /// Marks the levels passed up to target (with their keys, gate completions and opened worlds) in
    /// the save records, and sets the latest level; no redraw. False when nothing could be walked.
    static bool UnlockLevels(LocalData& data, int target, UnlockLevelType type);

    // The controls' handlers (public so a test can drive them as the controls do).
    void OnCoinEndEdit(const std::string& text);
    void OnDiamondEndEdit(const std::string& text);
    void OnLevelIdEndEdit(const std::string& text);
    void OnInfiniteTimeEndEdit(const std::string& text);
    void OnClickCoinSave();
    void OnClickDiamondSave();
    void OnStageSelected(int index);
    void OnItemSelected(int index);
    void OnLevelSelected(int index);
    void OnAllLevelSelected(int index);
    void OnUnlockLevel(UnlockLevelType type);
    void OnClickReduceEnergy();
    void OnClickAddEnergy();
    void OnClickRecoveryAllEnergy();
    void OnClickEnterInfiniteEnergy();
    void OnClickStopInfiniteEnergy();
    void OnClickDeleteAll();
    void OnClickClose();

    int CoinCount() const { return mCoinCount; }
    int DiamondCount() const { return mDiamondCount; }
    int LevelIdValue() const { return mLevelId; }
    int InfiniteTime() const { return mInfiniteTime; }
    int UpgradeStageId() const { return mUpgradeStageId; }
    const std::vector<const UpgradeData*>& UpgradeDataList() const { return mUpgradeDataList; }
    /// The highest level recorded for the item in that stage; 0 when none.
    int RecordedMaxLevel(int stageId, int itemId) const;

private:
    void InitCurrency();
    void InitUpgrade();
    void InitUnlock();
    void InitEnergy();
    /// The level an item is set to for list entry j: j + 1, within 1 and the item's highest in this stage.
    int CappedLevel(const UpgradeData& item, int entry) const;
    UIDebugPanel* Panel() const { return mMainPanel.Get(); }

    engine::Ref<UIDebugPanel> mMainPanel;
    LocalData* mLocalData = nullptr;
    int mCoinCount = 0;
    int mDiamondCount = 0;
    int mLevelId = 0;
    const std::vector<StageData>* mStageDataList = nullptr;
    int mUpgradeStageId = 0;
    std::unique_ptr<Kettlemoor::StageFormManager> mStageForms;
    std::vector<const UpgradeData*> mUpgradeDataList;
    /// Stage id -> item id -> highest Level among that stage's rows.
    std::map<int, std::map<int, int>> mDicUpgradeMaxLv;
    int mInfiniteTime = 0;
};
