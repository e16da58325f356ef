#pragma once

#include "level/cooking/CookingMethodBase.h"

/// Flies a served food's order picture from the station to the customer who gets it.
void StartServeFlight(const FoodPtr& food, Content* station);
