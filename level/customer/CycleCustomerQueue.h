#pragma once

#include "level/customer/FixCustomerQueue.h"

/// The timeline played over and over: a new round starts from the last arrival of the one before.
class CycleCustomerQueue : public FixCustomerQueue {
public:
    using FixCustomerQueue::FixCustomerQueue;
    void Dequeue() override;
};
