#pragma once

#include <memory>

class DineArea;
class DineNumberPool;

/// A reservation on one seat, held by a customer while it walks in.
class DineNumber : public std::enable_shared_from_this<DineNumber> {
public:
    explicit DineNumber(DineNumberPool* pool) : mPool(pool) {}

    /// The pool it goes back to.
    DineNumberPool* mPool = nullptr;
    /// The reserved seat; none once the reservation is returned.
    DineArea* DineAreaAgent = nullptr;

    /// Forgets the seat and goes back to its pool.
    void Recovery();
    void Init(DineArea* dineArea) { DineAreaAgent = dineArea; }
    void OnReserve();
    void OnOrder();
};
