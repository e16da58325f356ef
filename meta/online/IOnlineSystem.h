#pragma once
// An online-time system: ticked once per second of unscaled time by OnlineManager, with listeners that
// hear the seconds left to its next event.

#include <functional>
#include <utility>
#include <vector>

/// Countdown listeners held by token: a window registers a lambda and later removes it by the token it
/// got (a lambda has no identity to remove it by). Registering calls the whole list once.
class OnlineListenerList {
public:
    using Listener = std::function<void(float)>;

    int Add(Listener listener) {
        const int token = ++mLastToken;
        mEntries.push_back({token, std::move(listener)});
        return token;
    }
    void Remove(int token) {
        for (Entry& entry : mEntries)
            if (entry.token == token) entry.listener = nullptr;
        if (mDepth == 0) Compact();
    }
    void Clear() {
        for (Entry& entry : mEntries) entry.listener = nullptr;
        if (mDepth == 0) Compact();
    }
    bool Empty() const {
        for (const Entry& entry : mEntries)
            if (entry.listener) return false;
        return true;
    }
    /// Calls every listener in registration order; a listener may add or remove listeners meanwhile
    /// (one added now is first called next time).
    void Invoke(float value) {
        ++mDepth;
        const size_t count = mEntries.size();
        for (size_t i = 0; i < count && i < mEntries.size(); ++i) {
            Listener listener = mEntries[i].listener;  // a copy: the entry may be removed while it runs
            if (listener) listener(value);
        }
        if (--mDepth == 0) Compact();
    }

private:
    struct Entry {
        int token;
        Listener listener;
    };
    void Compact() {
        std::erase_if(mEntries, [](const Entry& e) { return !e.listener; });
    }

    std::vector<Entry> mEntries;
    int mLastToken = 0;
    int mDepth = 0;
};

/// One online-time system.
class IOnlineSystem {
public:
    virtual ~IOnlineSystem() = default;
    virtual void Init() = 0;
    /// Adds the listener and calls the whole list once with the seconds left; answers its token.
    virtual int RegisterCheckAction(std::function<void(float)> checkCallback) = 0;
    virtual void RemoveCheckAction(int token) = 0;
    /// The once-per-second step: time is the online time since start, deltaTime the step (always 1).
    virtual void CheckOnlineSystem(float time, float deltaTime) = 0;
    virtual void OnDestroy() = 0;
};
