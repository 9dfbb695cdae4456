/*
 * Turns calls such as tapKey() and the events of a JSON script into changes to the frame's
 * InputState. A load flattens the script and those it includes into one ordered list, and gives
 * each script a block that records when it began. In sample(), due events run first and queue
 * their changes through the same calls that code can make directly; then this sample's queue is
 * applied and the one for the sample after moves up. The state is touched only there, in the order
 * the changes were queued.
 */
#include "engine/input/scripted_input.h"

#include <cmath>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/data/data_file.h"
#include "engine/input/controllers.h"
#include "engine/storage/files.h"

namespace engine {

namespace {

// Lets summed frame times (0.1 x 10) reach a time they should reach exactly.
constexpr double timeTolerance = 1e-9;
constexpr long maxFrame = 1L << 40;

constexpr FieldRule required{.required = true};
constexpr FieldRule byName{.required = true, .byName = true};
// The bounds lie well inside a float's range of about 3.4e38, so a value that passes stays finite
// when stored as a float.
constexpr FieldRule sensible{.required = true, .min = -1e30, .max = 1e30};  // positions and axis values
constexpr FieldRule smallId{.required = true, .min = 0, .max = 1000};      // fingers and controllers
// Not required, unlike the rule below: a click that names no button keeps the member's default, 0.
constexpr FieldRule mouseButton{.min = 0, .max = InputState::mouseButtonCount - 1};
constexpr FieldRule requiredMouseButton{.required = true, .min = 0, .max = InputState::mouseButtonCount - 1};
constexpr FieldRule player{.required = true, .min = ControllerPlayer::systemId, .max = Controllers::maxPlayers - 1};

// Includes deeper than this are taken for a script that includes itself.
constexpr int maxIncludeDepth = 8;

enum class EventType {
    Key, KeyDown, KeyUp, Move, MouseDown, MouseUp, Click, Scroll, Touch, Text, Button, Action, Axis, Connect, Disconnect,
    Wait, Script
};
ENGINE_ENUM(EventType, {"key", EventType::Key}, {"keyDown", EventType::KeyDown}, {"keyUp", EventType::KeyUp},
            {"move", EventType::Move}, {"mouseDown", EventType::MouseDown}, {"mouseUp", EventType::MouseUp},
            {"click", EventType::Click}, {"scroll", EventType::Scroll}, {"touch", EventType::Touch},
            {"text", EventType::Text}, {"button", EventType::Button}, {"action", EventType::Action},
            {"axis", EventType::Axis}, {"connect", EventType::Connect}, {"disconnect", EventType::Disconnect},
            {"wait", EventType::Wait}, {"script", EventType::Script})

// One event of the script file: when it is due, its type, and the members that type has.
struct EventFile : Reflected {
    // These three say when the event is due, and at most one may be given. "frame" and "time"
    // count from the start of the event's own script, "after" from the last event applied.
    std::optional<std::int64_t> frame;
    std::optional<double> time;
    std::optional<std::int64_t> after;
    EventType type = EventType::Key;
    NamedKey key;
    Vector2 point;
    int button = 0;
    int id = 0;  // finger or controller
    int playerId = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string text;  // typed, or the name of the button, action, axis, condition or file
    std::optional<bool> held;  // none: a tap
    float value = 0;

    void fields(Fields& f) override {
        constexpr FieldRule frames{.min = 0, .max = static_cast<double>(maxFrame)};
        f("frame", frame, frames)("time", time, {.min = 0})("after", after, frames);
        // Each has_value() adds 0 or 1, so an event with both "frame" and "after" sums to 2 and is
        // rejected.
        f.check(frame.has_value() + time.has_value() + after.has_value() <= 1,
                "expected at most one of frame, time and after");
        f.kinds("type", type, byName, [this](Fields& f) { typeFields(f); });
    }

    // Members are shared between types to keep the struct small in number of fields: point is a
    // position for "move", "click" and "touch" but an amount for "scroll", and text holds
    // whichever name or string the type needs.
    void typeFields(Fields& f) {
        switch (type) {
        case EventType::Key:
        case EventType::KeyDown:
        case EventType::KeyUp: f("key", key, required); break;
        case EventType::Move:
        case EventType::Scroll: pointFields(f); break;
        case EventType::MouseDown:
        case EventType::MouseUp: f("button", button, requiredMouseButton); break;
        case EventType::Click:
            pointFields(f);
            f("button", button, mouseButton);
            break;
        case EventType::Touch:
            f("finger", id, smallId);
            pointFields(f);
            f("phase", phase, byName);
            break;
        case EventType::Text: f("text", text, required); break;
        case EventType::Button: f("name", text, required)("held", held); break;
        case EventType::Action: f("player", playerId, player)("action", text, required)("held", held); break;
        case EventType::Axis: f("player", playerId, player)("axis", text, required)("value", value, sensible); break;
        case EventType::Connect:
        case EventType::Disconnect: f("controller", id, smallId); break;
        case EventType::Wait: f("until", text, required); break;
        case EventType::Script: f("file", text, required); break;
        }
    }

    void pointFields(Fields& f) { f("x", point.x, sensible)("y", point.y, sensible); }

    // Called from applyDueEvents() while a sample is being made. The calls only queue changes, and
    // sample() applies those meant for this frame right afterwards.
    void applyTo(ScriptedInput& input) const {
        switch (type) {
        case EventType::Key: input.tapKey(key.key); break;
        case EventType::KeyDown: input.pressKey(key.key); break;
        case EventType::KeyUp: input.releaseKey(key.key); break;
        case EventType::Move: input.moveMouse(point); break;
        case EventType::Scroll: input.scroll(point); break;
        case EventType::MouseDown: input.mouseDown(button); break;
        case EventType::MouseUp: input.mouseUp(button); break;
        case EventType::Click: input.click(point, button); break;
        case EventType::Touch: input.touch(id, point, phase); break;
        case EventType::Text: input.typeText(text); break;
        case EventType::Button: applyButton(input); break;
        case EventType::Action:
            if (held) input.setAction(playerId, text, *held);
            else input.tapAction(playerId, text);
            break;
        case EventType::Axis: input.setAxis(playerId, text, value); break;
        case EventType::Connect: input.connectController(id); break;
        case EventType::Disconnect: input.disconnectController(id); break;
        case EventType::Wait:
        case EventType::Script: break;  // the script's own steps
        }
    }

    void applyButton(ScriptedInput& input) const {
        if (!held) input.tapButton(text);
        else if (*held) input.pressButton(text);
        else input.releaseButton(text);
    }
};

struct ScriptFile : Reflected {
    std::vector<EventFile> events;

    void fields(Fields& f) override { f("events", events, required); }
};

using Change = std::function<void(InputState&)>;

// This and the three helpers below capture their arguments by value, because the change runs in a
// later step, when the caller's variables may be gone.
Change keyChange(KeyCode key, bool held) {
    return [key, held](InputState& s) { s.setKey(key, held); };
}

Change mouseChange(int button, bool held) {
    return [button, held](InputState& s) { s.setMouseButton(button, held); };
}

Change buttonChange(std::string name, bool held) {
    return [name = std::move(name), held](InputState& s) { s.setButton(name, held); };
}

Change actionChange(int player, std::string action, bool held) {
    return [player, action = std::move(action), held](InputState& s) { s.setAction(player, action, held); };
}

// An included script is named by its plain file name, so a script reaches no file outside its folder.
bool plainFileName(const std::string& name) {
    // Either kind of slash is refused on each platform. The test for a leading dot catches "..",
    // which has no slash, and also refuses hidden names such as ".menu.json".
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.front() != '.';
}

std::string eventWhere(const std::string& origin, size_t index, const char* member) {
    // For the third event of menu.json and the member "until" this gives "menu.json:
    // events[2].until: ".
    return origin + ": events[" + std::to_string(index) + "]." + member + ": ";
}

}  // namespace

void ScriptedInput::sample(InputState& state) {
    // Must come before m_next is taken, so that a due event takes effect in this frame and not in
    // the next one.
    applyDueEvents();
    std::vector<Change> changes = std::move(m_next);
    // What was queued for the sample after becomes the next sample's work. A tap on frame 5 thus
    // presses on frame 5 and releases on frame 6.
    m_next = std::move(m_afterNext);
    m_afterNext.clear();
    for (const Change& change : changes) change(state);
    // Counted last, so the first sample after a load is frame 0 and an event with "frame": 0 is
    // due in it.
    ++m_frame;
}

// Tests with "at or past" instead of "equal", so an event held up by an earlier wait is still due
// once its turn comes. In a block that began on frame 10, "frame": 5 is due from frame 15 on.
// "after" ignores blocks and counts from m_lastApplied, whichever script that event came from.
bool ScriptedInput::due(const ScriptEvent& event, double elapsed) const {
    const BlockStart& block = m_blocks[event.block];
    bool timeReached = false;
    switch (event.timing) {
    case Timing::Frame: timeReached = block.frame + event.frame <= m_frame; break;
    case Timing::Time: timeReached = block.time + event.time <= elapsed + timeTolerance; break;
    case Timing::After: timeReached = m_lastApplied + event.frame <= m_frame; break;
    }
    // The condition is asked only once the timing is reached, and both must hold, so a wait with a
    // delay does not look at its condition early.
    return timeReached && (!event.until || event.until());
}

void ScriptedInput::applyDueEvents() {
    if (finished()) return;
    // The clock starts at the first sample that has events to play, not at the load, so time spent
    // in between does not use up the script's times.
    if (!m_startTime) m_startTime = Time::unscaledTime();
    const double elapsed = Time::unscaledTime() - *m_startTime;
    // Events run strictly in list order: one that is not due holds back those behind it, even if
    // their own times have passed. Several due events can run in one frame.
    while (!finished() && due(m_events[m_nextEvent], elapsed)) {
        // The reference points into m_events, so apply must not load or clear a script. The ones
        // built in appendScript() only queue changes.
        const ScriptEvent& event = m_events[m_nextEvent++];
        // Set before the loop tests the next event, so one with "after": 0 runs in this same
        // frame, and "after": 2 waits two more.
        m_lastApplied = m_frame;
        // The marker of an included script stamps that script's start. If it runs on frame 40, an
        // included event with "frame": 5 is due from frame 45, while the including script goes on
        // counting from its own start.
        if (event.startsBlock) m_blocks[*event.startsBlock] = {m_frame, elapsed};
        // Where a script's waits hold tells its author when each screen came.
        if (event.until) log::info("ScriptedInput: \"" + event.condition + "\" holds on frame " + std::to_string(m_frame));
        // Waits and include markers have no action, and calling an empty std::function would
        // throw.
        if (event.apply) event.apply(*this);
    }
}

// Checked when the change is queued, because setMouseButton() indexes without a check once it
// runs. Unlike Input's own check, this one logs on each bad call.
bool ScriptedInput::validButton(int button) const {
    if (button >= 0 && button < InputState::mouseButtonCount) return true;
    log::error("ScriptedInput: mouse button " + std::to_string(button) + " does not exist; use 0, 1 or 2.");
    return false;
}

void ScriptedInput::pressKey(KeyCode key) { onNextSample(keyChange(key, true)); }
void ScriptedInput::releaseKey(KeyCode key) { onNextSample(keyChange(key, false)); }

// The release waits one sample, so the game sees the key held for a frame. If the key is already
// down, the press marks nothing and the tap only releases it.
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
    // Checked before the move, so a click with a bad button leaves the pointer where it was.
    // Otherwise position and press arrive in the same sample, and the game finds the press at the
    // new point.
    if (!validButton(button)) return;
    moveMouse(position);
    onNextSample(mouseChange(button, true));
    onSampleAfter(mouseChange(button, false));
}

void ScriptedInput::scroll(Vector2 delta) {
    // Added rather than assigned: (0, 1) and (0, 2) queued for one frame give (0, 3). beginFrame()
    // sets it back to zero.
    onNextSample([delta](InputState& s) { s.scrollDelta += delta; });
}

void ScriptedInput::touch(int fingerId, Vector2 position, TouchPhase phase) {
    // Keeps one point per finger: a known finger is updated in place, and an unknown one is added
    // with whatever phase it was given. When one frame gets several changes for a finger, the last
    // wins, so Began followed by Ended shows only Ended.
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
    // The first change gets a copy and the second takes the string itself; moving it first would
    // leave the release without its name. tapAction() does the same.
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
    // Turned away before clamping, since a NaN compares false with both limits and cannot be
    // brought into range.
    if (!std::isfinite(value)) {
        log::error("ScriptedInput::setAxis: the value for \"" + axis + "\" is not a finite number; ignored.");
        return;
    }
    const float clamped = mathf::clamp(value, -1.0f, 1.0f);
    // The value stays until the next setAxis(), as beginFrame() does not touch axes. An input of
    // 1.5 is stored as 1.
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
        // A file that cannot be read also drops the script loaded before, just as one that fails
        // to parse does.
        clearScript();
        log::error("ScriptedInput: cannot read the script " + std::string(path) + ": " + error);
        return false;
    }
    return loadFrom(*text, std::string(path), std::filesystem::path(path).parent_path());
}

// The empty folder is what makes appendInclude() refuse "script" events, since text has no folder
// to look in.
bool ScriptedInput::loadText(std::string_view json) { return loadFrom(json, "script text", {}); }

// Leaves queued changes and the registered conditions alone, so the release half of a tap still
// arrives after the script is gone.
void ScriptedInput::clearScript() {
    m_events.clear();
    m_blocks.clear();
    m_nextEvent = 0;
    m_frame = 0;
    m_lastApplied = 0;
    m_startTime.reset();
}

bool ScriptedInput::loadFrom(std::string_view json, const std::string& origin, const std::filesystem::path& folder) {
    clearScript();
    // Block 0 belongs to the top script and has to exist before its events refer to it.
    m_blocks.push_back({});
    if (appendScript(json, origin, folder, 0, 0)) return true;
    // A failure deep in an include leaves the events added so far in the list; clearing here keeps
    // half a script from playing.
    clearScript();
    return false;
}

bool ScriptedInput::appendScript(std::string_view json, const std::string& origin, const std::filesystem::path& folder,
                                 size_t block, int depth) {
    FieldContext ctx;
    ctx.where = origin;
    ScriptFile file;
    if (!readDataFile(json, file, ctx)) {
        log::error(ctx.errorText());
        return false;
    }
    // An included script's events are inserted at the place of its "script" event, by recursion,
    // so the finished list is already in playing order.
    for (size_t index = 0; index < file.events.size(); ++index) {
        const EventFile& item = file.events[index];
        ScriptEvent event;
        event.block = block;
        if (item.frame) event.timing = Timing::Frame;
        if (item.time) event.timing = Timing::Time;
        // "frame" and "after" share this member, as only one can be given: "after": 3 stores 3,
        // and neither stores 0.
        event.frame = static_cast<long>(item.frame.value_or(item.after.value_or(0)));
        event.time = item.time.value_or(0);
        if (item.type == EventType::Wait) {
            // Looked up during the load, so a misspelt name fails at once instead of holding the
            // script forever. Conditions must therefore be set before loading.
            const auto condition = m_conditions.find(item.text);
            if (condition == m_conditions.end()) {
                std::string known;
                for (const auto& [name, check] : m_conditions) known += (known.empty() ? "" : ", ") + name;
                log::error(eventWhere(origin, index, "until") + "expected one of " +
                           (known.empty() ? std::string("no condition (none is set)") : known) + ", got \"" +
                           item.text + "\"");
                return false;
            }
            event.until = condition->second;
            event.condition = item.text;
        } else if (item.type != EventType::Script) {
            // Captures a copy of the item, because file is destroyed when this call returns.
            event.apply = [item](ScriptedInput& input) { item.applyTo(input); };
        }
        if (item.type != EventType::Script) {
            m_events.push_back(std::move(event));
            continue;
        }
        // The size before the push is the new block's index: with only the top script present it
        // is 1. An index stays good while m_blocks grows, where a reference might not.
        const size_t included = m_blocks.size();
        event.startsBlock = included;
        m_blocks.push_back({});
        // The marker goes in ahead of the included events, so their block has its start before
        // due() reads it. Its own timing still counts from the including script's block.
        m_events.push_back(std::move(event));
        if (!appendInclude(item.text, eventWhere(origin, index, "file"), folder, included, depth + 1)) return false;
    }
    return true;
}

bool ScriptedInput::appendInclude(const std::string& file, const std::string& where, const std::filesystem::path& folder,
                                  size_t block, int depth) {
    if (folder.empty()) {
        log::error(where + "a script given as text includes no file");
        return false;
    }
    if (!plainFileName(file)) {
        log::error(where + "expected a file name of the script's folder, got \"" + file + "\"");
        return false;
    }
    // The top script has depth 0 and its includes depth 1, so eight levels pass and the ninth is
    // refused. This also ends the recursion of a script that includes itself.
    if (depth > maxIncludeDepth) {
        log::error(where + "scripts included more than " + std::to_string(maxIncludeDepth) + " deep (does one include itself?)");
        return false;
    }
    const std::filesystem::path path = folder / file;
    std::string error;
    auto text = readText(path, &error);
    if (!text) {
        log::error(where + "cannot read " + path.string() + ": " + error);
        return false;
    }
    // The folder is passed on unchanged, which is right because an included name has no folder
    // part: nested scripts sit beside the top one.
    return appendScript(*text, path.string(), folder, block, depth);
}

}  // namespace engine
