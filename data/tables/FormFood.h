/*
 * Loads the foods that cooking methods refer to by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/FoodData.h"
#include "engine/Json.h"

class FormFood : public IdForm<FoodData> {};
KM_JSON(FormFood, DataList)
