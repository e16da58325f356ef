#pragma once
// Events of UI widgets (a button's click, a toggle's or slider's value change).
//
// An event has two kinds of listeners:
//   persistent  set in the template (a call of a named method on an object of the template) or added
//               by code with AddPersistentListener; RemoveAllListeners leaves them in place.
//   run-time    added with AddListener; removed one by one (by the id AddListener returned), all at
//               once with RemoveAllListeners, or by owner with RemoveListeners(owner).
// Invoke calls the persistent listeners first, then the run-time ones, each in the order added.
// Delivery is safe against listeners that add or remove listeners: a removed listener is not called
// again, one added during delivery is called from the next Invoke on.
//
// Template form of an event field: a list of persistent calls,
//   "onClick": [{"target": "Panel/Close", "method": "SetActive", "argument": false}]
// `target` is the object's path in the template ("" for the root). `method` is "SetActive" (on the
// object) or a name registered with PersistentCalls::Register (by convention "Type.Method"). Without
// `argument`, an event with one argument passes its own value.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeRegistry.h"

namespace engine {

class GameObject;

/// Identifies a run-time listener for removal (0 is never used).
using ListenerId = uint64_t;

/// A listener stored with a template: a named method called on an object of the template.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    /// The fixed argument; null means "pass the event's own value" (or nothing).
    nlohmann::json argument;
};

/// The named methods persistent calls can reach. "SetActive" (on the object) is built in.
class PersistentCalls {
public:
    using Method = std::function<void(GameObject& target, const nlohmann::json& argument)>;
    static void Register(std::string name, Method method);
    /// Runs one call; an unknown method or a destroyed target logs a warning and does nothing.
    static void Invoke(const PersistentCall& call, const nlohmann::json& eventArgument);
};

namespace detail {
template <class... Args>
nlohmann::json EventArgumentToJson(const Args&... args) {
    if constexpr (sizeof...(Args) == 1) {
        using A = std::remove_cvref_t<decltype((args, ...))>;
        if constexpr (std::is_arithmetic_v<A> || std::is_convertible_v<A, std::string>) {
            return nlohmann::json((args, ...));
        } else {
            return nullptr;
        }
    } else {
        return nullptr;
    }
}
}  // namespace detail

/// A multicast event with persistent and run-time listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // Copying an event copies its persistent calls only; listeners belong to their owner.
    Event(const Event& other) : calls_(other.calls_) {}
    Event& operator=(const Event& other) {
        if (this != &other) calls_ = other.calls_;
        return *this;
    }

    /// Adds a run-time listener; returns its id for RemoveListener.
    ListenerId AddListener(Listener listener, const void* owner = nullptr) {
        return Add(std::move(listener), false, owner);
    }
    /// Removes one run-time listener; false when the id is unknown.
    bool RemoveListener(ListenerId id) {
        for (Entry& e : entries_)
            if (e.id == id && !e.removed && !e.persistent) {
                Drop(e);
                CompactIfIdle();
                return true;
            }
        return false;
    }
    /// Removes the run-time listeners added with this owner.
    void RemoveListeners(const void* owner) {
        for (Entry& e : entries_)
            if (!e.persistent && !e.removed && e.owner == owner) Drop(e);
        CompactIfIdle();
    }
    /// Removes every run-time listener; persistent ones stay.
    void RemoveAllListeners() {
        for (Entry& e : entries_)
            if (!e.persistent && !e.removed) Drop(e);
        CompactIfIdle();
    }

    /// A listener that stays like one set in the template (RemoveAllListeners keeps it).
    void AddPersistentListener(Listener listener) { Add(std::move(listener), true, nullptr); }
    /// Template calls (what the template loader fills).
    std::vector<PersistentCall>& persistentCalls() { return calls_; }
    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }

    /// Number of persistent listeners (template calls and AddPersistentListener).
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()) + Count(true); }
    /// Number of run-time listeners.
    int GetListenerCount() const { return Count(false); }

    void Invoke(Args... args) {
        if (!calls_.empty()) {
            const nlohmann::json arg = detail::EventArgumentToJson(args...);
            const std::vector<PersistentCall> calls = calls_;  // a call may change the list
            for (const PersistentCall& c : calls) PersistentCalls::Invoke(c, arg);
        }
        ++invoking_;
        for (int pass = 0; pass < 2; ++pass) {
            const bool persistent = pass == 0;
            const size_t n = entries_.size();
            for (size_t i = 0; i < n; ++i) {
                if (entries_[i].removed || entries_[i].persistent != persistent) continue;
                Listener fn = entries_[i].fn;  // the listener may add listeners and move the list
                fn(args...);
            }
        }
        if (--invoking_ == 0 && dirty_) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        const void* owner;
        bool persistent;
        bool removed;
    };

    ListenerId Add(Listener fn, bool persistent, const void* owner) {
        if (!fn) return 0;
        const ListenerId id = nextId_++;
        entries_.push_back(Entry{id, std::move(fn), owner, persistent, false});
        return id;
    }
    void Drop(Entry& e) {
        e.removed = true;
        dirty_ = true;
    }
    void CompactIfIdle() {
        if (invoking_ == 0 && dirty_) Compact();
    }
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        dirty_ = false;
    }
    int Count(bool persistent) const {
        int n = 0;
        for (const Entry& e : entries_)
            if (!e.removed && e.persistent == persistent) ++n;
        return n;
    }

    std::vector<Entry> entries_;
    std::vector<PersistentCall> calls_;
    ListenerId nextId_ = 1;
    int invoking_ = 0;
    bool dirty_ = false;
};

namespace detail {
bool ReadPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls, FieldLoadContext& ctx,
                         std::string& error);
nlohmann::json WritePersistentCalls(const std::vector<PersistentCall>& calls, const FieldSaveContext& ctx);
void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                         const ObjectRemap& remap);
}  // namespace detail

/// Events in templates: the list of persistent calls (see the top of this file).
template <class... Args>
struct FieldTraits<Event<Args...>> {
    static bool Read(const nlohmann::json& j, Event<Args...>& value, FieldLoadContext& ctx, std::string& error) {
        return detail::ReadPersistentCalls(j, value.persistentCalls(), ctx, error);
    }
    static nlohmann::json Write(const Event<Args...>& value, const FieldSaveContext& ctx) {
        return detail::WritePersistentCalls(value.persistentCalls(), ctx);
    }
    static void Copy(Event<Args...>& dst, const Event<Args...>& src, const ObjectRemap& remap) {
        detail::CopyPersistentCalls(dst.persistentCalls(), src.persistentCalls(), remap);
    }
};

}  // namespace engine
