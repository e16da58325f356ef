#include "level/customer/Customer.h"

#include "data/tables/CustomerData.h"
#include "engine/Log.h"
#include "level/customer/CustomerAtBarStateManager.h"
#include "level/customer/CustomerRender.h"

Customer::Customer() = default;

Customer::Customer(CustomerManagerBase* customerManager, const ::TimeNodeData* timeNodeData, bool isVip)
    : mCustomerManager(customerManager) {
    if (!customerManager) {
        engine::Log::Error("没有获取到顾客管理器！");
        return;
    }
    if (!timeNodeData) {
        engine::Log::Error("时间轴数据为 Null");
        return;
    }
    _isVip = isVip;
    TimeNodeData = timeNodeData;
    mAtBarStateManager = std::make_unique<CustomerAtBarStateManager>(this);
}

Customer::~Customer() = default;

float Customer::Speed() const { return CustomerDataAgent ? static_cast<float>(CustomerDataAgent->CustomerSpeed) : 0.0f; }
void Customer::SetSortingOrder(int value) { CustomerBase::SetSortingOrder(value); }
bool Customer::IsHungry() const { return CustomerDataAgent && CustomerDataAgent->CustomerType == CustomerEnum::BigBelly; }
bool Customer::IsLike() const { return false; }
bool Customer::IsPatienceFull() const { return mUseFullPatienceProp || CurPatience == static_cast<float>(_patienceMax); }
float Customer::GetPatiencePercent() const {
    return _patienceMax > 0 ? CurPatience / static_cast<float>(_patienceMax) : 0.0f;
}
CustomerRender* Customer::GetCustomerRender() const { return dynamic_cast<CustomerRender*>(RoleRenderAgent.Get()); }

float Customer::DecreasePatience(float) { return CurPatience; }
void Customer::OnPatienceChanged() {}
void Customer::UpdatePatienceStage(float) {}
void Customer::PatienceOut(bool) {}
void Customer::OnLosePatience() {}
bool Customer::IsTriggeredFailCondition_AllHappy() const { return false; }
void Customer::OnEmotionChanged(bool, bool) {}
void Customer::SetPatienceFull(int) {}
void Customer::ResetPatienceFull() {}

void Customer::Order() {}
bool Customer::IsCustomerOrderEmpty() const { return OrderFoodList.empty(); }
bool Customer::NeedCheckout() const { return OrderFoodList.size() != OriginalOrderFoodIdList.size(); }
bool Customer::IsNeedFood(const Food*) const { return false; }
void Customer::MarkOrderFood(const Food*, engine::Vector3& toPos) { toPos = {}; }
bool Customer::OnServedSuccess(const Food*, const engine::Vector3&) { return false; }
void Customer::FixOrderItemPos() {}
void Customer::RefreshOrderItemPos() {}
bool Customer::IsOrderState() const { return false; }
void Customer::AskToCheckout() {}
void Customer::CancelOrder() {}
bool Customer::IsFoodInOrder(const Food*) const { return false; }

void Customer::OnRequestBegin() {}
bool Customer::IsCustomerRequesting() const { return mIsRequesting; }
void Customer::HideRequestUI() {}

void Customer::OnBorn(const Tile2&, bool) {}
Tile2 Customer::GetEnterTilePos() const { return {}; }
Tile2 Customer::GetExitTilePos() const { return {}; }
void Customer::OnLeaveBegin() {}
void Customer::CheckCelebrate() {}
void Customer::OnLeaveEnd() { mIsLeaveEnd = true; }
void Customer::ForceLeave(bool) { mIsForceLeaved = true; }
void Customer::Clear() {}

void Customer::ShowOrderUI() {}
void Customer::HideOrderUI(bool) {}
void Customer::ShowRequestUI() {}
void Customer::ShowPatiencePropFly() {}
void Customer::ShowFullPatienceEffect() {}
void Customer::HideFullPatientEffect() {}

engine::Vector3 Customer::GetOrderFramePos() const { return Pos(); }
engine::GameObject* Customer::GetOrderFrameObj() const { return nullptr; }
engine::Vector3 Customer::GetOrderLikePos() const { return {}; }
engine::Vector3 Customer::GetOrderComboPos() const { return {}; }
engine::Vector3 Customer::GetOrderAnchorPos() const { return {}; }
engine::Vector3 Customer::GetOrderFoodPos(const Food*) const { return Pos(); }
engine::Vector3 Customer::GetCustomerCenter() const { return Pos(); }

void Customer::ChangeAtBarState(CustomerAtBarState state) {
    if (mAtBarStateManager) mAtBarStateManager->ChangeState(state);
}
CustomerAtBarState Customer::CurAtBarState() const {
    return mAtBarStateManager ? mAtBarStateManager->CurState : CustomerAtBarState::None;
}
void Customer::Sit() { mCanCustomerOrder = true; }
bool Customer::IsCelebrateEnd() const { return true; }
