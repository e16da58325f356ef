#pragma once
// Plain singleton base: the one object is made on the first read of Instance() and lives to the end
// of the run.
//
//   class EventManager : public Singleton<EventManager> {
//       friend class Singleton<EventManager>;   // only the base may construct
//       EventManager() = default;               // non-public, parameterless
//   };
//
// The non-public constructor is checked when Instance() is compiled, so no second object can be made
// anywhere else.

#include <type_traits>

template <class T>
class Singleton {
public:
    /// The one object, created on first use; never null.
    static T* Instance() {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "T derives from Singleton<T>");
        static_assert(!std::is_default_constructible_v<T>,
                      "a singleton's parameterless constructor must be non-public (friend Singleton<T>)");
        static T instance;
        return &instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
