/*
 * Queues SDL device events as they arrive and turns them into the engine's input state when a
 * frame is sampled. handle() only stores; sample() walks the queue in order, checks each event
 * against the state as changed so far, and either applies it or stops there and keeps the rest.
 * Small lookup helpers translate SDL's codes into the engine's keys, button numbers and names.
 * Connected pads and touching fingers are remembered between samples, so a pad keeps its slot
 * until it is removed and a finger its id until it lifts.
 */
#include "engine/render/sdl_input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/controllers.h"
#include "engine/media/screen.h"

namespace engine {

namespace {

// Keys that keyFromSdl's runs do not cover. Keypad 0 is here because SDL numbers it after keypad
// 9, not before keypad 1.
constexpr std::pair<SDL_Keycode, KeyCode> namedKeys[] = {
    {SDLK_BACKQUOTE, KeyCode::BackQuote}, {SDLK_COMMA, KeyCode::Comma}, {SDLK_PERIOD, KeyCode::Period},
    {SDLK_MINUS, KeyCode::Minus}, {SDLK_EQUALS, KeyCode::Equals}, {SDLK_SLASH, KeyCode::Slash},
    {SDLK_BACKSLASH, KeyCode::Backslash}, {SDLK_SEMICOLON, KeyCode::Semicolon}, {SDLK_QUOTE, KeyCode::Quote},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket}, {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
    {SDLK_SPACE, KeyCode::Space}, {SDLK_TAB, KeyCode::Tab}, {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow}, {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt}, {SDLK_INSERT, KeyCode::Insert}, {SDLK_DELETE, KeyCode::Delete},
    {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End}, {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_CAPSLOCK, KeyCode::CapsLock}, {SDLK_KP_0, KeyCode::Keypad0},
};

// A key in a run of consecutive SDL codes that maps onto a run of consecutive engine keys.
std::optional<KeyCode> inRun(SDL_Keycode key, SDL_Keycode first, SDL_Keycode last, KeyCode firstKey) {
    if (key < first || key > last) return std::nullopt;
    // The offset within the run carries over: SDLK_c is 2 past SDLK_a, so it gives the key 2 past
    // KeyCode::A. Both runs must therefore be in the same order without gaps.
    return static_cast<KeyCode>(static_cast<int>(firstKey) + (key - first));
}

// The pad's buttons in the numbering the controller mapping names ("JoystickButton0" is A).
constexpr SDL_GameControllerButton padButtons[] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

// The number is the button's position in padButtons, so reordering that table renames the buttons.
// Buttons not listed, such as the directional pad, give none.
std::optional<int> padButtonNumber(Uint8 button) {
    const auto* found = std::find(std::begin(padButtons), std::end(padButtons), button);
    if (found == std::end(padButtons)) return std::nullopt;
    return static_cast<int>(found - std::begin(padButtons));
}

// Slot 0 has no number in its name: button 3 is "JoystickButton3" on slot 0 and "Joystick3Button3"
// on slot 2.
std::string padButtonName(int slot, int number) {
    const std::string pad = slot == 0 ? "Joystick" : "Joystick" + std::to_string(slot + 1);
    return pad + "Button" + std::to_string(number);
}

// SDL's y grows downwards from the top row; the engine's grows upwards from the bottom row.
Vector2 screenPoint(float x, float y) { return {x, static_cast<float>(Screen::height() - 1) - y}; }

// Whether a press (down) or release of a control now held or not would be its second of that kind this frame.
bool secondEdge(bool down, bool held, bool pressed, bool released) { return held != down && (down ? pressed : released); }

// The raw range is not symmetric: -32768 / 32767 falls just below -1, which the clamp brings back
// to -1.
float axisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

std::optional<KeyCode> keyFromSdl(SDL_Keycode key) {
    if (auto letter = inRun(key, SDLK_a, SDLK_z, KeyCode::A)) return letter;
    if (auto digit = inRun(key, SDLK_0, SDLK_9, KeyCode::Alpha0)) return digit;
    if (auto pad = inRun(key, SDLK_KP_1, SDLK_KP_9, KeyCode::Keypad1)) return pad;
    if (auto function = inRun(key, SDLK_F1, SDLK_F12, KeyCode::F1)) return function;
    for (const auto& [sdl, engineKey] : namedKeys) {
        if (sdl == key) return engineKey;
    }
    return std::nullopt;
}

std::optional<int> mouseButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Extra buttons, such as the side ones, have no engine number and are dropped by the callers.
    default: return std::nullopt;
    }
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: m_pending.push_back(event); break;
    default: break;
    }
}

void SdlInput::sample(InputState& state) {
    // Taken first: applying may not add to the list it walks.
    const std::vector<SDL_Event> events = std::exchange(m_pending, {});
    auto next = events.begin();
    // The check has to run just before each apply, since it depends on what the earlier events did
    // to the state. Press, release, press of one key in a queue applies the first two and stops at
    // the third.
    for (; next != events.end() && !needsNextFrame(*next, state); ++next) apply(*next, state);
    // A frame holds one press and one release of each control; the rest wait, in order, for the next one.
    m_pending.assign(next, events.end());
}

// Decides from the state alone, without changing it. Events that map to no engine control never
// wait, so they cannot hold up the queue.
bool SdlInput::needsNextFrame(const SDL_Event& event, const InputState& state) const {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::optional<KeyCode> code = keyFromSdl(event.key.keysym.sym);
        // A key repeat arrives as another key-down while the key is held; that is no new edge, so
        // it passes at once.
        return code && secondEdge(event.type == SDL_KEYDOWN, state.key(*code), state.pressed.key(*code),
                                  state.released.key(*code));
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const std::optional<int> button = mouseButtonFromSdl(event.button.button);
        if (!button) return false;
        const auto index = static_cast<size_t>(*button);
        return secondEdge(event.type == SDL_MOUSEBUTTONDOWN, state.mouseButton(*button),
                          state.pressed.mouseButtons[index], state.released.mouseButtons[index]);
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const std::optional<std::string> name = padButton(event.cbutton);
        return name && secondEdge(event.type == SDL_CONTROLLERBUTTONDOWN, state.button(*name),
                                  state.pressed.button(*name), state.released.button(*name));
    }
    case SDL_FINGERUP: return beganThisFrame(event.tfinger.fingerId, state);
    // Motion, wheel, text, axis and device events never stop the queue themselves, but they do
    // stay behind an event that has stopped it.
    default: return false;
    }
}

// A touch has one phase a frame: one that began this frame ends in the next.
bool SdlInput::beganThisFrame(SDL_FingerID finger, const InputState& state) const {
    const auto known = m_fingers.find(finger);
    // A finger with no id yet has no touch that could have begun.
    if (known == m_fingers.end()) return false;
    return std::any_of(state.touches.begin(), state.touches.end(), [&](const TouchPoint& touch) {
        return touch.fingerId == known->second && touch.phase == TouchPhase::Began;
    });
}

void SdlInput::apply(const SDL_Event& event, InputState& state) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: applyKey(event.key, state); break;
    // Text is appended, so several text events in one sample join in the order typed.
    case SDL_TEXTINPUT: state.text += event.text.text; break;
    case SDL_MOUSEMOTION: state.mousePosition = screenPoint(static_cast<float>(event.motion.x),
                                                            static_cast<float>(event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (auto button = mouseButtonFromSdl(event.button.button)) {
            // The press carries its own position, so the click lands where it happened even if no
            // motion event came before it.
            state.mousePosition = screenPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            state.setMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        // Added up, because one sample may hold several wheel events.
        state.scrollDelta += Vector2{event.wheel.preciseX, event.wheel.preciseY};
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: applyFinger(event.tfinger, state); break;
    // For an added device SDL's "which" is a device index; for a removed one it is the instance id
    // that m_pads is keyed by.
    case SDL_CONTROLLERDEVICEADDED: connect(event.cdevice.which, state); break;
    case SDL_CONTROLLERDEVICEREMOVED: disconnect(event.cdevice.which, state); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: applyPadButton(event.cbutton, state); break;
    case SDL_CONTROLLERAXISMOTION: applyPadAxis(event.caxis, state); break;
    default: break;
    }
}

void SdlInput::applyKey(const SDL_KeyboardEvent& key, InputState& state) const {
    if (auto code = keyFromSdl(key.keysym.sym)) state.setKey(*code, key.type == SDL_KEYDOWN);
}

// Finds the finger's touch by its engine id and moves it on, or starts one. With a screen height
// of 720, a finger at y 0.25 from the top lands at 540 from the bottom.
void SdlInput::applyFinger(const SDL_TouchFingerEvent& finger, InputState& state) {
    // SDL gives fractions of the window with y from the top.
    const Vector2 position{finger.x * static_cast<float>(Screen::width()),
                           (1.0f - finger.y) * static_cast<float>(Screen::height())};
    const int id = fingerId(finger.fingerId);
    auto touch = std::find_if(state.touches.begin(), state.touches.end(),
                              [id](const TouchPoint& point) { return point.fingerId == id; });
    // Comes after fingerId(), which registers an unknown finger; erasing here frees the id again
    // even when the lift has no touch to end.
    if (finger.type == SDL_FINGERUP) m_fingers.erase(finger.fingerId);
    if (touch == state.touches.end()) {
        if (finger.type == SDL_FINGERUP) return;
        // A motion without a known touch also starts one, so the finger is not lost.
        state.touches.push_back({id, position, TouchPhase::Began});
        return;
    }
    touch->position = position;
    // A motion in the frame where the touch began updates the position but leaves the phase at
    // Began, so the start stays visible to the game.
    if (finger.type == SDL_FINGERUP) {
        touch->phase = TouchPhase::Ended;
    } else if (finger.type == SDL_FINGERMOTION && touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
}

int SdlInput::fingerId(SDL_FingerID finger) {
    if (auto known = m_fingers.find(finger); known != m_fingers.end()) return known->second;
    // Counts up to the first id not in use: with ids 0 and 2 taken, the new finger gets 1.
    int id = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    m_fingers.emplace(finger, id);
    return id;
}

// A slot is taken as long as a pad in m_pads holds it, so after slot 1's pad leaves, the next pad
// gets slot 1 even if slot 2 is in use.
std::optional<int> SdlInput::freeSlot() const {
    for (int slot = 0; slot < Controllers::maxPlayers; ++slot) {
        const bool taken = std::any_of(m_pads.begin(), m_pads.end(), [slot](const auto& pad) { return pad.second.slot == slot; });
        if (!taken) return slot;
    }
    return std::nullopt;
}

void SdlInput::connect(int deviceIndex, InputState& state) {
    const std::optional<int> slot = freeSlot();
    if (!slot) {
        log::warning("A game controller was connected, but all " + std::to_string(Controllers::maxPlayers) +
                     " players already have one; it is ignored.");
        return;
    }
    // The pad owns the opened controller from here on, so each early return below closes it.
    Pad pad{std::unique_ptr<SDL_GameController, ControllerCloser>(SDL_GameControllerOpen(deviceIndex)), *slot};
    if (!pad.controller) {
        log::error(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // Later button, axis and removal events name the pad by this instance id, not by the device
    // index.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller.get()));
    // The pad already stored keeps its slot; closing this second handle only gives back the extra
    // open, as SDL counts them.
    if (m_pads.contains(id)) return;  // SDL also reports pads already there at start-up
    m_pads.emplace(id, std::move(pad));
    state.controllers.insert(id);
}

void SdlInput::disconnect(SDL_JoystickID id, InputState& state) {
    const auto pad = m_pads.find(id);
    // A pad that was ignored or failed to open also reports its removal; there is nothing to undo
    // for it.
    if (pad == m_pads.end()) return;
    const int slot = pad->second.slot;
    // Nothing stays held by a pad that is gone.
    for (size_t number = 0; number < std::size(padButtons); ++number) {
        state.setButton(padButtonName(slot, static_cast<int>(number)), false);
    }
    state.setButton("P" + std::to_string(slot + 1) + "Click", false);
    // Without this the last stick position would remain and keep the player moving.
    state.players[slot].axes.clear();
    state.controllers.erase(id);
    // Erased last, because this closes the controller and frees the slot whose names were needed
    // above.
    m_pads.erase(pad);
}

// Used both for the waiting check and for applying, so the two agree on which control an event
// means.
std::optional<std::string> SdlInput::padButton(const SDL_ControllerButtonEvent& button) const {
    const auto pad = m_pads.find(button.which);
    const std::optional<int> number = padButtonNumber(button.button);
    if (pad == m_pads.end() || !number) return std::nullopt;
    return padButtonName(pad->second.slot, *number);
}

void SdlInput::applyPadButton(const SDL_ControllerButtonEvent& button, InputState& state) const {
    const std::optional<std::string> name = padButton(button);
    if (!name) return;
    const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
    // The lookup cannot fail here: padButton() gives a name only for a pad in the map.
    const int slot = m_pads.at(button.which).slot;
    state.setButton(*name, down);
    // Number 0 is A. On slot 1 it presses both "Joystick2Button0" and "P2Click"; on slot 0 only
    // "JoystickButton0".
    if (slot > 0 && padButtonNumber(button.button) == 0) state.setButton("P" + std::to_string(slot + 1) + "Click", down);
}

void SdlInput::applyPadAxis(const SDL_ControllerAxisEvent& axis, InputState& state) const {
    const auto pad = m_pads.find(axis.which);
    if (pad == m_pads.end()) return;
    PlayerDeviceState& player = state.players[pad->second.slot];
    // Only the left stick is read; events of the other axes change nothing. Each event replaces
    // the axis value, so the latest one in a sample counts.
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) player.axes["Move Horizontal"] = axisValue(axis.value);
    // The stick's y grows downwards; the game's vertical axis points up.
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) player.axes["Move Vertical"] = -axisValue(axis.value);
}

}  // namespace engine
