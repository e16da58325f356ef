/*
 * Answers a tap on the bin with a log line and refuses it.
 */
#include "level/cooking/CookingMethodGarbage.h"

#include "engine/Log.h"

bool CookingMethodGarbage::BeginCook() {
    engine::Log::Info("Garbage");
    return false;
}
