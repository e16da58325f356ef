/*
 * Turns the JSON text of an animation controller into index-linked tables and answers lookups on
 * them. Parsing runs in dependency order: parameters and clips first, then the states that point
 * at clips, then the transitions that point at states and parameters. Names are resolved to vector
 * indices along the way, so a finished controller holds no unresolved reference. The small readers
 * report bad input by throwing, and FromJson turns that into a null result with a message. A
 * loader registered at start-up feeds .json files through the same path.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

// The multiplication relies on unsigned 32-bit wrap-around. Parameters and states store this
// value, and FindParameter and FindState compare against it, so callers must hash names with this
// same function.
int AnimatorStringToHash(const std::string& name) {
    // FNV-1a: small, stable and good enough to tell a few hundred names apart.
    uint32_t h = 2166136261u;
    // Iterating as unsigned char keeps bytes of 0x80 and above from being sign-extended where
    // plain char is signed, which would give another hash for non-ASCII names.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes with the top bit set come out negative, so the sign of a hash says nothing about
    // whether it is valid.
    return static_cast<int>(h);
}

namespace {

using json = nlohmann::json;

// Not derived from std::exception, which is why FromJson needs a catch clause of its own for it.
struct ParseError {
    std::string what;
};

// Being noreturn lets ReadMode end in a call to this without a return statement after it.
[[noreturn]] void Fail(std::string what) { throw ParseError{std::move(what)}; }

// A missing or null member gives the fallback, while a member of the wrong type fails the whole
// parse. Booleans count as 1 or 0, so flags such as "loop" can be read with this and compared with
// 0, and a bool parameter's default may be written as true.
float Number(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    if (!it->is_number()) Fail(std::string("\"") + key + "\" must be a number");
    return it->get<float>();
}

std::string Text(const json& j, const char* key, const std::string& fallback = "") {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) Fail(std::string("\"") + key + "\" must be a text");
    return it->get<std::string>();
}

struct PropertyName {
    const char* name;
    TrackProperty property;
    int components;
};
// The component count decides how many floats ReadValue writes, so it must not exceed the four
// that AnimationKey::value holds.
const PropertyName kProperties[] = {
    {"localPosition", TrackProperty::LocalPosition, 3},
    {"localScale", TrackProperty::LocalScale, 3},
    {"localEulerAngles", TrackProperty::LocalEulerAngles, 3},
    {"anchoredPosition", TrackProperty::AnchoredPosition, 2},
    {"sizeDelta", TrackProperty::SizeDelta, 2},
    {"color", TrackProperty::Color, 4},
    {"alpha", TrackProperty::Alpha, 1},
    {"active", TrackProperty::Active, 1},
};

// Fills the first `components` entries of `out` and leaves the rest as they were, which is zero
// for a fresh AnimationKey.
void ReadValue(const json& v, int components, float out[4]) {
    static const char* const vec[] = {"x", "y", "z", "w"};
    static const char* const col[] = {"r", "g", "b", "a"};
    // A single number is spread over every component: 2 for a localScale track becomes (2, 2, 2).
    if (v.is_number() || v.is_boolean()) {
        const float f = v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
        for (int i = 0; i < components; ++i) out[i] = f;
        return;
    }
    if (v.is_array()) {
        // Surplus numbers are ignored. An element that isn't a number makes get<float> throw a
        // json exception, which FromJson also catches.
        if (static_cast<int>(v.size()) < components) Fail("a key value has too few numbers");
        for (int i = 0; i < components; ++i) out[i] = v[static_cast<size_t>(i)].get<float>();
        return;
    }
    if (v.is_object()) {
        // The presence of "r" picks the colour names for the whole value. Missing members become 0
        // except the fourth, which becomes 1, so {"r": 1, "g": 0.5} on a color track reads as (1,
        // 0.5, 0, 1), which is opaque.
        const bool colour = v.contains("r");
        for (int i = 0; i < components; ++i) out[i] = Number(v, colour ? col[i] : vec[i], i == 3 ? 1.0f : 0.0f);
        return;
    }
    Fail("a key value must be a number, a list or an object");
}

// `name` is the fallback for the clip's own "name" and also labels the error messages. The length
// is read before the events because their times are clamped to it.
AnimationClip ReadClip(const json& j, const std::string& name) {
    if (!j.is_object()) Fail("clip " + name + " must be an object");
    AnimationClip clip;
    clip.name = Text(j, "name", name);
    clip.length = std::max(0.0f, Number(j, "length", 0));
    clip.loop = Number(j, "loop", 0) != 0;
    if (auto it = j.find("tracks"); it != j.end()) {
        for (const json& t : *it) {
            AnimationTrack track;
            track.path = Text(t, "path");
            const std::string prop = Text(t, "property");
            auto p = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const PropertyName& n) { return prop == n.name; });
            if (p == std::end(kProperties)) Fail("clip " + name + ": unknown track property \"" + prop + "\"");
            track.property = p->property;
            track.components = p->components;
            for (const json& k : t.value("keys", json::array())) {
                AnimationKey key;
                // The short form is exactly two elements, as in [0.5, [1, 1, 1]]; an array of
                // another size falls through to the failure below.
                if (k.is_array() && k.size() == 2) {
                    key.time = k[0].get<float>();
                    ReadValue(k[1], track.components, key.value);
                } else if (k.is_object()) {
                    key.time = Number(k, "time", 0);
                    if (!k.contains("value")) Fail("clip " + name + ": a key has no value");
                    ReadValue(k["value"], track.components, key.value);
                } else {
                    Fail("clip " + name + ": a key is [time, value] or {\"time\", \"value\"}");
                }
                track.keys.push_back(key);
            }
            // The file may list keys in any order. A stable sort keeps keys that share a time in
            // file order.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
            // Tracks without keys are dropped, so each stored track has at least one. Their
            // property name has already been checked by then, so a misspelt one still fails.
            if (!track.keys.empty()) clip.tracks.push_back(std::move(track));
        }
    }
    if (auto it = j.find("events"); it != j.end()) {
        for (const json& e : *it) {
            AnimationEvent ev;
            // An event at 0.8 in a clip of length 0.5 is moved to 0.5. The length was raised to at
            // least 0 above, which keeps the bounds in the order std::clamp requires.
            ev.time = std::clamp(Number(e, "time", 0), 0.0f, clip.length);
            ev.functionName = Text(e, "function");
            if (ev.functionName.empty()) Fail("clip " + name + ": an event has no \"function\"");
            ev.stringParameter = Text(e, "string");
            ev.intParameter = static_cast<int>(Number(e, "int", 0));
            ev.floatParameter = Number(e, "float", 0);
            clip.events.push_back(std::move(ev));
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

// Matching is exact, including case.
ConditionMode ReadMode(const std::string& m) {
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"If", ConditionMode::If},     {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
        {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual},
    };
    for (const auto& [name, mode] : modes)
        if (m == name) return mode;
    Fail("unknown condition mode \"" + m + "\"");
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text, const std::string& name,
                                                                 std::string* error) {
    // Every failure leaves through here, so the caller gets null and, if it passed a pointer, the
    // reason.
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return std::shared_ptr<AnimatorController>();
    };
    json root;
    Json::ParseFailure failure;
    if (!Json::ParseText(text, root, failure)) return fail(failure.tooDeep ? failure.message : "not valid JSON");
    if (!root.is_object()) return fail("the top level must be an object");
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name;
    try {
        // These maps live only during parsing; the controller itself keeps indices and hashes.
        std::unordered_map<std::string, int> paramIndex, clipIndex, stateIndex;
        for (const json& p : root.value("parameters", json::array())) {
            AnimatorParameter param;
            param.name = Text(p, "name");
            if (param.name.empty()) Fail("a parameter has no name");
            param.hash = AnimatorStringToHash(param.name);
            const std::string type = Text(p, "type", "float");
            if (type == "float")
                param.type = AnimatorParameterType::Float;
            else if (type == "int")
                param.type = AnimatorParameterType::Int;
            else if (type == "bool")
                param.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                param.type = AnimatorParameterType::Trigger;
            else
                Fail("parameter " + param.name + ": unknown type \"" + type + "\"");
            // A "default" given for a trigger is ignored, so triggers start unset.
            param.defaultValue = param.type == AnimatorParameterType::Trigger ? 0 : Number(p, "default", 0);
            paramIndex[param.name] = static_cast<int>(c->parameters_.size());
            c->parameters_.push_back(std::move(param));
        }
        if (auto it = root.find("clips"); it != root.end()) {
            if (!it->is_object()) Fail("\"clips\" must be an object of named clips");
            // nlohmann::json keeps object members sorted by key, so clip indices follow the names
            // rather than the file order.
            for (auto& [clipName, clip] : it->items()) {
                // States find a clip by its key in "clips", even when the clip carries a different
                // "name" inside.
                clipIndex[clipName] = static_cast<int>(c->clips_.size());
                c->clips_.push_back(ReadClip(clip, clipName));
            }
        }
        auto states = root.find("states");
        if (states == root.end() || !states->is_array() || states->empty())
            Fail("\"states\" must list at least one state");
        for (const json& s : *states) {
            AnimatorStateData st;
            st.name = Text(s, "name");
            if (st.name.empty()) Fail("a state has no name");
            st.hash = AnimatorStringToHash(st.name);
            st.speed = Number(s, "speed", 1);
            // Without a clip, or with null, the index stays -1 and ClipOf returns null for the
            // state.
            if (auto cl = s.find("clip"); cl != s.end() && !cl->is_null()) {
                if (cl->is_string()) {
                    auto found = clipIndex.find(cl->get<std::string>());
                    if (found == clipIndex.end())
                        Fail("state " + st.name + ": no clip named " + cl->get<std::string>());
                    st.clip = found->second;
                } else {
                    // An inline clip is appended after the named ones: with two clips in the table
                    // it gets index 2. It takes the state's name by default and isn't entered in
                    // clipIndex, so other states can't refer to it.
                    st.clip = static_cast<int>(c->clips_.size());
                    c->clips_.push_back(ReadClip(*cl, st.name));
                }
            }
            // Transitions and the default state refer to states by name, so a duplicate would make
            // those references ambiguous.
            if (stateIndex.count(st.name)) Fail("two states are named " + st.name);
            stateIndex[st.name] = static_cast<int>(c->states_.size());
            c->states_.push_back(std::move(st));
        }
        // Without this member defaultState_ stays 0, which is the first state and exists because
        // an empty list was rejected above.
        const std::string def = Text(root, "defaultState");
        if (!def.empty()) {
            auto it = stateIndex.find(def);
            if (it == stateIndex.end()) Fail("the default state " + def + " does not exist");
            c->defaultState_ = it->second;
        }
        for (const json& t : root.value("transitions", json::array())) {
            AnimatorTransition tr;
            const std::string from = Text(t, "from"), to = Text(t, "to");
            // "Any" is matched before the state names, so a state called "Any" can't be the source
            // of a transition.
            if (from == "Any") {
                tr.from = -1;
            } else {
                auto it = stateIndex.find(from);
                if (it == stateIndex.end()) Fail("a transition comes from unknown state \"" + from + "\"");
                tr.from = it->second;
            }
            auto dest = stateIndex.find(to);
            if (dest == stateIndex.end()) Fail("a transition goes to unknown state \"" + to + "\"");
            tr.to = dest->second;
            // Only the member's presence turns the exit time on; a null value still does so, with
            // the time 1.
            if (t.contains("exitTime")) {
                tr.hasExitTime = true;
                tr.exitTime = Number(t, "exitTime", 1);
            }
            tr.canTransitionToSelf = Number(t, "canTransitionToSelf", 0) != 0;
            for (const json& cj : t.value("conditions", json::array())) {
                AnimatorCondition cond;
                const std::string p = Text(cj, "parameter");
                auto it = paramIndex.find(p);
                if (it == paramIndex.end()) Fail("a condition names unknown parameter \"" + p + "\"");
                cond.parameter = it->second;
                cond.mode = ReadMode(Text(cj, "mode", "If"));
                cond.threshold = Number(cj, "threshold", 0);
                tr.conditions.push_back(cond);
            }
            // The index is taken before the push_back below, so it is the slot this transition
            // will occupy. Appending as the file is read keeps both the "Any" list and each
            // state's own list in file order.
            const int index = static_cast<int>(c->transitions_.size());
            if (tr.from < 0)
                c->anyState_.push_back(index);
            else
                c->states_[static_cast<size_t>(tr.from)].transitions.push_back(index);
            c->transitions_.push_back(std::move(tr));
        }
    } catch (const ParseError& e) {
        return fail(e.what);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return c;
}

// A linear scan that gives the first match, or -1 if there is none.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int hash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Accepts any index, including the -1 of a failed FindState. The pointer refers into this
// controller's clip list, so the caller must keep the controller alive while using it.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states_.size())) return nullptr;
    const int clip = states_[static_cast<size_t>(state)].clip;
    return clip >= 0 ? &clips_[static_cast<size_t>(clip)] : nullptr;
}

namespace {
// Exists for its initializer, which registers the loader during static initialization; the value
// itself carries no information.
const bool kRegistered = [] {
    Resources::RegisterLoader<AnimatorController>(
        {".json"}, [](const std::filesystem::path& file, const std::string& path) {
            auto text = Resources::ReadFile(file);
            if (!text) {
                Log::Error("Animator controller " + path + ": the file could not be read");
                return std::shared_ptr<AnimatorController>();
            }
            std::string error;
            auto controller = AnimatorController::FromJson(*text, path, &error);
            if (!controller) Log::Error("Animator controller " + path + ": " + error);
            return controller;
        });
    return true;
}();
}  // namespace

}  // namespace engine
