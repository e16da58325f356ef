/*
 * Loads the PropData rows from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/PropData.h"
#include "engine/Json.h"

class FormProp : public IdForm<PropData> {};
KM_JSON(FormProp, DataList)
