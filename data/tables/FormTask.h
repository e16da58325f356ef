/*
 * Loads the tasks that key-task groups list by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/TaskData.h"
#include "engine/Json.h"

class FormTask : public IdForm<TaskData> {};
KM_JSON(FormTask, DataList)
