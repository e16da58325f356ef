#pragma once

/// One seat at the bar.
class DineArea {
public:
    virtual ~DineArea() = default;
    /// The seat is free again.
    virtual void Leave() { mIsTaken = false; }
    bool IsTaken() const { return mIsTaken; }
    void Take() { mIsTaken = true; }

private:
    bool mIsTaken = false;
};
