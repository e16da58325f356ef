#pragma once

#include <string>

#include "engine/Json.h"

/// One audio entry: an audio key and its clip ("Audio/" + AudioName).
class AudioData {
public:
    int Id = 0;
    std::string Note;
    std::string Key;
    std::string AudioName;
};
KM_JSON(AudioData, Id, Note, Key, AudioName)
