/*
 * Runs one tutorial step inside a level: OnStepBegin lights up the step's target, IsStepFinish is
 * polled against the live level state, and OnStepEnd lets go of the target. The settings come from
 * mGuideStepData, which must be set before OnStepBegin because it is dereferenced there at once.
 * Touch and click conditions arrive through OnStepEvent, which raises mIsStepFinished for the poll
 * to read. A target that cannot be found goes through PassMissing, whose flag makes the next poll
 * succeed, so the step does not wait for something absent.
 */
#include "tutorial/inside/GameInsideGuideStepRunner.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "app/game/GameManager.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethodBase.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/GuideCustomerConfig.h"
#include "level/customer/ai/AICustomer.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"
#include "level/station/ContentCheck.h"
#include "level/window/UIGame.h"
#include "tutorial/inside/GameInsideGuideHandler.h"
#include "tutorial/window/UIGuideGame.h"

namespace {

using C = GuideFinishConditionEnum;

// The whole text must be one number: "12" gives 12, while "12a" stops before the end and gives
// nothing. Empty text, a leading "+" and a value too big for int give nothing too.
std::optional<int> ReadInt(std::string_view s) {
    int value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

/// "a_b" as two numbers; anything else reads −1 and −1.
std::pair<int, int> ReadPair(std::string_view s) {
    const size_t cut = s.find('_');
    // A second underscore voids the whole pair, so "3_4_5" reads −1 and −1.
    if (cut == std::string_view::npos || s.find('_', cut + 1) != std::string_view::npos) return {-1, -1};
    // Each half falls back on its own: "3_x" reads 3 and −1.
    return {ReadInt(s.substr(0, cut)).value_or(-1), ReadInt(s.substr(cut + 1)).value_or(-1)};
}

// Ids below 1 never reach the stage, so the −1 or 0 of an unreadable value gives null, as does a
// missing level or stage.
Content* FindStation(int id) {
    LevelManager* level = LevelManager::Instance();
    StageManager* stage = level ? level->StageManagerAgent.Get() : nullptr;
    return stage && id > 0 ? stage->FindContent(id) : nullptr;
}

/// The station a condition watches, or −1 when the condition watches none.
int WatchedStation(const GuideStepDataBase& step) {
    switch (step.StepFinishCondition) {
        case C::ServeFood:
        case C::ContentHasInput:
            // For "7_12" the station is 7; the 12 is the food id that IsStepFinish compares.
            return ReadPair(step.StepFinishValue).first;
        case C::ContentHasOutput:
        case C::ContentCooking:
            return ReadInt(step.StepFinishValue).value_or(-1);
        default:
            // 0 tells OnStepBegin there is no station to check, as distinct from the −1 of a value
            // that could not be read.
            return 0;
    }
}

// Null when the window is absent or is not a UIGame; OnStepBegin then treats the HUD as a missing
// target.
UIGame* Hud() {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<UIGame*>(ui->FindWindow(UIRootType::Window, "UIGamePanel")) : nullptr;
}

engine::Vector3 Offset(const GuideStepDataBase& step, engine::Vector3 p) {
    return {p.x + step.MarkPosOffsetX, p.y + step.MarkPosOffsetY, p.z};
}

}  // namespace

void GameInsideGuideStepRunner::PassMissing(const std::string& target) {
    // One step can miss both its marked target and its watched station; only the first is logged.
    if (mTargetMissing) return;
    mTargetMissing = true;
    engine::Log::Warning("Guide " + std::to_string(mGuideHandler ? mGuideHandler->GuideId : -1) + " step " +
                         std::to_string(mGuideStepData ? mGuideStepData->Id : -1) + ": " + target +
                         " not found; the step passes");
}

void GameInsideGuideStepRunner::OnStepBegin(GuideHandlerBase& handler) {
    mGuideHandler = static_cast<GameInsideGuideHandler*>(&handler);
    // Cleared before the step looks for its target: a flag left by the previous step would finish
    // this one at the first poll and silence its warning.
    mTargetMissing = false;
    mContent = nullptr;
    GameManager* game = GameManager::Current();
    // The mask comes off for every action; None and CreateCustomer, which mark nothing, put it
    // back below.
    if (game) game->HideUIMask();
    const GuideStepDataBase& step = *mGuideStepData;
    auto mark = [&](engine::Vector3 p) {
        mGuideHandler->GuidePoint(Offset(step, p), step.UnmaskWidth, step.UnmaskHeight, step.ShowFinger);
    };
    // GuideAI does not keep the customer's AI alive, so it is locked at each use; null means the
    // AI has gone or has no customer.
    auto customer = [&]() -> Customer* {
        std::shared_ptr<AICustomer> ai = mGuideHandler->GuideAI.lock();
        return ai ? ai->CustomerAgent.get() : nullptr;
    };
    GameBehaviourController* controller = LevelManager::mGameController.get();
    switch (step.GuideActionType) {
        case GuideActionEnum::None:
            if (game) game->ShowUIMask();
            break;
        case GuideActionEnum::CreateCustomer: {
            if (game) game->ShowUIMask();
            const GuideCustomerConfig config = GuideCustomerConfig::Parse(step.GuideActionValue);
            CustomerManagerBase* customers = controller ? controller->GetCustomerManager() : nullptr;
            // Without a customer manager GuideAI ends up empty, and a later step that marks the
            // customer passes as missing.
            mGuideHandler->GuideAI = customers ? customers->CreateGuideCustomer(&config) : nullptr;
            break;
        }
        case GuideActionEnum::MarkContent:
            MarkContent(step);
            break;
        case GuideActionEnum::MarkCustomer:
        case GuideActionEnum::MarkCustomerOrder:
        case GuideActionEnum::MarkCustomerLike: {
            Customer* c = customer();
            if (!c) {
                PassMissing("the tutorial customer");
                break;
            }
            if (step.GuideActionType == GuideActionEnum::MarkCustomer)
                mark(c->GetCustomerCenter());
            else if (step.GuideActionType == GuideActionEnum::MarkCustomerOrder)
                mark(c->GetOrderFramePos());
            else
                mark(c->GetOrderLikePos());
            break;
        }
        case GuideActionEnum::MarkProp:
        case GuideActionEnum::GuideTimeMode:
        case GuideActionEnum::GuideCombo: {
            // The three actions share one lookup and differ only in the HUD element they mark.
            UIGame* hud = Hud();
            if (!hud) {
                PassMissing("the HUD window");
                break;
            }
            if (step.GuideActionType == GuideActionEnum::MarkProp) {
                mark(hud->GetCakePropPos());
            } else if (step.GuideActionType == GuideActionEnum::GuideTimeMode) {
                mark(hud->GetTimeModePos());
            } else {
                mark(hud->GetComboItemPos());
                // Stopping the combo belongs to the combo step alone, and happens only after its
                // element has been marked.
                if (LevelManager* level = LevelManager::Instance()) level->StopComboInGuide();
            }
            break;
        }
        default:
            if (UIGuideGame* window = mGuideHandler->UIGuide()) window->ShowMask();
            break;
    }
    // Checked after the action, whichever it was: ServeFood with "7_12" needs station 7 to exist.
    // An unreadable value gives −1, which finds no station, so that step passes as well.
    const int watched = WatchedStation(step);
    if (watched != 0 && !FindStation(watched)) PassMissing("station \"" + step.StepFinishValue + "\"");
}

void GameInsideGuideStepRunner::MarkContent(const GuideStepDataBase& step) {
    // "4" gives station 4. "burn" is no number and reads 0, which lets the burn branch below
    // apply.
    const int id = ReadInt(step.GuideActionValue).value_or(0);
    Content* content = nullptr;
    if (id <= 0 && mGuideHandler->BurnEvent.Has && step.GuideActionValue == "burn")
        content = mGuideHandler->BurnEvent.ContentAgent.Get();
    // Also the fallback when the burn event no longer has its station: id is then 0, nothing is
    // found and the step passes.
    if (!content) content = FindStation(id);
    if (!content) {
        PassMissing("station \"" + step.GuideActionValue + "\"");
        return;
    }
    mContent = content;
    ContentCheck* check = content->ContentClickCheck.Get();
    // The click check's position is preferred to the station's own, so the hole and finger sit on
    // the part that takes the click.
    const engine::Vector3 p = check ? check->transform()->position() : content->transform()->position();
    // OnStepEnd forgets mContent but leaves IsGuide set; the handler is told separately which
    // station was marked.
    content->IsGuide = true;
    mGuideHandler->RememberMarked(content);
    mGuideHandler->GuidePoint(Offset(step, p), step.UnmaskWidth, step.UnmaskHeight, step.ShowFinger);
    // When the step waits for a dish, the station is also given the food id, or −1 if the value is
    // unreadable.
    if (step.StepFinishCondition == C::DishFood) content->GuideFoodId = ReadInt(step.StepFinishValue).value_or(-1);
}

bool GameInsideGuideStepRunner::IsStepFinish(GuideHandlerBase& handler) {
    mGuideHandler = static_cast<GameInsideGuideHandler*>(&handler);
    // Tested before the condition, so a missing target ends even a step whose condition can no
    // longer come true.
    if (mTargetMissing) return true;
    const GuideStepDataBase& step = *mGuideStepData;
    LevelManager* level = LevelManager::Instance();
    switch (step.StepFinishCondition) {
        case C::Auto:
            return true;
        case C::ServeFood: {
            const auto [stationId, foodId] = ReadPair(step.StepFinishValue);
            Content* content = FindStation(stationId);
            const CookingMethodBase* method = content ? content->CurrentMethod : nullptr;
            // The station's current method must be the one that yields foodId, with no output on
            // it. A station without a method keeps the step waiting.
            return method && method->OutputFoodId() == foodId && !method->HaveOutput();
        }
        case C::DishFood:
            // Without a level this keeps waiting, whereas ServeDish below counts a missing level
            // as done.
            return level && level->HasFoodDished(ReadInt(step.StepFinishValue).value_or(-1));
        case C::ServeDish: {
            // The reverse of DishFood: the step is done once the food is no longer dished.
            if (!(level && level->HasFoodDished(ReadInt(step.StepFinishValue).value_or(-1)))) return true;
            // The dish is for the guide's customer: once that customer has gone nobody takes it, and the
            // step would hold the level for ever.
            if (mGuideHandler->HasGuideCustomer()) {
                std::shared_ptr<AICustomer> ai = mGuideHandler->GuideAI.lock();
                // Leaving, being out of the room or no longer being in the order state each mean
                // the dish will not be taken.
                if (!ai || !ai->CustomerAgent || ai->State == CustomerState::Leave ||
                    ai->State == CustomerState::OutRoom || !ai->CustomerAgent->IsOrderState()) {
                    PassMissing("the tutorial customer");
                    return true;
                }
            }
            return false;
        }
        case C::CustomerOrdered: {
            std::shared_ptr<AICustomer> ai = mGuideHandler->GuideAI.lock();
            // With no customer there is no order to wait for, so the step passes without a
            // warning.
            if (!ai || !ai->CustomerAgent) return true;
            // Both are needed: a customer still on the way to the bar does not end the step.
            return ai->State == CustomerState::AtBar && ai->CustomerAgent->IsOrderState();
        }
        case C::ContentHasOutput: {
            Content* content = FindStation(ReadInt(step.StepFinishValue).value_or(-1));
            return content && content->CurrentMethod && content->CurrentMethod->HaveOutput();
        }
        case C::ContentCooking: {
            Content* content = FindStation(ReadInt(step.StepFinishValue).value_or(-1));
            return content && content->CurrentMethod &&
                   content->CurrentMethod->GetCurrentStateType() == CookingMethodStateType::Cooking;
        }
        case C::ContentHasInput: {
            const auto [stationId, foodId] = ReadPair(step.StepFinishValue);
            // One match is enough: "7_12" ends once station 7 holds food 12 among its inputs.
            Content* content = FindStation(stationId);
            // What the station holds, not what its recipe asks for.
            if (content && content->CurrentMethod)
                for (int held : content->InputFoodIdList)
                    if (held == foodId) return true;
            return mIsStepFinished;
        }
        default:
            // Conditions not polled above rest on the flag that OnStepEvent raises.
            return mIsStepFinished;
    }
}

void GameInsideGuideStepRunner::OnStepEnd(GuideHandlerBase& handler) {
    mGuideHandler = static_cast<GameInsideGuideHandler*>(&handler);
    mContent = nullptr;
    // Unlike the other calls, this one accepts a step without data: Invalid matches neither
    // condition below, so no tasks are cleared.
    const C condition = mGuideStepData ? mGuideStepData->StepFinishCondition : C::Invalid;
    if (condition == C::ServeFood || condition == C::DishFood)
        if (LevelManager* level = LevelManager::Instance(); level && level->TaskManagement)
            level->TaskManagement->ClearTasks();
}

void GameInsideGuideStepRunner::OnStepEvent(GuideHandlerBase& handler, const Kettlemoor::GuideEvent& msg) {
    mGuideHandler = static_cast<GameInsideGuideHandler*>(&handler);
    if (!mGuideStepData || msg.FinishCondition != mGuideStepData->StepFinishCondition) return;
    // Other conditions are settled by polling in IsStepFinish, so a matching event alone does not
    // end them.
    if (msg.FinishCondition == C::TouchAny || msg.FinishCondition == C::TouchMask ||
        msg.FinishCondition == C::ClickItem)
        mIsStepFinished = true;
}
