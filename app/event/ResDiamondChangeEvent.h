#pragma once
// The currency record of the game data raises this event, so the class is defined there.

#include "data/event/ResDiamondChangeEvent.h"
