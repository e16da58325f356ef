/*
 * Passes the application version to the host when the app-start event arrives, going through the
 * bridge singleton.
 */
#include "app/analytics/PallixEvent.h"

#include "app/host/SSPManager.h"
#include "engine/Time.h"

void PallixEvent::SendEvent_AppStart() { InitGameAnalytics(engine::Application::version()); }

void PallixEvent::InitGameAnalytics(const std::string& buildVersion) {
    SSPManager* bridge = SSPManager::Instance();
    // A null bridge gives a null host, so the single test below covers both cases.
    engine::HostBridge* host = bridge ? bridge->AndroidJo() : nullptr;
    if (!host) return;
    host->CallVoid("initGameAnalytics", {buildVersion});
}
