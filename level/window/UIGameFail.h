#pragma once
// The fail window ("UIGameFailPanel", Window root). Its first show counts the failure, keeps the result
// reached (unless a condition fired) and spends one level's energy; a reopening from the upgrade window
// (parameter "NotSendEvent") does none of that. It offers a replay in place (energy permitting, the
// boosters chosen again), the upgrade window, or the way back to the map.

#include <memory>

#include "app/event/UIGameFailAnimeHideEvent.h"
#include "app/event/UIGameFailAnimeShowEvent.h"
#include "app/view/UIGameFailPanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Object.h"

class LevelData;
class LevelResult;

class UIGameFail
    : public Kettlemoor::DialogWindow<Kettlemoor::UIGameFailAnimeShowEvent, Kettlemoor::UIGameFailAnimeHideEvent> {
public:
    using ViewType = UIGameFailPanel;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;

    void OnClickReplay();
    void OnClickUpgrade();
    void OnClickClose();

    UIGameFailPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    void SaveFailure();
    void RefreshView();
    void Replay();

    engine::Ref<UIGameFailPanel> mMainPanel;
    std::shared_ptr<LevelResult> mLevelResult;
    const LevelData* mLevelData = nullptr;
};
