/*
 * Loads the PassCheckData rows from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/PassCheckData.h"
#include "engine/Json.h"

class FormPassCheck : public IdForm<PassCheckData> {};
KM_JSON(FormPassCheck, DataList)
