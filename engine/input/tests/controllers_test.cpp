/*
 * Feeds scripted input through a key mapping and checks what the players of Controllers read back
 * for actions, axes, mouse and pressed elements. A test queues changes on the fixture's script,
 * calls step() to run one frame that samples them, then reads the results. Changes queued before
 * one step() land in the same frame, and a pressed key stays down over later steps until it is
 * released. Controllers and Input hold state shared between tests, so the fixture resets both
 * before and after each test. The remaining tests load mapping text, good and bad, and check what
 * is logged and which mapping is in force afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "input_fixture.h"

namespace engine::test {
namespace {

// The two players and the system player overlap on purpose. Player 0 can reach Attack through two
// keys and a button, while player 1 has another button for it, no name and an axis without keys.
// Escape is bound for player 0 and the system player but not for player 1. The tests below count
// on these gaps, so adding a binding here can change what they prove.
constexpr const char* smallMapping = R"({
  "players": [
    {"name": "Keyboard", "mouse": true,
     "actions": {"Attack": {"keys": ["F", "Space"], "buttons": ["JoystickButton5"]},
                 "Escape": {"keys": ["esc"]}},
     "axes": {"Move Horizontal": {"positive": ["RightArrow", "D"], "negative": ["LeftArrow", "A"]},
              "Move Vertical": {"positive": ["UpArrow"], "negative": ["DownArrow"]}}},
    {"actions": {"Attack": {"buttons": ["Joystick2Button5"]}}, "axes": {"Move Horizontal": {}}}
  ],
  "system": {"name": "Sys", "actions": {"Escape": {"keys": ["Escape"]}}}
})";

class ControllersTest : public InputFixture {
protected:
    // The base constructor has already reset Controllers, so this mapping starts from a clean
    // state. EXPECT is used because a fatal ASSERT cannot return from a constructor.
    ControllersTest() { EXPECT_TRUE(Controllers::loadMappingText(smallMapping)); }

    // Needs a loaded mapping, since the pointer from player(0) is dereferenced unchecked.
    ControllerPlayer& first() { return *Controllers::player(0); }
};

// Runs without the fixture, so it resets Controllers itself, first to drop what an earlier test
// left and at the end to leave no mapping behind.
TEST(ShippedMappingTest, LoadsWithEveryActionAndAxisTheGameUses) {
    Controllers::reset();
    LogCapture log;
    ASSERT_TRUE(Controllers::loadMapping(GAME_SOURCE_DIR "/assets/input/mapping.json"));
    // A mapping that loads but logs anything still fails here.
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(Controllers::playerCount(), 4);
    const ControllerPlayer& player = *Controllers::player(0);
    EXPECT_TRUE(player.hasMouse());
    for (const char* action : {"Escape", "Action Down", "Action Right", "Action Left", "Action Up", "Show Cursor",
                               "Activate Map", "Attack"}) {
        EXPECT_TRUE(player.hasAction(action)) << action;
    }
    for (const char* axis : {"Move Horizontal", "Move Vertical"}) EXPECT_TRUE(player.hasAxis(axis)) << axis;
    const auto& axes = player.mapping().axes;
    ASSERT_EQ(axes.size(), 2u);
    // Axes and keys are compared by position, so reordering either breaks these two checks even
    // when the bindings are otherwise the same.
    EXPECT_EQ(axes[0].binding.positive, (std::vector<KeyCode>{KeyCode::RightArrow, KeyCode::D}));
    EXPECT_EQ(axes[1].binding.negative, (std::vector<KeyCode>{KeyCode::DownArrow, KeyCode::S}));
    Controllers::reset();
}

TEST_F(ControllersTest, PlayersByIdWithTheSystemPlayerBeside) {
    EXPECT_EQ(Controllers::playerCount(), 2);
    EXPECT_EQ(first().name(), "Keyboard");
    // The second entry of the mapping has no name, so it gets "Player" followed by its id.
    EXPECT_EQ(Controllers::player(1)->name(), "Player1");
    EXPECT_EQ(Controllers::player(1)->id(), 1);
    // Compares addresses: the system id leads to the very object that systemPlayer() returns. It
    // is not part of playerCount(), which stays 2.
    EXPECT_EQ(Controllers::player(ControllerPlayer::systemId), &Controllers::systemPlayer());
    EXPECT_EQ(Controllers::systemPlayer().name(), "Sys");

    LogCapture log;
    EXPECT_EQ(Controllers::player(2), nullptr);
    // The same bad id again must add no second line, so two failed lookups leave one error.
    EXPECT_EQ(Controllers::player(2), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST_F(ControllersTest, ActionIsDownOnceWhileAnyOfItsControlsIsHeld) {
    struct Frame {
        std::function<void(ScriptedInput&)> change;
        bool held, down, up;
    };
    // The rows are consecutive frames and build on each other. F starts the action in row 0, the
    // button joins in row 1, and letting F go in row 2 changes nothing because the button still
    // holds it. In row 4 the device action alone is left, so the up edge comes in row 5, when that
    // ends too. Row 6 shows that a different key can start the action afresh.
    const Frame frames[] = {
        {[](ScriptedInput& s) { s.pressKey(KeyCode::F); }, true, true, false},
        {[](ScriptedInput& s) { s.pressButton("JoystickButton5"); }, true, false, false},
        {[](ScriptedInput& s) { s.releaseKey(KeyCode::F); }, true, false, false},
        {[](ScriptedInput& s) { s.setAction(0, "Attack", true); }, true, false, false},
        {[](ScriptedInput& s) { s.releaseButton("JoystickButton5"); }, true, false, false},
        {[](ScriptedInput& s) { s.setAction(0, "Attack", false); }, false, false, true},
        {[](ScriptedInput& s) { s.pressKey(KeyCode::Space); }, true, true, false},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        frames[i].change(script);
        step();
        EXPECT_EQ(first().getButton("Attack"), frames[i].held) << "frame " << i;
        EXPECT_EQ(first().getButtonDown("Attack"), frames[i].down) << "frame " << i;
        EXPECT_EQ(first().getButtonUp("Attack"), frames[i].up) << "frame " << i;
    }
}

TEST_F(ControllersTest, AnActionTappedWithinOneFrameIsDownAndUpInThatFrame) {
    struct Case {
        const char* name;
        const char* action;
        std::function<void(ScriptedInput&)> before;  // the frame ahead
        std::function<void(ScriptedInput&)> tap;
        bool held, down, up;
    };
    // In the first three cases nothing holds the action at the end of the frame, yet both edges
    // are reported. In the last one Space has held Attack since the frame before, so a quick F
    // neither starts nor ends it: held stays true and both edges stay false.
    const Case cases[] = {
        {"a key", "Escape", [](ScriptedInput&) {}, [](ScriptedInput& s) {
             s.pressKey(KeyCode::Escape);
             s.releaseKey(KeyCode::Escape);
         }, false, true, true},
        {"a named button", "Attack", [](ScriptedInput&) {}, [](ScriptedInput& s) {
             s.pressButton("JoystickButton5");
             s.releaseButton("JoystickButton5");
         }, false, true, true},
        {"a device action", "Attack", [](ScriptedInput&) {}, [](ScriptedInput& s) {
             s.setAction(0, "Attack", true);
             s.setAction(0, "Attack", false);
         }, false, true, true},
        {"a key while another control holds the action", "Attack", [](ScriptedInput& s) { s.pressKey(KeyCode::Space); },
         [](ScriptedInput& s) {
             s.pressKey(KeyCode::F);
             s.releaseKey(KeyCode::F);
         }, true, false, false},
    };
    for (const Case& c : cases) {
        c.before(script);
        step();
        c.tap(script);
        step();
        EXPECT_EQ(first().getButton(c.action), c.held) << c.name;
        EXPECT_EQ(first().getButtonDown(c.action), c.down) << c.name;
        EXPECT_EQ(first().getButtonUp(c.action), c.up) << c.name;
        // Space is down only after the last case; for the others this release changes nothing. The
        // extra step lets the edges of this case pass before the next one begins.
        script.releaseKey(KeyCode::Space);
        step();
    }
}

TEST_F(ControllersTest, PlayersReadOnlyTheirOwnBindings) {
    script.pressButton("Joystick2Button5");
    // Player 1 has no Escape action. If this device action leaked to player 0, Escape would
    // already be held there and the down edge expected after the key press below would not come.
    script.setAction(1, "Escape", true);
    step();
    EXPECT_FALSE(first().getButton("Attack"));
    EXPECT_TRUE(Controllers::player(1)->getButtonDown("Attack"));
    script.pressKey(KeyCode::Escape);
    step();
    EXPECT_TRUE(first().getButtonDown("Escape"));
    // One key may serve several players: the same press gives a down edge to player 0 and to the
    // system player.
    EXPECT_TRUE(Controllers::systemPlayer().getButtonDown("Escape"));
}

TEST_F(ControllersTest, AxisAddsKeysToTheDeviceValueWithinOne) {
    struct Case {
        std::vector<KeyCode> keys;
        float device;
        float expected;
    };
    // Keys count as +1 or -1, are added to the device value, and the sum is clamped. D with 0.5
    // gives 1.5, cut to 1; LeftArrow with 0.25 gives -0.75; D and LeftArrow cancel out to 0.
    const Case cases[] = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 0, 1},
        {{KeyCode::A}, 0, -1},
        {{KeyCode::D, KeyCode::LeftArrow}, 0, 0},
        {{}, 0.5f, 0.5f},
        {{KeyCode::D}, 0.5f, 1},
        {{KeyCode::LeftArrow}, 0.25f, -0.75f},
        {{}, -1, -1},
    };
    for (const Case& c : cases) {
        // Keys pressed for one case would still be held in the next without this reset. The back
        // end is set again after it, as the fixture does.
        Input::reset();
        Input::setBackend(&script);
        for (KeyCode key : c.keys) script.pressKey(key);
        script.setAxis(0, "Move Horizontal", c.device);
        script.pressKey(KeyCode::UpArrow);
        step();
        EXPECT_FLOAT_EQ(first().getAxis("Move Horizontal"), c.expected) << c.keys.size() << " keys, " << c.device;
        // The vertical part stays 1 even when the horizontal part is also 1, so the pair is not
        // scaled down to unit length.
        EXPECT_FLOAT_EQ(first().getAxis2D("Move Horizontal", "Move Vertical").y, 1);
    }
}

TEST_F(ControllersTest, UnknownActionOrAxisReadsIdleAndLogsOncePerName) {
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        step();
        EXPECT_FALSE(first().getButton("Jump"));
        EXPECT_FALSE(first().getButtonDown("Jump"));
        EXPECT_EQ(first().getAxis("Turn"), 0);
    }
    EXPECT_FALSE(Controllers::player(1)->getButtonUp("Jump"));
    // Three errors from ten bad reads: "Jump" and "Turn" once each for player 0, and "Jump" once
    // more for player 1, as each player keeps its own record of logged names.
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.contains("\"Jump\""));
    EXPECT_TRUE(log.contains("axis \"Turn\""));
}

TEST_F(ControllersTest, ElementsPressedThisFrameCarryTheirKeys) {
    script.pressKey(KeyCode::D);
    script.pressKey(KeyCode::F);
    script.pressButton("JoystickButton5");
    script.pressKey(KeyCode::Z);  // in nobody's mapping
    step();
    const std::vector<PressedElement> pressed = first().elementsPressedThisFrame();
    // The order is that of the mapping, not of the presses: D was pressed first but comes last,
    // since actions precede axes, and within Attack the key precedes the button. Attack appears
    // twice, once for each control that went down.
    ASSERT_EQ(pressed.size(), 3u);
    EXPECT_EQ(pressed[0].name, "Attack");
    EXPECT_EQ(pressed[0].key, KeyCode::F);
    EXPECT_EQ(pressed[1].name, "Attack");
    // An element pressed through a named button has no key, so None tells the reader to look at
    // the button name instead.
    EXPECT_EQ(pressed[1].key, KeyCode::None);
    EXPECT_EQ(pressed[1].button, "JoystickButton5");
    EXPECT_EQ(pressed[2].name, "Move Horizontal");
    EXPECT_EQ(pressed[2].key, KeyCode::D);
    // The controls are still held here, but they went down a frame earlier and no longer count.
    step();
    EXPECT_TRUE(first().elementsPressedThisFrame().empty());
}

TEST_F(ControllersTest, OnlyThePlayerWithTheMouseReadsIt) {
    script.click({100, 200});
    step();
    EXPECT_TRUE(first().getMouseButtonDown());
    EXPECT_TRUE(first().getMouseButton());
    EXPECT_EQ(first().mousePosition(), (Vector2{100, 200}));
    EXPECT_FALSE(Controllers::player(1)->getMouseButtonDown());
    // A player without the mouse reads the zero position rather than the real one.
    EXPECT_EQ(Controllers::player(1)->mousePosition(), Vector2{});
    step();
    EXPECT_TRUE(first().getMouseButtonUp());
}

TEST_F(ControllersTest, ActiveKindFollowsTheLastDeviceThatGaveInput) {
    struct Case {
        const char* what;
        std::function<void(ScriptedInput&)> change;
        ControllerKind kind;
    };
    // The rows run on without a reset, so A, the joystick button and the axis value stay set while
    // later rows are checked; input that is merely still held does not win over a new device. A
    // button whose name is not a joystick one counts as Custom, touch counts as Mouse, and a key
    // beats a mouse button pressed in the same frame.
    const Case cases[] = {
        {"mouse move", [](ScriptedInput& s) { s.moveMouse({3, 4}); }, ControllerKind::Mouse},
        {"key", [](ScriptedInput& s) { s.pressKey(KeyCode::A); }, ControllerKind::Keyboard},
        {"joystick button", [](ScriptedInput& s) { s.pressButton("JoystickButton1"); }, ControllerKind::Joystick},
        {"nothing new", [](ScriptedInput&) {}, ControllerKind::Joystick},
        {"typing", [](ScriptedInput& s) { s.typeText("x"); }, ControllerKind::Keyboard},
        {"scroll", [](ScriptedInput& s) { s.scroll({0, 1}); }, ControllerKind::Mouse},
        {"other named button", [](ScriptedInput& s) { s.pressButton("P2Click"); }, ControllerKind::Custom},
        {"device axis", [](ScriptedInput& s) { s.setAxis(1, "Move Horizontal", 0.5f); }, ControllerKind::Joystick},
        {"touch", [](ScriptedInput& s) { s.touch(0, {1, 1}, TouchPhase::Began); }, ControllerKind::Mouse},
        {"key and mouse together", [](ScriptedInput& s) {
             s.pressKey(KeyCode::B);
             s.mouseDown(0);
         }, ControllerKind::Keyboard},
    };
    // Keyboard is the kind reported before any input has come.
    EXPECT_EQ(Controllers::activeControllerKind(), ControllerKind::Keyboard);
    for (const Case& c : cases) {
        c.change(script);
        step();
        EXPECT_EQ(Controllers::activeControllerKind(), c.kind) << c.what;
    }
}

TEST_F(ControllersTest, ConnectionChangesRaiseEventsOnTheirFrame) {
    std::vector<int> connected;
    std::vector<int> disconnected;
    // The handlers refer to the two vectors, so the vectors are declared first and outlive the
    // subscriptions.
    const Subscription connects = Controllers::controllerConnected.subscribe([&](int id) { connected.push_back(id); });
    const Subscription disconnects = Controllers::controllerDisconnected.subscribe([&](int id) { disconnected.push_back(id); });
    script.connectController(1);
    script.connectController(2);
    step();
    EXPECT_EQ(connected, (std::vector<int>{1, 2}));
    script.disconnectController(2);
    step();
    // A further frame without changes shows that the event is raised once and not repeated: the
    // list still holds a single 2.
    step();
    EXPECT_EQ(disconnected, (std::vector<int>{2}));
}

TEST_F(ControllersTest, BadMappingIsLoggedAndKeepsThePreviousOne) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message after the malformed one carries the path to the bad value, with array elements
    // by index, such as players[0].actions.Attack.keys[1] for the second key. The player count is
    // tried on both sides of its range, with 0 and 5.
    const Case cases[] = {
        {R"({"players": [)", "malformed JSON"},
        {R"([])", "mapping text: expected an object of members, got an array"},
        {R"({})", "mapping text: players: missing"},
        {R"({"players": []})", "players: expected 1 to 4 elements, got 0"},
        {R"({"players": [{}, {}, {}, {}, {}]})", "players: expected 1 to 4 elements, got 5"},
        {R"({"players": [{}], "extra": 1})", "mapping text: extra: unknown member (known: players, system)"},
        {R"({"players": [3]})", "players[0]: expected an object of members, got a number"},
        {R"({"players": [{"name": 5}]})", "players[0].name: expected a text, got a number"},
        {R"({"players": [{"mouse": "yes"}]})", "players[0].mouse: expected true or false, got a text"},
        {R"({"players": [{}, {"actions": []}]})", "players[1].actions: expected an object, got an array"},
        {R"({"players": [{"actions": {"Attack": {"keys": ["F", "Hyper"]}}}]})",
         "players[0].actions.Attack.keys[1]: expected a key name, got \"Hyper\""},
        {R"({"players": [{"actions": {"Attack": {"key": ["F"]}}}]})",
         "players[0].actions.Attack.key: unknown member (known: keys, buttons)"},
        {R"({"players": [{"actions": {"Attack": {"buttons": [1]}}}]})",
         "players[0].actions.Attack.buttons[0]: expected a text, got a number"},
        {R"({"players": [{"axes": {"H": {"positive": "D"}}}]})",
         "players[0].axes.H.positive: expected an array, got a text"},
        {R"({"players": [{}], "system": {"axes": {"H": 1}}})",
         "system.axes.H: expected an object of members, got a number"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of one error covers this load alone.
        LogCapture log;
        EXPECT_FALSE(Controllers::loadMappingText(c.json)) << c.json;
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << c.json;
        EXPECT_TRUE(log.contains(c.message)) << c.json << " logged: " << firstLine(log);
        // Two players and the Attack action are those of smallMapping, so a failed load must not
        // have replaced or half filled anything.
        EXPECT_EQ(Controllers::playerCount(), 2) << c.json;
        EXPECT_TRUE(first().hasAction("Attack")) << c.json;
    }
    LogCapture log;
    EXPECT_FALSE(Controllers::loadMapping("/nonexistent/mapping.json"));
    EXPECT_TRUE(log.contains("/nonexistent/mapping.json"));
    EXPECT_EQ(Controllers::playerCount(), 2);
}

TEST_F(ControllersTest, HandlesSurviveANewMapping) {
    ControllerPlayer* handle = Controllers::player(0);
    ASSERT_TRUE(Controllers::loadMappingText(R"({"players": [{"actions": {"Jump": {"keys": ["J"]}}}]})"));
    // Loading a new mapping changes the player in place. Code may keep the pointer over a reload,
    // but it then sees the new actions: Jump is there and Attack is gone.
    EXPECT_EQ(Controllers::player(0), handle);
    EXPECT_TRUE(handle->hasAction("Jump"));
    EXPECT_FALSE(handle->hasAction("Attack"));
    // The new text has no system part, so the name falls back to the default instead of keeping
    // "Sys".
    EXPECT_EQ(Controllers::systemPlayer().name(), "System");
}

}  // namespace
}  // namespace engine::test
