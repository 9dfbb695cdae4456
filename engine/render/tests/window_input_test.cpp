/*
 * Feeds made-up SDL events and virtual game pads to a hidden window and checks what the engine's
 * input, screen and quit state make of them. The helpers fill in an SDL event and push it into
 * SDL's queue; frame then ticks the loop, in which the window takes the events and the input
 * system samples the devices. The results are read through static classes such as Input and
 * Screen, which the fixture resets before and after a test. State therefore changes on a frame and
 * not on a push, and several events pushed before one frame arrive together.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/base/app.h"
#include "engine/core/loop.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/screen.h"
#include "engine/render/window.h"

namespace engine::test {
namespace {

// A hidden window on a 1920 x 1080 screen whose devices are the input back end; events pushed into SDL's
// queue are pumped by the window and sampled by the input system on the next tick.
class WindowInputTest : public testing::Test {
protected:
    // The static state is reset before the window is made from it, since the window takes its size
    // from Screen. The window is added to the loop ahead of the input system, because events have
    // to be pumped before they can be sampled in the same frame.
    WindowInputTest() {
        Screen::reset();
        Input::reset();
        Controllers::reset();
        app::reset();
        window.emplace(Window::Settings{.hidden = true});
        Input::setBackend(&window->devices());
        loop.addSystem(*window);
        loop.addSystem(inputSystem);
    }
    // The check is here and not in the constructor because a gtest ASSERT returns from its
    // function, and a failure in SetUp keeps the test's body from running.
    void SetUp() override { ASSERT_TRUE(window->isOpen()) << "no window, not even in memory: " << SDL_GetError(); }
    ~WindowInputTest() override {
        // Both systems leave the loop while they still exist. The loop is the first member and is
        // destroyed last, so it would otherwise outlive them.
        loop.removeSystem(inputSystem);
        loop.removeSystem(*window);
        window.reset();
        Input::reset();
        Controllers::reset();
        Screen::reset();
        app::reset();
    }

    // SDL_PushEvent copies the event, so a local one will do. It returns 1 when queued, 0 when a
    // filter took it and a negative number on an error.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // The scan code stays zero, so the key has to be recognised by its key code.
    static void pushKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        push(event);
    }
    // The event carries its own position, with y counted from the top, so no motion event has to
    // come first.
    static void pushMouseButton(Uint8 button, bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y from the top.
    static void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        push(event);
    }
    static void pushWindowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.data1 = data1;
        event.window.data2 = data2;
        push(event);
    }

    void frame() { loop.tick(0.25); }

    Loop loop;
    std::optional<Window> window;
    InputSystem inputSystem;
};

TEST(SdlKeys, TranslateToTheEnginesKeys) {
    struct Case {
        SDL_Keycode sdl;
        std::optional<KeyCode> key;
    };
    // The table picks the ends of SDL's ranges. Keypad 0 comes after keypad 9 in SDL's order, so
    // it cannot be found by counting down from 1. Print Screen directly follows F12 and must not
    // pass for another function key.
    const Case cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
        {SDLK_KP_0, KeyCode::Keypad0},  {SDLK_KP_1, KeyCode::Keypad1},
        {SDLK_KP_9, KeyCode::Keypad9},  {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},       {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_UP, KeyCode::UpArrow},    {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_F13, std::nullopt},       {SDLK_PRINTSCREEN, std::nullopt},
        {SDLK_UNKNOWN, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(keyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

// SDL numbers the buttons left, middle, right from 1, so subtracting one would swap right and
// middle.
TEST(SdlMouseButtons, TranslateToLeftRightMiddle) {
    EXPECT_EQ(mouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(mouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(mouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(mouseButtonFromSdl(SDL_BUTTON_X1), std::nullopt);
}

TEST_F(WindowInputTest, AKeyIsDownOnItsFirstFrameThenHeldThenUp) {
    pushKey(SDLK_RETURN, true);
    frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::getKey("enter"));
    frame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::getKey(KeyCode::Return));
    pushKey(SDLK_RETURN, false);
    frame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::getKey(KeyCode::Return));
}

TEST_F(WindowInputTest, MousePositionsCountRowsFromTheBottom) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 200;
    push(motion);
    frame();
    // Of 1080 rows numbered from 0, the one at 200 from the top is 1080 - 1 - 200 = 879 from the
    // bottom.
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 879, 0}));

    pushMouseButton(SDL_BUTTON_RIGHT, true, 10, 0);
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 1079, 0})) << "the top row";
    pushMouseButton(SDL_BUTTON_RIGHT, false, 10, 0);
    frame();
    EXPECT_TRUE(Input::getMouseButtonUp(1));
}

TEST_F(WindowInputTest, AQuickClickAndAKeyTapWithinOneFrameAreDownAndUpInThatFrame) {
    pushMouseButton(SDL_BUTTON_LEFT, true, 300, 80);
    pushMouseButton(SDL_BUTTON_LEFT, false, 300, 80);
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_ESCAPE, false);
    frame();
    // Down and up are both reported for the frame although the button is no longer held at its
    // end. A sampler that looked at the held state alone would lose the click.
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 999, 0}));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    frame();
    EXPECT_FALSE(Input::getMouseButtonDown(0) || Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape) || Input::getKeyUp(KeyCode::Escape));
}

TEST_F(WindowInputTest, ASecondClickOrTapWithinOneFrameComesInTheNextFrameWithWhatFollowsIt) {
    pushMouseButton(SDL_BUTTON_LEFT, true, 10, 10);
    pushMouseButton(SDL_BUTTON_LEFT, false, 10, 10);
    pushMouseButton(SDL_BUTTON_LEFT, true, 20, 10);
    pushKey(SDLK_a, true);
    pushMouseButton(SDL_BUTTON_LEFT, false, 20, 10);
    pushFinger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 7001, 0.5f, 0.5f);
    struct Frame {
        bool down, up, keyDown;
        float x;
        std::optional<TouchPhase> touch;
    };
    // Nothing is pushed between these frames. The first takes one full click and stops at the
    // second press, so the key and the finger behind it wait as well, which keeps the order of
    // events. The second frame takes the rest up to the finger's landing. A touch has one phase
    // per frame, so its lifting waits for the third, and the fourth has no touch left.
    const Frame frames[] = {
        {true, true, false, 10, std::nullopt},
        {true, true, true, 20, TouchPhase::Began},
        {false, false, false, 20, TouchPhase::Ended},
        {false, false, false, 20, std::nullopt},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        frame();
        const Frame& f = frames[i];
        EXPECT_EQ(Input::getMouseButtonDown(0), f.down) << "frame " << i;
        EXPECT_EQ(Input::getMouseButtonUp(0), f.up) << "frame " << i;
        EXPECT_EQ(Input::getKeyDown(KeyCode::A), f.keyDown) << "frame " << i;
        EXPECT_EQ(Input::mousePosition().x, f.x) << "frame " << i;
        ASSERT_EQ(Input::touchCount(), f.touch ? 1 : 0) << "frame " << i;
        if (f.touch) {
            EXPECT_EQ(Input::getTouch(0).phase, *f.touch) << "frame " << i;
        }
    }
}

TEST_F(WindowInputTest, ScrollAndTypedTextLastOneFrame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    push(wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    push(text);
    frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 1}));
    EXPECT_EQ(Input::inputString(), "hé");
    frame();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(WindowInputTest, FingersBecomeTouchesThroughTheirPhases) {
    pushFinger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f);
    pushFinger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f);
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // 0.25 * 1920 = 480 and (1 - 0.25) * 1080 = 810. Unlike the mouse's whole rows, no 1 is taken
    // off here.
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{480, 810})) << "a quarter from the top";

    pushFinger(SDL_FINGERMOTION, 7001, 0.5f, 0.25f);
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Stationary);

    pushFinger(SDL_FINGERUP, 7001, 0.5f, 0.25f);
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // The ended touch is reported for one frame and leaves on this one.
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The freed id goes to the next new finger.
    pushFinger(SDL_FINGERDOWN, 5003, 0.1f, 0.1f);
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The remaining finger has moved up to index 0, so the new one is at index 1 while its finger
    // id is the freed 0. Index and id must not be mixed up.
    EXPECT_EQ(Input::getTouch(1).fingerId, 0);
}

TEST_F(WindowInputTest, ClosingTheWindowQuitsTheLoop) {
    for (const bool viaWindowEvent : {false, true}) {
        // The window serves this loop as well as the fixture's for the length of a case. It is
        // removed before the loop goes out of scope, and the quit request is cleared so that the
        // second case does not quit because of the first.
        Loop inner;
        inner.addSystem(*window);
        if (viaWindowEvent) {
            pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        } else {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
        EXPECT_FALSE(inner.tick(0.25)) << (viaWindowEvent ? "window close" : "quit event");
        EXPECT_TRUE(inner.hasQuit());
        inner.removeSystem(*window);
        app::clearQuitRequest();
    }
}

TEST_F(WindowInputTest, AResizedWindowSetsTheScreenSize) {
    int raised = 0;
    Subscription counting = Screen::sizeChanged().subscribe([&raised] { ++raised; });
    // The pushed event tells of a new size but does not resize the SDL window itself. Screen must
    // take the size from the event and give notice once, although the window also follows Screen.
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    frame();
    counting.reset();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_EQ(raised, 1);
}

TEST_F(WindowInputTest, TheWindowFollowsASizeTheGameSets) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->sdlWindow(), &width, &height);
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
    Screen::setResolution(1024, 768, false);
    frame();
    SDL_GetWindowSize(window->sdlWindow(), &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
}

TEST_F(WindowInputTest, AWindowedGameAsksForAnotherWindowSize) {
    int raised = 0;
    Subscription counting = Screen::sizeChanged().subscribe([&raised] { ++raised; });
    // Setting a resolution changes Screen at once; a request waits for the frame, in which the
    // window and Screen both take the new size with a single notice.
    Screen::requestWindowSize(1280, 720);
    frame();
    counting.reset();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->sdlWindow(), &width, &height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(raised, 1);
    // A size of zero means that nothing is waiting, so a later frame does not resize again.
    EXPECT_EQ(Screen::requestedWindowSize(), (Resolution{0, 0, 60})) << "the request is spent";
}

TEST_F(WindowInputTest, DeviceEventsWhileAnotherBackEndIsInstalledAreDropped) {
    ScriptedInput script;
    Input::setBackend(&script);
    pushKey(SDLK_a, true);
    // This frame pumps the key while the script is the back end. Putting the devices back must not
    // bring it up later, and it also unhooks the script before that goes out of scope.
    frame();
    Input::setBackend(&window->devices());
    frame();
    EXPECT_FALSE(Input::getKey(KeyCode::A));
}

// A virtual pad SDL treats as a game controller.
class VirtualPad {
public:
    // If attaching or opening fails, m_joystick stays null and ok reports it; id and the setters
    // need an open pad.
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        m_index = SDL_JoystickAttachVirtualEx(&desc);
        if (m_index >= 0) m_joystick = SDL_JoystickOpen(m_index);
    }
    ~VirtualPad() { detach(); }

    bool ok() const { return m_joystick != nullptr; }
    SDL_JoystickID id() const { return SDL_JoystickInstanceID(m_joystick); }
    void setButton(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(m_joystick, button, down); }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_joystick, axis, value); }
    // Calling this twice is harmless, so a test may detach early and leave the rest to the
    // destructor. SDL's device indices close up when a device goes, so with several pads the one
    // attached last has to be detached first to keep m_index right.
    void detach() {
        if (!m_joystick) return;
        SDL_JoystickClose(m_joystick);
        SDL_JoystickDetachVirtual(m_index);
        m_joystick = nullptr;
    }

private:
    int m_index = -1;
    SDL_Joystick* m_joystick = nullptr;
};

TEST_F(WindowInputTest, AGameControllerConnectsHoldsItsNamedButtonsAndStickAxesAndDisconnects) {
    std::vector<int> connected;
    std::vector<int> disconnected;
    const Subscription connects = Controllers::controllerConnected.subscribe([&connected](int id) { connected.push_back(id); });
    const Subscription disconnects =
        Controllers::controllerDisconnected.subscribe([&disconnected](int id) { disconnected.push_back(id); });
    // The hidden window never has focus, and pads talk only to a focused window otherwise.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    VirtualPad pad;
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    frame();
    EXPECT_EQ(connected, std::vector<int>{pad.id()});

    // Values set on a virtual pad arrive with the next pump, hence the frame after them. Start is
    // button 7 here, not SDL's own 6. SDL counts a stick pushed up as negative, so the vertical
    // axis changes sign, and the unequal extremes 32767 and -32768 both have to come out as 1.
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    pad.setButton(SDL_CONTROLLER_BUTTON_START, true);
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    frame();
    EXPECT_TRUE(Input::getButtonDown("JoystickButton0"));
    EXPECT_TRUE(Input::getButton("JoystickButton7"));
    EXPECT_FALSE(Input::getButton("P1Click")) << "the first pad has no click name";
    EXPECT_FLOAT_EQ(Input::current().axis(0, "Move Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::current().axis(0, "Move Vertical"), 1);

    VirtualPad second;
    ASSERT_TRUE(second.ok()) << SDL_GetError();
    // This frame connects the second pad; its button is pressed after that, for the next one.
    frame();
    second.setButton(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_TRUE(Input::getButton("Joystick2Button0")) << "the second pad is player 1";
    EXPECT_TRUE(Input::getButton("P2Click"));
    second.detach();

    pad.detach();
    frame();
    ASSERT_EQ(connected.size(), 2u);
    // The comparison includes the order: the ids are expected in the order of connecting, although
    // the second pad was detached first.
    EXPECT_EQ(disconnected, connected);
    EXPECT_FALSE(Input::getButton("JoystickButton0")) << "nothing stays held by a pad that is gone";
    EXPECT_FLOAT_EQ(Input::current().axis(0, "Move Horizontal"), 0);
    // Hints hold for the whole process, so this one is put back for the tests that follow.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

}  // namespace
}  // namespace engine::test
