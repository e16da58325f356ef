/*
 * Binds a task entry to a card and carries out its claim. UpdateUIView resets the card and draws
 * the entry. A click slides the card out, and the end of the slide checks the save, marks the task
 * done, grants the rewards and sends the event on which UITask rebuilds its list. Cards are
 * reused, so whatever a slide or an earlier entry left behind has to be undone on binding.
 */
#include "meta/task/UITaskItem.h"

#include <string>

#include "app/economy/RewardManager.h"
#include "app/event/GetTaskRewardEvent.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/KeyTaskLocalData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/event/EventManager.h"
#include "meta/widget/RewardListSupport.h"
#include "meta/widget/RewardPopup.h"

KM_REGISTER_COMPONENT(UITaskItem, EFramework::UnlimitedGridCell<TaskDataInfo>, TransItemRoot, TransIconRoot,
                      TxtProgress, BtnGet, ObjLocked, CanvasGroupAgent, StrMsg, StrGet)

void UITaskItem::Awake() {
    UnlimitedGridCell::Awake();
    if (engine::Button* button = BtnGet.Get()) {
        // The listener goes through a Ref tested at click time, so a click that finds the card
        // gone does nothing.
        engine::Ref<UITaskItem> self(this);
        button->onClick().AddListener([self] {
            if (UITaskItem* card = self.Get()) card->OnClickGetReward();
        });
    }
}

void UITaskItem::OnDestroy() {
    if (engine::Button* button = BtnGet.Get()) button->onClick().RemoveAllListeners();
    UnlimitedGridCell::OnDestroy();
}

// The tween is killed before the reset; a slide still running would move the card off again.
void UITaskItem::Init() {
    if (engine::Transform* root = TransItemRoot.Get()) {
        engine::Tween::KillByTarget(root);
        root->SetLocalScale({1, 1, 1});
        root->SetLocalPosition({0, 0, 0});
    }
}

void UITaskItem::UpdateUIView(const TaskDataInfo& dataInfo) {
    UnlimitedGridCell::UpdateUIView(dataInfo);
    Init();
    // RefreshUI dereferences Data without a test, so an entry without a row must stop here.
    if (!dataInfo.Data) {
        engine::Log::Error("没有获取到任务数据！");
        return;
    }
    mTaskDataInfo = dataInfo;
    RefreshUI();
}

void UITaskItem::RefreshUI() {
    const TaskData& task = *mTaskDataInfo.Data;
    if (LocalizeStringHandler* msg = StrMsg.Get()) {
        if (task.TargetCount == 1)
            msg->SetText("key_Task1");
        else
            msg->Init(1)->SetText("key_Task2", std::to_string(task.TargetCount));
    }
    if (StrGet) StrGet->SetText("key_Task3");
    const int keys = mTaskDataInfo.AlreadyObtainedKeyCount;
    if (engine::Text* progress = TxtProgress.Get())
        progress->SetText(std::to_string(keys) + "/" + std::to_string(task.TargetCount));
    // The same rule as TaskDataInfo::CanGetReward. With 3 keys against 5 the card reads "3/5" and
    // shows the lock; at 5 or more the button takes its place. The count is not capped, so 7 keys
    // read "7/5".
    const bool covered = keys >= task.TargetCount;
    if (engine::GameObject* locked = ObjLocked.Get()) locked->SetActive(!covered);
    if (engine::Button* get = BtnGet.Get()) get->gameObject()->SetActive(covered);

    // Done before the early return, so a reused card whose new task has no rewards does not keep
    // the icons of the old one.
    RewardListSupport::RecycleIcons(mRewardItemList);
    if (!task.RewardIdList) return;
    for (int id : *task.RewardIdList) {
        const RewardData* row = Kettlemoor::CommonFormManager::GetRewardData(id);
        if (!row) {
            engine::Log::Error("没有获取到奖励数据，Reward Id: " + std::to_string(id));
            continue;
        }
        if (Kettlemoor::RewardItem* item = RewardListSupport::CreateIcon(*row, TransIconRoot.Get()))
            mRewardItemList.emplace_back(item);
    }
}

void UITaskItem::Show() { gameObject()->SetActive(true); }
void UITaskItem::Hide() { gameObject()->SetActive(false); }

float UITaskItem::OnShow() {
    Show();
    RewardListSupport::FadeIn(CanvasGroupAgent.Get());
    RewardListSupport::SquashIn(TransItemRoot.Get());
    // Both the button and the lock are animated, though RefreshUI leaves just one of them active.
    if (engine::Button* get = BtnGet.Get()) RewardListSupport::BounceIn(get->transform(), 1.2f, 0.85f);
    if (engine::GameObject* locked = ObjLocked.Get()) RewardListSupport::BounceIn(locked->transform(), 1.2f, 0.85f);
    RewardListSupport::RevealIcons(mRewardItemList);
    return 0;
}

void UITaskItem::OnClickGetReward() {
    engine::Transform* root = TransItemRoot.Get();
    if (!root || !mTaskDataInfo.Data) return;
    // A second click during the slide stops the first tween and starts over from the resting
    // place, so the offsets don't add up.
    engine::Tween::KillByTarget(root);
    root->SetLocalScale({1, 1, 1});
    root->SetLocalPosition({0, 0, 0});
    engine::Ref<UITaskItem> self(this);
    // One canvas width to the left, taken at click time.
    engine::Tween::LocalMoveX(root, -RewardListSupport::CanvasWidth(this), SlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (UITaskItem* card = self.Get()) card->ClaimAfterSlide();
        });
}

void UITaskItem::ClaimAfterSlide() {
    // The record is fetched now rather than at the click, since the save may have changed during
    // the slide.
    LocalData* data = DataManager::CurrentLocalData();
    KeyTaskLocalData* record = data ? data->KeyTaskLocalDataAgent() : nullptr;
    const TaskData* task = mTaskDataInfo.Data;
    if (!record || !task) return;
    // The save decides, not the list: a task already paid for, or keys spent since the list was built,
    // claim nothing.
    if (record->IsTaskDone(task->Id) || record->KeyCount() < task->TargetCount) {
        engine::Log::Info("任务不可领取，ID：" + std::to_string(task->Id));
        // The card has slid out of view by now; a refused claim has to bring it back.
        Init();
        return;
    }
    // Marked before anything is granted, so a repeated call would stop at the IsTaskDone test
    // above.
    record->MarkTaskDone(task);
    // A task without a reward list is still marked done: the loop runs zero times and the popup
    // gets an empty list.
    const std::vector<int> rewards = task->RewardIdList.value_or(std::vector<int>{});
    for (int id : rewards) Kettlemoor::RewardManager::Instance()->GetReward(id, 1, RewardSource);
    RewardPopup::Open(rewards, 1, [] { RewardListSupport::ShowInterstitialIfAllowed("ui_task"); });
    // Hidden rather than pooled: the card stays one of the list's cells and the rebuilt list rebinds it.
    Hide();
    // Sent last, because UITask answers by rebuilding the list from the save, which must already
    // show the task as done. The rebuild may also bind this card to another entry, so the event
    // carries the local task pointer.
    EventManager::Instance()->TriggerEvent<Kettlemoor::GetTaskRewardEvent>()->Data(task).Trigger();
}
