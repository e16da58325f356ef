#include "framework/util/ListExtension.h"

// All templates; this unit keeps the header compiled on its own.
