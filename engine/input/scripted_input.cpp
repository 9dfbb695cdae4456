#include "engine/input/scripted_input.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/input/controllers.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

// Lets summed frame times (0.1 x 10) reach a time they should reach exactly.
constexpr double timeTolerance = 1e-9;
constexpr long maxFrame = 1L << 40;
constexpr auto maxLong = static_cast<std::uint64_t>(std::numeric_limits<long>::max());

// Reads the members of one script event; the first problem is kept for the log line.
class EventReader {
public:
    explicit EventReader(const Json& event) : m_event(event) {}

    const std::string& error() const { return m_error; }

    std::optional<double> number(const char* name) {
        const Json* value = member(name, "a number");
        if (!value) return std::nullopt;
        if (!value->is_number() || !std::isfinite(value->get<double>())) return wrong(name, "a finite number");
        return value->get<double>();
    }
    std::optional<float> floatNumber(const char* name) {
        auto value = number(name);
        if (!value) return std::nullopt;
        if (std::fabs(*value) > 1e30) return wrong(name, "a number of sensible size");
        return static_cast<float>(*value);
    }
    std::optional<long> integer(const char* name, long lo, long hi) {
        const Json* value = member(name, "an integer");
        if (!value) return std::nullopt;
        if (!value->is_number_integer()) return wrong(name, "an integer");
        // Non-negative numbers parse unsigned: one past long's range must not wrap into range.
        const bool fits = !value->is_number_unsigned() || value->get<std::uint64_t>() <= maxLong;
        const long number = fits ? value->get<long>() : hi + 1;
        if (number < lo || number > hi) {
            return wrong(name, "an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
        return number;
    }
    std::optional<std::string> text(const char* name) {
        const Json* value = member(name, "text");
        if (!value) return std::nullopt;
        if (!value->is_string()) return wrong(name, "text");
        return value->get<std::string>();
    }
    std::optional<KeyCode> key(const char* name) {
        auto keyText = text(name);
        if (!keyText) return std::nullopt;
        auto key = keyFromName(*keyText);
        if (!key) return fail("\"" + std::string(name) + "\" names no key: \"" + *keyText + "\"");
        return key;
    }
    std::optional<Vector2> point() {
        auto x = floatNumber("x");
        if (!x) return std::nullopt;
        auto y = floatNumber("y");
        if (!y) return std::nullopt;
        return Vector2{*x, *y};
    }
    std::optional<int> player() { return intIn("player", ControllerPlayer::systemId, Controllers::maxPlayers - 1); }
    std::optional<int> mouseButton() { return intIn("button", 0, InputState::mouseButtonCount - 1); }
    // Finger and controller ids.
    std::optional<int> smallInteger(const char* name) { return intIn(name, 0, 1000); }
    bool has(const char* name) const { return m_event.contains(name); }
    // Absent: none, and no error.
    std::optional<bool> flag(const char* name) {
        if (!has(name)) return std::nullopt;
        const Json& value = m_event[name];
        if (!value.is_boolean()) return wrong(name, "true or false");
        return value.get<bool>();
    }
    std::optional<TouchPhase> phase() {
        auto phaseText = text("phase");
        if (!phaseText) return std::nullopt;
        auto phase = parseEnumName<TouchPhase>(*phaseText);
        if (!phase) {
            return fail("\"phase\" must be Began, Moved, Stationary, Ended or Canceled, not \"" + *phaseText + "\"");
        }
        return phase;
    }

private:
    std::optional<int> intIn(const char* name, int lo, int hi) {
        auto value = integer(name, lo, hi);
        if (!value) return std::nullopt;
        return static_cast<int>(*value);
    }
    const Json* member(const char* name, const std::string& kind) {
        auto found = m_event.find(name);
        if (found == m_event.end()) {
            fail("missing \"" + std::string(name) + "\" (" + kind + ")");
            return nullptr;
        }
        return &*found;
    }
    std::nullopt_t wrong(const char* name, const std::string& kind) {
        return fail("\"" + std::string(name) + "\" must be " + kind);
    }
    std::nullopt_t fail(std::string message) {
        if (m_error.empty()) m_error = std::move(message);
        return std::nullopt;
    }

    const Json& m_event;
    std::string m_error;
};

using Apply = std::function<void(ScriptedInput&)>;
using Parser = std::optional<Apply> (*)(EventReader&);

// An event calling one method with one value read from the event.
template <class T, class Arg>
std::optional<Apply> call(const std::optional<T>& value, void (ScriptedInput::*method)(Arg)) {
    if (!value) return std::nullopt;
    return Apply([v = *value, method](ScriptedInput& s) { (s.*method)(v); });
}

// "button" and "action": "held" true or false sets the state; without it, a tap.
std::optional<Apply> pressOrTap(EventReader& r, std::function<void(ScriptedInput&, bool)> set, Apply tap) {
    auto held = r.flag("held");
    if (!r.error().empty()) return std::nullopt;
    if (held) return Apply([set, value = *held](ScriptedInput& s) { set(s, value); });
    return tap;
}

std::optional<Apply> readClick(EventReader& r) {
    auto p = r.point();
    auto button = r.has("button") ? r.mouseButton() : std::optional<int>(0);
    if (!p || !button) return std::nullopt;
    return Apply([p = *p, b = *button](ScriptedInput& s) { s.click(p, b); });
}

std::optional<Apply> readTouch(EventReader& r) {
    auto finger = r.smallInteger("finger");
    auto p = r.point();
    auto phase = r.phase();
    if (!finger || !p || !phase) return std::nullopt;
    return Apply([f = *finger, p = *p, ph = *phase](ScriptedInput& s) { s.touch(f, p, ph); });
}

std::optional<Apply> readButton(EventReader& r) {
    auto name = r.text("name");
    if (!name) return std::nullopt;
    return pressOrTap(
        r, [n = *name](ScriptedInput& s, bool held) { held ? s.pressButton(n) : s.releaseButton(n); },
        [n = *name](ScriptedInput& s) { s.tapButton(n); });
}

std::optional<Apply> readAction(EventReader& r) {
    auto player = r.player();
    auto action = r.text("action");
    if (!player || !action) return std::nullopt;
    return pressOrTap(
        r, [id = *player, a = *action](ScriptedInput& s, bool held) { s.setAction(id, a, held); },
        [id = *player, a = *action](ScriptedInput& s) { s.tapAction(id, a); });
}

std::optional<Apply> readAxis(EventReader& r) {
    auto player = r.player();
    auto axis = r.text("axis");
    auto value = r.floatNumber("value");
    if (!player || !axis || !value) return std::nullopt;
    return Apply([id = *player, a = *axis, v = *value](ScriptedInput& s) { s.setAxis(id, a, v); });
}

const std::map<std::string, Parser, std::less<>>& parsers() {
    static const std::map<std::string, Parser, std::less<>> table{
        {"key", [](EventReader& r) { return call(r.key("key"), &ScriptedInput::tapKey); }},
        {"keyDown", [](EventReader& r) { return call(r.key("key"), &ScriptedInput::pressKey); }},
        {"keyUp", [](EventReader& r) { return call(r.key("key"), &ScriptedInput::releaseKey); }},
        {"move", [](EventReader& r) { return call(r.point(), &ScriptedInput::moveMouse); }},
        {"scroll", [](EventReader& r) { return call(r.point(), &ScriptedInput::scroll); }},
        {"mouseDown", [](EventReader& r) { return call(r.mouseButton(), &ScriptedInput::mouseDown); }},
        {"mouseUp", [](EventReader& r) { return call(r.mouseButton(), &ScriptedInput::mouseUp); }},
        {"text", [](EventReader& r) { return call(r.text("text"), &ScriptedInput::typeText); }},
        {"connect",
         [](EventReader& r) { return call(r.smallInteger("controller"), &ScriptedInput::connectController); }},
        {"disconnect",
         [](EventReader& r) { return call(r.smallInteger("controller"), &ScriptedInput::disconnectController); }},
        {"click", readClick},
        {"touch", readTouch},
        {"button", readButton},
        {"action", readAction},
        {"axis", readAxis},
    };
    return table;
}

using Change = std::function<void(InputState&)>;

Change keyChange(KeyCode key, bool held) {
    return [key, held](InputState& s) { s.setKey(key, held); };
}

Change mouseChange(int button, bool held) {
    return [button, held](InputState& s) { s.mouseButtons[static_cast<size_t>(button)] = held; };
}

Change buttonChange(std::string name, bool held) {
    return [name = std::move(name), held](InputState& s) {
        if (held) s.buttons.insert(name);
        else s.buttons.erase(name);
    };
}

Change actionChange(int player, std::string action, bool held) {
    return [player, action = std::move(action), held](InputState& s) {
        auto& actions = s.players[player].actions;
        if (held) actions.insert(action);
        else actions.erase(action);
    };
}

}  // namespace

void ScriptedInput::sample(InputState& state) {
    applyDueEvents();
    std::vector<Change> changes = std::move(m_next);
    m_next = std::move(m_afterNext);
    m_afterNext.clear();
    for (const Change& change : changes) change(state);
    ++m_frame;
}

bool ScriptedInput::due(const ScriptEvent& event, double elapsed) const {
    if (event.frame) return *event.frame <= m_frame;
    return event.time <= elapsed + timeTolerance;
}

void ScriptedInput::applyDueEvents() {
    if (finished()) return;
    if (!m_startTime) m_startTime = Time::unscaledTime();
    const double elapsed = Time::unscaledTime() - *m_startTime;
    while (!finished() && due(m_events[m_nextEvent], elapsed)) m_events[m_nextEvent++].apply(*this);
}

bool ScriptedInput::validButton(int button) const {
    if (button >= 0 && button < InputState::mouseButtonCount) return true;
    log::error("ScriptedInput: mouse button " + std::to_string(button) + " does not exist; use 0, 1 or 2.");
    return false;
}

void ScriptedInput::pressKey(KeyCode key) { onNextSample(keyChange(key, true)); }
void ScriptedInput::releaseKey(KeyCode key) { onNextSample(keyChange(key, false)); }

void ScriptedInput::tapKey(KeyCode key) {
    onNextSample(keyChange(key, true));
    onSampleAfter(keyChange(key, false));
}

void ScriptedInput::moveMouse(Vector2 position) {
    onNextSample([position](InputState& s) { s.mousePosition = position; });
}

void ScriptedInput::mouseDown(int button) {
    if (validButton(button)) onNextSample(mouseChange(button, true));
}

void ScriptedInput::mouseUp(int button) {
    if (validButton(button)) onNextSample(mouseChange(button, false));
}

void ScriptedInput::click(Vector2 position, int button) {
    if (!validButton(button)) return;
    moveMouse(position);
    onNextSample(mouseChange(button, true));
    onSampleAfter(mouseChange(button, false));
}

void ScriptedInput::scroll(Vector2 delta) {
    onNextSample([delta](InputState& s) { s.scrollDelta += delta; });
}

void ScriptedInput::touch(int fingerId, Vector2 position, TouchPhase phase) {
    onNextSample([fingerId, position, phase](InputState& s) {
        for (TouchPoint& point : s.touches) {
            if (point.fingerId != fingerId) continue;
            point.position = position;
            point.phase = phase;
            return;
        }
        s.touches.push_back({fingerId, position, phase});
    });
}

void ScriptedInput::typeText(std::string text) {
    onNextSample([text = std::move(text)](InputState& s) { s.text += text; });
}

void ScriptedInput::pressButton(std::string name) { onNextSample(buttonChange(std::move(name), true)); }
void ScriptedInput::releaseButton(std::string name) { onNextSample(buttonChange(std::move(name), false)); }

void ScriptedInput::tapButton(std::string name) {
    onNextSample(buttonChange(name, true));
    onSampleAfter(buttonChange(std::move(name), false));
}

void ScriptedInput::setAction(int player, std::string action, bool held) {
    onNextSample(actionChange(player, std::move(action), held));
}

void ScriptedInput::tapAction(int player, std::string action) {
    onNextSample(actionChange(player, action, true));
    onSampleAfter(actionChange(player, std::move(action), false));
}

void ScriptedInput::setAxis(int player, std::string axis, float value) {
    if (!std::isfinite(value)) {
        log::error("ScriptedInput::setAxis: the value for \"" + axis + "\" is not a finite number; ignored.");
        return;
    }
    const float clamped = mathf::clamp(value, -1.0f, 1.0f);
    onNextSample([player, axis = std::move(axis), clamped](InputState& s) { s.players[player].axes[axis] = clamped; });
}

void ScriptedInput::connectController(int id) {
    onNextSample([id](InputState& s) { s.controllers.insert(id); });
}

void ScriptedInput::disconnectController(int id) {
    onNextSample([id](InputState& s) { s.controllers.erase(id); });
}

bool ScriptedInput::load(std::string_view path) {
    std::string error;
    auto text = readText(std::filesystem::path(path), &error);
    if (!text) {
        clearScript();
        log::error("ScriptedInput: cannot read the script " + std::string(path) + ": " + error);
        return false;
    }
    return loadFrom(*text, std::string(path));
}

bool ScriptedInput::loadText(std::string_view json) { return loadFrom(json, "script text"); }

void ScriptedInput::clearScript() {
    m_events.clear();
    m_nextEvent = 0;
    m_frame = 0;
    m_startTime.reset();
}

bool ScriptedInput::readEvent(const Json& item, ScriptEvent& event, std::string& error) {
    auto failWith = [&error](std::string message) {
        error = std::move(message);
        return false;
    };
    if (!item.is_object()) return failWith("an event must be an object");
    EventReader reader(item);
    if (reader.has("frame") == reader.has("time")) return failWith("needs exactly one of \"frame\" and \"time\"");
    if (reader.has("frame")) event.frame = reader.integer("frame", 0, maxFrame);
    else event.time = reader.number("time").value_or(0);
    if (event.time < 0) return failWith("\"time\" must not be negative");
    auto type = reader.text("type");
    if (!reader.error().empty()) return failWith(reader.error());
    auto parser = parsers().find(*type);
    if (parser == parsers().end()) return failWith("unknown type \"" + *type + "\"");
    auto apply = parser->second(reader);
    if (!apply) return failWith(reader.error());
    event.apply = std::move(*apply);
    return true;
}

bool ScriptedInput::loadFrom(std::string_view json, const std::string& origin) {
    clearScript();
    const std::string prefix = "ScriptedInput: " + origin + ": ";
    std::string parseError;
    auto root = parseJson(json, &parseError);
    if (!root) {
        log::error(prefix + "malformed JSON (" + parseError + ")");
        return false;
    }
    if (!root->is_object() || !root->contains("events") || !root->at("events").is_array()) {
        log::error(prefix + "a script is an object with an \"events\" array");
        return false;
    }
    std::vector<ScriptEvent> events;
    const Json& list = root->at("events");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string error;
        ScriptEvent event;
        if (!readEvent(list[i], event, error)) {
            log::error(prefix + "event " + std::to_string(i) + ": " + error);
            return false;
        }
        events.push_back(std::move(event));
    }
    m_events = std::move(events);
    return true;
}

}  // namespace engine
