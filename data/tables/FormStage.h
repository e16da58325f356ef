/*
 * Loads the StageData rows from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/StageData.h"
#include "engine/Json.h"

class FormStage : public IdForm<StageData> {};
KM_JSON(FormStage, DataList)
