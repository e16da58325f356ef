#pragma once
// A host for tests: records every call, answers with results the test set per method, and
// posts messages as the real host would. Installs itself while it lives.

#include <map>
#include <string>
#include <vector>

#include "engine/host/HostBridge.h"

namespace engine {

class ScriptedHost : public HostBridge {
public:
    enum class CallKind { Bool, String, Void };
    struct Call {
        CallKind kind;
        std::string method;
        HostArgs args;
    };

    /// `receiver` is where SendMessage addresses messages unless told otherwise.
    explicit ScriptedHost(std::string receiver = "SSPManager");
    ~ScriptedHost() override;

    bool CallBool(const std::string& method, const HostArgs& args = {}) override;
    std::string CallString(const std::string& method, const HostArgs& args = {}) override;
    void CallVoid(const std::string& method, const HostArgs& args = {}) override;

    /// Answers for a method; unset methods answer false or "".
    void SetBoolResult(const std::string& method, bool value) { bools_[method] = value; }
    void SetStringResult(const std::string& method, std::string value) { strings_[method] = std::move(value); }
    /// Runs when the method is called (after recording), e.g. to post the message the host would send.
    void OnCall(const std::string& method, std::function<void(const HostArgs&)> action) {
        actions_[method] = std::move(action);
    }

    const std::vector<Call>& calls() const { return calls_; }
    /// Names of the calls in order.
    std::vector<std::string> CallNames() const;
    size_t CallCount(const std::string& method) const;
    /// The most recent call of the method, or null.
    const Call* LastCall(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

    /// Posts a message to the default receiver (delivered at the next input step).
    void SendMessage(const std::string& method, const std::string& argument = "");
    void SendMessageTo(const std::string& receiver, const std::string& method, const std::string& argument = "");

private:
    void Record(CallKind kind, const std::string& method, const HostArgs& args);
    std::string receiver_;
    std::vector<Call> calls_;
    std::map<std::string, bool> bools_;
    std::map<std::string, std::string> strings_;
    std::map<std::string, std::function<void(const HostArgs&)>> actions_;
    HostBridge* previous_ = nullptr;
};

}  // namespace engine
