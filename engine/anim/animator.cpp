/*
 * Runs a controller's state machine, one current state per layer, and writes the curve values to
 * the objects it animates. For each layer, advance first lets advanceLayer move time, run events
 * and take transitions, then applyLayer samples the current state, mixes in any blend and writes
 * the result. The controller is read-only; parameters, layer states and targets live here as
 * vectors that share its indexes or are filled on demand, and rebind rebuilds them. Event handlers
 * may call back into the animator, so m_generation is bumped by rebind and play to stop the
 * advance that was running.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_REGISTER(engine, Animator, Component)

namespace {

// More state changes than this in one advance means a cycle of instant states; the rest waits a frame.
constexpr int maxChangesPerAdvance = 64;

// Clip seconds of the first exit point at or after `from`. Below 1 on a looping state it recurs every loop.
double exitPoint(const AnimatorState& state, double exitTime, double from) {
    // A looping state of length 2 with exitTime 0.5 has its first point at 1. From 3.5 that is
    // ceil(2.5 / 2) = 2 loops further on, at 5.
    double point = exitTime * state.length;
    if (state.loop && exitTime < 1 && from > point) point += std::ceil((from - point) / state.length) * state.length;
    return point;
}

bool exitReached(const AnimatorState& state, const AnimatorTransition& transition, double time) {
    // The length test comes first because exitPoint divides by the length. On a looping state with
    // exitTime below 1 this holds only when time sits exactly on a point; points passed within a
    // step are found by exitCrossing.
    return state.length <= 0 || exitPoint(state, transition.exitTime, time) <= time;
}

bool compare(AnimatorConditionMode mode, double value, double threshold) {
    switch (mode) {
    case AnimatorConditionMode::Greater: return value > threshold;
    case AnimatorConditionMode::Less: return value < threshold;
    case AnimatorConditionMode::Equals: return value == threshold;
    case AnimatorConditionMode::NotEqual: return value != threshold;
    // The flag modes are answered in conditionHolds before it calls this, so they have no number
    // to compare here.
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot: break;
    }
    return false;
}

// The sample for that target; none when the list has none.
template <class S>
const S* findTarget(const std::vector<S>& samples, int target) {
    for (const S& sample : samples) {
        if (sample.target == target) return &sample;
    }
    return nullptr;
}

// Hands the property's float to visit, then stores it back; false when the object lacks the component.
bool accessProperty(GameObject& object, AnimatedProperty property, const std::function<void(float&)>& visit) {
    // The channel and axis are found by subtracting the first enumerator of the group, so these
    // arrays must keep the enum's order, and each group must stay contiguous.
    constexpr float Color::*colorChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    constexpr float Vector3::*scaleAxes[] = {&Vector3::x, &Vector3::y, &Vector3::z};
    switch (property) {
    case AnimatedProperty::GroupAlpha: {
        CanvasGroup* group = object.getComponent<CanvasGroup>();
        // The caller's function runs only when the component exists, so a reader's result stays
        // unset if this returns false.
        if (group) visit(group->alpha);
        return group != nullptr;
    }
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
        Graphic* graphic = object.getComponent<Graphic>();
        const int channel = static_cast<int>(property) - static_cast<int>(AnimatedProperty::ColorR);
        if (graphic) visit(graphic->color.*colorChannels[channel]);
        return graphic != nullptr;
    }
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ: {
        // The scale is handled as a copy and set back as a whole, so the other two axes keep their
        // values. A plain read goes through setLocalScale too, with the scale unchanged.
        Vector3 scale = object.transform().localScale();
        visit(scale.*scaleAxes[static_cast<int>(property) - static_cast<int>(AnimatedProperty::ScaleX)]);
        object.transform().setLocalScale(scale);
        return true;
    }
    }
    return false;
}

}  // namespace

int Animator::stringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would change the hash on
        // platforms where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Hashes with the top bit set come out negative, so a negative value is a valid hash and no
    // sign of failure.
    return static_cast<int>(hash);
}

void Animator::setController(std::string_view name) {
    m_controllerName = std::string(name);
    // An empty name detaches the controller. Setting the same name again is no shortcut: rebind
    // still resets the parameters and layers.
    m_controller = name.empty() ? nullptr : AnimatorControllers::load(name);
    rebind();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // The name is taken before the move, which leaves the argument empty.
    m_controllerName = controller ? controller->name : std::string();
    m_controller = std::move(controller);
    rebind();
}

void Animator::rebind() {
    // An advance that is running its events compares this number with the one it started with, so
    // a handler that rebinds stops the remaining events instead of letting them act on rebuilt
    // layers.
    ++m_generation;
    m_parameters.clear();
    m_layers.clear();
    // Target indexes and cached objects belong to the old controller's curves. They are collected
    // again as states are sampled.
    m_targets.clear();
    if (!m_controller) return;
    // Runtime parameters are pushed in declared order, so an index from findParameter, a condition
    // or a speed parameter fits both lists.
    for (const AnimatorParameter& declared : m_controller->parameters) {
        m_parameters.push_back({declared.defaultBool, declared.defaultInt, declared.defaultFloat});
    }
    for (const AnimatorLayer& layer : m_controller->layers) {
        Layer fresh;
        fresh.state = layer.defaultState;
        fresh.weight = layer.weight;
        m_layers.push_back(std::move(fresh));
    }
}

std::string Animator::parameterName(int hash) const {
    // An unknown hash, or a missing controller, gives a text such as #123, so messages and
    // recorded triggers still have something to show.
    const int index = m_controller ? m_controller->findParameter(hash) : -1;
    if (index < 0) return "#" + std::to_string(hash);
    return m_controller->parameters[static_cast<size_t>(index)].name;
}

void Animator::report(std::string_view key, const std::string& message) const {
    // The key, not the message, decides whether a warning is new. Callers that share a key, as all
    // those without a controller do, share one entry.
    if (m_reported.first(key)) log::warning(toString() + ": " + message);
}

// Looks a parameter up by hash and checks its type; name serves only for the message. Null means
// no controller, no such parameter or a type that does not fit, and callers then ignore the write
// or return a zero value. The pointer goes into m_parameters, so it must not be kept across a
// rebind.
const Animator::Parameter* Animator::parameter(int hash, AnimatorParameterType wanted, std::string_view name) const {
    if (!m_controller) {
        report("no controller", "has no controller; parameter " + std::string(name) + " is ignored");
        return nullptr;
    }
    const int index = m_controller->findParameter(hash);
    if (index >= 0) {
        const AnimatorParameterType type = m_controller->parameters[static_cast<size_t>(index)].type;
        // Bool access reads and sets triggers too.
        const bool fits =
            type == wanted || (wanted == AnimatorParameterType::Bool && type == AnimatorParameterType::Trigger);
        // The exception runs one way only: setTrigger on a Bool parameter is reported and ignored,
        // and Int and Float do not stand in for each other.
        if (fits) return &m_parameters[static_cast<size_t>(index)];
    }
    report(name, "no " + enumToName(wanted) + " parameter " + std::string(name) + " in " +
                     m_controller->name);
    return nullptr;
}

Animator::Parameter* Animator::parameter(int hash, AnimatorParameterType wanted, std::string_view name) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because this object is not const here.
    return const_cast<Parameter*>(std::as_const(*this).parameter(hash, wanted, name));
}

void Animator::setTrigger(std::string_view name) {
    // The name is recorded before the lookup, so a call counts even when there is no controller or
    // no such trigger.
    m_recordedTriggers.emplace_back(name);
    // The flag stays set until a transition with this trigger among its conditions is taken, or
    // until resetTrigger or rebind clears it.
    if (Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Trigger, name)) found->flag = true;
}

void Animator::setTrigger(int hash) {
    const std::string name = parameterName(hash);
    m_recordedTriggers.push_back(name);
    if (Parameter* found = parameter(hash, AnimatorParameterType::Trigger, name)) found->flag = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Trigger, name)) found->flag = false;
}

void Animator::resetTrigger(int hash) {
    if (Parameter* found = parameter(hash, AnimatorParameterType::Trigger, parameterName(hash))) found->flag = false;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Bool, name)) found->flag = value;
}

void Animator::setBool(int hash, bool value) {
    if (Parameter* found = parameter(hash, AnimatorParameterType::Bool, parameterName(hash))) found->flag = value;
}

bool Animator::getBool(std::string_view name) const {
    const Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Bool, name);
    // A missing parameter reads as false. For a trigger this tells whether it is still waiting to
    // be used.
    return found && found->flag;
}

bool Animator::getBool(int hash) const {
    const Parameter* found = parameter(hash, AnimatorParameterType::Bool, parameterName(hash));
    return found && found->flag;
}

void Animator::setInteger(std::string_view name, int value) {
    if (Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Int, name)) found->integer = value;
}

void Animator::setInteger(int hash, int value) {
    if (Parameter* found = parameter(hash, AnimatorParameterType::Int, parameterName(hash))) found->integer = value;
}

int Animator::getInteger(std::string_view name) const {
    const Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Int, name);
    return found ? found->integer : 0;
}

int Animator::getInteger(int hash) const {
    const Parameter* found = parameter(hash, AnimatorParameterType::Int, parameterName(hash));
    return found ? found->integer : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Float, name)) found->number = value;
}

void Animator::setFloat(int hash, float value) {
    if (Parameter* found = parameter(hash, AnimatorParameterType::Float, parameterName(hash))) found->number = value;
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* found = parameter(stringToHash(name), AnimatorParameterType::Float, name);
    return found ? found->number : 0;
}

float Animator::getFloat(int hash) const {
    const Parameter* found = parameter(hash, AnimatorParameterType::Float, parameterName(hash));
    return found ? found->number : 0;
}

// Shared body of play and crossFade: find maps a layer to a state index, or to a negative number
// when the layer has none. A negative layer searches them all in order and the first match wins,
// so a state name found on two layers starts only on the lower one.
template <class Find>
void Animator::playFound(Find find, std::string_view label, int layer, float normalizedTime, double blend) {
    if (!m_controller) {
        report("no controller", "has no controller; play(" + std::string(label) + ") is ignored");
        return;
    }
    if (layer >= layerCount()) {
        report("play layer", "play(" + std::string(label) + "): no layer " + std::to_string(layer));
        return;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? layerCount() - 1 : layer;
    for (int at = first; at <= last; ++at) {
        const int state = find(m_controller->layers[static_cast<size_t>(at)]);
        if (state < 0) continue;
        const double length = declaredState(at, state).length;
        // The time is a share of the state's length: 0.5 on a length of 2 starts at 1 second.
        // Negative values count as 0, and so do infinite ones and NaN, which would otherwise spoil
        // the clock.
        const double start = std::isfinite(normalizedTime) ? std::max(0.0, double(normalizedTime)) * length : 0;
        startState(at, state, start, blend);
        // This comes after the start so that a handler calling play ends its own advance's
        // remaining events. The entry events of the new state wait for the next advanceLayer.
        ++m_generation;
        return;
    }
    report("play " + std::string(label),
           "play: no state " + std::string(label) + (layer < 0 ? std::string() : " on layer " + std::to_string(layer)));
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    playFound([state](const AnimatorLayer& in) { return in.findState(state); }, state, layer, normalizedTime);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    playFound([stateHash](const AnimatorLayer& in) { return in.findState(stateHash); }, "#" + std::to_string(stateHash),
              layer, normalizedTime);
}

void Animator::crossFade(std::string_view state, float duration, int layer) {
    // The infinite time fails the isfinite test in playFound and so means the start of the state.
    // A duration of 0 or less switches without a blend.
    playFound([state](const AnimatorLayer& in) { return in.findState(state); }, state, layer,
              -std::numeric_limits<float>::infinity(), std::max(0.0f, duration));
}

// Neither index is checked, so callers must pass ones that fit the current controller.
const AnimatorState& Animator::declaredState(int layer, int state) const {
    return m_controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

const AnimatorState* Animator::stateOf(int layer) const {
    // The address points into the controller, so it lasts only as long as something holds that
    // controller.
    return &declaredState(layer, m_layers[static_cast<size_t>(layer)].state);
}

bool Animator::validLayer(int layer, std::string_view call) const {
    if (!m_controller) {
        report("no controller", "has no controller; " + std::string(call) + " reads nothing");
        return false;
    }
    if (layer >= 0 && layer < layerCount()) return true;
    // The key holds the method's name but not the layer, so each method has its own entry whatever
    // bad index it gets.
    report(std::string(call) + " layer", std::string(call) + ": no layer " + std::to_string(layer));
    return false;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (!validLayer(layer, "currentStateInfo")) return {};
    const AnimatorState& state = *stateOf(layer);
    const Layer& runtime = m_layers[static_cast<size_t>(layer)];
    AnimatorStateInfo info;
    info.name = state.name;
    info.fullPath = state.fullPath;
    info.nameHash = state.nameHash;
    info.length = static_cast<float>(state.length);
    // This includes the speed parameter but not the animator's own speed.
    info.speed = static_cast<float>(stateSpeed(state));
    info.loop = state.loop;
    // Time keeps growing over the loops, so a looping state of length 2 at 5 seconds gives 2.5. A
    // state without length has no share to give and counts as complete once entered.
    if (state.length > 0)
        info.normalizedTime = static_cast<float>(runtime.time / state.length);
    else
        info.normalizedTime = runtime.entered ? 1.0f : 0.0f;
    return info;
}

// Without a controller this is 0, so loops and range checks built on it need no null test of their
// own.
int Animator::layerCount() const { return m_controller ? static_cast<int>(m_controller->layers.size()) : 0; }

int Animator::layerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (m_controller->layers[static_cast<size_t>(i)].name == name) return i;
    }
    return -1;
}

std::string Animator::layerName(int layer) const {
    return validLayer(layer, "layerName") ? m_controller->layers[static_cast<size_t>(layer)].name : std::string();
}

float Animator::layerWeight(int layer) const {
    return validLayer(layer, "layerWeight") ? m_layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::setLayerWeight(int layer, float weight) {
    // The weight of layer 0 is stored like the others, but applyLayer does not use it.
    if (validLayer(layer, "setLayerWeight"))
        m_layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::hasState(int layer, std::string_view name) const {
    return layer >= 0 && layer < layerCount() && m_controller->layers[static_cast<size_t>(layer)].findState(name) >= 0;
}

bool Animator::hasState(int layer, int stateHash) const {
    return layer >= 0 && layer < layerCount() &&
           m_controller->layers[static_cast<size_t>(layer)].findState(stateHash) >= 0;
}

std::vector<std::string> Animator::clipNames() const {
    return m_controller ? m_controller->clipNames() : std::vector<std::string>{};
}

float Animator::clipLength(std::string_view clip) const {
    if (m_controller) {
        for (const AnimatorLayer& layer : m_controller->layers) {
            for (const AnimatorState& state : layer.states) {
                // The length is that of the first state using the clip, in layer and state order.
                if (state.clip == clip) return static_cast<float>(state.length);
            }
        }
    }
    report("clip " + std::string(clip), "no clip " + std::string(clip));
    return 0;
}

float Animator::firstClipLength() const {
    const std::vector<std::string> clips = clipNames();
    // An animator without clips gives 0 here without the warning that clipLength would log.
    return clips.empty() ? 0.0f : clipLength(clips.front());
}

// Makes a state current on a layer and, for a positive blend, prepares the mix from what was
// there. Time is in clip seconds, while blend and budget are in the animator's scaled seconds. No
// events run here: clearing entered leaves them to advanceLayer.
void Animator::startState(int layer, int state, double time, double blend, double budget) {
    Layer& runtime = m_layers[static_cast<size_t>(layer)];
    Blend next;
    if (blend > 0) {
        // Blending from a blend would jump to the outgoing state's own values: start from what shows instead.
        const bool interrupted = runtime.blend.duration > 0;
        next.duration = blend;
        // With -1 no outgoing state is sampled, and the blend rests on the captured start values
        // alone.
        next.from = interrupted ? -1 : runtime.state;
        next.fromTime = runtime.time;
        std::vector<Sample> incoming;
        // Only the targets of these samples matter, not their values: they tell which properties
        // to capture before the new state writes to them.
        sampleState(layer, state, 0, incoming);
        for (const Sample& sample : incoming) {
            // Samples carry an index rather than a pointer because sampleState can grow m_targets
            // and move its elements.
            const std::optional<float> shown = readTarget(m_targets[static_cast<size_t>(sample.target)]);
            if (shown) next.start.push_back({sample.target, *shown});
        }
        // The part of the frame left after the transition already belongs to the blend. With 0.25
        // left and a duration of 0.1 it ends at once, and the new state shows in full.
        advanceBlend(next, layer, budget);
    }
    runtime.state = state;
    runtime.time = time;
    runtime.entered = false;
    // The old blend must last until here, since the interrupted test reads it.
    runtime.blend = std::move(next);
}

double Animator::stateSpeed(const AnimatorState& state) const {
    if (state.speedParameter < 0) return state.speed;
    const float multiplier = m_parameters[static_cast<size_t>(state.speedParameter)].number;
    // A negative parameter counts as 0 and halts the state rather than playing it backwards. Speed
    // 2 with a parameter of 0.5 gives 1.
    return state.speed * std::max(0.0f, multiplier);
}

void Animator::advanceBlend(Blend& blend, int layer, double dt) const {
    if (blend.duration <= 0) return;
    blend.elapsed += dt;
    // The outgoing state keeps moving at its own speed while it fades, but none of its events run.
    if (blend.from >= 0) blend.fromTime += dt * stateSpeed(declaredState(layer, blend.from));
    // Resetting the blend drops its start values too, and a duration of 0 marks it as absent for
    // applyLayer.
    if (blend.elapsed >= blend.duration) blend = {};
}

// Appends one value per curve of the state's clip and registers targets it has not met yet. A
// state without a clip adds nothing, so its layer leaves the properties as they are.
void Animator::sampleState(int layer, int state, double time, std::vector<Sample>& out) {
    const AnimatorState& declared = declaredState(layer, state);
    const AnimatorClip* clip = m_controller->clipOf(declared);
    if (!clip) return;
    // A state of length 0 is over once entered, so it shows its clip's end.
    double at = declared.length <= 0 ? std::numeric_limits<double>::infinity() : time;
    // Wraps the growing clock into one loop: 5 seconds on a length of 2 samples at 1.
    if (declared.loop && declared.length > 0) at = std::fmod(time, declared.length);
    for (const AnimatorCurve& curve : clip->curves) out.push_back({targetIndex(curve), curve.sample(at)});
}

// Works out a layer's values in full before writing any of them. All sampling, which may grow
// m_targets, is over when the last loop takes references into it.
void Animator::applyLayer(int layer) {
    const Layer& runtime = m_layers[static_cast<size_t>(layer)];
    std::vector<Sample> values;
    sampleState(layer, runtime.state, runtime.time, values);
    const Blend& blend = runtime.blend;
    if (blend.duration > 0) {
        std::vector<Sample> outgoing;
        if (blend.from >= 0) sampleState(layer, blend.from, blend.fromTime, outgoing);
        const float weight = static_cast<float>(blend.elapsed / blend.duration);
        for (Sample& value : values) {
            const Sample* origin = findTarget(outgoing, value.target);
            // The moving outgoing state is preferred; the captured value serves properties it does
            // not animate, or all of them after an interrupted blend. With neither, the incoming
            // value applies at full strength.
            if (!origin) origin = findTarget(blend.start, value.target);
            // For example, 0.1 seconds into a 0.4 second blend the weight is 0.25, so going from 2
            // to 10 shows 4.
            if (origin) value.value = origin->value + weight * (value.value - origin->value);
        }
        // What only the outgoing state animates follows it until the blend ends, then stays.
        for (const Sample& old : outgoing) {
            if (!findTarget(values, old.target)) values.push_back(old);
        }
    }
    // The first layer always counts in full; the others mix in by their weight.
    const float weight = layer == 0 ? 1.0f : runtime.weight;
    for (Sample& value : values) {
        Target& target = m_targets[static_cast<size_t>(value.target)];
        if (weight < 1) {
            // Layers are applied in order, so the value read here includes what lower layers wrote
            // this frame. A shown 1 and a sampled 0 at weight 0.25 give 0.75.
            const std::optional<float> shown = readTarget(target);
            if (!shown) continue;
            value.value = *shown + weight * (value.value - *shown);
        }
        writeTarget(target, value.value);
    }
}

// Equal path and property always give the same index, which lets findTarget match values of
// different clips by comparing integers. Indexes stay valid until rebind clears the list.
int Animator::targetIndex(const AnimatorCurve& curve) {
    for (size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i].path == curve.path && m_targets[i].property == curve.property) return static_cast<int>(i);
    }
    m_targets.push_back({curve.path, curve.property, {}});
    return static_cast<int>(m_targets.size()) - 1;
}

GameObject* Animator::targetObject(Target& target) {
    // If the cached handle has no object, the path is searched again on each use, so an object
    // that appears later is picked up. An empty path means the animator's own object.
    if (GameObject* found = target.object.get()) return found;
    GameObject* found = target.path.empty() ? &gameObject() : gameObject().findPath(target.path);
    if (!found) report("path " + target.path, "no object " + target.path + " for the curves of " + m_controller->name);
    target.object = found;
    return found;
}

std::optional<float> Animator::readTarget(Target& target) {
    GameObject* object = targetObject(target);
    std::optional<float> value;
    // The result is empty both when the object is missing, which targetObject reports, and when it
    // lacks the component, which is reported here.
    if (object && !accessProperty(*object, target.property, [&value](float& v) { value = v; })) {
        report("property " + target.path + enumToName(target.property),
               "'" + object->name() + "' has nothing for " + enumToName(target.property) + " of " + m_controller->name);
    }
    return value;
}

void Animator::writeTarget(Target& target, float value) {
    GameObject* object = targetObject(target);
    if (object && !accessProperty(*object, target.property, [value](float& v) { v = value; })) {
        report("property " + target.path + enumToName(target.property),
               "'" + object->name() + "' has nothing for " + enumToName(target.property) + " of " + m_controller->name);
    }
}

bool Animator::conditionHolds(const AnimatorCondition& condition) const {
    const Parameter& value = m_parameters[static_cast<size_t>(condition.parameter)];
    const AnimatorParameterType type = m_controller->parameters[static_cast<size_t>(condition.parameter)].type;
    switch (condition.mode) {
    case AnimatorConditionMode::If: return value.flag;
    case AnimatorConditionMode::IfNot: return !value.flag;
    default: break;
    }
    // Only an Int parameter reads the integer field; anything else compares the float. Both widen
    // to double, which holds every 32-bit int exactly.
    const double number = type == AnimatorParameterType::Int ? double(value.integer) : double(value.number);
    return compare(condition.mode, number, condition.threshold);
}

bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    // An empty list counts as true, so a transition without conditions depends on its exit time
    // alone, or fires at once if it has none.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return conditionHolds(condition); });
}

// Finds a transition that can be taken at the layer's present time. Any-state transitions come
// before the state's own, and within each list the declared order decides. Exit times are not
// looked at for any-state transitions.
const AnimatorTransition* Animator::readyTransition(int layer) const {
    const AnimatorLayer& declared = m_controller->layers[static_cast<size_t>(layer)];
    const Layer& runtime = m_layers[static_cast<size_t>(layer)];
    for (const AnimatorTransition& transition : declared.anyStateTransitions) {
        // Without this test, an any-state transition whose condition stays true would restart its
        // own target again and again.
        if (!transition.canTransitionToSelf && transition.to == runtime.state) continue;
        if (conditionsHold(transition)) return &transition;
    }
    const AnimatorState& state = *stateOf(layer);
    for (const AnimatorTransition& transition : state.transitions) {
        if (!conditionsHold(transition)) continue;
        if (!transition.hasExitTime || exitReached(state, transition, runtime.time)) return &transition;
    }
    return nullptr;
}

// Finds the first exit point inside the coming step and puts its time in at, which stays untouched
// when nothing is found. Looking ahead keeps a long frame from jumping over an exit.
const AnimatorTransition* Animator::exitCrossing(int layer, double to, double& at) const {
    const AnimatorState& state = *stateOf(layer);
    const double from = m_layers[static_cast<size_t>(layer)].time;
    const AnimatorTransition* earliest = nullptr;
    for (const AnimatorTransition& transition : state.transitions) {
        if (!transition.hasExitTime || !conditionsHold(transition)) continue;
        const double point = exitPoint(state, transition.exitTime, from);
        // The start is excluded because readyTransition has already judged it, while the end is
        // included. On equal points the transition declared first wins. A step from 0.8 to 1.3
        // crosses a point at 1.
        if (point <= from || point > to || (earliest && point >= at)) continue;
        earliest = &transition;
        at = point;
    }
    return earliest;
}

void Animator::take(int layer, const AnimatorTransition& transition, double budget) {
    // The transition uses up its triggers, so no other transition fires on them.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (m_controller->parameters[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Trigger) {
            m_parameters[static_cast<size_t>(condition.parameter)].flag = false;
        }
    }
    // The new state starts at 0 whatever time is left; advanceLayer spends the rest of the budget
    // on it in its next pass.
    startState(layer, transition.to, 0, transition.duration, budget);
}

bool Animator::runEvents(const std::vector<const AnimationEvent*>& events, unsigned generation) {
    if (events.empty()) return true;
    // The caller passes the generation it read at the start of its advance. Reading it here
    // instead would miss a change made by an earlier handler.
    return fireEvents(events, [this, generation] { return m_generation == generation && isActiveAndEnabled(); });
}

bool Animator::enterState(int layer, unsigned generation) {
    Layer& runtime = m_layers[static_cast<size_t>(layer)];
    // Set before the events run, because a handler that calls play clears it again for the new
    // state, and setting it afterwards would lose that state's entry.
    runtime.entered = true;
    const AnimatorState& state = *stateOf(layer);
    // Nothing may use runtime after this call, since a handler's rebind clears the vector it
    // refers to.
    return runEvents(detail::eventsPassed(state.events, {state.length, state.loop, runtime.time, runtime.time, true}),
                     generation);
}

// Spends one frame's time on a layer, possibly across several states: enter, take a ready
// transition, else move to the next exit or the frame's end. It returns early once a handler has
// replaced the state or disabled the animator.
void Animator::advanceLayer(int layer, double dt) {
    const unsigned generation = m_generation;
    // Only a blend already running gets the whole step here. One that starts below is advanced by
    // startState with what is left of the budget.
    advanceBlend(m_layers[static_cast<size_t>(layer)].blend, layer, dt);
    double budget = dt;
    for (int change = 0; change < maxChangesPerAdvance; ++change) {
        // Entry events run before transitions are checked, so a state that is left at once still
        // runs them.
        if (!m_layers[static_cast<size_t>(layer)].entered && !enterState(layer, generation)) return;
        if (const AnimatorTransition* ready = readyTransition(layer)) {
            // No time has passed, so the next state gets the same budget.
            take(layer, *ready, budget);
            continue;
        }
        const AnimatorState& state = *stateOf(layer);
        Layer& runtime = m_layers[static_cast<size_t>(layer)];
        const double speed = stateSpeed(state);
        // Entry and ready transitions were handled above, so they work even with a step of 0 or in
        // a state that stands still. Past this line speed is positive and can be divided by.
        if (budget <= 0 || state.length <= 0 || speed <= 0) return;
        const double to = runtime.time + budget * speed;
        double at = to;
        const AnimatorTransition* exit = exitCrossing(layer, to, at);
        // The span ends at the exit, not at the frame's end, so events placed behind the exit do
        // not run.
        const detail::ClipSpan span{state.length, state.loop, runtime.time, at, false};
        // Stored before the events, so that a handler starting another state does not get its time
        // overwritten.
        runtime.time = at;
        if (!runEvents(detail::eventsPassed(state.events, span), generation)) return;
        // A handler may have changed the parameters the exit relied on.
        if (!exit || !conditionsHold(*exit)) return;
        // Turns leftover clip seconds back into frame seconds. From 0.8 with a step of 0.5 at
        // speed 2, to is 1.8; an exit at 1 leaves 0.8 / 2 = 0.4 for the next state.
        budget = (to - at) / speed;
        take(layer, *exit, budget);
    }
    report("state cycle", "more than " + std::to_string(maxChangesPerAdvance) +
                              " state changes in one advance on layer " +
                              m_controller->layers[static_cast<size_t>(layer)].name + "; the rest waits a frame");
}

void Animator::advance(double dt) {
    if (!m_controller) return;
    if (speed < 0) report("speed", "speed " + std::to_string(speed) + " is below 0; the animator stands still");
    // A speed of 0 still advances the layers by nothing, so entry events, transitions and writes
    // go on while the clocks stand.
    const double scaled = dt * std::max(0.0f, speed);
    // Handlers may swap the controller or destroy the object; hold the controller this advance reads.
    const std::shared_ptr<const AnimatorController> held = m_controller;
    for (int layer = 0; layer < static_cast<int>(held->layers.size()); ++layer) {
        // Checked for each layer, because a handler on an earlier one may have disabled the
        // animator or swapped the controller, and the layer index would then belong to another
        // list.
        if (!isActiveAndEnabled() || m_controller != held) return;
        advanceLayer(layer, scaled);
        // Values are written after the layer's events, so a handler's own writes give way to the clip.
        if (isAlive() && isActiveAndEnabled() && m_controller == held && !held->clips.empty()) applyLayer(layer);
    }
}

void Animator::onDisable() {
    Animated::onDisable();
    // Parameters, waiting triggers and current states all go back to their defaults, so the
    // animator starts afresh when enabled again.
    if (!keepStateOnDisable) rebind();
}

void Animator::fields(Fields& f) {
    Animated::fields(f);
    // Setting this field goes through setController, so it loads the controller and resets the
    // runtime state rather than just storing a name.
    f.property(
        "controller", [this] { return m_controllerName; }, [this](std::string name) { setController(name); });
    f("speed", speed)("keepStateOnDisable", keepStateOnDisable);
}

}  // namespace engine
