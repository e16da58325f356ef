/*
 * Loads the WorldData rows from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/WorldData.h"
#include "engine/Json.h"

class FormWorld : public IdForm<WorldData> {};
KM_JSON(FormWorld, DataList)
