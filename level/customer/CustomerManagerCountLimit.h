#pragma once

#include "level/customer/CustomerManagerBase.h"

/// Customers of a level limited by their number: the timeline is played once, and the level ends as
/// soon as the last customer begins to leave. Extra customers copy timeline nodes.
class CustomerManagerCountLimit : public CustomerManagerBase {
public:
    /// Extra customers granted so far.
    int ExtraCustomerCount = 0;
    /// The level's customer count.
    int CustomerCount = 0;
    /// Seconds between extra customers.
    float mIntervalTime = 5.0f;

    int ComeCustomerCount() const override { return CustomerManagerBase::ComeCustomerCount(); }
    void SetComeCustomerCount(int value) override;
    void StartExtra() override;
    void OnCustomerBeginLeave() override;
    bool IsGameEnd() const override;
    void InitCustomerQueue() override;
    void TryCreateCustomer() override;
    int GetRemainCustomerCount() const { return CustomerCount + ExtraCustomerCount - ComeCustomerCount(); }
};
