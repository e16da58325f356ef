#pragma once
// A view element whose class belongs to a later part of the game (level play, the meta game): the view
// only declares the class, so it cannot be named in an engine::Ref (whose binding needs the complete
// type). A LateRef keeps a handle to the component and binds by the class's registered type name; code
// that has the complete class reads it as that class.
//
//   KM_LATE_COMPONENT(UIRequirementItem)               // in the view's header, instead of an include
//   LateRef<UIRequirementItem> GoalLike;               // a field, registered like any other
//   mMainPanel->GoalLike->Init(...);                   // in level code, which includes the class

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"

/// The registered type name of a class declared with KM_LATE_COMPONENT.
template <class T>
struct LateComponentName;

/// Declares a global class for LateRef and names it by its registered type name.
#define KM_LATE_COMPONENT(Type)                     \
    class Type;                                     \
    template <>                                     \
    struct LateComponentName<Type> {                \
        static constexpr const char* value = #Type; \
    };

/// Same for a class in a namespace: KM_LATE_COMPONENT_IN(Kettlemoor, BtnSoundState).
#define KM_LATE_COMPONENT_IN(Namespace, Type)       \
    namespace Namespace {                           \
    class Type;                                     \
    }                                               \
    template <>                                     \
    struct LateComponentName<Namespace::Type> {     \
        static constexpr const char* value = #Type; \
    };

template <class T>
class LateRef {
public:
    LateRef() = default;

    /// The component as its own class; use only where T is complete.
    T* Get() const { return static_cast<T*>(ref_.Get()); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return ref_.Get() != nullptr; }

    /// The component without its class (for code that only has the declaration).
    engine::Component* component() const { return ref_.Get(); }
    /// Takes the component when its registered type is T (or derives from it); else clears.
    void Bind(engine::Component* component) { ref_ = component && IsA(component) ? component : nullptr; }
    /// Takes the component of type T on the object (null object or none: clears).
    void BindOn(engine::GameObject* go) {
        ref_ = go ? go->GetComponentByTypeName(LateComponentName<T>::value) : nullptr;
    }
    void Reset() { ref_.Reset(); }

    static const char* TypeName() { return LateComponentName<T>::value; }

private:
    static bool IsA(const engine::Component* c) {
        for (const engine::TypeInfo* t = c->GetTypeInfo(); t; t = t->base)
            if (t->name == LateComponentName<T>::value) return true;
        return false;
    }

    engine::Ref<engine::Component> ref_;
};

namespace engine {

/// In a template a LateRef is the path of its object, like any component reference.
template <class U>
struct FieldTraits<LateRef<U>> {
    static bool Read(const nlohmann::json& j, LateRef<U>& value, FieldLoadContext& ctx, std::string& error) {
        if (j.is_null()) {
            value.Reset();
            return true;
        }
        if (!j.is_string()) {
            error = "expected an object path (string) or null";
            return false;
        }
        ctx.DeferReference(j.get<std::string>(), [&value](GameObject* go) { value.BindOn(go); });
        return true;
    }
    static nlohmann::json Write(const LateRef<U>& value, const FieldSaveContext& ctx) {
        const Component* c = value.component();
        if (!c) return nullptr;
        auto path = ctx.PathOf(c->gameObject());
        return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
    }
    static void Copy(LateRef<U>& dst, const LateRef<U>& src, const ObjectRemap& remap) {
        Component* s = src.component();
        auto it = s ? remap.find(s) : remap.end();
        dst.Bind(it != remap.end() ? static_cast<Component*>(it->second) : s);
    }
};

template <class U>
struct FieldTraits<std::vector<LateRef<U>>> {
    static bool Read(const nlohmann::json& j, std::vector<LateRef<U>>& value, FieldLoadContext& ctx,
                     std::string& error) {
        if (j.is_null()) {
            value.clear();
            return true;
        }
        if (!j.is_array()) {
            error = "expected a list of object paths";
            return false;
        }
        value.assign(j.size(), LateRef<U>{});
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldTraits<LateRef<U>>::Read(j[i], value[i], ctx, error)) return false;
        return true;
    }
    static nlohmann::json Write(const std::vector<LateRef<U>>& value, const FieldSaveContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& r : value) out.push_back(FieldTraits<LateRef<U>>::Write(r, ctx));
        return out;
    }
    static void Copy(std::vector<LateRef<U>>& dst, const std::vector<LateRef<U>>& src, const ObjectRemap& remap) {
        dst.assign(src.size(), LateRef<U>{});
        for (size_t i = 0; i < src.size(); ++i) FieldTraits<LateRef<U>>::Copy(dst[i], src[i], remap);
    }
};

}  // namespace engine
