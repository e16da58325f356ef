/*
 * Loads the failure conditions from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/FailureConditionData.h"
#include "engine/Json.h"

class FormFailureConditions : public IdForm<FailureConditionData> {};
KM_JSON(FormFailureConditions, DataList)
