/*
 * Loads the combo steps and finds each by its combo level.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/ComboData.h"
#include "engine/Json.h"

class FormCombo : public IdForm<ComboData> {};
KM_JSON(FormCombo, DataList)
