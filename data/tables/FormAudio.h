#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/AudioData.h"

#include "engine/Json.h"

#include <string>

/// Indexed by Key.
class FormAudio : public KeyedForm<AudioData, std::string, &AudioData::Key> {};
KM_JSON(FormAudio, DataList)
