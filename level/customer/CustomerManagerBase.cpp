#include "level/customer/CustomerManagerBase.h"

#include "data/tables/LevelTimelineData.h"
#include "engine/Log.h"
#include "level/customer/Customer.h"

void CustomerManagerBase::Init(const LevelTimelineData* timeLineData) {
    if (!timeLineData) {
        engine::Log::Error("没有获取到 Timeline 数据!!!");
        return;
    }
    mTimeLineData = timeLineData;
    OnStart();
}

void CustomerManagerBase::OnStart() {
    mIsInExtra = false;
    SetComeCustomerCount(0);
    SetElapsedTime(0.0f);
}

void CustomerManagerBase::Clear() {
    mCustomerList.clear();
    mIsInExtra = false;
}

void CustomerManagerBase::OnUpdate(float deltaTime) {
    if (deltaTime <= 0) return;
    if (!mIsTimelinePaused) SetElapsedTime(ElapsedTime() + deltaTime);
}

int CustomerManagerBase::GetTotalCustomerCount() {
    if (mTotalCustomerCount == 0 && mTimeLineData && mTimeLineData->TimeNodeDataList)
        mTotalCustomerCount = static_cast<int>(mTimeLineData->TimeNodeDataList->size());
    return mTotalCustomerCount;
}

void CustomerManagerBase::PauseCustomer(bool isAnimationPaused) {
    (void)isAnimationPaused;
    mIsCustomerPaused = true;
}

void CustomerManagerBase::ResumeCustomer(bool isAnimationResume) {
    (void)isAnimationResume;
    mIsCustomerPaused = false;
}

void CustomerManagerBase::ForceAllCustomerLeave(bool isAngry) { (void)isAngry; }

std::vector<Customer*> CustomerManagerBase::GetBarCustomerList() const {
    std::vector<Customer*> list;
    for (const auto& customer : mCustomerList)
        if (customer) list.push_back(customer.get());
    return list;
}

bool CustomerManagerBase::CanServed(const Food*) const { return false; }

Customer* CustomerManagerBase::GetCustomerServed(const Food*) const { return nullptr; }
