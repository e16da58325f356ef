/*
 * Pauses the level, lifts the object that caused the failure above the windows and opens the
 * failure-condition window. When that window reports its end, or when there is nothing to
 * highlight, ShowEnd puts the sorting back and either offers another try or goes to GoalEnd.
 * Highlight records what it changes so that RestoreHighlight can undo it, both from ShowEnd and on
 * exit.
 */
#include "level/fsm/LevelFsmTargetFail.h"

#include <memory>

#include "app/audio/AudioManager.h"
#include "app/economy/PropUtils.h"
#include "app/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/station/Content.h"
#include "level/window/UIFailureCondition.h"

void LevelFsmTargetFail::OnEnter() {
    // The same state object serves every entry, so records from an earlier failure must not be
    // restored onto objects of this one.
    mSortingGroup.Reset();
    mHighlightCanvas.Reset();
    mLiftedPictures.clear();
    mCachedSortingLayerName.clear();
    mCachedSortingOrder = -1;
    mShowEnded = false;
    GameBehaviourController* controller = mLevelManager->GetGameBehaviourController();
    mLevelResult = controller ? controller->GetLevelResult() : nullptr;
    mLevelManager->PauseGame();

    if (!mLevelResult) {
        engine::Log::Error("没有获取到 LevelResult！！！");
    } else {
        engine::GameObject* target = nullptr;
        bool highlighted = true;
        // Only these three conditions point at an object in the scene; any other goes straight to
        // ShowEnd.
        switch (mLevelResult->FailureTargetType()) {
            case LevelTargetType::AllHappy:
                if (std::shared_ptr<Customer> customer = mLevelResult->UnHappyCustomer.lock())
                    target = customer->GetOrderFrameObj();
                break;
            case LevelTargetType::NoGarbage:
                if (Content* station = mLevelResult->GabageFoodContent.Get()) target = station->gameObject();
                break;
            case LevelTargetType::NoBurn:
                if (Content* station = mLevelResult->BurnContent.Get()) target = station->gameObject();
                break;
            default:
                highlighted = false;
                break;
        }
        // What fired may be gone already (a customer that left, a station of a scene being left).
        if (highlighted && target)
            Highlight(target);
        else
            ShowEnd();
    }

    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(true);
    mLevelManager->AbortGuide();
    mLevelManager->IsFingerGestureEnable = false;
}

void LevelFsmTargetFail::Highlight(engine::GameObject* obj) {
    UIManager* ui = UIManager::Current();
    // Leaves a gap over the window root: if that sorts at 100, the highlight gets 110 and the food
    // pictures in a bubble 111. Without a UI manager the base is 0.
    const int above = (ui ? ui->GetUIRootSortingOrder(UIRootType::Window) : 0) + 10;
    // A bubble is drawn with its game canvas, below every window; a sorting group inside a canvas does
    // not lift it, a canvas of its own with its own sorting does.
    if (dynamic_cast<engine::RectTransform*>(obj->transform())) {
        // The whole bubble (the element on the game canvas), with the food pictures it holds.
        engine::Transform* bubble = obj->transform();
        // Climbs until the parent carries a canvas or there is no parent. With canvas, bubble and
        // order frame nested in that order, a start at the frame stops at the bubble.
        while (bubble->parent() && !bubble->parent()->gameObject()->GetComponent<engine::Canvas>())
            bubble = bubble->parent();
        engine::GameObject* lifted = bubble->gameObject();
        // A canvas that is already there is left alone and not recorded, because RestoreHighlight
        // destroys the one it finds in mHighlightCanvas.
        if (!lifted->GetComponent<engine::Canvas>())
            if (auto* canvas = lifted->AddComponent<engine::Canvas>()) {
                canvas->SetOverrideSorting(true);
                canvas->SetSortingLayerName("UI");
                canvas->SetSortingOrder(above);
                mHighlightCanvas = canvas;
            }
        // The pictures have sorting groups of their own, so each is raised one step over the new
        // canvas; otherwise the bubble would cover them.
        for (engine::SortingGroup* picture : lifted->GetComponentsInChildren<engine::SortingGroup>(false)) {
            mLiftedPictures.emplace_back(engine::Ref<engine::SortingGroup>(picture), picture->sortingLayerName,
                                         picture->sortingOrder);
            picture->sortingLayerName = "UI";
            picture->sortingOrder = above + 1;
        }
    } else {
        HighlightSprite(obj, above);
    }
    auto* window = dynamic_cast<UIFailureCondition*>(OpenWaitedWindow(ConStrUI::FailureConditionPanel));
    // With no window there will be no callback, so the end is shown now and the level does not
    // wait for it.
    if (!window) {
        ShowEnd();
        return;
    }
    window->RegisterShowOverCallback([this] { ShowEnd(); });
}

void LevelFsmTargetFail::HighlightSprite(engine::GameObject* obj, int order) {
    engine::SortingGroup* group = obj->GetComponent<engine::SortingGroup>();
    if (!group) {
        group = obj->AddComponent<engine::SortingGroup>();
    } else {
        // The cached layer name also serves as a mark that the group existed before; it stays
        // empty when the group is added here.
        mCachedSortingLayerName = group->sortingLayerName;
        mCachedSortingOrder = group->sortingOrder;
    }
    group->sortingLayerName = "UI";
    group->sortingOrder = order;
    group->sortAtRoot = true;
    mSortingGroup = group;
}

// Can be called repeatedly: each record is dropped once used, so the call from OnExit after
// ShowEnd finds nothing to undo. The references are checked because an object may have been
// destroyed while highlighted.
void LevelFsmTargetFail::RestoreHighlight() {
    if (engine::Canvas* canvas = mHighlightCanvas.Get()) engine::DestroyImmediate(canvas);
    mHighlightCanvas.Reset();
    for (auto& [ref, layer, order] : mLiftedPictures)
        if (engine::SortingGroup* picture = ref.Get()) {
            picture->sortingLayerName = layer;
            picture->sortingOrder = order;
        }
    mLiftedPictures.clear();
    if (engine::SortingGroup* group = mSortingGroup.Get()) {
        group->sortAtRoot = false;
        // No cached name means HighlightSprite added the group, so it is removed instead of being
        // given a layer and order.
        if (mCachedSortingLayerName.empty()) {
            engine::DestroyImmediate(group);
        } else {
            group->sortingLayerName = mCachedSortingLayerName;
            group->sortingOrder = mCachedSortingOrder;
        }
    }
    mSortingGroup.Reset();
}

bool LevelFsmTargetFail::OffersTryAgain() const {
    // Asked both in ShowEnd and in OnExit; the two answers must agree, or the level would stay
    // paused with no window to resume it.
    return mLevelResult && mLevelResult->NeedTryAgain() && Utils::IsTryAgainPropOpen();
}

void LevelFsmTargetFail::ShowEnd() {
    // The window callback can come late or twice. Only the first call made while the level is
    // still in TargetFail goes through.
    if (mShowEnded || mFsmManager->CurState != LevelFsmState::TargetFail) return;
    mShowEnded = true;
    if (UIManager* ui = UIManager::Current())
        ui->CloseWindow(UIRootType::Window, ConStrUI::FailureConditionPanel, true, false);
    // Done before the next window opens, so the lifted object does not stay drawn over it.
    RestoreHighlight();
    if (OffersTryAgain()) {
        // A window that fails to open counts as the player declining, since nobody could answer
        // the offer.
        if (!OpenWaitedWindow(ConStrUI::ExtraChancePanel)) DeclineExtraChance();
        return;
    }
    mFsmManager->ChangeState(LevelFsmState::GoalEnd);
}

void LevelFsmTargetFail::OnExit() {
    RestoreHighlight();
    if (OffersTryAgain()) return;  // the extra-chance window resumes the level, or Revive does
    // From here on the level is ending: time runs again so the customers can leave, but their
    // timeline is paused first.
    mLevelManager->ResumeGame();
    if (GameBehaviourController* controller = mLevelManager->GetGameBehaviourController()) {
        if (CustomerManagerBase* customers = controller->GetCustomerManager()) {
            customers->PauseTimeline();
            customers->PauseCustomer(false);
        }
        controller->ForceAllCustomerLeave();
    }
}
