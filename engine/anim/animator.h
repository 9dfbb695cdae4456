#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/base/report_once.h"
#include "engine/core/object.h"

namespace engine {

// What a layer is playing.
struct AnimatorStateInfo {
    std::string name;      // "" without a controller
    std::string fullPath;  // "Base Layer.Opening"
    int nameHash = 0;
    float length = 0;          // seconds
    float normalizedTime = 0;  // 1 per pass through the clip; a state of length 0 reads 1 once entered
    float speed = 1;
    bool loop = false;

    // True for the state's name or its "Layer.State" path.
    bool isName(std::string_view stateName) const {
        return !name.empty() && (stateName == name || stateName == fullPath);
    }
};

// Runs a controller's state machine on its object: parameters, layers of states and transitions, timed
// events calling methods by name on the object's components, and the curves of the states' clips. Advanced by
// the AnimationSystem: an event runs on the advance that passes its time (once per loop); a state of length 0
// runs all its events when entered, and its exit-time transitions in the same advance. Leftover frame time
// carries into the next state. A transition with a duration changes the state at once (events, state queries)
// while the animated values blend from the outgoing state's to the incoming one's over that duration.
class Animator : public detail::Animated {
public:
    float speed = 1;                  // multiplies every state's speed; below 0 counts as 0
    bool keepStateOnDisable = false;  // otherwise disabling goes back to defaults (rebind)

    // Same hash for the same text, run after run; parameters and states can be named by it.
    static int stringToHash(std::string_view name);

    // The controller's name as set in scene data; empty for none.
    const std::string& controllerName() const { return m_controllerName; }
    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }
    // Swaps the controller (loaded by name through AnimatorControllers; "" for none) and rebinds.
    void setController(std::string_view name);
    void setController(std::shared_ptr<const AnimatorController> controller);

    // Triggers stay set until a transition uses them (only that one) or they are reset.
    void setTrigger(std::string_view name);
    void setTrigger(int hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int hash);
    // Bools also read and set triggers. Unknown names read false / 0 and are logged once per name.
    void setBool(std::string_view name, bool value);
    void setBool(int hash, bool value);
    bool getBool(std::string_view name) const;
    bool getBool(int hash) const;
    void setInteger(std::string_view name, int value);
    void setInteger(int hash, int value);
    int getInteger(std::string_view name) const;
    int getInteger(int hash) const;
    void setFloat(std::string_view name, float value);
    void setFloat(int hash, float value);
    float getFloat(std::string_view name) const;
    float getFloat(int hash) const;

    // Every trigger set, in order, known to the controller or not ("#hash" for an unknown hash).
    const std::vector<std::string>& recordedTriggers() const { return m_recordedTriggers; }
    void clearRecordedTriggers() { m_recordedTriggers.clear(); }

    // Plays a state ("Name" or "Layer.Name") on a layer (-1: the first layer having it), from its start or
    // at a normalised time. Its entry events run on the next advance.
    void play(std::string_view state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    void play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // As play from the start, blending the animated values over duration seconds as a transition does.
    void crossFade(std::string_view state, float duration, int layer = -1);
    // Parameters to their defaults and every layer to its default state, from the start.
    void rebind();

    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    int layerCount() const;
    // -1 when no layer has that name.
    int layerIndex(std::string_view name) const;
    std::string layerName(int layer) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);
    bool hasState(int layer, std::string_view name) const;
    bool hasState(int layer, int stateHash) const;
    // Clip names of the controller's states; lengths in seconds, 0 for an unknown clip.
    std::vector<std::string> clipNames() const;
    float clipLength(std::string_view clip) const;
    float firstClipLength() const;

    void advance(double dt) override;
    void fields(Fields& fields) override;

protected:
    void onDisable() override;

private:
    // One value a clip curve gives, for a property listed in m_targets.
    struct Sample {
        int target = 0;
        float value = 0;
    };
    // The values moving from the outgoing state to the current one while a transition lasts.
    struct Blend {
        double duration = 0;  // seconds; 0: no blend
        double elapsed = 0;
        int from = -1;        // outgoing state, sampled as it plays on; -1 after an interrupted blend
        double fromTime = 0;  // its clip seconds
        std::vector<Sample> start;  // values when the blend began, for what the outgoing state does not animate
    };
    struct Layer {
        int state = 0;
        double time = 0;       // clip seconds into the state
        bool entered = false;  // the state's entry events ran
        float weight = 1;
        Blend blend;
    };
    // A property some clip animates: the object at the curve's path under this one, found when first written.
    struct Target {
        std::string path;
        AnimatedProperty property = AnimatedProperty::GroupAlpha;
        Ptr<GameObject> object;
    };
    struct Parameter {
        bool flag = false;  // triggers and bools
        int integer = 0;
        float number = 0;
    };

    template <class Find>
    void playFound(Find find, std::string_view label, int layer, float normalizedTime, double blend = 0);
    void advanceLayer(int layer, double dt);
    // Runs the entry events of the layer's state; false when a handler interrupted the advance.
    bool enterState(int layer, unsigned generation);
    const AnimatorTransition* readyTransition(int layer) const;
    const AnimatorTransition* exitCrossing(int layer, double to, double& at) const;
    bool conditionsHold(const AnimatorTransition& transition) const;
    bool conditionHolds(const AnimatorCondition& condition) const;
    // budget: the scaled seconds the new state runs in this advance, which the blend runs too.
    void take(int layer, const AnimatorTransition& transition, double budget);
    void startState(int layer, int state, double time, double blend = 0, double budget = 0);
    void advanceBlend(Blend& blend, int layer, double dt) const;
    // The state's speed times its speed parameter's value, when it has one; never below 0.
    double stateSpeed(const AnimatorState& state) const;
    // The clip values of a state at clip seconds `time`, appended.
    void sampleState(int layer, int state, double time, std::vector<Sample>& out);
    void applyLayer(int layer);
    int targetIndex(const AnimatorCurve& curve);
    GameObject* targetObject(Target& target);
    std::optional<float> readTarget(Target& target);
    void writeTarget(Target& target, float value);
    bool runEvents(const std::vector<const AnimationEvent*>& events, unsigned generation);

    Parameter* parameter(int hash, AnimatorParameterType wanted, std::string_view name);
    const Parameter* parameter(int hash, AnimatorParameterType wanted, std::string_view name) const;
    std::string parameterName(int hash) const;
    const AnimatorState& declaredState(int layer, int state) const;
    const AnimatorState* stateOf(int layer) const;
    bool validLayer(int layer, std::string_view call) const;
    void report(std::string_view key, const std::string& message) const;

    std::string m_controllerName;
    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Parameter> m_parameters;
    std::vector<Layer> m_layers;
    std::vector<std::string> m_recordedTriggers;
    std::vector<Target> m_targets;
    // Bumped by play, rebind and swaps, so an advance that a handler interrupted stops.
    unsigned m_generation = 0;
    mutable detail::ReportOnce m_reported;
};

}  // namespace engine
