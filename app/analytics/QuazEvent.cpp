/*
 * Sends level start, success and failure to the host; the three calls differ only in the host
 * method name they hand to one shared helper.
 */
#include "app/analytics/QuazEvent.h"

#include "app/host/SSPManager.h"

namespace {
void Track(const char* method, const std::string& levelNumber) {
    SSPManager* bridge = SSPManager::Instance();
    // Without a bridge the host is null too, and the call is then dropped without a log line.
    engine::HostBridge* host = bridge ? bridge->AndroidJo() : nullptr;
    if (!host) return;
    host->CallVoid(method, {levelNumber});
}
}  // namespace

void QuazEvent::TrackGameLevelStart(const std::string& levelNumber) { Track("trackGameLevelStart", levelNumber); }

void QuazEvent::TrackGameLevelSuccessful(const std::string& levelNumber) {
    Track("trackGameLevelSuccessful", levelNumber);
}

void QuazEvent::TrackGameLevelFailed(const std::string& levelNumber) { Track("trackGameLevelFailed", levelNumber); }
