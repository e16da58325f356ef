#pragma once

#include "level/customer/CustomerManagerBase.h"

/// Customers of a level limited by their number: it ends once every customer has begun to leave.
class CustomerManagerCountLimit : public CustomerManagerBase {
public:
    /// Extra customers granted so far.
    int ExtraCustomerCount = 0;
    /// The level's customer count.
    int CustomerCount = 0;

    void SetComeCustomerCount(int value) override;
    void StartExtra() override;
    void OnCustomerBeginLeave() override;
    bool IsGameEnd() const override;
    int GetRemainCustomerCount() const { return CustomerCount + ExtraCustomerCount - ComeCustomerCount(); }
};
