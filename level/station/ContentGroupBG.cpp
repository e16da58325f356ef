/*
 * Answers a group's start-of-work call with a log entry; the animator is not driven here.
 */
#include "level/station/ContentGroupBG.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(ContentGroupBG, MonoBase, Anime)

void ContentGroupBG::StartWork() { engine::Log::Info("ContentGroupBG StartWork"); }
