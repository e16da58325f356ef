#pragma once

#include <string>

#include "engine/Json.h"

/// One customer look.
class CustomerAvatarData {
public:
    int Id = 0;
    std::string Name;
    /// Name of the character template in the character pool.
    std::string AssetPath;
    /// Audio keys; none when empty.
    std::string SoundOrder;
    std::string SoundHappy;
    std::string SoundAngry;
};
KM_JSON(CustomerAvatarData, Id, Name, AssetPath, SoundOrder, SoundHappy, SoundAngry)
