/*
 * Refills the timeline when its last node is taken, so it doesn't run dry.
 */
#include "level/customer/CycleCustomerQueue.h"

void CycleCustomerQueue::Dequeue() {
    if (FixQueue.empty()) return;
    // Copied before the pop, which destroys the node it is read from.
    const float last = FixQueue.front().TimeNode;
    FixQueue.pop_front();
    if (FixQueue.empty()) Reset(last);
}
