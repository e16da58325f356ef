#pragma once
// The animation controller's player: one per object, stepped in the frame's animator step
// (FramePhase::Animators, after the tweens).
//
// Each frame, while enabled and active: the transitions are tried (the "Any" ones first, then the
// current state's; the first whose conditions hold and whose exit time has come is taken, and the
// triggers it tested are used up); then the state's time advances by the frame time x speed x the
// state's speed, firing the clip's events whose time was passed, in time order; then the clip's
// tracks are applied. State changes are immediate (no blending).
//
// Re-activating the object (or enabling the animator) starts again from the default state with the
// parameters at their defaults, so a window's show clip plays on every show. Without a controller
// every call does nothing. SetFastMode(true) runs every clip at length zero: all its events fire
// in order in the frame its state is entered, and exit times are reached at once.
//
// Clip events call handlers that the behaviours of the animator's object registered by name:
//   AnimationEvents::Register(this, "OnAnimePanelShowCallback", [this] { ... });
// A name nobody registered logs one warning per name and is otherwise ignored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

class Transform;

/// What the animator is playing now.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    /// Time in the state over the clip's length (past 1 once a non-looping clip has ended).
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    float speed = 1;
    bool IsName(const std::string& stateName) const { return stateName == name; }
};

class Animator : public MonoBehaviour {
    KM_COMPONENT(Animator)
    Animator();
    ~Animator() override;

    /// The controller's path under assets/ (the template field "controller"); loads it at once.
    /// A path that names no controller logs a warning and leaves the animator without one.
    const std::string& controllerPath() const { return controllerPath_; }
    void SetControllerPath(const std::string& path);
    /// Sets the controller directly (from code); restarts from its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    bool isInitialized() const { return controller_ != nullptr; }

    /// Multiplies every state's speed; 0 pauses (no time passes, no event fires).
    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    /// Runs on unscaled frame time when true.
    bool unscaledTime = false;

    static int StringToHash(const std::string& name) { return AnimatorStringToHash(name); }

    // --- parameters (an unknown name or hash, or a parameter of another type, is ignored)
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;

    // --- states
    /// Enters the state now, at that point of its clip (events from there on fire as it plays).
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, int stateHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    /// Transitions are immediate, so never in one.
    bool IsInTransition(int) const { return false; }
    /// Back to the default state and the parameters' defaults.
    void Rebind();
    /// One step by dt seconds (the frame loop calls it; tests may too).
    void Step(float dt);

    /// Every clip at length zero (events still fire, in order): for fast headless runs.
    static void SetFastMode(bool on) { fastMode_ = on; }
    static bool fastMode() { return fastMode_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        Ref<Transform> transform;
        Ref<Component> colour;  // the component whose colour a color/alpha track drives
        int colourKind = -1;
    };

    void EnterState(int state, float normalizedTime);
    bool TryTransitions();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Dispatch(const AnimationEvent& e);
    void ApplyTracks(const AnimationClip& clip, float time);
    void BindTracks(const AnimationClip& clip);
    int Param(int hash, AnimatorParameterType type) const;
    /// Writes a parameter; the next step checks the transitions again.
    void SetValue(int index, float value);

    std::string controllerPath_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;  // per parameter (triggers: 1 while set)
    float speed_ = 1;
    int state_ = -1;
    float time_ = 0;        // seconds in the state
    bool entered_ = false;  // the state's first step has run
    int serial_ = 0;        // counts state entries, so a step notices a handler's Play
    // No transition can fire until a parameter or the state changes: the last check found none and none
    // of the state's transitions waits for an exit time.
    bool settled_ = false;
    float appliedTime_ = -1;  // clip time last applied, to skip repeated identical poses
    std::vector<Binding> bindings_;
    int systemIndex_ = -1;
    friend struct AnimatorSystem;

    static inline bool fastMode_ = false;
};

/// Named handlers for clip events, registered by the behaviours that receive them.
class AnimationEvents {
public:
    using Handler = std::function<void()>;
    using HandlerWithEvent = std::function<void(const AnimationEvent&)>;

    /// `owner` is the behaviour (on the animator's object) that receives `functionName`; the entry
    /// goes when the owner is destroyed. Registering a name again replaces the handler.
    static void Register(Component* owner, const std::string& functionName, Handler handler);
    static void Register(Component* owner, const std::string& functionName, HandlerWithEvent handler);
    static void Unregister(Component* owner, const std::string& functionName);
    static void UnregisterAll(Component* owner);

    /// Calls the handlers that the components of `object` registered for the event's name, in
    /// component order. Returns how many ran.
    static int Send(GameObject* object, const AnimationEvent& e);
};

}  // namespace engine
