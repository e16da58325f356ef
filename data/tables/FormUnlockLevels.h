/*
 * Finds level gates by Id; FormExtension, included here, tests their ranges.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/FormExtension.h"
#include "data/tables/UnlockLevelsData.h"
#include "engine/Json.h"

class FormUnlockLevels : public IdForm<UnlockLevelsData> {};
KM_JSON(FormUnlockLevels, DataList)
