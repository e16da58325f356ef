#pragma once
// A multicast callback slot of the host bridge: any number of handlers, run in the order added.

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class HostCallback {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler under its owner (the object that will remove it).
    void Add(const void* owner, Handler handler) {
        if (handler) mHandlers.push_back({owner, std::move(handler)});
    }
    /// Removes the owner's most recently added handler, if any.
    void Remove(const void* owner) {
        for (auto it = mHandlers.rbegin(); it != mHandlers.rend(); ++it) {
            if (it->owner == owner) {
                mHandlers.erase(std::next(it).base());
                return;
            }
        }
    }
    void Clear() { mHandlers.clear(); }
    bool Empty() const { return mHandlers.empty(); }
    size_t Count() const { return mHandlers.size(); }

    /// Runs every handler; an empty slot does nothing. Runs over a copy, so a handler may add or remove.
    void Invoke(Args... args) const {
        const auto handlers = mHandlers;
        for (const Entry& e : handlers) e.handler(args...);
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> mHandlers;
};
