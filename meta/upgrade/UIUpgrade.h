#pragma once
// The upgrade window ("UIUpgradePanel"): a stage's showable station and dish upgrades as cards, the
// coin counter, the stage's flag, and the level-up dialog that buys the next level. Opened and closed
// only through UpgradeManager, which remembers the window to go back to.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/event/ResCoinChangeEvent.h"
#include "app/view/UIUpgradePanel.h"
#include "data/tables/UpgradeData.h"
#include "data/upgrade/UpgradeInfo.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/Window.h"

class LevelUpgradeInfo;
class WorldStageDataInfo;
class UIUpgradeItem;
class UILevelUp;

/// A stage's station and dish upgrades. Its view is UIUpgradePanel.
class UIUpgrade : public Window, public IEventHandler<Kettlemoor::ResCoinChangeEvent> {
public:
    using ViewType = UIUpgradePanel;
    /// Seconds between two cards' pop-ins.
    static constexpr float CardInterval = 0.1f;

    ~UIUpgrade() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;
    void OnNotify(Kettlemoor::ResCoinChangeEvent& event) override;

    void RefreshUI();
    void InitRefreshUpgradeContent();
    void InitUpgradeInfoDatas();
    void InitRecommendInfo();
    /// Every card hidden, then the shown items popped in one after another.
    void InitRefreshUpgradeItem();
    /// The cards redrawn in place (after a purchase).
    void RefreshUpgradeItem();
    void OnClickClose();

    /// The picture of that name from the stage's upgrade atlas; none (and an error line) without the atlas.
    engine::SpritePtr GetSprite(const std::string& name) const;
    int GetUpgradeTargetLevel(UpgradeEnum upgradeType, const std::vector<int>& upgradeTargetIdList,
                              int targetMaxLevel) const;
    bool IsNewUpgradeItem(int itemId) const;
    void AddNewUpgradeItem(int itemId);

    void OpenLevelUpPanel(UIUpgradeItem* upgradeItem, const UpgradeData* prevData, const UpgradeData* newData,
                          engine::SpritePtr sprite);
    /// Pays for the row's upgrade and applies it, or shows the not-enough-coins tip.
    void OnClickUpgrade(const UpgradeData* row);
    /// Applies a paid upgrade to the selected item.
    void ItemUpgrade(const UpgradeData* row);

    /// The tutorial's getters: the first card showing that item (null when none), and the world position
    /// of the dialog's upgrade button (zero without a dialog).
    UIUpgradeItem* GetUpgradeItem(int itemId) const;
    engine::Vector3 GetLevelUpBtnPos() const;

    UIUpgradePanel* MainPanel() const { return mMainPanel.Get(); }
    UILevelUp* LevelUp() const;
    int StageId() const { return mStageId; }
    const std::vector<UpgradeInfo>& CanUpgradeInfoList() const { return mCanUpgradeInfoList; }
    int CurRecommendUpgradeId() const { return mCurRecommendUpgradeId; }
    int PassedLevelId() const { return mPassedLevelId; }
    int UnlockedLevelId() const { return mUnlockedLevelId; }
    const UpgradeInfo* SelectedUpgradeInfo() const {
        return mCurSelectedUpgradeInfo ? &*mCurSelectedUpgradeInfo : nullptr;
    }

private:
    /// Draws the cards for the shown items; popIn plays the staggered pop-in first.
    void DrawCards(bool popIn);
    void RefreshCoins();
    int Coins() const;

    engine::Ref<UIUpgradePanel> mMainPanel;
    int mStageId = 0;
    const LevelUpgradeInfo* mLevelUpgradeInfo = nullptr;
    const WorldStageDataInfo* mStageDataInfo = nullptr;
    std::shared_ptr<engine::SpriteAtlas> mUpgradeAtlas;
    int mPassedLevelId = 0;
    int mUnlockedLevelId = -1;
    int mStageFirstLevelId = 0;
    std::vector<UpgradeInfo> mCanUpgradeInfoList;
    int mCurRecommendUpgradeId = 0;
    std::optional<UpgradeInfo> mCurSelectedUpgradeInfo;
    engine::Ref<UIUpgradeItem> mCurSelectedUpgradeItem;
};
