/*
 * Logs calls in calls_ and finds each answer in a map keyed by method name. The three Call
 * overrides go through Record, which logs the call and runs the scripted action before the answer
 * is read. Messages take a separate path, straight to HostMessages.
 */
#include "engine/host/ScriptedHost.h"

#include <algorithm>

namespace engine {

ScriptedHost::ScriptedHost(std::string receiver) : receiver_(std::move(receiver)), previous_(HostBridge::Current()) {
    HostBridge::Install(this);
}

ScriptedHost::~ScriptedHost() {
    // A host that is no longer current leaves the newer one installed instead of overwriting it.
    if (HostBridge::Current() == this) HostBridge::Install(previous_);
}

void ScriptedHost::Record(CallKind kind, const std::string& method, const HostArgs& args) {
    calls_.push_back({kind, method, args});
    auto it = actions_.find(method);
    if (it != actions_.end() && it->second) {
        // Run a copy, because the action may call OnCall for its own method and replace the stored
        // function while it runs.
        auto action = it->second;
        action(args);
    }
}

bool ScriptedHost::CallBool(const std::string& method, const HostArgs& args) {
    Record(CallKind::Bool, method, args);
    // Looked up after Record, so an action can set the result of the very call that triggered it.
    auto it = bools_.find(method);
    return it != bools_.end() && it->second;
}

std::string ScriptedHost::CallString(const std::string& method, const HostArgs& args) {
    Record(CallKind::String, method, args);
    auto it = strings_.find(method);
    return it != strings_.end() ? it->second : std::string();
}

void ScriptedHost::CallVoid(const std::string& method, const HostArgs& args) { Record(CallKind::Void, method, args); }

std::vector<std::string> ScriptedHost::CallNames() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) out.push_back(c.method);
    return out;
}

size_t ScriptedHost::CallCount(const std::string& method) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

// The pointer refers into calls_, so the next recorded call or ClearCalls can invalidate it.
const ScriptedHost::Call* ScriptedHost::LastCall(const std::string& method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

void ScriptedHost::SendMessage(const std::string& method, const std::string& argument) {
    HostMessages::Post(receiver_, method, argument);
}

void ScriptedHost::SendMessageTo(const std::string& receiver, const std::string& method, const std::string& argument) {
    HostMessages::Post(receiver, method, argument);
}

}  // namespace engine
