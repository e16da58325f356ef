#include "level/cooking/LevelTaskManagement.h"
