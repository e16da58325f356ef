#pragma once

#include <functional>
#include <utility>

#include "framework/event/IEventHandler.h"

/// Wraps a callable as a listener (EventManager::AddListening with a function makes one).
template <class T>
class EventCallback : public IEventHandler<T> {
public:
    explicit EventCallback(std::function<void(T&)> callback) : mCallback(std::move(callback)) {}
    void OnNotify(T& msg) override {
        if (mCallback) mCallback(msg);
    }

private:
    std::function<void(T&)> mCallback;
};
