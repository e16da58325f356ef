/*
 * Holds the audio rows and finds them by text Key, not by Id.
 */
#pragma once

#include <string>

#include "data/config/KeyedForm.h"
#include "data/tables/AudioData.h"
#include "engine/Json.h"

/// Indexed by Key.
class FormAudio : public KeyedForm<AudioData, std::string, &AudioData::Key> {};
KM_JSON(FormAudio, DataList)
