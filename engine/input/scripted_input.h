#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/input_backend.h"
#include "engine/input/key_code.h"

namespace engine {

// Input made by code or by a timed script, for tests and autoplay. Every call applies at the next sample,
// in call order; taps and clicks are down on that sample and up on the one after. A press and a release
// given for one sample (mouseDown then mouseUp, or two script events of one frame) make a press and its
// release within one frame, as a quick click in the window does.
//
// Script format:
//   {"events": [EVENT, ...]}
//   EVENT: {TIMING, "type": TYPE, ...}, TIMING one of
//     "frame": N     N samples after its block started (the script's first sample, or the "script" event that
//                    included it)
//     "time": S      S unscaled seconds after its block started
//     "after": N     N samples after the previous event was applied; an event with no timing is "after": 0
//   Events apply in file order: one not yet due holds back the ones after it.
//   TYPE and its members:
//     "key" {"key": NAME}                    tap: down this frame, up the next
//     "keyDown", "keyUp" {"key": NAME}
//     "move" {"x", "y"}                      mouse position in pixels, origin bottom-left
//     "mouseDown", "mouseUp" {"button": 0..2}
//     "click" {"x", "y", "button"?: 0..2}    move, down this frame, up the next
//     "scroll" {"x", "y"}
//     "touch" {"finger", "x", "y", "phase": "Began" | "Moved" | "Stationary" | "Ended" | "Canceled"}
//     "text" {"text"}                        typed this frame
//     "button" {"name", "held"?: bool}       a named button; without "held" a tap
//     "action" {"player": -1..3, "action", "held"?: bool}   a player's device action; without "held" a tap
//     "axis" {"player": -1..3, "axis", "value": -1..1}
//     "connect", "disconnect" {"controller": id}
//     "wait" {"until": NAME}                 applied on the first sample its condition holds (see setConditions)
//     "script" {"file": NAME}                the events of another script file of the same folder, as a block
//                                            that starts here; NAME is a plain file name
// Key names are read by keyFromName; player -1 is the system player.
class ScriptedInput : public InputBackend {
public:
    void sample(InputState& state) override;

    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void tapKey(KeyCode key);
    // Pixels, origin bottom-left.
    void moveMouse(Vector2 position);
    // Buttons 0..2; others are logged and ignored.
    void mouseDown(int button);
    void mouseUp(int button);
    void click(Vector2 position, int button = 0);
    void scroll(Vector2 delta);
    // Adds the finger, or moves it on when it is already down.
    void touch(int fingerId, Vector2 position, TouchPhase phase);
    void typeText(std::string text);
    void pressButton(std::string name);
    void releaseButton(std::string name);
    void tapButton(std::string name);
    void setAction(int player, std::string action, bool held);
    void tapAction(int player, std::string action);
    // Clamped to -1..1; a non-finite value is logged and ignored.
    void setAxis(int player, std::string axis, float value);
    void connectController(int id);
    void disconnectController(int id);

    // The conditions a "wait" event may name, each asked once a sample while a wait holds the script. Set before
    // loading: a script naming another condition does not load.
    using Condition = std::function<bool()>;
    void setConditions(std::map<std::string, Condition, std::less<>> conditions) { m_conditions = std::move(conditions); }

    // A script from a file, or from text (which cannot include files). A bad script is logged with its source
    // and the event's index, returns false and leaves no script; a good one replaces the previous script.
    bool load(std::string_view path);
    bool loadText(std::string_view json);
    // Every event of the script has been applied (true without a script).
    bool finished() const { return m_nextEvent >= m_events.size(); }

private:
    using Change = std::function<void(InputState&)>;

    enum class Timing { Frame, Time, After };

    struct ScriptEvent {
        Timing timing = Timing::After;
        long frame = 0;  // Frame and After
        double time = 0;
        size_t block = 0;
        std::optional<size_t> startsBlock;  // an included script's block starts when this event applies
        std::function<bool()> until;        // a wait: due only while this holds
        std::string condition;              // and its name, for the log
        std::function<void(ScriptedInput&)> apply;
    };
    struct BlockStart {
        long frame = 0;
        double time = 0;
    };

    // folder: where included files are found; empty for a script given as text.
    bool loadFrom(std::string_view json, const std::string& origin, const std::filesystem::path& folder);
    bool appendScript(std::string_view json, const std::string& origin, const std::filesystem::path& folder,
                      size_t block, int depth);
    bool appendInclude(const std::string& file, const std::string& where, const std::filesystem::path& folder,
                       size_t block, int depth);
    void clearScript();
    bool due(const ScriptEvent& event, double elapsed) const;
    void applyDueEvents();
    void onNextSample(Change change) { m_next.push_back(std::move(change)); }
    void onSampleAfter(Change change) { m_afterNext.push_back(std::move(change)); }
    bool validButton(int button) const;

    std::vector<Change> m_next;
    std::vector<Change> m_afterNext;
    std::vector<ScriptEvent> m_events;
    std::vector<BlockStart> m_blocks;
    std::map<std::string, Condition, std::less<>> m_conditions;
    size_t m_nextEvent = 0;
    long m_frame = 0;
    long m_lastApplied = 0;
    std::optional<double> m_startTime;
};

}  // namespace engine
