#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_backend.h"
#include "engine/input/key_code.h"

namespace engine {

// The window's devices as an input back end: keyboard, mouse, touches, typed text and game controllers.
// The window passes it the events it pumps; sample() applies them in their order. Positions become screen
// pixels with the origin bottom-left. A controller takes the lowest free player slot 0..3: its buttons hold
// "JoystickButtonN" (slot 0) or "Joystick<slot+1>ButtonN", plus "P<slot+1>Click" for A on slots 1..3, and
// its left stick drives the slot player's "Move Horizontal" and "Move Vertical" axes. A frame takes each
// control's first press and first release (a quick click is both in one frame) and a touch's first phase;
// what would press or release it again waits, with every event after it, for the next sample.
class SdlInput : public InputBackend {
public:
    SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Keeps a device event for the next sample; other events are ignored.
    void handle(const SDL_Event& event);
    void sample(InputState& state) override;

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    };
    struct Pad {
        std::unique_ptr<SDL_GameController, ControllerCloser> controller;
        int slot = 0;
    };

    // Whether the event must wait for the next sample, the frame already holding that kind of change.
    [[nodiscard]] bool needsNextFrame(const SDL_Event& event, const InputState& state) const;
    [[nodiscard]] bool beganThisFrame(SDL_FingerID finger, const InputState& state) const;
    void apply(const SDL_Event& event, InputState& state);
    void applyKey(const SDL_KeyboardEvent& key, InputState& state) const;
    void applyFinger(const SDL_TouchFingerEvent& finger, InputState& state);
    void connect(int deviceIndex, InputState& state);
    void disconnect(SDL_JoystickID id, InputState& state);
    // The pad button's "Joystick...ButtonN" name; none for an unknown pad or button.
    [[nodiscard]] std::optional<std::string> padButton(const SDL_ControllerButtonEvent& button) const;
    void applyPadButton(const SDL_ControllerButtonEvent& button, InputState& state) const;
    void applyPadAxis(const SDL_ControllerAxisEvent& axis, InputState& state) const;
    [[nodiscard]] std::optional<int> freeSlot() const;
    // The engine's small finger id for an SDL finger; a new one takes the lowest free id.
    int fingerId(SDL_FingerID finger);

    std::vector<SDL_Event> m_pending;
    std::map<SDL_JoystickID, Pad> m_pads;
    std::map<SDL_FingerID, int> m_fingers;
};

// The engine's key for an SDL key; none for keys the engine has no name for.
[[nodiscard]] std::optional<KeyCode> keyFromSdl(SDL_Keycode key);
// An SDL mouse button (1 left, 2 middle, 3 right) as the engine's 0 left, 1 right, 2 middle.
[[nodiscard]] std::optional<int> mouseButtonFromSdl(Uint8 button);

}  // namespace engine
