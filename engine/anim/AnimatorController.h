#pragma once
// Animation controller data: parameters, states with their clips, and the transitions between
// them. Loaded from JSON files under assets/ (Resources::Load<AnimatorController>(path)) and
// shared, read-only, by every Animator that uses it.
//
// File format (members other than "states" are optional):
//   {
//     "parameters": [ {"name": "show", "type": "int", "default": 0},        // int | float | bool | trigger
//                     {"name": "hide", "type": "trigger"} ],
//     "clips": {
//       "Show": { "length": 0.5, "loop": false,
//                 "tracks": [ {"path": "Root", "property": "localScale",
//                              "keys": [ [0, [0.8, 0.8, 1]], {"time": 0.5, "value": {"x": 1, "y": 1, "z": 1}} ]} ],
//                 "events": [ {"time": 0.5, "function": "OnAnimePanelShowCallback"} ] } },
//     "states": [ {"name": "Idle"}, {"name": "Show", "clip": "Show", "speed": 1},
//                 {"name": "Hide", "clip": { "length": 0.3, "events": [...] }} ],       // clip by name or inline
//     "defaultState": "Idle",                                                          // else the first state
//     "transitions": [
//       {"from": "Idle", "to": "Show", "conditions": [{"parameter": "show", "mode": "Equals", "threshold": 1}]},
//       {"from": "Show", "to": "Idle", "exitTime": 1.0},                               // normalized time
//       {"from": "Any", "to": "Hide", "conditions": [{"parameter": "hide", "mode": "If"}]} ]
//   }
// Condition modes: If / IfNot (bool or trigger), Greater / Less (int or float), Equals / NotEqual (int).
// Track properties: localPosition, localScale, localEulerAngles (3 values), anchoredPosition,
// sizeDelta (2, rectangle transforms), color (4), alpha (1), active (1: on when >= 0.5, stepped).
// color and alpha drive the first of the target's sprite renderer, UI graphic (image, text) or
// canvas group (alpha only).
// Keys are interpolated linearly; "path" names a child below the animator's object ("" = itself).
// Transitions from "Any" are tried before the current state's own, in file order; an "Any"
// transition does not re-enter the state it leads to unless "canTransitionToSelf" is true.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // ints and bools stored as floats (bools 0/1)
};

/// A clip event: at `time` seconds, the named handler of the animator's object is called.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

enum class TrackProperty {
    LocalPosition,
    LocalScale,
    LocalEulerAngles,
    AnchoredPosition,
    SizeDelta,
    Color,
    Alpha,
    Active
};

struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
};

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    int components = 3;
    std::vector<AnimationKey> keys;  // by time
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = false;
};

struct AnimatorStateData {
    std::string name;
    int hash = 0;
    int clip = -1;  // index into clips, -1: no clip
    float speed = 1;
    std::vector<int> transitions;  // this state's own, in file order
};

class AnimatorController {
public:
    /// Parses a controller; on failure returns null and sets `error`.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& text, const std::string& name,
                                                        std::string* error);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorStateData>& states() const { return states_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<int>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }

    int FindParameter(int hash) const;
    int FindState(int hash) const;
    const AnimationClip* ClipOf(int state) const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorStateData> states_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
    int defaultState_ = 0;
};

/// The hash used for state and parameter names (stable across runs).
int AnimatorStringToHash(const std::string& name);

}  // namespace engine
