#pragma once
// The interface of a name-keyed pool of scene objects.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

/// Receives a clearing routine that the caller starts on a host behaviour of its own.
using ClearRoutineCallback = std::function<void(engine::Routine)>;
using ClearOverCallback = std::function<void()>;

class IObjFactory {
public:
    virtual ~IObjFactory() = default;
    /// An instance of the name: a queued one, else a new one from the template; null on failure.
    virtual engine::GameObject* GetObj(const std::string& name, engine::Transform* parent) = 0;
    /// Creates and queues instances until `count` are queued (at once, or one per frame on monoPool).
    virtual void PrepareObj(const std::string& name, int count, engine::Transform* parent,
                            engine::MonoBehaviour* monoPool, bool isDelayCreate) = 0;
    /// Deactivates the instance and queues it under the name.
    virtual void RecoverObj(const std::string& name, engine::GameObject* obj, bool resetParent,
                            engine::Transform* recoverParent) = 0;
    /// Destroys the name's queued instances and forgets its template.
    virtual void ClearPool(const std::string& name) = 0;
    /// Destroys every queued instance and forgets every template.
    virtual void AllClear() = 0;
    /// Empties the pool at once and hands out a routine that destroys the instances one per frame.
    virtual void AsyncAllClear(ClearRoutineCallback clearCallback, ClearOverCallback clearOverCallback) = 0;
};
