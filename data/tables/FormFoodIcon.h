/*
 * Loads the picture parts that food rows list by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/FoodIconData.h"
#include "engine/Json.h"

class FormFoodIcon : public IdForm<FoodIconData> {};
KM_JSON(FormFoodIcon, DataList)
