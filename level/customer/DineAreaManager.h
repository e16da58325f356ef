#pragma once

#include <memory>
#include <vector>

#include "framework/singleton/Singleton.h"
#include "level/customer/DineNumberPool.h"

class DineArea;
class DineAreaData;
class DineNumber;

/// The seats of the loaded stage: every seat in layout order, the free ones in the order they became
/// free, and the reservations handed out on them.
class DineAreaManager : public Singleton<DineAreaManager> {
public:
    ~DineAreaManager();

    /// One empty, free seat per layout record (the stage manager, after placing the stations).
    void Init(const std::vector<DineAreaData>& dineAreaList);
    /// Forgets every seat (the game scene is left).
    void Reset();
    /// A reservation on the seat `areaNumber`, or on a random free seat for a negative number; none
    /// when no such seat is free.
    std::shared_ptr<DineNumber> GetDineNumber(int areaNumber);
    /// The seat `areaNumber` when it is free, or a random free seat for a negative number, taken out of
    /// the free seats; none otherwise.
    DineArea* GetEmptyDineArea(int areaNumber);
    /// Back to the free seats, once.
    void RecycleDineArea(DineArea* dineArea);
    bool CanGetDineNumber() const { return !mEmptyDineAreaList.empty(); }

    const std::vector<std::unique_ptr<DineArea>>& DineAreaList() const { return mDineAreaList; }
    const std::vector<DineArea*>& EmptyDineAreaList() const { return mEmptyDineAreaList; }
    /// The seat with that number; none when the stage has no such seat.
    DineArea* GetDineArea(int areaNumber) const;
    DineNumberPool& NumberPool() { return mDineNumberPool; }

private:
    friend class Singleton<DineAreaManager>;
    DineAreaManager();

    std::vector<std::unique_ptr<DineArea>> mDineAreaList;
    std::vector<DineArea*> mEmptyDineAreaList;
    DineNumberPool mDineNumberPool;
};
