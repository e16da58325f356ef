#include "level/station/DishManager.h"
