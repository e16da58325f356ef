/*
 * Owns the bar's seats and lends them out. One list holds the seat objects, the other holds plain
 * pointers to those that are free; taking a seat removes its pointer and recycling adds it again.
 * The seat's State is kept by its holder, so a request by number checks both the state and the
 * free list.
 */
#include "level/customer/DineAreaManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "level/customer/DineArea.h"
#include "level/customer/DineNumber.h"
#include "level/stage/DineAreaData.h"

DineAreaManager::DineAreaManager() = default;
DineAreaManager::~DineAreaManager() = default;

void DineAreaManager::Init(const std::vector<DineAreaData>& dineAreaList) {
    mDineAreaList.clear();
    mEmptyDineAreaList.clear();
    mDineAreaList.reserve(dineAreaList.size());
    mEmptyDineAreaList.reserve(dineAreaList.size());
    for (size_t i = 0; i < dineAreaList.size(); ++i) {
        auto seat = std::make_unique<DineArea>(dineAreaList[i], static_cast<int>(i));
        // The pointer is taken before the move, after which the local variable is empty.
        mEmptyDineAreaList.push_back(seat.get());
        mDineAreaList.push_back(std::move(seat));
    }
    mDineNumberPool.Init();
}

void DineAreaManager::Reset() {
    // The free list goes first because it only points at seats that the next line destroys.
    mEmptyDineAreaList.clear();
    mDineAreaList.clear();
    mDineNumberPool.Clear();
}

std::shared_ptr<DineNumber> DineAreaManager::GetDineNumber(int areaNumber) {
    DineArea* seat = GetEmptyDineArea(areaNumber);
    // The seat has already left the free list here; without one, the caller gets null.
    return seat ? mDineNumberPool.GetDineNumber(seat) : nullptr;
}

DineArea* DineAreaManager::GetDineArea(int areaNumber) const {
    for (const auto& seat : mDineAreaList)
        if (seat->AreaNumber == areaNumber) return seat.get();
    return nullptr;
}

DineArea* DineAreaManager::GetEmptyDineArea(int areaNumber) {
    // A number of 0 or more asks for that very seat and never falls back to another while a layout
    // is loaded; a negative one draws from the free seats.
    if (areaNumber >= 0 && !mDineAreaList.empty()) {
        DineArea* seat = GetDineArea(areaNumber);
        if (!seat || seat->State != DineAreaState::Empty) return nullptr;
        // An empty seat outside the free list was just handed out and is not free.
        auto it = std::find(mEmptyDineAreaList.begin(), mEmptyDineAreaList.end(), seat);
        if (it == mEmptyDineAreaList.end()) return nullptr;
        mEmptyDineAreaList.erase(it);
        return seat;
    }
    if (mEmptyDineAreaList.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(mEmptyDineAreaList.size()));
    DineArea* seat = mEmptyDineAreaList[static_cast<size_t>(index)];
    mEmptyDineAreaList.erase(mEmptyDineAreaList.begin() + index);
    return seat;
}

void DineAreaManager::RecycleDineArea(DineArea* dineArea) {
    if (!dineArea) {
        engine::Log::Error("无法回收空的用餐位置！！！");
        return;
    }
    // A second return of the same seat is ignored, otherwise it could be lent to two customers.
    if (std::find(mEmptyDineAreaList.begin(), mEmptyDineAreaList.end(), dineArea) != mEmptyDineAreaList.end()) return;
    // A seat of an earlier layout (or none of the stage's) would dangle in the free list.
    if (std::none_of(mDineAreaList.begin(), mDineAreaList.end(),
                     [dineArea](const std::unique_ptr<DineArea>& seat) { return seat.get() == dineArea; })) {
        engine::Log::Warning("The seat " + std::to_string(dineArea->AreaNumber) + " is no seat of this stage");
        return;
    }
    // State is left as it is, so unless the holder has set it to Empty, a request by number will
    // turn this seat down.
    mEmptyDineAreaList.push_back(dineArea);
}
