/*
 * Loads the RewardData rows from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/RewardData.h"
#include "engine/Json.h"

class FormReward : public IdForm<RewardData> {};
KM_JSON(FormReward, DataList)
