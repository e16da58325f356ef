/*
 * Finds levels by Id; DataList keeps them in play order.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/LevelData.h"
#include "engine/Json.h"

class FormLevel : public IdForm<LevelData> {};
KM_JSON(FormLevel, DataList)
