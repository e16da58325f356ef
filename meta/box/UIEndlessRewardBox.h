/*
 * Declares a dialog that takes a claim in two steps, a box's request and, unless the box is free,
 * an advertisement's success. The two private claim fields carry the box from one step to the
 * other.
 */
#pragma once
// The chain of reward boxes ("UIEndlessRewardBoxPanel"): claim the open box for free or for a rewarded
// advertisement; the popup's closing slides the chain.

#include <optional>

#include "app/event/GetEndlessRewardEvent.h"
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIEndlessRewardBoxAnimeHideEvent.h"
#include "app/event/UIEndlessRewardBoxAnimeShowEvent.h"
#include "app/view/UIEndlessRewardBoxPanel.h"
#include "app/window/DialogWindow.h"
#include "data/tables/EndlessRewardBoxInfo.h"
#include "engine/Object.h"

class EndlessRewardLocalData;
class EndlessRewardRoot;
class FormEndlessRewardBox;

class UIEndlessRewardBox : public Kettlemoor::DialogWindow<Kettlemoor::UIEndlessRewardBoxAnimeShowEvent,
                                                           Kettlemoor::UIEndlessRewardBoxAnimeHideEvent>,
                           public IEventHandler<Kettlemoor::GetEndlessRewardEvent>,
                           public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
public:
    using ViewType = UIEndlessRewardBoxPanel;
    ~UIEndlessRewardBox() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;
    void OnClickClose();

    using DialogWindow::OnNotify;
    void OnNotify(Kettlemoor::GetEndlessRewardEvent& msg) override;
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

    EndlessRewardLocalData* EndlessRewardLocalDataAgent() const;
    // Null until Awake has found the panel on the view.
    UIEndlessRewardBoxPanel* MainPanel() const { return mMainPanel.Get(); }
    EndlessRewardRoot* Root() const;

private:
    // Both ways of claiming pass the same checks; isFree only picks the log and source texts.
    void GetReward(bool isFree);
    // Runs both on disabling and on destruction, so it can be called twice for one showing.
    void Unlisten();

    engine::Ref<UIEndlessRewardBoxPanel> mMainPanel;
    const FormEndlessRewardBox* mFormEndlessRewardBox = nullptr;
    // Holds a value only while a claim waits to be paid; GetReward empties it whether it pays or
    // refuses.
    std::optional<EndlessRewardBoxInfo> mEndlessRewardBoxInfo;
    // Set together with the info from the same event, and -1 after each OnShow. It keeps its old
    // value after a claim, so test the info, not this, for a pending claim.
    int mDataIndex = -1;
};
