#pragma once

#include "level/customer/ai/AICustomer.h"

/// The tree of the tutorial's customer: it appears seated, orders and waits; when its patience runs out
/// it pays or cancels without any failure check.
class AICustomerGuide : public AICustomer {
public:
    using AICustomer::AICustomer;
    void Build() override;
};
