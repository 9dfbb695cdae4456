/*
 * Checks how Input turns sampled device state into held, down and up for keys, mouse buttons and
 * named buttons, and how it treats scroll, text, touches and bad queries. Changes go to the
 * fixture's script, step() runs one frame that samples them, and the static Input calls then
 * answer for that frame. Many tests take one more step to show that an edge or a per-frame value
 * is gone again. The last tests change or remove the back end itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "input_fixture.h"

namespace engine::test {
namespace {

using InputTest = InputFixture;

// One held control of some device, driven through the script and read back through Input.
struct Control {
    const char* name;
    std::function<void(ScriptedInput&)> press;
    std::function<void(ScriptedInput&)> release;
    // The three readers take no script because they ask the static Input state, which is valid for
    // the frame last stepped.
    std::function<bool()> held;
    std::function<bool()> down;
    std::function<bool()> up;
};

// Lets the edge tests run the same steps over each kind of control. The entry by name reads one
// key as "enter", "Return" and "return", so it also covers an alias and differing case.
std::vector<Control> controls() {
    return {
        {"key", [](ScriptedInput& s) { s.pressKey(KeyCode::Space); },
         [](ScriptedInput& s) { s.releaseKey(KeyCode::Space); },
         [] { return Input::getKey(KeyCode::Space); }, [] { return Input::getKeyDown(KeyCode::Space); },
         [] { return Input::getKeyUp(KeyCode::Space); }},
        {"key by name", [](ScriptedInput& s) { s.pressKey(KeyCode::Return); },
         [](ScriptedInput& s) { s.releaseKey(KeyCode::Return); }, [] { return Input::getKey("enter"); },
         [] { return Input::getKeyDown("Return"); }, [] { return Input::getKeyUp("return"); }},
        {"mouse button", [](ScriptedInput& s) { s.mouseDown(1); }, [](ScriptedInput& s) { s.mouseUp(1); },
         [] { return Input::getMouseButton(1); }, [] { return Input::getMouseButtonDown(1); },
         [] { return Input::getMouseButtonUp(1); }},
        {"named button", [](ScriptedInput& s) { s.pressButton("P2Click"); },
         [](ScriptedInput& s) { s.releaseButton("P2Click"); }, [] { return Input::getButton("P2Click"); },
         [] { return Input::getButtonDown("P2Click"); }, [] { return Input::getButtonUp("P2Click"); }},
    };
}

TEST_F(InputTest, DownOnFirstFrameHeldBetweenUpOnReleaseFrame) {
    struct Frame {
        bool press, release, held, down, up;
    };
    // One row is one frame. The press in row 1 gives held and down together, rows 2 and 3 keep
    // held alone, and the release in row 4 gives up with held already false.
    const Frame frames[] = {
        {false, false, false, false, false},
        {true, false, true, true, false},
        {false, false, true, false, false},
        {false, false, true, false, false},
        {false, true, false, false, true},
        {false, false, false, false, false},
    };
    for (const Control& control : controls()) {
        // Clears the state left by the previous control; the back end is then installed again
        // before the first step.
        Input::reset();
        Input::setBackend(&script);
        for (size_t i = 0; i < std::size(frames); ++i) {
            const Frame& f = frames[i];
            if (f.press) control.press(script);
            if (f.release) control.release(script);
            step();
            EXPECT_EQ(control.held(), f.held) << control.name << ", frame " << i;
            EXPECT_EQ(control.down(), f.down) << control.name << ", frame " << i;
            EXPECT_EQ(control.up(), f.up) << control.name << ", frame " << i;
        }
    }
}

TEST_F(InputTest, APressAndItsReleaseWithinOneFrameAreBothSeenInThatFrame) {
    struct Case {
        const char* name;
        bool heldBefore;
        bool releaseFirst;  // else press, then release
        bool heldAfter;
    };
    // Comparing held before and after the frame would miss both cases: the first goes from up to
    // up, the second from held to held. Both edges must be reported all the same.
    const Case cases[] = {
        {"a quick press and release", false, false, false},
        {"a held control let go and pressed again", true, true, true},
    };
    for (const Case& c : cases) {
        for (const Control& control : controls()) {
            Input::reset();
            Input::setBackend(&script);
            if (c.heldBefore) control.press(script);
            step();
            // The script applies calls in order, so the side on which the release stands decides
            // whether the control ends the frame held.
            if (c.releaseFirst) control.release(script);
            control.press(script);
            if (!c.releaseFirst) control.release(script);
            step();
            EXPECT_EQ(control.held(), c.heldAfter) << c.name << ": " << control.name;
            EXPECT_TRUE(control.down()) << c.name << ": " << control.name;
            EXPECT_TRUE(control.up()) << c.name << ": " << control.name;
            step();
            EXPECT_FALSE(control.down() || control.up()) << c.name << ": " << control.name << ", the next frame";
            // Needed by the second case, which ends held; for the first it changes nothing. The
            // step after it lets the up edge pass.
            control.release(script);
            step();
        }
    }
}

TEST_F(InputTest, AQuickPressCountsAmongTheFramesPressesButSettingAHeldControlAgainDoesNot) {
    script.pressKey(KeyCode::Q);
    script.releaseKey(KeyCode::Q);
    script.mouseDown(0);
    script.mouseUp(0);
    step();
    EXPECT_TRUE(Input::anyKeyDown());
    // Both controls were let go before the frame ended, so nothing is held although something went
    // down.
    EXPECT_FALSE(Input::anyKey());
    // The mouse button also went down in this frame but is not listed: controlsDown() holds keys
    // and named buttons.
    ASSERT_EQ(Input::controlsDown().size(), 1u);
    EXPECT_EQ(Input::controlsDown().front().key, KeyCode::Q);

    script.pressKey(KeyCode::W);
    step();
    // Pressing a held key again, or releasing a button that is up, changes no state and so must
    // give no edge.
    script.pressKey(KeyCode::W);
    script.mouseUp(0);
    step();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::W)) << "already held";
    EXPECT_FALSE(Input::getMouseButtonUp(0)) << "already up";
}

TEST_F(InputTest, TapAndClickAreDownOneFrameAndUpTheNext) {
    script.tapKey(KeyCode::F8);
    script.click({960, 540});
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::F8));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{960, 540, 0}));
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::F8));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getKey(KeyCode::F8));
    // The pointer stays where the click put it after the button is up.
    EXPECT_EQ(Input::mousePosition(), (Vector3{960, 540, 0}));
}

// Reads input from update, as the game does.
class KeyWatcher : public Component {
public:
    // One entry for each update, so the index is the number of the frame since the watcher was
    // added.
    std::vector<bool> downs;

protected:
    void update() override { downs.push_back(Input::getKeyDown(KeyCode::Escape)); }
};

TEST_F(InputTest, UpdateSeesTheInputSampledInItsOwnFrame) {
    auto* watcher = GameObject::create("Watcher").addComponent<KeyWatcher>();
    step();
    script.tapKey(KeyCode::Escape);
    step(2);
    // The tap is queued after the first frame and is seen by update in the very next one. That
    // holds only if the input phase runs before update within a tick; otherwise the true would
    // come one entry later.
    EXPECT_EQ(watcher->downs, (std::vector<bool>{false, true, false}));
}

TEST_F(InputTest, PerFrameInputClearsOnTheNextFrame) {
    script.scroll({0, 2});
    script.scroll({0, 1});
    script.typeText("ab");
    script.typeText("c");
    step();
    // Several changes within one frame add up: scrolls of 2 and 1 give 3, and the typed pieces are
    // joined in call order.
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    EXPECT_EQ(Input::inputString(), "abc");
    step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2{});
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesAndLeaveAfterEnding) {
    script.touch(3, {10, 10}, TouchPhase::Began);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2{});
    step();
    // No touch call was made for this frame; a finger that began earlier turns Stationary by
    // itself.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    script.touch(3, {14, 7}, TouchPhase::Moved);
    step();
    const Touch moved = Input::getTouch(0);
    EXPECT_EQ(moved.fingerId, 3);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, (Vector2{14, 7}));
    // The delta is the new position less that of the frame before: 14 - 10 is 4 and 7 - 10 is -3.
    EXPECT_EQ(moved.deltaPosition, (Vector2{4, -3}));
    script.touch(3, {14, 7}, TouchPhase::Ended);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed in the frame it ends, so the game can read that phase, and is
    // dropped in the next.
    step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AnyKeyDownCountsKeysAndMouseButtonsOnTheirFirstFrame) {
    step();
    EXPECT_FALSE(Input::anyKeyDown());
    script.pressKey(KeyCode::Q);
    step();
    EXPECT_TRUE(Input::anyKeyDown());
    step();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    // Q is still held from before; a new press of another control counts regardless.
    script.mouseDown(2);
    step();
    EXPECT_TRUE(Input::anyKeyDown());
}

TEST_F(InputTest, ControlsDownListKeysByCodeThenNamedButtonsOnlyOnTheirFirstFrame) {
    script.pressKey(KeyCode::Return);
    script.pressKey(KeyCode::Backspace);
    script.pressButton("JoystickButton1");
    script.pressButton("JoystickButton0");
    step();
    std::vector<std::string> names;
    for (const ControlDown& control : Input::controlsDown()) {
        // A key of None marks an entry that stands for a named button.
        names.push_back(control.key == KeyCode::None ? control.button : keyName(control.key));
    }
    // Neither pair comes out in the order it was pressed: keys are sorted by code and buttons by
    // name, which gives callers a stable order.
    EXPECT_EQ(names, (std::vector<std::string>{"Backspace", "Return", "JoystickButton0", "JoystickButton1"}));

    script.pressKey(KeyCode::A);
    step();
    ASSERT_EQ(Input::controlsDown().size(), 1u) << "held controls went down on an earlier frame";
    EXPECT_EQ(Input::controlsDown().front().key, KeyCode::A);
    step();
    EXPECT_TRUE(Input::controlsDown().empty());
}

TEST_F(InputTest, BadNamesAndIndexesReadIdleAndLogOncePerName) {
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        step();
        EXPECT_FALSE(Input::getKey("NoSuchKey"));
        EXPECT_FALSE(Input::getKeyDown("NoSuchKey"));
        EXPECT_FALSE(Input::getMouseButton(3));
    }
    EXPECT_FALSE(Input::getKeyUp("Other"));
    // Three errors over all frames: "NoSuchKey" once although two different calls ask for it,
    // mouse button 3 once, and "Other" once.
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.contains("\"NoSuchKey\""));
    EXPECT_TRUE(log.contains("mouse button 3"));

    log.clear();
    // With no touches down, index 0 is already out of range; the call logs it and still returns a
    // touch, with finger id 0.
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_TRUE(log.contains("out of range"));
}

TEST_F(InputTest, WithoutBackendHeldInputStaysAndEdgesSettle) {
    script.pressKey(KeyCode::W);
    script.scroll({1, 0});
    step();
    // With no back end nothing new is sampled, but the frame still advances the state: W stays
    // held as no release arrives, while its down edge and the scroll are cleared.
    Input::setBackend(nullptr);
    step();
    EXPECT_TRUE(Input::getKey(KeyCode::W));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::W));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2{});
}

TEST_F(InputTest, AMouseIsPresentOnlyWithABackendThatHasOne) {
    struct KeyboardOnly : InputBackend {
        void sample(InputState&) override {}
        bool hasMouse() const override { return false; }
    } keyboard;
    // The middle value is null to stand for no back end, which must read as no mouse.
    const struct {
        const char* backend;
        InputBackend* installed;
        bool present;
    } cases[] = {{"none", nullptr, false}, {"scripted", &script, true}, {"keyboard only", &keyboard, false}};
    for (const auto& c : cases) {
        Input::setBackend(c.installed);
        EXPECT_EQ(Input::mousePresent(), c.present) << c.backend;
    }
}

TEST_F(InputTest, DestroyedBackendUninstallsItself) {
    {
        // The inner block ends the life of this back end while it is still installed, which must
        // clear Input's pointer to it.
        auto other = std::make_unique<ScriptedInput>();
        Input::setBackend(other.get());
    }
    EXPECT_EQ(Input::backend(), nullptr);
    step();  // would sample a dead back end
}

}  // namespace
}  // namespace engine::test
