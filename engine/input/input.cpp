/*
 * Answers the game's input queries from two snapshots, the current frame's and the one before,
 * kept with the installed back end in one static. In the loop's input phase InputSystem calls
 * Input::sample(), which copies current to previous, clears the per-frame parts and lets the back
 * end write the new frame; Controllers::afterSample() comes second so that it works on fresh
 * state. The queries only read the snapshots, so they agree with each other until the next sample.
 * Key names and mouse button numbers are checked here, before they reach the state's unchecked
 * lookups.
 */
#include "engine/input/input.h"

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/input/controllers.h"
#include "engine/base/report_once.h"

namespace engine {
namespace {

struct Frames {
    InputState current;
    InputState previous;
    InputBackend* backend = nullptr;
    detail::ReportOnce unknownKeys;
    detail::ReportOnce badButtons;
};

// Built on first use, so code that runs during static initialisation elsewhere still finds it
// constructed.
Frames& frames() {
    static Frames instance;
    return instance;
}

const InputState& now() { return frames().current; }
const InputState& before() { return frames().previous; }

std::optional<KeyCode> namedKey(std::string_view name) {
    auto key = keyFromName(name);
    if (!key && frames().unknownKeys.first(name)) {
        log::error("Input: unknown key name \"" + std::string(name) + "\"; it reads as never pressed.");
    }
    return key;
}

bool validMouseButton(int button) {
    if (button >= 0 && button < InputState::mouseButtonCount) return true;
    if (frames().badButtons.first(std::to_string(button))) {
        log::error("Input: mouse button " + std::to_string(button) + " does not exist; use 0, 1 or 2.");
    }
    return false;
}

}  // namespace

InputBackend::~InputBackend() {
    // The comparison keeps a back end that was already replaced from uninstalling its successor
    // when it is destroyed.
    if (Input::backend() == this) Input::setBackend(nullptr);
}

bool Input::getKey(KeyCode key) { return now().key(key); }
bool Input::getKeyDown(KeyCode key) { return now().pressed.key(key); }
bool Input::getKeyUp(KeyCode key) { return now().released.key(key); }

bool Input::getKey(std::string_view name) {
    auto key = namedKey(name);
    return key && getKey(*key);
}
bool Input::getKeyDown(std::string_view name) {
    auto key = namedKey(name);
    return key && getKeyDown(*key);
}
bool Input::getKeyUp(std::string_view name) {
    auto key = namedKey(name);
    return key && getKeyUp(*key);
}

bool Input::anyKey() {
    const InputState& state = now();
    return state.keys.any() || state.mouseButtons[0] || state.mouseButtons[1] || state.mouseButtons[2];
}

bool Input::anyKeyDown() {
    // A tap that begins and ends between two samples makes this true while anyKey() stays false,
    // since nothing is held any more.
    const InputState::Edges& pressed = now().pressed;
    return pressed.keys.any() || pressed.anyMouseButton();
}

// The check must stand left of &&: mouseButton() indexes the array directly, so 3 or -1 would read
// outside it.
bool Input::getMouseButton(int button) { return validMouseButton(button) && now().mouseButton(button); }
bool Input::getMouseButtonDown(int button) {
    return validMouseButton(button) && now().pressed.mouseButtons[static_cast<size_t>(button)];
}
bool Input::getMouseButtonUp(int button) {
    return validMouseButton(button) && now().released.mouseButtons[static_cast<size_t>(button)];
}

Vector3 Input::mousePosition() { return now().mousePosition.toVector3(); }
Vector2 Input::mouseScrollDelta() { return now().scrollDelta; }

bool Input::mousePresent() {
    const InputBackend* backend = frames().backend;
    return backend && backend->hasMouse();
}

int Input::touchCount() { return static_cast<int>(now().touches.size()); }

Touch Input::getTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        log::error("Input::getTouch: index " + std::to_string(index) + " is out of range; there are " +
                   std::to_string(touchCount()) + " touches.");
        return {};
    }
    const TouchPoint& point = now().touches[static_cast<size_t>(index)];
    Touch touch{point.fingerId, point.position, {}, point.phase};
    // A finger id can come back right after its last touch ended; the earlier point would then
    // belong to the old touch, so a new one keeps its zero delta.
    if (point.phase == TouchPhase::Began) return touch;
    // Matched by finger id, as indexes shift when beginFrame() erases ended touches. A finger at
    // (10, 10) before and (13, 14) now gives (3, 4); with no earlier point the delta stays zero.
    for (const TouchPoint& earlier : before().touches) {
        if (earlier.fingerId == point.fingerId) touch.deltaPosition = point.position - earlier.position;
    }
    return touch;
}

const std::string& Input::inputString() { return now().text; }

bool Input::getButton(std::string_view name) { return now().button(name); }
bool Input::getButtonDown(std::string_view name) { return now().pressed.button(name); }
bool Input::getButtonUp(std::string_view name) { return now().released.button(name); }

std::vector<ControlDown> Input::controlsDown() {
    std::vector<ControlDown> down;
    const InputState::Edges& pressed = now().pressed;
    for (int code = 0; code < keyCodeLimit; ++code) {
        if (pressed.keys.test(static_cast<size_t>(code))) down.push_back({static_cast<KeyCode>(code), {}});
    }
    for (const std::string& button : pressed.buttons) down.push_back({KeyCode::None, button});
    return down;
}

void Input::setBackend(InputBackend* backend) { frames().backend = backend; }
InputBackend* Input::backend() { return frames().backend; }

const InputState& Input::current() { return now(); }
const InputState& Input::previous() { return before(); }

void Input::reset() { frames() = Frames{}; }

void Input::sample() {
    Frames& state = frames();
    // The copy must precede beginFrame(), or previous would lose the touch phases and edges of the
    // frame it stands for.
    state.previous = state.current;
    state.current.beginFrame();
    if (state.backend) state.backend->sample(state.current);
}

void InputSystem::input() {
    Input::sample();
    Controllers::afterSample();
}

}  // namespace engine
