/*
 * Marks the reserved seat as the customer's visit advances and returns the reservation to its
 * pool.
 */
#include "level/customer/DineNumber.h"

#include "level/customer/DineArea.h"
#include "level/customer/DineNumberPool.h"

void DineNumber::Recovery() {
    DineAreaAgent = nullptr;
    // Needs an owning shared_ptr, as make_shared in the pool gives it.
    if (mPool) mPool->Recovery(shared_from_this());
}

void DineNumber::OnReserve() {
    if (DineAreaAgent) DineAreaAgent->State = DineAreaState::Reserve;
}

void DineNumber::OnOrder() {
    if (DineAreaAgent) DineAreaAgent->State = DineAreaState::Ordered;
}
