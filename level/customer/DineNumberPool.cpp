/*
 * Hands out reservations bound to a seat and keeps the returned ones in a queue for reuse. The
 * queue is optional: handing out or returning creates it when absent, and Clear drops it.
 */
#include "level/customer/DineNumberPool.h"

#include <algorithm>

#include "level/customer/DineNumber.h"

std::shared_ptr<DineNumber> DineNumberPool::GetDineNumber(DineArea* emptyDineArea) {
    if (!emptyDineArea) return nullptr;
    if (!mPool) mPool.emplace();
    std::shared_ptr<DineNumber> number;
    if (!mPool->empty()) {
        number = std::move(mPool->front());
        mPool->pop_front();
    } else {
        number = std::make_shared<DineNumber>(this);
    }
    number->Init(emptyDineArea);
    return number;
}

void DineNumberPool::Recovery(const std::shared_ptr<DineNumber>& dineNumber) {
    if (!dineNumber) return;
    if (!mPool) mPool.emplace();
    // A reservation queued twice would be handed out twice, the second Init overwriting the first
    // holder's seat.
    if (std::find(mPool->begin(), mPool->end(), dineNumber) != mPool->end()) return;
    mPool->push_back(dineNumber);
}

void DineNumberPool::Init() {
    if (mPool)
        mPool->clear();
    else
        mPool.emplace();
}

void DineNumberPool::Clear() { mPool.reset(); }
