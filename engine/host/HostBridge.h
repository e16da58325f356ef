#pragma once
// The game's bridge to the application hosting it (on a phone, the activity that owns the
// advertising, analytics and device services).
//
// Outgoing: the game calls a host method by name with a few arguments (text, 64-bit integer,
// array of 64-bit integers, 32-bit integer) and gets a bool, a text or nothing back, synchronously.
// Incoming: the host posts messages (method name, one text argument) addressed to a named
// receiver. They are queued and delivered on the main thread at the start of the next frame (the
// input step), in the order posted, through the fixed dispatch table the receiver declared. A
// method the table lacks goes to the receiver's fallback; there is no "call any method by name".

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

/// One argument of a host call.
using HostArg = std::variant<std::string, int64_t, std::vector<int64_t>, int32_t>;
using HostArgs = std::vector<HostArg>;

/// The arguments as one readable text, for logs: "a", 5L, [1, 2], 3.
std::string FormatHostArgs(const HostArgs& args);

/// What the game calls. Exactly one host is installed at a time (or none: the game then skips its calls).
class HostBridge {
public:
    virtual ~HostBridge();
    virtual bool CallBool(const std::string& method, const HostArgs& args = {}) = 0;
    virtual std::string CallString(const std::string& method, const HostArgs& args = {}) = 0;
    virtual void CallVoid(const std::string& method, const HostArgs& args = {}) = 0;

    /// The installed host, or null. The installer keeps it alive and uninstalls it before it goes.
    static HostBridge* Current() { return current_; }
    static void Install(HostBridge* host) { current_ = host; }

private:
    static inline HostBridge* current_ = nullptr;
};

/// A receiver of host messages with its fixed dispatch table. Registered under its name while it
/// lives (hold it as a member of the behaviour that receives; it unregisters when destroyed).
class HostReceiver {
public:
    using Handler = std::function<void(const std::string& argument)>;
    using DispatchTable = std::unordered_map<std::string, Handler>;
    using Fallback = std::function<void(const std::string& method, const std::string& argument)>;

    /// Without a fallback an unknown method logs a warning and is dropped.
    HostReceiver(std::string name, DispatchTable table, Fallback fallback = {});
    ~HostReceiver();
    HostReceiver(const HostReceiver&) = delete;
    HostReceiver& operator=(const HostReceiver&) = delete;

    const std::string& name() const { return name_; }
    /// Runs the handler for `method` (or the fallback).
    void Dispatch(const std::string& method, const std::string& argument) const;

private:
    std::string name_;
    DispatchTable table_;
    Fallback fallback_;
};

/// The queue of host messages. Posting is safe from any thread; delivery happens on the main thread.
class HostMessages {
public:
    struct Message {
        std::string receiver;
        std::string method;
        std::string argument;
    };

    /// Queues a message for delivery at the next input step (or at once by Deliver()).
    static void Post(std::string receiver, std::string method, std::string argument = "");
    /// Delivers every message queued so far, in order. Messages posted while delivering wait for the
    /// next delivery. A message for a receiver that does not exist logs a warning and is dropped.
    static void Deliver();
    static size_t PendingCount();
    /// Drops every queued message.
    static void Clear();

private:
    friend class HostReceiver;
    static void Register(HostReceiver* receiver);
    static void Unregister(HostReceiver* receiver);
    static void EnsureAttached();
};

}  // namespace engine
