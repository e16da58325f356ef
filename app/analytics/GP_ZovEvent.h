#pragma once

#include "app/analytics/ZovEvent.h"

/// The GP_Zov channel records analytics exactly as Zov does.
class GP_ZovEvent : public ZovEvent {};
