/*
 * Connects the game and its host in both directions: it keeps track of the installed bridge and
 * carries the host's messages to named receivers. Post appends to a locked queue from whichever
 * thread calls it; Deliver, hooked to the input step, takes the whole queue and hands each message
 * to its receiver's Dispatch. Receivers add and remove themselves through their constructor and
 * destructor, and that list has no lock, so they must live on the main thread.
 */
#include "engine/host/HostBridge.h"

#include <algorithm>
#include <thread>

#include "engine/Log.h"
#include "engine/input/EngineHookSlot.h"

namespace engine {

namespace {

struct MessageState {
    std::mutex mutex;  // guards queue only; receivers live on the main thread
    std::vector<HostMessages::Message> queue;
    std::vector<HostReceiver*> receivers;
    EngineHookSlot hook;
};

MessageState& State() {
    static MessageState state;
    return state;
}

}  // namespace

HostBridge::~HostBridge() {
    // Clears the pointer only if it is this host, so destroying an old host does not uninstall a
    // newer one.
    if (current_ == this) current_ = nullptr;
}

std::string FormatHostArgs(const HostArgs& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        const HostArg& a = args[i];
        if (auto* s = std::get_if<std::string>(&a)) {
            // Quotes inside the text are not escaped; the result is for reading, not parsing.
            out += '"' + *s + '"';
        } else if (auto* l = std::get_if<int64_t>(&a)) {
            out += std::to_string(*l) + "L";
        } else if (auto* v = std::get_if<std::vector<int64_t>>(&a)) {
            out += '[';
            for (size_t k = 0; k < v->size(); ++k) out += (k ? ", " : "") + std::to_string((*v)[k]);
            out += ']';
        } else {
            // int32_t is the one alternative left after the three tests above.
            out += std::to_string(std::get<int32_t>(a));
        }
    }
    return out;
}

// ---------------------------------------------------------------- receivers

HostReceiver::HostReceiver(std::string name, DispatchTable table, Fallback fallback)
    : name_(std::move(name)), table_(std::move(table)), fallback_(std::move(fallback)) {
    // The list keeps this raw address, which is why receivers cannot be copied.
    HostMessages::Register(this);
}

HostReceiver::~HostReceiver() { HostMessages::Unregister(this); }

void HostReceiver::Dispatch(const std::string& method, const std::string& argument) const {
    auto it = table_.find(method);
    if (it != table_.end()) {
        // A method listed with an empty handler is ignored on purpose of the table: neither the
        // fallback nor the warning applies.
        if (it->second) it->second(argument);
        return;
    }
    if (fallback_) {
        fallback_(method, argument);
        return;
    }
    Log::Warning("Host message " + method + " has no handler on " + name_);
}

// ---------------------------------------------------------------- queue

void HostMessages::Post(std::string receiver, std::string method, std::string argument) {
    MessageState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.queue.push_back({std::move(receiver), std::move(method), std::move(argument)});
    }
    // Called after the lock is released; it only concerns the hook, not the queue.
    EnsureAttached();
}

void HostMessages::Deliver() {
    MessageState& s = State();
    std::vector<Message> batch;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Swapping under the lock lets handlers run without it. A handler that posts would
        // otherwise deadlock on the mutex, and its message now lands in the fresh queue.
        batch.swap(s.queue);
    }
    for (const Message& m : batch) {
        // Looked up per message: a handler may create or destroy receivers.
        auto it = std::find_if(s.receivers.begin(), s.receivers.end(),
                               [&](const HostReceiver* r) { return r->name() == m.receiver; });
        // If two receivers share a name, the search finds the one registered first and the other
        // gets nothing.
        if (it == s.receivers.end()) {
            Log::Warning("Host message " + m.method + " for " + m.receiver + " dropped: no such receiver");
            continue;
        }
        (*it)->Dispatch(m.method, m.argument);
    }
}

// Messages already taken by a running Deliver are not counted, and Clear does not stop them
// either.
size_t HostMessages::PendingCount() {
    MessageState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.queue.size();
}

void HostMessages::Clear() {
    MessageState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.queue.clear();
}

void HostMessages::Register(HostReceiver* receiver) {
    State().receivers.push_back(receiver);
    EnsureAttached();
}

void HostMessages::Unregister(HostReceiver* receiver) {
    auto& r = State().receivers;
    r.erase(std::remove(r.begin(), r.end(), receiver), r.end());
}

// The first thread to get here is remembered as the main one, so the first receiver or message
// must come from the main thread.
void HostMessages::EnsureAttached() {
    // Posting may come from a host thread; only the main thread touches the engine.
    static const std::thread::id mainThread = std::this_thread::get_id();
    // A message posted from another thread just waits in the queue for the hook that the main
    // thread attaches.
    if (std::this_thread::get_id() != mainThread) return;
    State().hook.Attach(FramePhase::Input, [] { Deliver(); });
}

}  // namespace engine
