/*
 * Finds key-task groups by Id; DataList keeps the group order.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/KeyTaskData.h"
#include "engine/Json.h"

class FormKeyTask : public IdForm<KeyTaskData> {};
KM_JSON(FormKeyTask, DataList)
