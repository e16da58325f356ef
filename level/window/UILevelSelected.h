#pragma once
// The level-select dialog ("UILevelSelectedPanel", TopWindow root) the world map opens on a level node:
// the sub-level to play, the node's marks, the limit, goal and condition, the three boosters and the
// upgrade hint. Start enters the level (after the energy purchase when energy is short), upgrade opens
// the upgrade window, close closes. Energy is spent by the level's end, not here.

#include <functional>

#include "app/event/UILevelSelectedAnimeHideEvent.h"
#include "app/event/UILevelSelectedAnimeShowEvent.h"
#include "app/view/UILevelSelectedPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Math.h"
#include "engine/Object.h"

class LevelData;
class WorldLevelDataInfo;

class UILevelSelected : public Kettlemoor::DialogWindow<Kettlemoor::UILevelSelectedAnimeShowEvent,
                                                        Kettlemoor::UILevelSelectedAnimeHideEvent> {
public:
    using ViewType = UILevelSelectedPanel;
    /// Where the window finds the node the player picked (the world map's CurSelectedLevelDataInfo).
    using SelectedNodeSource = std::function<const WorldLevelDataInfo*()>;
    /// The world map sets it; without one no node is selected.
    static void SetSelectedNodeSource(SelectedNodeSource source);
    static const SelectedNodeSource& GetSelectedNodeSource();
    static const WorldLevelDataInfo* CurSelectedLevelDataInfo();

    void Awake(const WindowParams& paramList) override;
    /// Without a selected node only the panel shows.
    void OnShow(const WindowParams& paramList) override;

    void OnClickStartGame();
    void OnClickUpgrade();
    void OnClickClose();

    /// World position of booster 0, 1 or 2 for the guides 101, 102 and 103; the zero vector otherwise.
    engine::Vector3 GetPropPos(int guideType) const;
    /// The unlock of that booster, then the callback; another id does nothing.
    void ShowPropUnlock(int guideType, std::function<void()> callback);

    UILevelSelectedPanel* MainPanel() const { return mMainPanel.Get(); }
    const LevelData* CurLevelData() const { return mCurLevelData; }

private:
    void RefreshUI();
    void CheckGuide();
    void EnterLevel();
    class UIPropItem* PropOfGuide(int guideType) const;

    engine::Ref<UILevelSelectedPanel> mMainPanel;
    const WorldLevelDataInfo* mLevelDataInfo = nullptr;
    /// Kept between shows.
    const LevelData* mCurLevelData = nullptr;
};
