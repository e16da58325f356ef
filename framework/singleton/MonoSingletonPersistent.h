#pragma once
// Persistent scene singleton: found or created on demand and kept across scene loads for the rest
// of the run. A second object that is created later destroys itself at once, silently.
//
//   class GameManager : public MonoSingletonPersistent<GameManager> {
//       KM_COMPONENT(GameManager)
//       static constexpr const char* TypeFullName = "GameManager";
//   protected:
//       void SingletonAwake() override { ... }   // the creation step of the object that is kept
//   };
//
// The creation step itself is final: a duplicate is freed inside it, so no subclass code may run after
// it. Subclasses put their creation work in SingletonAwake, which runs only for the registered object.

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/singleton/TypeName.h"

template <class T>
class MonoSingletonPersistent : public engine::MonoBehaviour {
public:
    /// The registered object; searched in the loaded scenes, else created on a new scene object named
    /// after the class. Null only when no engine is running.
    static T* Instance() {
        if (T* current = _instance.Get()) return current;
        if (T* found = engine::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        if (!engine::Engine::Current()) {
            engine::Log::Error("No engine is running; cannot create " + TypeNameOf<T>::Full());
            return nullptr;
        }
        engine::GameObject* go = engine::GameObject::Create(TypeNameOf<T>::Simple());
        // Its creation step runs inside AddComponent and registers it.
        T* created = go->AddComponent<T>();
        if (created && !_instance) _instance = created;
        return _instance.Get();
    }

protected:
    MonoSingletonPersistent() = default;

    void Awake() final {
        T* self = static_cast<T*>(this);
        T* current = _instance.Get();
        if (current && current != self) {
            engine::DestroyImmediate(gameObject());  // this object no longer exists past this line
            return;
        }
        // Also when Instance() found this object before its creation step ran: it must survive the
        // next scene load like any other registration.
        _instance = self;
        engine::DontDestroyOnLoad(gameObject());
        SingletonAwake();
    }

    /// The subclass's creation step; runs once, for the registered object only.
    virtual void SingletonAwake() {}

    static inline engine::Ref<T> _instance;
};
