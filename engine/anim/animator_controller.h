#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_clip.h"
#include "engine/data/enums.h"

namespace engine {

// A state machine read from a controller file; animators share one read-only copy.
//
// File format (assets/animators/<name>.json); members not listed here are errors:
//   {"parameters": [PARAMETER, ...],                 // optional
//    "clips": [CLIP, ...],                           // optional
//    "layers": [LAYER, ...]}                         // at least one
//   PARAMETER: {"name": "FadeIn", "type": "trigger" | "bool" | "int" | "float",
//               "default": false | 3 | 0.5}          // optional; not for triggers
//   LAYER: {"name": "Base Layer", "weight": 1,       // weight optional, 0..1
//           "defaultState": "Closed",                // optional; the first state
//           "states": [STATE, ...],                  // at least one
//           "transitions": [TRANSITION, ...]}        // optional
//   STATE: {"name": "Opening", "clip": "PopupOpen",  // clip optional
//           "length": 0.35, "loop": false, "speed": 1,   // seconds (default 0), default false, default 1
//           "speedParameter": "Countdown_Speed",      // optional float parameter multiplying "speed"
//           "events": [{"time": 0.35, "method": "OnOpenAnimationFinish"},       // seconds into the clip
//                      {"time": 0.1, "method": "AnimateDiamonds", "float": 2}]} // or "int": 2, "text": "s"
//   TRANSITION: {"from": "Opening" | "any", "to": "Open",
//                "conditions": [{"parameter": "FadeIn", "mode": "if"},        // triggers and bools
//                               {"parameter": "open", "mode": "ifNot"},       // bools
//                               {"parameter": "score", "mode": "greater", "threshold": 2}],
//                                               // ints and floats: greater, less, equals, notEqual
//                "hasExitTime": false, "exitTime": 1,    // normalised time of the source state
//                "duration": 0,                          // seconds the animated values blend over
//                "canTransitionToSelf": true}            // "any" transitions only
//   CLIP: {"name": "PopupIn",                        // what states name as their "clip"
//          "curves": [{"path": "Panel",              // optional; "" is the animator's own object
//                      "property": "CanvasGroup.alpha",  // see AnimatedProperty
//                      "keys": [[0, 0], [0.25, 1]]}]}    // [seconds into the clip, value], times ascending
// A state whose clip has no CLIP animates nothing. Curves are linear between keys and hold their end values;
// a state of length 0 shows its curves' last values.
// A transition needs a condition or an exit time. Transitions from "any" (conditions only) are tried before the
// state's own, each list in file order; the first whose conditions hold (and whose exit time is reached) is taken.
enum class AnimatorParameterType { Trigger, Bool, Int, Float };
ENGINE_ENUM(AnimatorParameterType, {"trigger", AnimatorParameterType::Trigger}, {"bool", AnimatorParameterType::Bool},
            {"int", AnimatorParameterType::Int}, {"float", AnimatorParameterType::Float})

struct AnimatorParameter {
    std::string name;
    int hash = 0;  // Animator::stringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENGINE_ENUM(AnimatorConditionMode, {"if", AnimatorConditionMode::If}, {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals}, {"notEqual", AnimatorConditionMode::NotEqual})

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;
};

struct AnimatorTransition {
    int to = 0;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    double exitTime = 1;  // normalised; below 1 on a looping state it is reached once per loop
    double duration = 0;  // seconds
    bool canTransitionToSelf = true;
};

// The properties a clip's curve can write, each one float of a component on the curve's object.
enum class AnimatedProperty { GroupAlpha, ColorR, ColorG, ColorB, ColorA, ScaleX, ScaleY, ScaleZ };
ENGINE_ENUM(AnimatedProperty, {"CanvasGroup.alpha", AnimatedProperty::GroupAlpha},
            {"Graphic.color.r", AnimatedProperty::ColorR}, {"Graphic.color.g", AnimatedProperty::ColorG},
            {"Graphic.color.b", AnimatedProperty::ColorB}, {"Graphic.color.a", AnimatedProperty::ColorA},
            {"Transform.localScale.x", AnimatedProperty::ScaleX}, {"Transform.localScale.y", AnimatedProperty::ScaleY},
            {"Transform.localScale.z", AnimatedProperty::ScaleZ})

struct AnimatorKey {
    double time = 0;  // seconds into the clip
    float value = 0;
};

struct AnimatorCurve {
    std::string path;  // child path from the animator's object; empty for the object itself
    AnimatedProperty property = AnimatedProperty::GroupAlpha;
    std::vector<AnimatorKey> keys;  // at least one, times ascending

    // Linear between keys, the end values outside them.
    float sample(double time) const;
};

struct AnimatorClip {
    std::string name;
    std::vector<AnimatorCurve> curves;
};

struct AnimatorState {
    std::string name;
    std::string fullPath;  // "Base Layer.Opening"
    int nameHash = 0;
    int fullPathHash = 0;
    std::string clip;   // empty: no clip
    int clipIndex = -1;  // into the controller's clips; -1 when the clip animates nothing
    double length = 0;  // seconds; 0 runs its events and exit-time transitions at once
    bool loop = false;
    double speed = 1;  // >= 0
    int speedParameter = -1;  // a float parameter multiplying speed (below 0 counts as 0); -1 when none
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // 0..1
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    // Index of the state called name (or "Layer.State"); -1 when none.
    int findState(std::string_view name) const;
    int findState(int hash) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorClip> clips;
    std::vector<AnimatorLayer> layers;

    // Index of the parameter with that hash; -1 when none.
    int findParameter(int hash) const;
    // Distinct clip names of every state, layer by layer, in file order.
    std::vector<std::string> clipNames() const;
    // The curves the state's clip animates; none for a clip without curves.
    const AnimatorClip* clipOf(const AnimatorState& state) const;
};

// Loads controllers from the shipped files, keeping each one read for the run.
class AnimatorControllers {
public:
    // assets/animators/<name>.json (".json" may be given); none, logged with the file and the place of
    // the fault, when the name leaves the folder or the file is missing or malformed.
    static std::shared_ptr<const AnimatorController> load(std::string_view name);
    // A controller from JSON text; origin names it in error lines.
    static std::shared_ptr<const AnimatorController> parse(std::string_view json, std::string_view origin);
    // Forgets what was read (tests, a changed shipped folder).
    static void clear();
};

}  // namespace engine
