#pragma once

#include "app/analytics/PallixEvent.h"

/// The GP channel records analytics exactly as Pallix does.
class GPEvent : public PallixEvent {};
