#pragma once
// The synchronous, type-keyed event bus.
//
//   EventManager::Instance()->AddListening<CoinChangeEvent>(this);     // this : IEventHandler<CoinChangeEvent>
//   auto e = EventManager::Instance()->TriggerEvent<CoinChangeEvent>(); // a fresh event with today's listeners
//   e->Coin = 5;
//   e->Trigger();                                                       // delivered at once, in registration order
//   EventManager::Instance()->RemoveListening<CoinChangeEvent>(this);
//
// Each event class has one registry object whose handler list is the subscription list; its payload
// never travels. A listener destroyed without removing itself is skipped and forgotten.

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "framework/event/EventCallback.h"
#include "framework/event/EventSubject.h"
#include "framework/event/IEventHandler.h"
#include "framework/event/IEventSubject.h"
#include "framework/singleton/Singleton.h"

class EventManager : public Singleton<EventManager> {
public:
    /// Subscribes the handler to event class T. Always true.
    template <class T>
    bool AddListening(IEventHandler<T>* handler) {
        return Registry<T>(true)->Subscribe(handler);
    }

    /// Wraps the callable, subscribes the wrapper and returns it (keep it to remove it later).
    template <class T>
    IEventHandler<T>* AddListening(std::function<void(T&)> callback) {
        auto wrapper = std::make_shared<EventCallback<T>>(std::move(callback));
        IEventHandler<T>* raw = wrapper.get();
        Registry<T>(true)->Subscribe(raw, std::move(wrapper));
        return raw;
    }

    /// Unsubscribes the handler from T. Always true.
    template <class T>
    bool RemoveListening(IEventHandler<T>* handler) {
        T* registry = Registry<T>(false);
        return registry ? registry->UnSubscribe(handler) : true;
    }

    /// A fresh event object carrying a copy of T's handler list as it is now.
    template <class T>
    std::unique_ptr<T> TriggerEvent() {
        static_assert(std::is_base_of_v<EventSubject<T>, T>, "an event class E derives from EventSubject<E>");
        T* registry = Registry<T>(false);
        return registry ? registry->Clone() : std::make_unique<T>();
    }

    /// Number of live listeners of T (for diagnostics and tests).
    template <class T>
    size_t ListenerCount() {
        T* registry = Registry<T>(false);
        return registry ? registry->Clone()->HandlerCount() : 0;
    }

private:
    friend class Singleton<EventManager>;
    EventManager() = default;

    template <class T>
    T* Registry(bool create) {
        auto it = mDicEventSubject.find(std::type_index(typeid(T)));
        if (it != mDicEventSubject.end()) return static_cast<T*>(it->second.get());
        if (!create) return nullptr;
        auto made = std::make_unique<T>();
        T* raw = made.get();
        mDicEventSubject.emplace(std::type_index(typeid(T)), std::move(made));
        return raw;
    }

    // Event class -> its registry object; entries are never removed.
    std::unordered_map<std::type_index, std::unique_ptr<IEventSubject>> mDicEventSubject;
};
