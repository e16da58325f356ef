/*
 * Drives a customer's order bubble through its pooled life. OnShow resets the bubble, plays the
 * show clip and fills the slots when it ends; without a usable animator the slots fill within the
 * call. OnServedSuccess takes a landed dish off the customer's order, hides one slot, adds
 * patience and reports to the level by goal. Hiding slots raise mFlyingFoodIconCount, which holds
 * the layout group off until the count is back at 0. Close cuts off a pending show, and
 * CloseImmediately returns the foods before the bubble itself is recycled.
 */
#include "level/overlay/UICustomerOrderItem.h"

#include <algorithm>

#include "app/event/RefreshReslutValueEvent.h"
#include "app/resources/ResourcesManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/overlay/OrderFoodItem.h"
#include "level/overlay/UIPatienceBarItem.h"
#include "level/rules/CustomerBill.h"
#include "level/rules/LevelResult.h"

KM_REGISTER_COMPONENT(UICustomerOrderItem, CanvasItemPosFitter, AnimatorController, OrderItemLayoutGroup, PatienceBar,
                      OrderFoodItems, ObjCenter, ObjLikeIcon, ObjDoubleIcon, ObjWarningIcon, ObjCombo)

namespace {

GoalMode LevelGoal() {
    GameBehaviourController* controller = LevelManager::mGameController.get();
    LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
    return result ? result->Goal : GoalMode::None;
}

/// The animator has a controller to play the clip whose end calls back; without one the step is done at once.
bool CanAnimate(const engine::Animator* animator) {
    return animator && animator->isInitialized() && animator->isActiveAndEnabled();
}

}  // namespace

void UICustomerOrderItem::Awake() {
    CanvasItemPosFitter::Awake();
    mHashId_AnimeHide = engine::Animator::StringToHash("hide");
    mHashId_AnimeShow = engine::Animator::StringToHash("show");
    engine::AnimationEvents::Register(this, "OnAnimePanelShowCallback", [this] { OnAnimePanelShowCallback(); });
    engine::AnimationEvents::Register(this, "OnAnimePanelHideCallback", [this] { OnAnimePanelHideCallback(); });
}

void UICustomerOrderItem::OnShow(Customer* customer, const std::vector<FoodPtr>& orderFoodList, float patientPercent,
                                 PatienceStage patienceStage) {
    mCustomer = customer;
    // A pooled bubble may have been closed in mid-hide, with the count above 0 and the layout off.
    mFlyingFoodIconCount = 0;
    if (engine::HorizontalLayoutGroup* layout = OrderItemLayoutGroup.Get()) layout->SetEnabled(true);
    // Switches the like mark on for a like goal; OnPatienceChanged after it takes the mark off
    // again below the ratio.
    ShowIcon();
    OnPatienceChanged(patientPercent, patienceStage);
    // Must come before the show step, which fills the slots at once when there is no usable
    // animator; clearing afterwards would empty them.
    InitOrderFoodItems();
    // The slots fill when the show clip ends, with what is still ordered then (a dish may land first).
    std::vector<FoodPtr> ordered = orderFoodList;
    OnAnimePanelShow([this, ordered] { ShowOrderList(mCustomer ? mCustomer->OrderFoodList : ordered); });
}

void UICustomerOrderItem::ShowIcon() {
    if (engine::GameObject* like = ObjLikeIcon.Get()) {
        const bool likeGoal = LevelGoal() == GoalMode::Like;
        like->SetActive(likeGoal);
        // The mark stands where the like ratio lies along the bar's height.
        const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
        engine::RectTransform* bar = PatienceBar ? PatienceBar->RectTransCached() : nullptr;
        if (likeGoal && config && bar) {
            engine::Vector3 pos = like->transform()->localPosition();
            // Measured from the bar's middle: height 200 and ratio 0.75 give 200 * 0.25 = 50, and
            // ratio 0.5 gives 0.
            pos.y = bar->rect().height * (config->LikeRatio - 0.5f);
            like->transform()->SetLocalPosition(pos);
        }
    }
    if (engine::GameObject* doubled = ObjDoubleIcon.Get()) {
        GlobalData* run = DataManager::Current() ? DataManager::Current()->GlobalDataAgent() : nullptr;
        doubled->SetActive(run && run->GetLevelExternalPropsInfo()->UseDoubleCoinsProp);
    }
}

void UICustomerOrderItem::OnPatienceChanged(float patientPercent, PatienceStage patienceStage) {
    mPatientPercent = patientPercent;
    mPatienceStage = patienceStage;
    if (UIPatienceBarItem* bar = PatienceBar.Get()) bar->OnPatienceChanged(patientPercent, patienceStage);
    if (engine::GameObject* warning = ObjWarningIcon.Get()) {
        // The limit itself counts as low: 0.45 shows the warning, 0.5 does not.
        const bool low = patientPercent <= kWarningPercent;
        if (warning->activeSelf() != low) warning->SetActive(low);
    }
    if (LevelGoal() == GoalMode::Like) {
        const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
        if (engine::GameObject* like = ObjLikeIcon.Get())
            like->SetActive(config && patientPercent >= config->LikeRatio);
    }
}

void UICustomerOrderItem::InitOrderFoodItems() {
    mFoodList.clear();
    for (const auto& slot : OrderFoodItems) {
        if (!slot) continue;
        // Foods go back first; Init then clears a hide flag left by a clip that was cut short.
        slot->RemoveFood(false);
        slot->Init(this);
    }
}

void UICustomerOrderItem::ShowOrderList(const std::vector<FoodPtr>& orderFoodList) {
    mFoodList.insert(mFoodList.end(), orderFoodList.begin(), orderFoodList.end());
    if (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) mCanvasOrder = canvas->sortingOrder();
    // Foods beyond the slots are kept in mFoodList but not shown: 4 foods with 3 slots fill 3.
    const size_t count = std::min(orderFoodList.size(), OrderFoodItems.size());
    for (size_t i = 0; i < count; ++i)
        if (OrderFoodItem* slot = OrderFoodItems[i].Get())
            slot->AddFood(orderFoodList[i], mCanvasOrder, IsCustomerHungry);
}

void UICustomerOrderItem::OnAnimePanelShow(Action callback) {
    engine::Animator* animator = AnimatorController.Get();
    if (!CanAnimate(animator)) {
        if (callback) callback();
        return;
    }
    mAnimeShowCallback = std::move(callback);
    animator->SetInteger(mHashId_AnimeShow, 1);
}

void UICustomerOrderItem::OnAnimePanelShowCallback() {
    Action callback = std::move(mAnimeShowCallback);
    mAnimeShowCallback = nullptr;
    if (callback) callback();
}

void UICustomerOrderItem::OnAnimePanelHide(Action callback) {
    engine::Animator* animator = AnimatorController.Get();
    if (!CanAnimate(animator)) {
        if (callback) callback();
        return;
    }
    mAnimeHideCallback = std::move(callback);
    animator->SetTrigger(mHashId_AnimeHide);
}

void UICustomerOrderItem::OnAnimePanelHideCallback() {
    // The local keeps the callable alive while CloseImmediately clears the member from inside it.
    Action callback = std::move(mAnimeHideCallback);
    mAnimeHideCallback = nullptr;
    if (callback) callback();
}

void UICustomerOrderItem::Close(bool playAnimation) {
    // Whatever is still to come belongs to the closing: the owner has let go.
    mCustomer = nullptr;
    // Otherwise the end of the show clip would still fill the slots of a closing bubble.
    mAnimeShowCallback = nullptr;
    if (playAnimation)
        OnAnimePanelHide([this] { CloseImmediately(); });
    else
        CloseImmediately();
}

void UICustomerOrderItem::CloseImmediately() {
    mCustomer = nullptr;
    mAnimeShowCallback = nullptr;
    mAnimeHideCallback = nullptr;
    // Slots are emptied without animation, since a clip could outlast the bubble's return to the
    // pool.
    for (const auto& slot : OrderFoodItems)
        if (slot) slot->RemoveFood(false);
    mFoodList.clear();
    if (ResourcesManager* resources = ResourcesManager::Instance()) resources->RecycleUIItem(ItemName, gameObject());
}

bool UICustomerOrderItem::OnServedSuccess(Customer* customer, const Food* food, const engine::Vector3& orderFoodPos) {
    // A refused dish changes nothing: neither price, order nor patience.
    if (!customer || !food || food->IsScorched || OrderFoodItems.empty()) return false;
    customer->FoodPriceTotal += food->GetPrice();

    const bool hungry = customer->IsHungry();
    std::vector<FoodPtr>& order = customer->OrderFoodList;
    auto entry = order.end();
    if (hungry) {
        // A hungry customer takes dishes in order whatever their id, so only the first entry is
        // tried.
        if (!order.empty() && order.front() && order.front()->IsServed) entry = order.begin();
    } else {
        // Takes the first served entry with this id: in 7 unserved, 3 served, 7 served, a landing
        // 7 takes the third.
        entry = std::find_if(order.begin(), order.end(),
                             [&](const FoodPtr& f) { return f && f->Id() == food->Id() && f->IsServed; });
    }
    const bool removed = entry != order.end();
    if (removed)
        order.erase(entry);
    else
        engine::Log::Error("没有获取到需要移除的食物索引值！");

    for (const auto& slotRef : OrderFoodItems) {
        OrderFoodItem* slot = slotRef.Get();
        const FoodPtr& shown = slot ? slot->FoodAgent() : FoodPtr();
        // A slot already hiding belongs to an earlier dish; skipping it lets two equal dishes
        // clear two slots.
        if (!shown || !shown->IsServed || slot->IsInHideAnime) continue;
        if (!hungry && shown->Id() != food->Id()) continue;
        slot->RemoveFood(true);
        break;
    }

    // A finished order gets no patience; otherwise the bonus stops at the maximum, so 40 plus 15
    // with a maximum of 50 gives 50.
    if (!order.empty()) {
        const int add = customer->CustomerDataAgent ? customer->CustomerDataAgent->AddPatience : 0;
        customer->CurPatience =
            std::min(customer->CurPatience + static_cast<float>(add), static_cast<float>(customer->PatienceMax()));
        customer->OnPatienceChanged();
    }

    // A dish that matched no entry earns neither combo nor goal progress, though the call still
    // returns true.
    if (removed) {
        LevelManager* level = LevelManager::Instance();
        if (level) level->CalculateCombo(1, customer);
        switch (LevelGoal()) {
            case GoalMode::Coin:
                EventManager::Instance()->TriggerEvent<Kettlemoor::RefreshReslutValueEvent>()->Data().Trigger();
                break;
            case GoalMode::Dish: {
                // Under a dish goal each removed entry gets its own bill at once, without waiting
                // for the rest of the order.
                auto bill = std::make_shared<CustomerBill>(GoalMode::Dish, nullptr,
                                                           Customer::SeatNumberOf(customer->DineAreaAgent));
                bill->ShowPayItem(customer, 1, orderFoodPos);
                if (level) level->AddBill(bill);
                break;
            }
            default:
                break;
        }
    }
    return true;
}

engine::Vector3 UICustomerOrderItem::GetOrderFoodPos(const Customer* customer, const Food* food) const {
    const bool hungry = customer && customer->IsHungry();
    auto rootPos = [](const OrderFoodItem* slot) {
        engine::Transform* root = slot->TransFoodRoot ? slot->TransFoodRoot.Get() : slot->transform();
        return root->position();
    };
    for (const auto& slotRef : OrderFoodItems) {
        const OrderFoodItem* slot = slotRef.Get();
        if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
        const FoodPtr& shown = slot->FoodAgent();
        // Served entries already have their dish, in flight or landed, so a second equal dish aims
        // at the next slot.
        if (!shown || shown->IsServed) continue;
        if (hungry || (food && shown->Id() == food->Id())) return rootPos(slot);
    }
    // Slot 0 is used even when inactive; with no slot 0 the bubble's own position is the answer.
    const OrderFoodItem* first = OrderFoodItems.empty() ? nullptr : OrderFoodItems.front().Get();
    return first ? rootPos(first) : transform()->position();
}

// Counts without switching the layout group; CheckFixOrderItemPos does both.
void UICustomerOrderItem::FixOrderItemPos() { ++mFlyingFoodIconCount; }

void UICustomerOrderItem::RefreshOrderItemPos() { mFlyingFoodIconCount = std::max(0, mFlyingFoodIconCount - 1); }

void UICustomerOrderItem::CheckFixOrderItemPos() {
    ++mFlyingFoodIconCount;
    engine::HorizontalLayoutGroup* layout = OrderItemLayoutGroup.Get();
    // With the group off, a slot going inactive does not make the row close up.
    if (mFlyingFoodIconCount > 0 && layout && layout->enabled()) layout->SetEnabled(false);
}

void UICustomerOrderItem::CheckRefreshOrderItemPos() {
    // The floor matters: from -1 the next hide would only reach 0 and leave the layout on.
    mFlyingFoodIconCount = std::max(0, mFlyingFoodIconCount - 1);
    engine::HorizontalLayoutGroup* layout = OrderItemLayoutGroup.Get();
    // With two slots hiding, the first to end leaves 1 and the row still; the second brings 0 and
    // the layout back.
    if (mFlyingFoodIconCount == 0 && layout && !layout->enabled()) layout->SetEnabled(true);
}
