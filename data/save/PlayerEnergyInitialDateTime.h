#pragma once
// The energy service's "never" date: 1970-01-01 00:00:00 without zone. The energy record of this
// layer needs it for a new player, so it is declared here; the energy service takes its
// InitialDateTime from this constant.

#include "data/save/DateTime.h"

inline constexpr DateTime PlayerEnergyInitialDateTime = DateTime(1970, 1, 1);
