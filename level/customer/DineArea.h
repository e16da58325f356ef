#pragma once

#include "level/customer/DineAreaState.h"
#include "level/stage/DineAreaData.h"

/// One seat at the bar. Its holder sets its state; freeing it puts it back in the free seats.
class DineArea {
public:
    DineArea() = default;
    DineArea(const DineAreaData& data, int areaNumber) : Data(data), AreaNumber(areaNumber) {}

    /// The layout record: the seat's tile and the seated customer's x offset.
    DineAreaData Data;
    DineAreaState State = DineAreaState::Empty;
    /// Index in the layout's seat list (the tutorial and the bills name seats by it).
    int AreaNumber = -1;

    /// Back to the free seats (the state is the caller's).
    void Recycle();
    /// Empty and back to the free seats (an abandoned bill).
    void Leave();
    void Reset() { State = DineAreaState::Empty; }
    void Reserve() { State = DineAreaState::Reserve; }
    void Order() { State = DineAreaState::Ordered; }
    void Sit() { State = DineAreaState::HasSomeone; }
};
