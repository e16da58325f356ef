#pragma once
// Scene singleton: the behaviour placed in a scene registers itself when it is created and is gone
// with its scene object. Instance() never searches or creates; it reads null when none exists now.
//
//   class LevelManager : public MonoSingleton<LevelManager> {
//       KM_COMPONENT(LevelManager)
//       static constexpr const char* TypeFullName = "LevelManager";
//   protected:
//       void Awake() override { MonoSingleton::Awake(); ... }
//   };

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/singleton/TypeName.h"

template <class T>
class MonoSingleton : public engine::MonoBehaviour {
public:
    /// The registered object, or null.
    static T* Instance() { return _instance.Get(); }

protected:
    MonoSingleton() = default;

    /// A second object of the class destroys its scene object at the end of the frame.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* current = _instance.Get(); current && current != self) {
            engine::Destroy(gameObject());
            engine::Log::Error("重复的单例，类型：" + TypeNameOf<T>::Full());
            return;
        }
        _instance = self;
    }

    /// Clears the registration only when this is the registered object.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

    // A weak handle: the registration reads null once the object is destroyed.
    static inline engine::Ref<T> _instance;
};
