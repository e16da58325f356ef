/*
 * Finds sign-in days by Id; DataList keeps the day order.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/DailyData.h"
#include "engine/Json.h"

class FormDaily : public IdForm<DailyData> {};
KM_JSON(FormDaily, DataList)
