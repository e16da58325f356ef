#pragma once

/// The level's plates.
class DishManager {
public:
    /// Forgets the plates' pending ingredients.
    void Reset() {}
};
