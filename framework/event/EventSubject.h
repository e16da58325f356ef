#pragma once
// Base of every event class: an event class E derives from EventSubject<E> and has a public
// parameterless constructor. The object carries its own copy of the handler list, taken when the
// sender asked the bus for it, so handlers added or removed during a delivery do not disturb it.

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/event/IEventHandler.h"
#include "framework/event/IEventSubject.h"

template <class T>
class EventSubject : public IEventSubject {
public:
    /// One subscription: the handler, its liveness token, and for wrappers the bus made itself
    /// (EventCallback), a share of ownership so a copied list keeps them alive.
    struct Subscription {
        IEventHandler<T>* handler = nullptr;
        std::weak_ptr<const void> life;
        std::shared_ptr<IEventHandler<T>> owned;
    };

    /// Delivers this object to every handler of its own list that still exists, in order.
    virtual void Trigger() override {
        for (const Subscription& s : mEventHandlerList) {
            if (s.life.expired()) continue;  // destroyed since the list was taken
            Notify(s.handler);
        }
    }
    virtual void TriggerInMainThread() {}

    /// A new T (its payload at the constructor's defaults) with a copy of this object's live handlers.
    std::unique_ptr<T> Clone() const {
        static_assert(std::is_base_of_v<EventSubject<T>, T>, "an event class E derives from EventSubject<E>");
        auto copy = std::make_unique<T>();
        copy->mEventHandlerList.reserve(mEventHandlerList.size());
        for (const Subscription& s : mEventHandlerList)
            if (!s.life.expired()) copy->mEventHandlerList.push_back(s);
        return copy;
    }

    /// Appends the handler unless it is already subscribed. Always true.
    bool Subscribe(IEventHandler<T>* handler, std::shared_ptr<IEventHandler<T>> owned = nullptr) {
        if (!handler) return true;
        Prune();
        if (Find(handler) == mEventHandlerList.end())
            mEventHandlerList.push_back(Subscription{handler, handler->LifeToken(), std::move(owned)});
        return true;
    }
    /// Removes the handler when subscribed. Always true.
    bool UnSubscribe(IEventHandler<T>* handler) {
        Prune();
        auto it = Find(handler);
        if (it != mEventHandlerList.end()) mEventHandlerList.erase(it);
        return true;
    }
    void Notify(IEventHandler<T>* handler) {
        if (handler) handler->OnNotify(*mSubject());
    }

    size_t HandlerCount() const { return mEventHandlerList.size(); }

protected:
    EventSubject() = default;
    // Copies deliver to the same handlers; the payload is the subclass's business.
    EventSubject(const EventSubject&) = default;
    EventSubject& operator=(const EventSubject&) = default;

    /// The event object itself, as a T: what handlers receive. (Worked out when asked rather than
    /// stored, since the T part does not exist yet while this base is being constructed.)
    T* mSubject() { return static_cast<T*>(this); }
    std::vector<Subscription> mEventHandlerList;

private:
    typename std::vector<Subscription>::iterator Find(IEventHandler<T>* handler) {
        return std::find_if(mEventHandlerList.begin(), mEventHandlerList.end(),
                            [handler](const Subscription& s) { return s.handler == handler; });
    }
    // Forget listeners destroyed without removing themselves (their address may be reused).
    void Prune() {
        std::erase_if(mEventHandlerList, [](const Subscription& s) { return s.life.expired(); });
    }
};
