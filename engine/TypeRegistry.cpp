/*
 * Maps type names to their descriptions and answers questions about a type by following its base
 * links. Registrars fill the map during static initialisation, and it does not own the entries,
 * which must outlive it.
 */
#include "engine/TypeRegistry.h"

#include <map>

#include "engine/Log.h"

namespace engine {

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    // Built on first use, so registrars in other source files can run in any order. The
    // transparent comparator lets Find search by string_view without building a string.
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Searches the most derived type first, so its field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (base) base->ForEachField(fn);
    for (const FieldInfo& f : fields) fn(f);
}

void TypeRegistry::Register(const TypeInfo* info) {
    // On a name clash the first registration stays; registering the same pointer again is silently
    // accepted.
    auto [it, inserted] = Types().emplace(info->name, info);
    if (!inserted && it->second != info) Log::Error("Component type registered twice: " + info->name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : Types()) out.push_back(info);
    return out;
}

namespace detail {
const GameObject* OwnerOf(const Object* object) {
    if (auto* go = dynamic_cast<const GameObject*>(object)) return go;
    if (auto* c = dynamic_cast<const Component*>(object)) return c->gameObject();
    return nullptr;
}
}  // namespace detail

}  // namespace engine
