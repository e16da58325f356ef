#pragma once

/// An event object that can deliver itself.
class IEventSubject {
public:
    virtual ~IEventSubject() = default;
    virtual void Trigger() = 0;
};
