#pragma once

#include "level/customer/ai/AICustomer.h"

/// The tree of a timeline customer: walks in to its seat, orders, waits, pays or cancels, walks out.
class AICustomerCommon : public AICustomer {
public:
    using AICustomer::AICustomer;
    void Build() override;
};
