#include "framework/event/EventManager.h"

// The bus is all templates; this unit keeps the header compiled on its own.
