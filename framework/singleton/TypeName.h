#pragma once
// Readable type names for log lines, without relying on the compiler's mangled typeid names.
//
// A class names itself once in its body:
//   class LevelManager : public MonoSingleton<LevelManager> {
//   public:
//       static constexpr const char* TypeFullName = "LevelManager";   // "Kettlemoor.CommonFormManager" in a namespace
//   };
// Without the constant, a registered component type (KM_COMPONENT) falls back to its registered name.

#include <string>
#include <string_view>

#include "engine/TypeRegistry.h"

template <class T>
concept HasTypeFullName = requires {
    { T::TypeFullName } -> std::convertible_to<const char*>;
};

/// Full (namespace-qualified, dot-separated) and simple names of a game type.
template <class T>
struct TypeNameOf {
    static std::string Full() {
        if constexpr (HasTypeFullName<T>) {
            return T::TypeFullName;
        } else if constexpr (engine::HasStaticType<T>) {
            return T::StaticType()->name;
        } else {
            static_assert(HasTypeFullName<T>, "declare static constexpr const char* TypeFullName in the class");
            return {};
        }
    }
    /// The class name without its namespace ("Kettlemoor.CommonFormManager" gives "CommonFormManager").
    static std::string Simple() {
        std::string full = Full();
        size_t cut = full.find_last_of(".:");
        return cut == std::string::npos ? full : full.substr(cut + 1);
    }
};
