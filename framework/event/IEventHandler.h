#pragma once
// A listener of one event class. A class may implement it for several event classes.

#include <memory>

template <class T>
class IEventHandler {
public:
    virtual void OnNotify(T& msg) = 0;

    /// Expires when this handler is destroyed; deliveries test it so a listener destroyed (or never
    /// removed before its destruction) is skipped instead of being called through a dangling pointer.
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    IEventHandler() = default;
    // A copied listener is a different listener: it gets its own token.
    IEventHandler(const IEventHandler&) {}
    IEventHandler& operator=(const IEventHandler&) { return *this; }
    virtual ~IEventHandler() = default;

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};
