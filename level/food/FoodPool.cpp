#include "level/food/FoodPool.h"
