#pragma once
// Components and behaviours with the engine's life cycle.
//
// Life-cycle order of a MonoBehaviour:
//   Awake      inside AddComponent when the object is active in the hierarchy, else at first activation
//   OnEnable   right after Awake, and whenever the behaviour or its object becomes enabled/active again
//   Start      once, in the frame after creation, before the first Update (only while enabled and active)
//   Update     every frame while enabled and active
//   LateUpdate every frame after the routines waiting a frame or seconds
//   OnDisable  when the behaviour is disabled or its object deactivated, and before destruction
//   OnDestroy  when destroyed, if Awake ran
// A behaviour that does not override Update/LateUpdate leaves the frame lists after its first call.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;
class MonoBehaviour;
class Transform;
struct TypeInfo;
class Routine;
struct RoutineState;

/// A routine started on a host; used to stop it again.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Coroutine, Coroutine) = default;
};

/// Something attached to a GameObject.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Registered type of this component (nullptr for types that never registered).
    virtual const TypeInfo* GetTypeInfo() const { return nullptr; }
    /// This component as a behaviour with a life cycle, or null: the activation walks ask it of every
    /// component, and a virtual call is far cheaper there than a dynamic_cast.
    virtual MonoBehaviour* AsMonoBehaviour() { return nullptr; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    GameObject* gameObject_ = nullptr;
};

/// A component that can be enabled and disabled.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    virtual void OnEnabledChanged() {}

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
};

/// A scripted behaviour: gets the life-cycle callbacks and can run routines.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;
    MonoBehaviour* AsMonoBehaviour() final { return this; }

    /// Runs the routine's first step at once; later steps resume from the frame loop.
    /// A host whose object is inactive refuses with an error and returns an empty handle.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

protected:
    MonoBehaviour() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;
    void OnEnabledChanged() override;

    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    int updateIndex_ = -1;       // place in the engine's frame lists, -1 when absent
    int lateIndex_ = -1;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    int runningRoutines_ = 0;
};

}  // namespace engine

/// In the class body: declares the type's registration (leaves public access).
#define KM_COMPONENT(Type)                                                          \
public:                                                                             \
    static const ::engine::TypeInfo* StaticType();                                  \
    const ::engine::TypeInfo* GetTypeInfo() const override { return StaticType(); } \
                                                                                    \
public:
