#pragma once
// Component types register their name and serialised fields once, so one generic loader builds
// any template, Instantiate copies live objects, and views bind their elements by field name.
//
//   // Foo.h
//   class Foo : public engine::MonoBehaviour {
//       KM_COMPONENT(Foo)          // leaves the class in public access
//       int speed = 3;
//       engine::Ref<engine::GameObject> target;
//   };
//   // Foo.cpp
//   KM_REGISTER_COMPONENT(Foo, engine::MonoBehaviour, speed, target)
//
// Field kinds: anything nlohmann/json converts (numbers, strings, enums, math types, mapped records,
// lists and maps of them), Ref<GameObject>/Ref<Transform>/Ref<AnyComponent> (in a template: the path of
// the object relative to the template root, "" for the root; a component reference takes the component
// of the field's type on that object) and std::vector of such refs. Other systems add FieldTraits
// specialisations for their asset types.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/MathJson.h"
#include "engine/Object.h"
#include "engine/Preprocessor.h"

namespace engine {

class GameObject;

/// What the template loader offers a field while reading.
class FieldLoadContext {
public:
    virtual ~FieldLoadContext() = default;
    /// Resolves `path` (relative to the template root) once the whole tree exists and passes the object
    /// found (null when the path names nothing, which the loader reports).
    virtual void DeferReference(std::string path, std::function<void(GameObject*)> assign) = 0;
};

/// What a field needs while being written out.
class FieldSaveContext {
public:
    virtual ~FieldSaveContext() = default;
    /// Path of an object relative to the root being written, or nothing when it lies outside.
    virtual std::optional<std::string> PathOf(const GameObject* object) const = 0;
};

/// Source object -> its copy, for the objects and components of a copied tree.
using ObjectRemap = std::unordered_map<const Object*, Object*>;

namespace detail {
template <class U>
U* ResolveTarget(GameObject* go);
const GameObject* OwnerOf(const Object* object);
}  // namespace detail

/// How one kind of field is read, written and copied. Specialise for new kinds.
template <class T, class Enable = void>
struct FieldTraits {
    static bool Read(const nlohmann::json& j, T& value, FieldLoadContext&, std::string& error) {
        try {
            T parsed = value;
            nlohmann::from_json(j, parsed);
            value = std::move(parsed);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
    static nlohmann::json Write(const T& value, const FieldSaveContext&) {
        nlohmann::json j;
        nlohmann::to_json(j, value);
        return j;
    }
    static void Copy(T& dst, const T& src, const ObjectRemap&) { dst = src; }
};

template <class U>
struct FieldTraits<Ref<U>> {
    static bool Read(const nlohmann::json& j, Ref<U>& value, FieldLoadContext& ctx, std::string& error) {
        if (j.is_null()) {
            value.Reset();
            return true;
        }
        if (!j.is_string()) {
            error = "expected an object path (string) or null";
            return false;
        }
        ctx.DeferReference(j.get<std::string>(), [&value](GameObject* go) { value = detail::ResolveTarget<U>(go); });
        return true;
    }
    static nlohmann::json Write(const Ref<U>& value, const FieldSaveContext& ctx) {
        const Object* o = value.Get();
        if (!o) return nullptr;
        auto path = ctx.PathOf(detail::OwnerOf(o));
        return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
    }
    static void Copy(Ref<U>& dst, const Ref<U>& src, const ObjectRemap& remap) {
        const U* s = src.Get();
        auto it = s ? remap.find(s) : remap.end();
        dst = it != remap.end() ? static_cast<U*>(it->second) : const_cast<U*>(s);
    }
};

template <class U>
struct FieldTraits<std::vector<Ref<U>>> {
    static bool Read(const nlohmann::json& j, std::vector<Ref<U>>& value, FieldLoadContext& ctx, std::string& error) {
        if (j.is_null()) {
            value.clear();
            return true;
        }
        if (!j.is_array()) {
            error = "expected a list of object paths";
            return false;
        }
        value.assign(j.size(), Ref<U>{});
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldTraits<Ref<U>>::Read(j[i], value[i], ctx, error)) return false;
        return true;
    }
    static nlohmann::json Write(const std::vector<Ref<U>>& value, const FieldSaveContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& r : value) out.push_back(FieldTraits<Ref<U>>::Write(r, ctx));
        return out;
    }
    static void Copy(std::vector<Ref<U>>& dst, const std::vector<Ref<U>>& src, const ObjectRemap& remap) {
        dst.assign(src.size(), Ref<U>{});
        for (size_t i = 0; i < src.size(); ++i) FieldTraits<Ref<U>>::Copy(dst[i], src[i], remap);
    }
};

/// One serialised field of a component type.
struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, FieldLoadContext&, std::string& error)> read;
    std::function<nlohmann::json(const Component&, const FieldSaveContext&)> write;
    std::function<void(Component& dst, const Component& src, const ObjectRemap&)> copy;
};

/// A registered component type.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    /// Adds a new component of this type to an object (null for abstract types).
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;  // this type's own fields; bases hold theirs

    const FieldInfo* FindField(std::string_view fieldName) const;
    bool IsA(const TypeInfo* other) const;
    /// Calls fn for every field, base types' first.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class TypeRegistry {
public:
    static void Register(const TypeInfo* info);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

struct TypeRegistrar {
    explicit TypeRegistrar(const TypeInfo* info) { TypeRegistry::Register(info); }
};

template <class T, class M>
FieldInfo MakeField(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](Component& c, const nlohmann::json& j, FieldLoadContext& ctx, std::string& err) {
        return FieldTraits<M>::Read(j, static_cast<T&>(c).*member, ctx, err);
    };
    f.write = [member](const Component& c, const FieldSaveContext& ctx) {
        return FieldTraits<M>::Write(static_cast<const T&>(c).*member, ctx);
    };
    f.copy = [member](Component& dst, const Component& src, const ObjectRemap& remap) {
        FieldTraits<M>::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
    };
    return f;
}

/// A field reached through a getter and a setter (plain values only).
template <class T, class V, class G, class S>
FieldInfo MakeProperty(std::string name, G getter, S setter) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [getter, setter](Component& c, const nlohmann::json& j, FieldLoadContext& ctx, std::string& err) {
        V value = (static_cast<T&>(c).*getter)();
        if (!FieldTraits<V>::Read(j, value, ctx, err)) return false;
        (static_cast<T&>(c).*setter)(value);
        return true;
    };
    f.write = [getter](const Component& c, const FieldSaveContext& ctx) {
        return FieldTraits<V>::Write((static_cast<const T&>(c).*getter)(), ctx);
    };
    f.copy = [getter, setter](Component& dst, const Component& src, const ObjectRemap&) {
        (static_cast<T&>(dst).*setter)((static_cast<const T&>(src).*getter)());
    };
    return f;
}

template <class T>
concept HasStaticType = requires {
    { T::StaticType() } -> std::convertible_to<const TypeInfo*>;
};

template <class T, class Base>
TypeInfo MakeTypeInfo(std::string name, std::vector<FieldInfo> fields);

}  // namespace engine

#define KM_PP_FIELD_OF(member) ::engine::MakeField<KmSelf>(#member, &KmSelf::member),

/// In one .cpp: registers the type under its name with these serialised fields.
#define KM_REGISTER_COMPONENT(Type, Base, ...)                                                              \
    const ::engine::TypeInfo* Type::StaticType() {                                                          \
        using KmSelf [[maybe_unused]] = Type;                                                               \
        static const ::engine::TypeInfo info = ::engine::MakeTypeInfo<Type, Base>(                          \
            #Type, std::vector<::engine::FieldInfo>{__VA_OPT__(KM_FOR_EACH(KM_PP_FIELD_OF, __VA_ARGS__))}); \
        return &info;                                                                                       \
    }                                                                                                       \
    static const ::engine::TypeRegistrar KM_PP_CAT(kmRegistrar_, __LINE__)(Type::StaticType());

/// Same, with the field list written out (for properties made with MakeProperty).
#define KM_REGISTER_COMPONENT_FIELDS(Type, Base, ...)                                                 \
    const ::engine::TypeInfo* Type::StaticType() {                                                    \
        static const ::engine::TypeInfo info =                                                        \
            ::engine::MakeTypeInfo<Type, Base>(#Type, std::vector<::engine::FieldInfo>{__VA_ARGS__}); \
        return &info;                                                                                 \
    }                                                                                                 \
    static const ::engine::TypeRegistrar KM_PP_CAT(kmRegistrar_, __LINE__)(Type::StaticType());

#include "engine/GameObject.h"

namespace engine {

template <class T, class Base>
TypeInfo MakeTypeInfo(std::string name, std::vector<FieldInfo> fields) {
    TypeInfo info;
    info.name = std::move(name);
    if constexpr (HasStaticType<Base>) info.base = Base::StaticType();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    info.fields = std::move(fields);
    return info;
}

namespace detail {
template <class U>
U* ResolveTarget(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<U, GameObject>)
        return go;
    else
        return go->GetComponent<U>();
}
}  // namespace detail

}  // namespace engine
