/*
 * Carries one payment from the customer to the level's score. ShowPayItem fixes the start position
 * and score, CloseBill decides how many landings are due and asks for the flying effect, and
 * SetUpLanding starts the flight, whose callback runs AddScore. Where the level, the game window
 * or an effect is missing, the landings concerned are settled directly instead of flown.
 * mPendingLandings ties the steps together: CloseBill sets it once, AddScore counts it down, and
 * at zero the bill leaves the level's list.
 */
#include "level/rules/CustomerBill.h"

#include "app/audio/AudioManager.h"
#include "app/event/RefreshReslutValueEvent.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/config/ConStr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/DineArea.h"
#include "level/hud/BillEffectItem.h"
#include "level/hud/UIAddCoinItem.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/window/UIGame.h"

namespace {

const char* EffectNameFor(GoalMode goal) {
    switch (goal) {
        case GoalMode::Dish:
            return "UIBillEFfect_Dish";
        case GoalMode::Coin:
            return "UIBillEffect_Coin";
        default:
            return "UIBillEffect_Like";
    }
}

// A window that exists but is inactive also answers null, so no bill flies towards a hidden goal
// display.
UIGame* OpenGameWindow() {
    UIManager* ui = UIManager::Current();
    auto* game = ui ? dynamic_cast<UIGame*>(ui->FindWindow(UIRootType::Window, ConStrUI::GamePanel)) : nullptr;
    return game && game->IsActive ? game : nullptr;
}

/// Back to its pool, and off the level's list of live effects when it is on it.
void ReturnEffect(engine::GameObject* obj, const char* effectName) {
    LevelManager* level = LevelManager::Instance();
    if (auto* effect = obj->GetComponent<BillEffectItem>(); effect && level) {
        level->RecycleBillEffect(effect);
        return;
    }
    if (ResourcesManager* resources = ResourcesManager::Instance()) resources->RecycleUIItem(effectName, obj);
}

}  // namespace

void CustomerBill::ShowPayItem(const Customer* customer, int score) {
    if (!customer) return;
    // Must be read before CloseBill, which uses it to choose between one and two landings. The
    // overload that takes a position does not set it.
    mIsCustomerHungry = customer->IsHungry();
    engine::Vector3 pos;
    if (mGoalMode == GoalMode::Like) {
        pos = customer->GetOrderLikePos();
    } else {
        pos = customer->GetOrderAnchorPos();
        LevelManager* level = LevelManager::Instance();
        // Coin and dish bills start one tile height above the order anchor; without a stage they
        // start at the anchor itself.
        if (StageManager* stage = level ? level->StageManagerAgent.Get() : nullptr)
            pos.y += static_cast<float>(stage->TileHeight());
    }
    ShowPayItem(customer, score, pos);
}

void CustomerBill::ShowPayItem(const Customer*, int score, const engine::Vector3& orderPos) {
    OrderPos = orderPos;
    mScore = score;
    // Position and score have to be stored first: CloseBill uses both and may settle the whole
    // bill before it returns.
    CloseBill();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectMusic(ConStr::GetMoney);
}

void CustomerBill::CloseBill() {
    if (mIsClosed) return;
    mIsClosed = true;
    // Set before any effect is requested, since each landing counts it down. A hungry customer's
    // coin bill with a score of 30 lands twice for 30 each, 60 in all, which matches ActualScore.
    mPendingLandings = mGoalMode == GoalMode::Coin && mIsCustomerHungry ? 2 : 1;
    const char* name = EffectNameFor(mGoalMode);
    LevelManager* level = LevelManager::Instance();
    if (mGoalMode == GoalMode::Coin) {
        if (UIManager* ui = UIManager::Current()) {
            if (engine::GameObject* coin = ui->CreateUIItem(UIRootType::Effect, "UIAddCoinItem")) {
                coin->transform()->SetPosition(OrderPos);
                if (auto* item = coin->GetComponent<UIAddCoinItem>()) item->ShowCoin(mScore);
            }
        }
    }
    if (!level) {
        SettleAtOnce();
        return;
    }
    // The callback shares ownership, so the bill lives until its effect arrives. This needs a bill
    // already held by a shared_ptr.
    std::shared_ptr<CustomerBill> self = shared_from_this();
    level->CreateBillEffect(name, [self, name](engine::GameObject* obj) { self->SetUpLanding(obj, name); });
}

void CustomerBill::SetUpLanding(engine::GameObject* obj, const char* effectName) {
    UIGame* game = obj ? OpenGameWindow() : nullptr;
    if (!obj || !game) {
        if (obj) ReturnEffect(obj, effectName);
        SettleAtOnce();
        return;
    }
    const engine::Vector3 target = game->GetBillToPos();
    // Requested before the first effect is examined: if that one lacks its script, AddScore lowers
    // the count to 1 and this test would no longer see that a second coin is due.
    if (mPendingLandings == 2) {
        std::shared_ptr<CustomerBill> self = shared_from_this();
        LevelManager::Instance()->CreateBillEffect(effectName, [self, effectName, target](engine::GameObject* second) {
            self->SetUpSecondLanding(second, effectName, target);
        });
    }
    obj->transform()->SetPosition(OrderPos);
    auto* effect = obj->GetComponent<BillEffectItem>();
    if (!effect) {
        engine::Log::Error("没有获取到订单效果脚本 BillEffectItem");
        // Nothing would ever land it: its half is settled now rather than left in the list for good.
        ReturnEffect(obj, effectName);
        AddScore();
        return;
    }
    effect->EffectName = effectName;
    effect->StartFlyPos = mDinePos;
    std::shared_ptr<CustomerBill> self = shared_from_this();
    effect->RegisterCallback([self] { self->AddScore(); });
    effect->StartFly(OrderPos, target, mGoalMode == GoalMode::Like, kFlyTime);
}

void CustomerBill::SetUpSecondLanding(engine::GameObject* obj, const char* effectName, const engine::Vector3& target) {
    auto* effect = obj ? obj->GetComponent<BillEffectItem>() : nullptr;
    if (!effect) {
        if (obj) {
            engine::Log::Error("没有获取到订单效果脚本 BillEffectItem");
            ReturnEffect(obj, effectName);
        }
        // Settles this coin's landing only; the first coin settles its own.
        AddScore();
        return;
    }
    obj->transform()->SetPosition(OrderPos);
    effect->EffectName = effectName;
    effect->StartFlyPos = mDinePos;
    std::shared_ptr<CustomerBill> self = shared_from_this();
    effect->RegisterCallback([self] { self->AddScore(); });
    effect->DelayFly(OrderPos, target, kSecondFlyDelay, kFlyTime);
}

// Each AddScore lowers the count by one, which ends the loop; two landings due means two passes.
void CustomerBill::SettleAtOnce() {
    while (mPendingLandings > 0) AddScore();
}

void CustomerBill::AbortBill() {
    // mPendingLandings is left alone, so effects already flying still land and take the bill off
    // the list; only their score is skipped.
    if (mDineArea) mDineArea->Leave();
    mIsAbort = true;
}

void CustomerBill::AddScore() {
    // A landing reported after the last one due adds nothing.
    if (mPendingLandings <= 0) return;
    SettlementBill();
    if (--mPendingLandings == 0)
        if (LevelManager* level = LevelManager::Instance()) level->RemoveBill(this);
}

void CustomerBill::SettlementBill() {
    if (mIsAbort) return;
    GameBehaviourController* controller = LevelManager::mGameController.get();
    LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
    if (!result) return;
    result->SettlementBill(mScore);
    // Raised after the sheet has changed, so listeners that read it find the new total.
    EventManager::Instance()->TriggerEvent<Kettlemoor::RefreshReslutValueEvent>()->Data().Trigger();
}
