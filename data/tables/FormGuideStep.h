/*
 * Guides list these steps by Id; StepId only orders them.
 */
#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/Json.h"

class FormGuideStep : public IdForm<GuideStepDataBase> {};
KM_JSON(FormGuideStep, DataList)
