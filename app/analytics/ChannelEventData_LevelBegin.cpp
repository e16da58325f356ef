/*
 * Writes a tagged line to the log for a level-begin record.
 */
#include "app/analytics/ChannelEventData_LevelBegin.h"

#include "engine/Log.h"

void ChannelEventData_LevelBegin::DataDebug(const std::string& tag, const std::string& data) const {
    engine::Log::Info(tag + " : " + data);
}
