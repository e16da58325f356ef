#pragma once

/// One state of a state machine.
class IFsm {
public:
    virtual ~IFsm() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};
