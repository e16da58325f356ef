/*
 * Loads the cooking methods that stations refer to by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/CookingMethodData.h"
#include "engine/Json.h"

class FormCookingMethod : public IdForm<CookingMethodData> {};
KM_JSON(FormCookingMethod, DataList)
