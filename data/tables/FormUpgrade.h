/*
 * Loads the UpgradeData rows from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/UpgradeData.h"
#include "engine/Json.h"

class FormUpgrade : public IdForm<UpgradeData> {};
KM_JSON(FormUpgrade, DataList)
