/*
 * Runs the calls stored with an event by looking up their method names in one shared table, and
 * reads, writes and copies lists of such calls for templates. Loading has two steps: the entries
 * are parsed at once, and their targets are filled in later by callbacks deferred on the load
 * context. A name is looked up only when its call runs, so a method may be registered after the
 * template that uses it was loaded.
 */
#include "engine/ui/Event.h"

#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Built on first use, so Register also works from static initialisers in other source files,
// whatever order they run in.
std::unordered_map<std::string, PersistentCalls::Method>& Methods() {
    static std::unordered_map<std::string, PersistentCalls::Method> methods = [] {
        std::unordered_map<std::string, PersistentCalls::Method> m;
        auto setActive = [](GameObject& go, const nlohmann::json& arg) {
            if (arg.is_boolean())
                go.SetActive(arg.get<bool>());
            else
                Log::Warning("Persistent call SetActive on \"" + go.name() + "\" needs a bool argument");
        };
        m["SetActive"] = setActive;
        m["GameObject.SetActive"] = setActive;
        return m;
    }();
    return methods;
}
}  // namespace

// Registering a name again replaces the earlier method, including the built-in SetActive.
void PersistentCalls::Register(std::string name, Method method) { Methods()[std::move(name)] = std::move(method); }

void PersistentCalls::Invoke(const PersistentCall& call, const nlohmann::json& eventArgument) {
    GameObject* target = call.target.Get();
    if (!target) {
        Log::Warning("Persistent call \"" + call.method + "\" has no target");
        return;
    }
    auto it = Methods().find(call.method);
    if (it == Methods().end()) {
        Log::Warning("Persistent call: unknown method \"" + call.method + "\"");
        return;
    }
    // A fixed argument wins over the event's value: an event firing true gives SetActive(true)
    // without one, and SetActive(false) when the fixed argument is false.
    it->second(*target, call.argument.is_null() ? eventArgument : call.argument);
}

namespace detail {

// JSON null reads as an empty list. One malformed entry fails the whole read and empties the list,
// before any target has been deferred.
bool ReadPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls, FieldLoadContext& ctx,
                         std::string& error) {
    calls.clear();
    if (j.is_null()) return true;
    if (!j.is_array()) {
        error = "expected a list of calls {\"target\", \"method\", \"argument\"}";
        return false;
    }
    for (const auto& item : j) {
        if (!item.is_object() || !item.contains("method") || !item["method"].is_string()) {
            error = "a call needs a \"method\" name";
            calls.clear();
            return false;
        }
        PersistentCall c;
        c.method = item["method"].get<std::string>();
        if (auto a = item.find("argument"); a != item.end()) c.argument = *a;
        calls.push_back(std::move(c));
    }
    // Paths resolve once the tree exists; the calls list no longer moves by then.
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& item = j[i];
        std::string path =
            item.contains("target") && item["target"].is_string() ? item["target"].get<std::string>() : "";
        // The callback keeps a reference to the vector and an index, so the vector object must
        // outlive the deferred step; the bounds check covers a list that has become shorter.
        ctx.DeferReference(path, [&calls, i](GameObject* go) {
            if (i < calls.size()) calls[i].target = go;
        });
    }
    return true;
}

nlohmann::json WritePersistentCalls(const std::vector<PersistentCall>& calls, const FieldSaveContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (const PersistentCall& c : calls) {
        nlohmann::json item;
        // A target without a path is written as null, and its call is still kept.
        auto path = ctx.PathOf(c.target.Get());
        item["target"] = path ? nlohmann::json(*path) : nlohmann::json(nullptr);
        item["method"] = c.method;
        if (!c.argument.is_null()) item["argument"] = c.argument;
        out.push_back(std::move(item));
    }
    return out;
}

void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                         const ObjectRemap& remap) {
    dst = src;
    for (PersistentCall& c : dst) {
        // Targets found in the map are switched to their copies; a target outside the copied
        // objects still points at the original.
        const GameObject* t = c.target.Get();
        auto it = t ? remap.find(t) : remap.end();
        if (it != remap.end()) c.target = static_cast<GameObject*>(it->second);
    }
}

}  // namespace detail

}  // namespace engine
