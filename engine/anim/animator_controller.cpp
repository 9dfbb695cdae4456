#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {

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

namespace {

constexpr std::string_view anyState = "any";

// A fault in the file: the place ("layers[0].states[2].length") and what is wrong there.
struct ControllerError : std::runtime_error {
    ControllerError(const std::string& place, const std::string& message)
        : std::runtime_error(place.empty() ? message : place + ": " + message) {}
};

std::string memberPlace(const std::string& place, std::string_view key) {
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

std::string indexPlace(const std::string& place, size_t index) { return place + "[" + std::to_string(index) + "]"; }

// Reads one controller file, throwing ControllerError at the first fault.
class ControllerReader {
public:
    AnimatorController read(const Json& root) {
        checkObject(root, "", {"parameters", "layers"});
        AnimatorController controller;
        if (const Json* list = optionalMember(root, "parameters")) {
            eachElement(*list, "parameters", [&](const Json& item, const std::string& place) {
                controller.parameters.push_back(readParameter(item, place, controller));
            });
        }
        m_controller = &controller;
        const Json& layers = requiredMember(root, "layers", "");
        eachElement(layers, "layers", [&](const Json& item, const std::string& place) {
            controller.layers.push_back(readLayer(item, place, controller));
        });
        if (controller.layers.empty()) throw ControllerError("layers", "needs at least one layer");
        return controller;
    }

private:
    using Allowed = std::initializer_list<std::string_view>;

    static void checkObject(const Json& value, const std::string& place, Allowed allowed) {
        if (!value.is_object()) throw ControllerError(place, "must be an object");
        for (const auto& [key, item] : value.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                throw ControllerError(memberPlace(place, key), "is not a known member");
            }
        }
    }

    static const Json* optionalMember(const Json& object, std::string_view key) {
        auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    static const Json& requiredMember(const Json& object, std::string_view key, const std::string& place) {
        const Json* found = optionalMember(object, key);
        if (!found) throw ControllerError(memberPlace(place, key), "is missing");
        return *found;
    }

    template <class Visit>
    static void eachElement(const Json& list, const std::string& place, Visit visit) {
        if (!list.is_array()) throw ControllerError(place, "must be an array");
        for (size_t i = 0; i < list.size(); ++i) visit(list[i], indexPlace(place, i));
    }

    static std::string readName(const Json& object, std::string_view key, const std::string& place) {
        const Json& value = requiredMember(object, key, place);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            throw ControllerError(memberPlace(place, key), "must be a non-empty text");
        }
        return value.get<std::string>();
    }

    static double readNumber(const Json& value, const std::string& place, double min, double max) {
        if (!value.is_number()) throw ControllerError(place, "must be a number");
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < min || number > max) {
            throw ControllerError(place, "must lie in " + formatShortest(min) + ".." + formatShortest(max));
        }
        return number;
    }

    static double optionalNumber(const Json& object, std::string_view key, const std::string& place, double fallback,
                                 double min, double max = std::numeric_limits<double>::max()) {
        const Json* value = optionalMember(object, key);
        return value ? readNumber(*value, memberPlace(place, key), min, max) : fallback;
    }

    static int readInt(const Json& value, const std::string& place) {
        const bool inRange = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                             value.get<double>() <= std::numeric_limits<int>::max();
        if (!inRange) throw ControllerError(place, "must be a whole number that fits an int");
        return value.get<int>();
    }

    static bool optionalBool(const Json& object, std::string_view key, const std::string& place, bool fallback) {
        const Json* value = optionalMember(object, key);
        if (!value) return fallback;
        if (!value->is_boolean()) throw ControllerError(memberPlace(place, key), "must be true or false");
        return value->get<bool>();
    }

    static AnimatorParameterType parameterType(const Json& object, const std::string& place) {
        const std::string type = readName(object, "type", place);
        if (type == "trigger") return AnimatorParameterType::Trigger;
        if (type == "bool") return AnimatorParameterType::Bool;
        if (type == "int") return AnimatorParameterType::Int;
        if (type == "float") return AnimatorParameterType::Float;
        throw ControllerError(memberPlace(place, "type"), "\"" + type + "\" is not trigger, bool, int or float");
    }

    static AnimatorParameter readParameter(const Json& item, const std::string& place,
                                           const AnimatorController& controller) {
        checkObject(item, place, {"name", "type", "default"});
        AnimatorParameter parameter;
        parameter.name = readName(item, "name", place);
        parameter.hash = Animator::stringToHash(parameter.name);
        parameter.type = parameterType(item, place);
        if (controller.findParameter(parameter.hash) >= 0) {
            throw ControllerError(memberPlace(place, "name"), "\"" + parameter.name + "\" is declared twice");
        }
        const Json* value = optionalMember(item, "default");
        if (!value) return parameter;
        const std::string at = memberPlace(place, "default");
        switch (parameter.type) {
        case AnimatorParameterType::Trigger: throw ControllerError(at, "a trigger has no default");
        case AnimatorParameterType::Bool:
            if (!value->is_boolean()) throw ControllerError(at, "must be true or false");
            parameter.defaultBool = value->get<bool>();
            break;
        case AnimatorParameterType::Int: parameter.defaultInt = readInt(*value, at); break;
        case AnimatorParameterType::Float:
            parameter.defaultFloat = static_cast<float>(
                readNumber(*value, at, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
            break;
        }
        return parameter;
    }

    AnimatorLayer readLayer(const Json& item, const std::string& place, const AnimatorController& controller) {
        checkObject(item, place, {"name", "weight", "defaultState", "states", "transitions"});
        AnimatorLayer layer;
        layer.name = readName(item, "name", place);
        for (const AnimatorLayer& other : controller.layers) {
            if (other.name == layer.name) throw ControllerError(memberPlace(place, "name"), "is used by another layer");
        }
        layer.weight = static_cast<float>(optionalNumber(item, "weight", place, 1, 0, 1));
        const std::string statesPlace = memberPlace(place, "states");
        eachElement(requiredMember(item, "states", place), statesPlace, [&](const Json& state, const std::string& at) {
            layer.states.push_back(readState(state, at, layer));
        });
        if (layer.states.empty()) throw ControllerError(statesPlace, "needs at least one state");
        if (item.contains("defaultState")) {
            const std::string name = readName(item, "defaultState", place);
            layer.defaultState = stateIndex(layer, name, memberPlace(place, "defaultState"));
        }
        if (const Json* list = optionalMember(item, "transitions")) {
            eachElement(*list, memberPlace(place, "transitions"),
                        [&](const Json& transition, const std::string& at) { readTransition(transition, at, layer); });
        }
        return layer;
    }

    static int stateIndex(const AnimatorLayer& layer, const std::string& name, const std::string& place) {
        const int index = layer.findState(name);
        if (index < 0) throw ControllerError(place, "no state \"" + name + "\" in layer " + layer.name);
        return index;
    }

    static AnimatorState readState(const Json& item, const std::string& place, const AnimatorLayer& layer) {
        checkObject(item, place, {"name", "clip", "length", "loop", "speed", "events"});
        AnimatorState state;
        state.name = readName(item, "name", place);
        if (state.name == anyState) throw ControllerError(memberPlace(place, "name"), "\"any\" is reserved");
        if (layer.findState(state.name) >= 0) throw ControllerError(memberPlace(place, "name"), "is used twice");
        state.fullPath = layer.name + "." + state.name;
        state.nameHash = Animator::stringToHash(state.name);
        state.fullPathHash = Animator::stringToHash(state.fullPath);
        if (item.contains("clip")) state.clip = readName(item, "clip", place);
        state.length = optionalNumber(item, "length", place, 0, 0);
        state.loop = optionalBool(item, "loop", place, false);
        state.speed = optionalNumber(item, "speed", place, 1, 0);
        if (const Json* list = optionalMember(item, "events")) {
            eachElement(*list, memberPlace(place, "events"), [&](const Json& event, const std::string& at) {
                state.events.push_back(readEvent(event, at, state.length));
            });
        }
        return state;
    }

    static AnimationEvent readEvent(const Json& item, const std::string& place, double length) {
        checkObject(item, place, {"time", "method", "float", "int", "text"});
        AnimationEvent event;
        const double latest = length > 0 ? length : std::numeric_limits<double>::max();
        event.time = readNumber(requiredMember(item, "time", place), memberPlace(place, "time"), 0, latest);
        event.method = readName(item, "method", place);
        int arguments = 0;
        if (const Json* value = optionalMember(item, "float")) {
            event.argument =
                static_cast<float>(readNumber(*value, memberPlace(place, "float"), std::numeric_limits<float>::lowest(),
                                              std::numeric_limits<float>::max()));
            ++arguments;
        }
        if (const Json* value = optionalMember(item, "int")) {
            event.argument = readInt(*value, memberPlace(place, "int"));
            ++arguments;
        }
        if (const Json* value = optionalMember(item, "text")) {
            if (!value->is_string()) throw ControllerError(memberPlace(place, "text"), "must be a text");
            event.argument = value->get<std::string>();
            ++arguments;
        }
        if (arguments > 1) throw ControllerError(place, "takes at most one of float, int and text");
        return event;
    }

    void readTransition(const Json& item, const std::string& place, AnimatorLayer& layer) const {
        checkObject(item, place,
                    {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
        AnimatorTransition transition;
        const std::string from = readName(item, "from", place);
        transition.to = stateIndex(layer, readName(item, "to", place), memberPlace(place, "to"));
        transition.hasExitTime = optionalBool(item, "hasExitTime", place, false);
        transition.exitTime = optionalNumber(item, "exitTime", place, 1, 0);
        transition.duration = optionalNumber(item, "duration", place, 0, 0);
        transition.canTransitionToSelf = optionalBool(item, "canTransitionToSelf", place, true);
        if (const Json* list = optionalMember(item, "conditions")) {
            eachElement(*list, memberPlace(place, "conditions"), [&](const Json& condition, const std::string& at) {
                transition.conditions.push_back(readCondition(condition, at));
            });
        }
        if (transition.conditions.empty() && !transition.hasExitTime) {
            throw ControllerError(place, "needs a condition or an exit time");
        }
        if (from == anyState) {
            if (transition.hasExitTime) throw ControllerError(memberPlace(place, "hasExitTime"), "not from \"any\"");
            layer.anyStateTransitions.push_back(std::move(transition));
            return;
        }
        const int source = stateIndex(layer, from, memberPlace(place, "from"));
        layer.states[static_cast<size_t>(source)].transitions.push_back(std::move(transition));
    }

    AnimatorCondition readCondition(const Json& item, const std::string& place) const {
        checkObject(item, place, {"parameter", "mode", "threshold"});
        AnimatorCondition condition;
        const std::string name = readName(item, "parameter", place);
        condition.parameter = m_controller->findParameter(Animator::stringToHash(name));
        if (condition.parameter < 0) {
            throw ControllerError(memberPlace(place, "parameter"), "no parameter \"" + name + "\" is declared");
        }
        const AnimatorParameterType type = m_controller->parameters[static_cast<size_t>(condition.parameter)].type;
        const std::string mode = readName(item, "mode", place);
        const bool numeric = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        condition.mode = conditionMode(mode, memberPlace(place, "mode"));
        const bool numericMode =
            condition.mode != AnimatorConditionMode::If && condition.mode != AnimatorConditionMode::IfNot;
        const bool fits =
            numeric ? numericMode
                    : condition.mode == AnimatorConditionMode::If ||
                          (condition.mode == AnimatorConditionMode::IfNot && type == AnimatorParameterType::Bool);
        if (!fits) throw ControllerError(memberPlace(place, "mode"), "\"" + mode + "\" does not apply to " + name);
        if (numericMode) {
            condition.threshold = readNumber(requiredMember(item, "threshold", place), memberPlace(place, "threshold"),
                                             std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        }
        return condition;
    }

    static AnimatorConditionMode conditionMode(const std::string& mode, const std::string& place) {
        static const std::map<std::string, AnimatorConditionMode, std::less<>> modes{
            {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
        auto found = modes.find(mode);
        if (found == modes.end()) throw ControllerError(place, "\"" + mode + "\" is not a condition mode");
        return found->second;
    }

    const AnimatorController* m_controller = nullptr;
};

using Cache = std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>;

Cache& cache() {
    static Cache controllers;
    return controllers;
}

std::string fileName(std::string_view name) {
    std::string file(name);
    if (!file.ends_with(".json")) file += ".json";
    return file;
}

}  // namespace

namespace {

// The controller in the text, called name; none (logged as origin) when malformed.
std::shared_ptr<const AnimatorController> readController(std::string_view json, std::string_view origin,
                                                         std::string_view name) {
    std::string error;
    std::optional<Json> root = parseJson(json, &error);
    if (!root) {
        log::error("Animator controller " + std::string(origin) + ": malformed JSON: " + error);
        return nullptr;
    }
    try {
        auto controller = std::make_shared<AnimatorController>(ControllerReader().read(*root));
        controller->name = std::string(name);
        return controller;
    } catch (const ControllerError& fault) {
        log::error("Animator controller " + std::string(origin) + ": " + fault.what());
    } catch (const Json::exception& fault) {
        log::error("Animator controller " + std::string(origin) + ": " + fault.what());
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllers::parse(std::string_view json, std::string_view origin) {
    return readController(json, origin, origin);
}

std::shared_ptr<const AnimatorController> AnimatorControllers::load(std::string_view name) {
    std::string error;
    const std::optional<std::filesystem::path> path =
        resolveInside(Paths::shipped() / "animators", fileName(name), &error);
    if (!path) {
        log::error("Animator controller \"" + std::string(name) + "\" refused: " + error);
        return nullptr;
    }
    const std::string key = path->string();
    if (auto cached = cache().find(key); cached != cache().end()) return cached->second;
    const std::optional<std::string> text = readText(*path, &error);
    if (!text) {
        log::error("Animator controller " + key + " cannot be read: " + error);
        return nullptr;
    }
    std::shared_ptr<const AnimatorController> controller = readController(*text, key, name);
    if (controller) cache().emplace(key, controller);
    return controller;
}

void AnimatorControllers::clear() { cache().clear(); }

}  // namespace engine
