/*
 * Plays animation clips chosen by a state machine and delivers their events to handlers registered
 * by name. AnimatorSystem steps the enabled animators once a frame. Step picks a transition,
 * advances the state's time, fires the events passed, then poses the bound objects. Everything
 * that changes state goes through EnterState, which resets the clock and binds the new clip's
 * tracks. Event handlers and activation changes run outside code in the middle of a step, so the
 * loops here hold Ref handles, indices and a state serial and check them again after such calls.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/input/EngineHookSlot.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The controller and speed properties are written through their setters, so assigning a controller
// path from a template also loads it; unscaledTime is written straight to the field.
KM_REGISTER_COMPONENT_FIELDS(Animator, engine::MonoBehaviour,
                             MakeProperty<Animator, std::string>("controller", &Animator::controllerPath,
                                                                 &Animator::SetControllerPath),
                             MakeProperty<Animator, float>("speed", &Animator::speed, &Animator::SetSpeed),
                             MakeField<Animator>("unscaledTime", &Animator::unscaledTime))

// ---------------------------------------------------------------- the animator step

struct AnimatorSystem {
    // Each animator remembers its slot in systemIndex_, so leaving needs no search. Slots are
    // emptied rather than erased because Run may be walking the list by index.
    std::vector<Animator*> list;  // enabled animators, in enabling order; null where one left
    // Set when a slot was emptied; Run then compacts the list after its loop.
    bool dirty = false;
    EngineHookSlot hook;

    static AnimatorSystem& Get() {
        static AnimatorSystem s;
        return s;
    }
    void Add(Animator* a) {
        // When Attach returns true the list starts afresh: the old entries lose their index, so
        // that a later Remove of one of them cannot hit a slot now held by another animator.
        if (hook.Attach(FramePhase::Animators, [] { Get().Run(); })) {
            for (Animator* old : list)
                if (old) old->systemIndex_ = -1;  // cannot be: an engine's objects die with it; kept safe
            list.clear();
        }
        a->systemIndex_ = static_cast<int>(list.size());
        list.push_back(a);
    }
    void Remove(Animator* a) {
        const int i = a->systemIndex_;
        // The slot must still hold this very animator. That makes a second call harmless, as when
        // OnDisable is followed by the destructor: the index is -1 by then.
        if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<size_t>(i)] == a) {
            list[static_cast<size_t>(i)] = nullptr;
            dirty = true;
        }
        a->systemIndex_ = -1;
    }
    void Run() {
        const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
        // The count is taken before the loop, and slots are read by index rather than iterator
        // because an enabling during a step can grow the vector and move its storage.
        const size_t n = list.size();  // animators enabled during the step begin next frame
        for (size_t i = 0; i < n; ++i)
            if (Animator* a = list[i]) a->Step(a->unscaledTime ? udt : dt);
        if (!dirty) return;
        dirty = false;
        // Closes the gaps in place while keeping the order. With A, null, C in the list, C moves
        // to slot 1, its index is rewritten to match and the size becomes 2. The write position
        // never passes the read position.
        size_t out = 0;
        for (Animator* a : list)
            if (a) {
                a->systemIndex_ = static_cast<int>(out);
                list[out++] = a;
            }
        list.resize(out);
    }
};

namespace {

// Components whose colour the color and alpha tracks drive.
struct ColourAccess {
    // Returns the component of this row's type on the object, or null. The get and set functions
    // of the row cast without checking, so they may only be given a component that this row's find
    // returned.
    Component* (*find)(GameObject*);
    Color (*get)(Component*);
    void (*set)(Component*, const Color&);
};
// The order is the priority: an object with both a Graphic and a CanvasGroup has its Graphic
// driven. Binding::colourKind is an index into this table.
const ColourAccess kColourTargets[] = {
    {[](GameObject* go) -> Component* { return go->GetComponent<SpriteRenderer>(); },
     [](Component* c) { return static_cast<SpriteRenderer*>(c)->color; },
     [](Component* c, const Color& v) { static_cast<SpriteRenderer*>(c)->color = v; }},
    {[](GameObject* go) -> Component* { return go->GetComponent<Graphic>(); },
     [](Component* c) { return static_cast<Graphic*>(c)->color(); },
     [](Component* c, const Color& v) { static_cast<Graphic*>(c)->SetColor(v); }},
    // A canvas group has only an alpha: it reads as white with that alpha.
    {[](GameObject* go) -> Component* { return go->GetComponent<CanvasGroup>(); },
     [](Component* c) {
         return Color{1, 1, 1, static_cast<CanvasGroup*>(c)->alpha()};
     },
     [](Component* c, const Color& v) { static_cast<CanvasGroup*>(c)->SetAlpha(v.a); }},
};

// Reads the track at time t into the first track.components entries of out. The track needs at
// least one key, keys in ascending time and no more than four components. Before the first key and
// after the last one the end key's value is held.
void Sample(const AnimationTrack& track, float t, float out[4]) {
    const auto& keys = track.keys;
    const AnimationKey* a = &keys.front();
    const AnimationKey* b = a;
    if (t >= keys.back().time) {
        a = b = &keys.back();
    } else if (t > keys.front().time) {
        for (size_t i = 1; i < keys.size(); ++i)
            if (keys[i].time >= t) {
                a = &keys[i - 1];
                b = &keys[i];
                break;
            }
    }
    // Active is an on/off value, so between two keys it keeps the earlier one instead of being
    // blended.
    if (a == b || track.property == TrackProperty::Active) {
        for (int i = 0; i < track.components; ++i) out[i] = a->value[i];
        return;
    }
    const float span = b->time - a->time;
    // Linear blend: keys 10 at 0 s and 20 at 2 s, read at 0.5 s, give f = 0.25 and the value 12.5.
    // The test on span avoids dividing by zero.
    const float f = span > 0 ? (t - a->time) / span : 1;
    for (int i = 0; i < track.components; ++i) out[i] = a->value[i] + (b->value[i] - a->value[i]) * f;
}

}  // namespace

Animator::Animator() = default;

// Leaves the system here too, so that no pointer to a dead animator stays in its list.
Animator::~Animator() { AnimatorSystem::Get().Remove(this); }

void Animator::SetControllerPath(const std::string& path) {
    // The path is kept even if loading fails, so controllerPath() returns what was asked for;
    // isInitialized() tells whether a controller is there.
    controllerPath_ = path;
    if (path.empty()) {
        SetController(nullptr);
        return;
    }
    auto loaded = Resources::Load<AnimatorController>(path);
    if (!loaded) Log::Warning("Animator controller " + path + " not found");
    SetController(std::move(loaded));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// With no controller, state_ stays -1, which Step takes as nothing to play. Otherwise values_ gets
// one entry per controller parameter in the same order, so a parameter's index serves for both.
void Animator::Rebind() {
    bindings_.clear();
    state_ = -1;
    if (!controller_) {
        values_.clear();
        return;
    }
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    EnterState(controller_->defaultState(), 0);
}

// Because of the Rebind, parameter values set while the animator was disabled are replaced by the
// defaults here. Set them after enabling.
void Animator::OnEnable() {
    Rebind();
    AnimatorSystem::Get().Add(this);
}

void Animator::OnDisable() { AnimatorSystem::Get().Remove(this); }

// ---------------------------------------------------------------- parameters

void Animator::SetValue(int index, float value) {
    values_[static_cast<size_t>(index)] = value;
    // Cleared even if the value did not change; the cost is one more pass over the transitions.
    settled_ = false;
}

// Turns a hash into an index into values_, or -1 without a controller, for an unknown hash or for
// another type. On -1 the setters do nothing and the getters return zero or false.
int Animator::Param(int hash, AnimatorParameterType type) const {
    if (!controller_) return -1;
    const int i = controller_->FindParameter(hash);
    if (i < 0 || controller_->parameters()[static_cast<size_t>(i)].type != type) return -1;
    return i;
}

void Animator::SetTrigger(int id) {
    if (int i = Param(id, AnimatorParameterType::Trigger); i >= 0) SetValue(i, 1);
}
void Animator::ResetTrigger(int id) {
    if (int i = Param(id, AnimatorParameterType::Trigger); i >= 0) SetValue(i, 0);
}
void Animator::SetInteger(int id, int value) {
    // Every parameter type is stored as a float, so integers are exact up to 16,777,216 in size.
    if (int i = Param(id, AnimatorParameterType::Int); i >= 0) SetValue(i, static_cast<float>(value));
}
void Animator::SetFloat(int id, float value) {
    if (int i = Param(id, AnimatorParameterType::Float); i >= 0) SetValue(i, value);
}
void Animator::SetBool(int id, bool value) {
    if (int i = Param(id, AnimatorParameterType::Bool); i >= 0) SetValue(i, value ? 1.0f : 0.0f);
}
int Animator::GetInteger(int id) const {
    const int i = Param(id, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
float Animator::GetFloat(int id) const {
    const int i = Param(id, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}
bool Animator::GetBool(int id) const {
    const int i = Param(id, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

// ---------------------------------------------------------------- states

void Animator::Play(int stateHash, int, float normalizedTime) {
    if (!controller_) return;
    const int s = controller_->FindState(stateHash);
    if (s < 0) {
        Log::Warning("Animator on " + gameObject()->name() + ": no state with hash " + std::to_string(stateHash));
        return;
    }
    // Only the state and its clock change here; the pose and the events come with the next step. A
    // negative start counts as 0.
    EnterState(s, std::max(0.0f, normalizedTime));
}

bool Animator::HasState(int, int stateHash) const { return controller_ && controller_->FindState(stateHash) >= 0; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorStateData& s = controller_->states()[static_cast<size_t>(state_)];
    const AnimationClip* clip = controller_->ClipOf(state_);
    info.name = s.name;
    info.shortNameHash = s.hash;
    info.speed = s.speed;
    info.loop = clip && clip->loop;
    // In fast mode the length reads as 0, so normalizedTime below is 0 until the state's first
    // step and 1 after it. Otherwise time_ is never wrapped: 5 s in a looping 2 s clip reads as
    // 2.5.
    info.length = clip && !fastMode_ ? clip->length : 0;
    info.normalizedTime = info.length > 0 ? time_ / info.length : (entered_ ? 1.0f : 0.0f);
    return info;
}

// Needs a controller and a valid state index. The state may have no clip; its length then counts
// as 0 and nothing is bound.
void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    // Counted even when the same state is entered again, so a step in progress notices a restart
    // that state_ alone would not show.
    ++serial_;
    settled_ = false;
    const AnimationClip* clip = controller_->ClipOf(state);
    const float length = clip && !fastMode_ ? clip->length : 0;
    time_ = normalizedTime * length;
    // A start past 0 counts as already entered, so the first step does not go back to fire events
    // at time 0.
    entered_ = normalizedTime > 0;
    // Clip times are not negative, so -1 matches none and the new state's first pose is applied.
    appliedTime_ = -1;
    if (clip)
        BindTracks(*clip);
    else
        bindings_.clear();
}

// All conditions must hold; a transition without conditions passes at once.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const float v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // Both sides are rounded to whole numbers, so a stored 2.4 equals a threshold of
                // 2.
                ok = std::lround(v) == std::lround(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call and returns whether it did. It runs before the step
// advances time, so exit times are compared with the time reached by the previous step.
bool Animator::TryTransitions() {
    if (settled_) return false;
    const auto& all = controller_->transitions();
    bool timed = false;
    const AnimationClip* clip = controller_->ClipOf(state_);
    const float length = clip && !fastMode_ ? clip->length : 0;
    const float normalized = length > 0 ? time_ / length : (entered_ ? 1.0f : 0.0f);
    auto tryOne = [&](int index) {
        const AnimatorTransition& t = all[static_cast<size_t>(index)];
        // Noted before any test can reject the transition: one with an exit time may pass later
        // merely because time goes on, so the state must not be marked settled.
        timed = timed || t.hasExitTime;
        // A negative from marks an "Any" transition. Without this test, one whose condition stays
        // true would restart its own target state on every step.
        if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
        // Requiring entered_ lets a state run its first step, with its events, before an exit time
        // can end it. In a looping clip an exit time of 0.9 stays reached in later laps, since
        // normalized keeps growing.
        if (t.hasExitTime && (!entered_ || normalized < t.exitTime)) return false;
        if (!ConditionsHold(t)) return false;
        const auto& params = controller_->parameters();
        // Triggers are used up only once the transition is certain, so a rejected one leaves them
        // set for others or for later steps.
        for (const AnimatorCondition& c : t.conditions)
            if (params[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
                values_[static_cast<size_t>(c.parameter)] = 0;
        EnterState(t.to, 0);
        return true;
    };
    for (int i : controller_->anyStateTransitions())
        if (tryOne(i)) return true;
    for (int i : controller_->states()[static_cast<size_t>(state_)].transitions)
        if (tryOne(i)) return true;
    settled_ = !timed;
    return false;
}

void Animator::Step(float dt) {
    if (!controller_ || state_ < 0) return;
    TryTransitions();
    const AnimationClip* clip = controller_->ClipOf(state_);
    const float rate = speed_ * controller_->states()[static_cast<size_t>(state_)].speed;
    Ref<Animator> self(this);
    // Read after TryTransitions, so the step's own transition does not count as a change made by a
    // handler.
    const int serial = serial_;
    if (rate > 0) {
        // A state with no length is finished in its first step: all its events fire once, and
        // entered_ stops them from firing again.
        if (fastMode_ || !clip || clip->length <= 0) {
            if (!entered_) {
                entered_ = true;
                if (clip) FireEvents(*clip, -1, clip->length);
            }
        } else if (dt > 0) {
            // FireEvents leaves out its lower bound, so a first step starting from 0 would miss
            // events at time 0; -1 lets them in.
            const float from = entered_ ? time_ : -1;
            entered_ = true;
            time_ += dt * rate;
            FireEvents(*clip, from, time_);
        }
    }
    // A handler may have destroyed or switched off this animator, or moved it to another state.
    if (!self || !isActiveAndEnabled() || serial != serial_ || !clip || clip->tracks.empty()) return;
    float t = fastMode_ ? clip->length : time_;
    // A looping clip wraps, so 5 s in a 2 s clip poses at 1 s. One that does not loop stops at its
    // last pose.
    if (clip->loop && clip->length > 0 && !fastMode_)
        t = std::fmod(t, clip->length);
    else
        t = std::min(t, clip->length);
    // Once a clip that does not loop has ended, its pose is no longer written, so other code can
    // move the same objects without being overwritten each frame.
    if (t == appliedTime_) return;
    appliedTime_ = t;
    ApplyTracks(*clip, t);
}

// Fires the events with from < time <= to. The open lower end keeps an event that falls exactly on
// a step boundary from firing in both steps.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty()) return;
    Ref<Animator> self(this);
    const int serial = serial_;
    // Returns whether to go on. Once it is false, the rest of this step's events are dropped and
    // the callers must not touch the clip again; self is tested first because the members are gone
    // if the animator was destroyed.
    auto fire = [&](const AnimationEvent& e) {
        Dispatch(e);
        return self && isActiveAndEnabled() && serial == serial_;
    };
    const float len = clip.length;
    if (len <= 0 || fastMode_ || !clip.loop) {
        for (const AnimationEvent& e : clip.events)
            if ((fastMode_ || len <= 0 || (from < e.time && e.time <= to)) && !fire(e)) return;
        return;
    }
    const long first = from < 0 ? 0 : static_cast<long>(std::floor(from / len));
    const long last = std::min(static_cast<long>(std::floor(to / len)),
                               first + 1000);  // a long stall fires once per lap, within reason
    // Each lap shifts the event times by a whole length. With length 2, an event at 0.5 and a step
    // from 1.9 to 2.6, laps 0 and 1 give 0.5 and 2.5, and only 2.5 fires.
    for (long lap = first; lap <= last; ++lap)
        for (const AnimationEvent& e : clip.events) {
            const float at = static_cast<float>(lap) * len + e.time;
            if (from < at && at <= to && !fire(e)) return;
        }
}

void Animator::Dispatch(const AnimationEvent& e) {
    if (AnimationEvents::Send(gameObject(), e) > 0) return;
    // Shared by all animators: a name that has warned on one object stays silent on the others.
    static std::unordered_set<std::string> warned;
    if (warned.insert(e.functionName).second)
        Log::Warning("Animation event " + e.functionName + " on " + gameObject()->name() + " has no handler");
}

// Bindings match the clip's tracks by index, with an empty one where nothing was found. Paths and
// colour components are looked up only on entering a state, so objects added later are not seen
// until the next entry.
void Animator::BindTracks(const AnimationClip& clip) {
    bindings_.assign(clip.tracks.size(), Binding{});
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        Transform* t = track.path.empty() ? transform() : transform()->Find(track.path);
        if (!t) continue;  // a missing part of the template: that track does nothing
        Binding& b = bindings_[i];
        b.transform = t;
        if (track.property == TrackProperty::Color || track.property == TrackProperty::Alpha) {
            for (size_t k = 0; k < std::size(kColourTargets); ++k)
                if (Component* c = kColourTargets[k].find(t->gameObject())) {
                    b.colour = c;
                    b.colourKind = static_cast<int>(k);
                    break;
                }
        }
    }
}

void Animator::ApplyTracks(const AnimationClip& clip, float time) {
    Ref<Animator> self(this);
    // Transforms are fetched through their handles each time, as a bound object may have been
    // destroyed since the state was entered; its track is then skipped.
    for (size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        Transform* t = bindings_[i].transform.Get();
        if (!t) continue;
        float v[4];
        Sample(track, time, v);
        switch (track.property) {
            case TrackProperty::LocalPosition:
                t->SetLocalPosition({v[0], v[1], v[2]});
                break;
            case TrackProperty::LocalScale:
                t->SetLocalScale({v[0], v[1], v[2]});
                break;
            case TrackProperty::LocalEulerAngles:
                t->SetLocalEulerAngles({v[0], v[1], v[2]});
                break;
            case TrackProperty::AnchoredPosition:
                // Anchored position and size exist only on a RectTransform; on a plain Transform
                // the track has no effect.
                if (auto* r = dynamic_cast<RectTransform*>(t)) r->SetAnchoredPosition({v[0], v[1]});
                break;
            case TrackProperty::SizeDelta:
                if (auto* r = dynamic_cast<RectTransform*>(t)) r->SetSizeDelta({v[0], v[1]});
                break;
            case TrackProperty::Color:
            case TrackProperty::Alpha: {
                Component* c = bindings_[i].colour.Get();
                if (!c) break;
                const ColourAccess& access = kColourTargets[bindings_[i].colourKind];
                // The current colour is read first so that an alpha track changes only the alpha
                // and leaves the other channels to whoever set them.
                Color col = access.get(c);
                if (track.property == TrackProperty::Color)
                    col = {v[0], v[1], v[2], v[3]};
                else
                    col.a = v[0];
                access.set(c, col);
                break;
            }
            case TrackProperty::Active: {
                const bool on = v[0] >= 0.5f;
                if (t->gameObject()->activeSelf() != on) {
                    t->gameObject()->SetActive(on);
                    // Switching an object off can switch off the animator itself, for instance
                    // when it is the animator's own object or a parent; the remaining tracks are
                    // then left alone.
                    if (!self || !isActiveAndEnabled()) return;
                }
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- event handlers

namespace {

struct OwnerHandlers {
    Ref<Component> owner;
    std::vector<std::pair<std::string, AnimationEvents::HandlerWithEvent>> handlers;
};

struct EventRegistry {
    std::unordered_map<int, OwnerHandlers> owners;  // by instance id, which is never reused
    int registrations = 0;

    static EventRegistry& Get() {
        static EventRegistry r;
        return r;
    }
    // Drops the entries of destroyed owners, which do not remove themselves.
    void Prune() {
        for (auto it = owners.begin(); it != owners.end();) it = it->second.owner ? std::next(it) : owners.erase(it);
    }
};

}  // namespace

void AnimationEvents::Register(Component* owner, const std::string& functionName, Handler handler) {
    // Tested before wrapping: the wrapper below is never empty, so the other overload could not
    // tell that the handler inside it is.
    if (!handler) return;
    Register(owner, functionName, HandlerWithEvent([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEvents::Register(Component* owner, const std::string& functionName, HandlerWithEvent handler) {
    if (!owner || !handler) return;
    EventRegistry& r = EventRegistry::Get();
    // Pruning on every 64th registration keeps entries of dead owners from piling up. It comes
    // before the lookup below, since a new entry has no owner yet and would be pruned itself.
    if (++r.registrations % 64 == 0) r.Prune();
    OwnerHandlers& entry = r.owners[owner->GetInstanceID()];
    entry.owner = owner;
    // A name appears at most once per owner, so a behaviour that registers again on each enabling
    // does not get its event twice.
    for (auto& [name, fn] : entry.handlers)
        if (name == functionName) {
            fn = std::move(handler);
            return;
        }
    entry.handlers.emplace_back(functionName, std::move(handler));
}

// The owner's entry stays even with no handlers left; UnregisterAll or a later prune removes it.
void AnimationEvents::Unregister(Component* owner, const std::string& functionName) {
    if (!owner) return;
    EventRegistry& r = EventRegistry::Get();
    auto it = r.owners.find(owner->GetInstanceID());
    if (it == r.owners.end()) return;
    auto& h = it->second.handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [&](const auto& p) { return p.first == functionName; }), h.end());
}

void AnimationEvents::UnregisterAll(Component* owner) {
    if (owner) EventRegistry::Get().owners.erase(owner->GetInstanceID());
}

// Returns 0 for a null object or when no component has the name, which Dispatch takes as a reason
// to warn. The name must match exactly.
int AnimationEvents::Send(GameObject* object, const AnimationEvent& e) {
    if (!object) return 0;
    EventRegistry& r = EventRegistry::Get();
    // Handlers may add or destroy components (or the object): walk a stable list of handles.
    std::vector<Ref<Component>> components;
    components.reserve(object->components().size());
    for (const auto& c : object->components()) components.emplace_back(c.get());
    int ran = 0;
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        auto it = r.owners.find(c->GetInstanceID());
        if (it == r.owners.end() || it->second.owner.Get() != c) continue;
        for (size_t i = 0; i < it->second.handlers.size(); ++i) {
            if (it->second.handlers[i].first != e.functionName) continue;
            auto fn = it->second.handlers[i].second;  // the handler may register or unregister
            fn(e);
            ++ran;
            it = r.owners.find(c->GetInstanceID());
            if (it == r.owners.end()) break;
        }
    }
    return ran;
}

}  // namespace engine
