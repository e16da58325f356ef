/*
 * Holds a tile coordinate as a plain value that also works in constant expressions.
 */
#pragma once

#include <string>

#include "engine/Json.h"

/// A stage tile coordinate: column from the left, row from the bottom.
struct Tile2 {
    int x = 0;
    int y = 0;

    constexpr Tile2() = default;
    constexpr Tile2(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Tile2 zero() { return {0, 0}; }

    // Results are not clamped to a grid, so they may be negative; StageManager::GetPosByTile
    // answers such tiles with the zero vector.
    constexpr Tile2 operator+(const Tile2& o) const { return {x + o.x, y + o.y}; }
    constexpr Tile2 operator-(const Tile2& o) const { return {x - o.x, y - o.y}; }
    constexpr bool Equals(const Tile2& o) const { return x == o.x && y == o.y; }
    friend constexpr bool operator==(const Tile2&, const Tile2&) = default;

    /// "(x,y)".
    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};
KM_JSON(Tile2, x, y)
