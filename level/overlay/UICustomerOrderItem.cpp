#include "level/overlay/UICustomerOrderItem.h"

#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/LayoutGroup.h"
#include "level/overlay/OrderFoodItem.h"

KM_REGISTER_COMPONENT(UICustomerOrderItem, CanvasItemPosFitter, AnimatorController, OrderItemLayoutGroup,
                      OrderFoodItems, ObjCenter, ObjLikeIcon, ObjDoubleIcon, ObjWarningIcon, ObjCombo)

void UICustomerOrderItem::Awake() {
    CanvasItemPosFitter::Awake();
    mHashId_AnimeHide = engine::Animator::StringToHash("hide");
    mHashId_AnimeShow = engine::Animator::StringToHash("show");
}

void UICustomerOrderItem::OnShow(Customer* customer, const std::vector<FoodPtr>& orderFoodList, float patientPercent,
                                 PatienceStage patienceStage) {
    mCustomer = customer;
    (void)orderFoodList;
    OnPatienceChanged(patientPercent, patienceStage);
}

void UICustomerOrderItem::ShowIcon() {}

void UICustomerOrderItem::OnPatienceChanged(float patientPercent, PatienceStage patienceStage) {
    mPatientPercent = patientPercent;
    mPatienceStage = patienceStage;
}

void UICustomerOrderItem::InitOrderFoodItems() { mFoodList.clear(); }
void UICustomerOrderItem::ShowOrderList(const std::vector<FoodPtr>& orderFoodList) {
    mFoodList.insert(mFoodList.end(), orderFoodList.begin(), orderFoodList.end());
}
void UICustomerOrderItem::OnAnimePanelShow(Action callback) { mAnimeShowCallback = std::move(callback); }
void UICustomerOrderItem::OnAnimePanelShowCallback() {}
void UICustomerOrderItem::OnAnimePanelHide(Action callback) { mAnimeHideCallback = std::move(callback); }
void UICustomerOrderItem::OnAnimePanelHideCallback() {}
void UICustomerOrderItem::Close(bool) { CloseImmediately(); }
void UICustomerOrderItem::CloseImmediately() {}
bool UICustomerOrderItem::OnServedSuccess(Customer*, const Food*, const engine::Vector3&) { return false; }
engine::Vector3 UICustomerOrderItem::GetOrderFoodPos(const Customer*, const Food*) const { return {}; }
void UICustomerOrderItem::FixOrderItemPos() { ++mFlyingFoodIconCount; }
void UICustomerOrderItem::RefreshOrderItemPos() {
    if (mFlyingFoodIconCount > 0) --mFlyingFoodIconCount;
}
void UICustomerOrderItem::CheckFixOrderItemPos() { ++mFlyingFoodIconCount; }
void UICustomerOrderItem::CheckRefreshOrderItemPos() {
    if (mFlyingFoodIconCount > 0) --mFlyingFoodIconCount;
}
