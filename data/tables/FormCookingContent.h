/*
 * Loads the cooking stations from JSON and finds them by Id.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/CookingContentData.h"
#include "engine/Json.h"

class FormCookingContent : public IdForm<CookingContentData> {};
KM_JSON(FormCookingContent, DataList)
