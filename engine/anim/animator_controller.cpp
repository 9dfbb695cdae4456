/*
 * Loads animator controllers from JSON data files and answers lookups on the finished state
 * machines. Reading has two stages: the file records take in the members and check what each
 * record can judge alone, then ControllerBuilder turns names into indices and checks what spans
 * several records. Both stages write their faults to one FieldContext, and a controller is handed
 * out only if that context stays free of them. Finished controllers are shared as const objects
 * and cached by file path.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/data/array_codec.h"
#include "engine/data/data_file.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {

// Matches the short name or the "Layer.State" path; the first match in declaration order wins, and
// -1 means none.
int AnimatorLayer::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name || states[i].fullPath == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorLayer::findState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::findParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Lists names in order of first use by a state. A clip that is declared but used by no state is
// left out, while a name that states use without a declared clip is included.
std::vector<std::string> AnimatorController::clipNames() const {
    std::vector<std::string> names;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip.empty() || std::find(names.begin(), names.end(), state.clip) != names.end()) continue;
            names.push_back(state.clip);
        }
    }
    return names;
}

// The pointer leads into this controller's own clip list, so it is good only as long as the
// controller lives. Null means the state has no curves to sample.
const AnimatorClip* AnimatorController::clipOf(const AnimatorState& state) const {
    return state.clipIndex < 0 ? nullptr : &clips[static_cast<size_t>(state.clipIndex)];
}

// Interpolates linearly between the two keys around the time and holds the end values outside
// them. Keys (0, 0) and (2, 10) sampled at 0.5 give a ratio of 0.25 and the value 2.5. The keys
// must be in ascending time order.
float AnimatorCurve::sample(double time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimatorKey& before = keys[i - 1];
        const AnimatorKey& after = keys[i];
        // Going on at equality makes two keys at the same time act as a step to the later one. It
        // also means the division below has before.time <= time < after.time, so its divisor is
        // above 0.
        if (time >= after.time) continue;
        const double ratio = (time - before.time) / (after.time - before.time);
        return before.value + static_cast<float>(ratio) * (after.value - before.value);
    }
    return keys.back().value;
}

namespace {

// Reserved as the "from" of transitions that belong to no single state. StateFile refuses it as a
// state name, so the word has one meaning there.
constexpr std::string_view anyState = "any";
constexpr FieldRule requiredName{.required = true, .minCount = 1};
// The builder takes an empty string in such a member as "not given".
constexpr FieldRule optionalName{.minCount = 1};
constexpr FieldRule notNegative{.min = 0};
constexpr FieldRule byName{.required = true, .byName = true};

// The file's own records; ControllerBuilder turns them into the state machine.
struct ParameterFile : Reflected {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0;

    void fields(Fields& f) override {
        f("name", name, requiredName);
        // The type decides which field "default" fills; the fields of the other types keep false
        // or 0.
        f.kinds("type", type, byName, [this](Fields& f) {
            switch (type) {
            case AnimatorParameterType::Trigger: break;  // a trigger has no default
            case AnimatorParameterType::Bool: f("default", defaultBool); break;
            case AnimatorParameterType::Int: f("default", defaultInt); break;
            case AnimatorParameterType::Float: f("default", defaultFloat); break;
            }
        });
    }
};

struct EventFile : Reflected {
    double time = 0;
    std::string method;
    std::optional<float> floatArgument;
    std::optional<int> intArgument;
    std::optional<std::string> textArgument;

    void fields(Fields& f) override {
        f("time", time, {.required = true, .min = 0})("method", method, requiredName);
        f("float", floatArgument)("int", intArgument)("text", textArgument);
        // Each has_value() adds 1 or 0, so the sum is the number of arguments given.
        const int arguments = floatArgument.has_value() + intArgument.has_value() + textArgument.has_value();
        f.check(arguments <= 1, "expected at most one of float, int and text");
    }

    // The check in fields allows at most one argument, so the order of these tests doesn't matter.
    // With none given the argument stays empty.
    AnimationEvent event() const {
        MethodArgument argument;
        if (floatArgument) argument = *floatArgument;
        if (intArgument) argument = *intArgument;
        if (textArgument) argument = *textArgument;
        return {time, method, std::move(argument)};
    }
};

struct CurveFile : Reflected {
    std::string path;
    AnimatedProperty property = AnimatedProperty::GroupAlpha;
    // Pairs of time and value, in that order.
    std::vector<std::array<double, 2>> keys;

    void fields(Fields& f) override {
        f("path", path)("property", property, byName)("keys", keys, {.required = true, .minCount = 1});
        // The comparison is strict, so equal neighbouring times pass and make a step in the curve;
        // only a time lower than the one before it fails.
        const bool ascending = std::is_sorted(keys.begin(), keys.end(),
                                              [](const auto& a, const auto& b) { return a[0] < b[0]; });
        f.check(ascending, "expected key times in ascending order", "keys");
        // In ascending order the first key has the lowest time, so testing it covers the rest. The
        // empty() test guards front() when the list has no keys.
        f.check(keys.empty() || keys.front()[0] >= 0, "expected key times from 0", "keys");
    }

    AnimatorCurve curve() const {
        AnimatorCurve made{path, property, {}};
        for (const auto& key : keys) made.keys.push_back({key[0], static_cast<float>(key[1])});
        return made;
    }
};

struct ClipFile : Reflected {
    std::string name;
    std::vector<CurveFile> curves;

    void fields(Fields& f) override { f("name", name, requiredName)("curves", curves, {.required = true}); }
};

// The length is the state's own and isn't taken from the keys of its clip, so a state can have a
// length and events without any curves.
struct StateFile : Reflected {
    std::string name;
    std::string clip;
    double length = 0;
    bool loop = false;
    double speed = 1;
    std::string speedParameter;
    std::vector<EventFile> events;

    void fields(Fields& f) override {
        f("name", name, requiredName)("clip", clip, optionalName)("length", length, notNegative)("loop", loop);
        f("speed", speed, notNegative)("speedParameter", speedParameter, optionalName)("events", events);
        f.check(name != anyState, "expected a name other than \"any\"", "name");
    }
};

struct ConditionFile : Reflected {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    // Optional, so that a missing threshold can be told from a written 0. Whether one is needed
    // depends on the parameter's type, which only the builder can look up.
    std::optional<double> threshold;

    void fields(Fields& f) override {
        f("parameter", parameter, requiredName)("mode", mode, byName)("threshold", threshold);
    }
};

struct TransitionFile : Reflected {
    std::string from;
    std::string to;
    std::vector<ConditionFile> conditions;
    bool hasExitTime = false;
    double exitTime = 1;
    double duration = 0;
    bool canTransitionToSelf = true;

    void fields(Fields& f) override {
        f("from", from, requiredName)("to", to, requiredName)("conditions", conditions);
        f("hasExitTime", hasExitTime)("exitTime", exitTime, notNegative)("duration", duration, notNegative);
        f("canTransitionToSelf", canTransitionToSelf);
        // With neither, nothing would say when to take the transition.
        f.check(!conditions.empty() || hasExitTime, "expected a condition or an exit time");
        // A transition from "any" has no one source state whose progress an exit time could refer
        // to.
        f.check(from != anyState || !hasExitTime, "expected no exit time from \"any\"", "hasExitTime");
    }
};

// Transitions are listed per layer here and name their source; the builder moves each one to the
// state it starts from. Requiring one state makes index 0 valid in any layer that was read
// cleanly.
struct LayerFile : Reflected {
    std::string name;
    float weight = 1;
    std::string defaultState;  // empty: the first state
    std::vector<StateFile> states;
    std::vector<TransitionFile> transitions;

    void fields(Fields& f) override {
        f("name", name, requiredName)("weight", weight, {.min = 0, .max = 1});
        f("defaultState", defaultState, optionalName);
        f("states", states, {.required = true, .minCount = 1})("transitions", transitions);
    }
};

struct ControllerFile : Reflected {
    std::vector<ParameterFile> parameters;
    std::vector<ClipFile> clips;
    std::vector<LayerFile> layers;

    void fields(Fields& f) override {
        f("parameters", parameters)("clips", clips)("layers", layers, {.required = true, .minCount = 1});
    }
};

// The condition modes a parameter type takes.
std::vector<AnimatorConditionMode> modesFor(AnimatorParameterType type) {
    using Mode = AnimatorConditionMode;
    // Numeric types leave the switch and get the four comparisons. makeCondition relies on these
    // counts: more than two modes means a numeric parameter.
    switch (type) {
    case AnimatorParameterType::Trigger: return {Mode::If};
    case AnimatorParameterType::Bool: return {Mode::If, Mode::IfNot};
    case AnimatorParameterType::Int:
    case AnimatorParameterType::Float: break;
    }
    return {Mode::Greater, Mode::Less, Mode::Equals, Mode::NotEqual};
}

// Builds the state machine from a file read cleanly, resolving the names it uses; faults go to the context at
// their member's path, and the result is then to be dropped.
class ControllerBuilder {
public:
    explicit ControllerBuilder(FieldContext& ctx) : m_ctx(ctx) {}

    // Moves the controller out at the end, so a builder serves for one build.
    AnimatorController build(const ControllerFile& file) {
        // Layers come last because their states and conditions store indices of parameters and
        // clips, which must already be in their lists.
        eachElement(m_ctx, "parameters", file.parameters, [this](const ParameterFile& p) { addParameter(p); });
        eachElement(m_ctx, "clips", file.clips, [this](const ClipFile& clip) { addClip(clip); });
        eachElement(m_ctx, "layers", file.layers, [this](const LayerFile& layer) { addLayer(layer); });
        return std::move(m_controller);
    }

private:
    void addParameter(const ParameterFile& file) {
        const int hash = Animator::stringToHash(file.name);
        // Compares hashes, as later lookups do, so two different names with the same hash are
        // refused as well. The parameter is added even after a fault, which lets the build go on
        // and collect further faults.
        if (m_controller.findParameter(hash) >= 0) duplicateNameError(m_ctx, "name", file.name);
        m_controller.parameters.push_back(
            {file.name, hash, file.type, file.defaultBool, file.defaultInt, file.defaultFloat});
    }

    void addClip(const ClipFile& file) {
        if (clipIndex(file.name) >= 0) duplicateNameError(m_ctx, "name", file.name);
        AnimatorClip clip{file.name, {}};
        for (const CurveFile& curve : file.curves) clip.curves.push_back(curve.curve());
        m_controller.clips.push_back(std::move(clip));
    }

    // -1 for a clip named by states only: it animates nothing.
    int clipIndex(const std::string& name) const {
        for (size_t i = 0; i < m_controller.clips.size(); ++i) {
            if (m_controller.clips[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    void addLayer(const LayerFile& file) {
        for (const AnimatorLayer& other : m_controller.layers) {
            if (other.name == file.name) duplicateNameError(m_ctx, "name", file.name);
        }
        AnimatorLayer layer;
        layer.name = file.name;
        layer.weight = file.weight;
        // States must be in the layer before the default state and the transitions are resolved,
        // since both look names up in it. It also lets a transition lead to a state listed after
        // its source.
        eachElement(m_ctx, "states", file.states, [&](const StateFile& state) { addState(layer, state); });
        if (!file.defaultState.empty()) {
            // An unknown name gives -1 with the fault already noted; max turns it into 0, so the
            // index stays within the list.
            layer.defaultState = std::max(stateIndex(layer, file.defaultState, "defaultState"), 0);
        }
        eachElement(m_ctx, "transitions", file.transitions,
                    [&](const TransitionFile& transition) { addTransition(layer, transition); });
        m_controller.layers.push_back(std::move(layer));
    }

    void addState(AnimatorLayer& layer, const StateFile& file) {
        // The lookup covers full paths too: after a state Idle in layer Base, a state named
        // "Base.Idle" is also a duplicate.
        if (layer.findState(file.name) >= 0) duplicateNameError(m_ctx, "name", file.name);
        AnimatorState state;
        state.name = file.name;
        state.fullPath = layer.name + "." + file.name;
        state.nameHash = Animator::stringToHash(state.name);
        state.fullPathHash = Animator::stringToHash(state.fullPath);
        state.clip = file.clip;
        // A clip name without a declared clip is no fault: the index is -1 and the name is still
        // kept in the state.
        state.clipIndex = file.clip.empty() ? -1 : clipIndex(file.clip);
        state.length = file.length;
        state.loop = file.loop;
        state.speed = file.speed;
        if (!file.speedParameter.empty()) state.speedParameter = floatParameter(file.speedParameter);
        eachElement(m_ctx, "events", file.events, [&](const EventFile& event) {
            // With length 2, an event at 2 is accepted and one at 2.5 is a fault. A state of
            // length 0 has no upper limit, as its events all run on entry and their times only
            // order them.
            if (file.length > 0 && event.time > file.length) {
                limitError(m_ctx, "time", {.min = 0, .max = file.length}, event.time);
            }
            state.events.push_back(event.event());
        });
        layer.states.push_back(std::move(state));
    }

    // The index of a declared float parameter; -1 after an error.
    int floatParameter(const std::string& name) {
        const int index = m_controller.findParameter(Animator::stringToHash(name));
        if (index < 0) {
            unknownNameError(m_ctx, "speedParameter", "a declared parameter", name);
        } else if (m_controller.parameters[static_cast<size_t>(index)].type != AnimatorParameterType::Float) {
            m_ctx.errorAt("speedParameter", "expected a float parameter, got the " +
                                                enumToName(m_controller.parameters[static_cast<size_t>(index)].type) +
                                                " parameter " + name);
            return -1;
        }
        return index;
    }

    // The state's index; -1 after an error when the layer has none of that name.
    int stateIndex(const AnimatorLayer& layer, const std::string& name, std::string_view member) {
        const int index = layer.findState(name);
        if (index < 0) unknownNameError(m_ctx, member, "a state of layer " + layer.name, name);
        return index;
    }

    void addTransition(AnimatorLayer& layer, const TransitionFile& file) {
        AnimatorTransition transition;
        // May be -1 after a fault; that is harmless here because the index isn't used during the
        // build and the controller is then dropped.
        transition.to = stateIndex(layer, file.to, "to");
        transition.hasExitTime = file.hasExitTime;
        transition.exitTime = file.exitTime;
        transition.duration = file.duration;
        transition.canTransitionToSelf = file.canTransitionToSelf;
        eachElement(m_ctx, "conditions", file.conditions,
                    [&](const ConditionFile& condition) { transition.conditions.push_back(makeCondition(condition)); });
        // Returns at once because the transition has been moved from. In either list, transitions
        // keep the order of the file.
        if (file.from == anyState) {
            layer.anyStateTransitions.push_back(std::move(transition));
            return;
        }
        const int source = stateIndex(layer, file.from, "from");
        // Without a known source there is no list to add to, and -1 must not be used as an index.
        // The fault is already noted.
        if (source >= 0) layer.states[static_cast<size_t>(source)].transitions.push_back(std::move(transition));
    }

    AnimatorCondition makeCondition(const ConditionFile& file) {
        AnimatorCondition condition;
        condition.mode = file.mode;
        // Triggers and bools need no threshold and get 0; for numbers a missing one is reported
        // below.
        condition.threshold = file.threshold.value_or(0);
        condition.parameter = m_controller.findParameter(Animator::stringToHash(file.parameter));
        // The type lookup below needs a valid index, so an unknown parameter ends the work here.
        if (condition.parameter < 0) {
            unknownNameError(m_ctx, "parameter", "a declared parameter", file.parameter);
            return condition;
        }
        const AnimatorParameterType type = m_controller.parameters[static_cast<size_t>(condition.parameter)].type;
        const auto modes = modesFor(type);
        if (std::find(modes.begin(), modes.end(), file.mode) == modes.end()) {
            std::string names;
            for (size_t i = 0; i < modes.size(); ++i) {
                // Joins the names with commas and a last " or ": two modes read "A or B", four
                // read "A, B, C or D", and a single one stands alone.
                names += (i == 0 ? "" : i + 1 == modes.size() ? " or " : ", ") + enumToName(modes[i]);
            }
            m_ctx.errorAt("mode", "expected " + names + " for the " + enumToName(type) + " parameter " +
                                      file.parameter + ", got \"" + enumToName(file.mode) + "\"");
        } else if (modes.size() > 2 && !file.threshold) {
            // Reached only for int and float parameters whose mode is allowed, so a wrong mode is
            // reported without this second fault.
            m_ctx.errorAt("threshold", "missing");
        }
        return condition;
    }

    // Held by reference: the context must outlive the builder, and the caller reads the faults
    // from it afterwards.
    FieldContext& m_ctx;
    AnimatorController m_controller;
};

using Cache = std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>;

Cache& cache() {
    static Cache controllers;
    return controllers;
}

// "door" and "door.json" both give "door.json", so either spelling leads to the same file and
// cache entry.
std::string fileName(std::string_view name) {
    std::string file(name);
    if (!file.ends_with(".json")) file += ".json";
    return file;
}

// The controller in the text, called name; none (logged with origin and the faults' places) when malformed.
std::shared_ptr<const AnimatorController> readController(std::string_view json, std::string_view origin,
                                                         std::string_view name) {
    FieldContext ctx;
    ctx.where = origin;
    // Makes a member that no record declares a fault, so a misspelt name isn't silently ignored.
    ctx.refuseUnknown = true;
    ControllerFile file;
    // The builder runs only on a cleanly read file, since it counts on the checks made there, such
    // as ascending key times.
    if (readDataFile(json, file, ctx)) {
        auto controller = std::make_shared<AnimatorController>(ControllerBuilder(ctx).build(file));
        controller->name = std::string(name);
        // Asked again because the builder adds its own faults to the same context. Failure in
        // either stage ends in the single log call below.
        if (ctx.ok()) return controller;
    }
    log::error(ctx.errorText());
    return nullptr;
}

}  // namespace

// Doesn't touch the cache: each call builds a new controller, with the origin serving as its name
// too.
std::shared_ptr<const AnimatorController> AnimatorControllers::parse(std::string_view json, std::string_view origin) {
    return readController(json, origin, origin);
}

std::shared_ptr<const AnimatorController> AnimatorControllers::load(std::string_view name) {
    std::string error;
    // The name is resolved against the animators folder, and one that gives no path there is
    // refused before any file is read.
    const std::optional<std::filesystem::path> path =
        resolveInside(Paths::shipped() / "animators", fileName(name), &error);
    if (!path) {
        log::error("Animator controller \"" + std::string(name) + "\" refused: " + error);
        return nullptr;
    }
    const std::string key = path->string();
    // A repeated load shares the same controller object and doesn't read the file again.
    if (auto cached = cache().find(key); cached != cache().end()) return cached->second;
    const std::optional<std::string> text = readText(*path, &error);
    if (!text) {
        log::error("Animator controller " + key + " cannot be read: " + error);
        return nullptr;
    }
    std::shared_ptr<const AnimatorController> controller = readController(*text, key, name);
    // Failures aren't cached, so the next load of that name reads the file again and logs again if
    // it still fails.
    if (controller) cache().emplace(key, controller);
    return controller;
}

// Drops only the cache's own references: whoever still holds a controller keeps it alive, while
// the next load reads the file and makes a new object.
void AnimatorControllers::clear() { cache().clear(); }

}  // namespace engine
