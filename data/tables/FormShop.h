/*
 * Loads the ShopItemData rows from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/ShopItemData.h"
#include "engine/Json.h"

class FormShop : public IdForm<ShopItemData> {};
KM_JSON(FormShop, DataList)
