/*
 * Drives a JSON input script frame by frame and checks what Input reports after each sample. A
 * test loads a script, calls step() to take one or more samples, then reads keys, mouse, touches,
 * buttons, actions and axes. Loading only queues events; the first step() after it is frame 0 and
 * time 0 of the script. Down and up states last a single frame, so the number of steps before each
 * expectation matters. The remaining tests check that rejected scripts and values are logged and
 * leave no input behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "input_fixture.h"

namespace engine::test {
namespace {

using ScriptTest = InputFixture;

TEST_F(ScriptTest, EventsApplyOnTheirFrameCountedFromTheFirstSample) {
    step(3);  // frames before loading do not count
    ASSERT_TRUE(script.loadText(R"({"events": [
        {"frame": 0, "type": "move", "x": 1, "y": 2},
        {"frame": 2, "type": "keyDown", "key": "A"},
        {"frame": 4, "type": "keyUp", "key": "a"}]})"));
    // The five steps from here are script frames 0 to 4: the move applies on 0, A goes down on 2,
    // is merely held on 3 and goes up on 4. The three steps taken before loading would shift all
    // of this if they counted.
    step();
    EXPECT_EQ(Input::mousePosition(), (Vector3{1, 2, 0}));
    step();
    EXPECT_FALSE(Input::getKey(KeyCode::A));
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::A));
    step();
    EXPECT_TRUE(Input::getKey(KeyCode::A));
    // The keyUp for frame 4 is still queued here, so the script is not finished until the next
    // step has applied it.
    EXPECT_FALSE(script.finished());
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::A));
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptTest, TimedEventsUseUnscaledTimeSinceTheFirstSample) {
    Time::setTimeScale(0);  // game time stands still; the script must not
    ASSERT_TRUE(script.loadText(R"({"events": [
        {"time": 0.5, "type": "key", "key": "Escape"},
        {"time": 0.75, "type": "text", "text": "hi"}]})"));
    // Samples are 0.25 s apart, so these two fall at 0 and 0.25 s, both before the Escape event at
    // 0.5 s.
    step(2);
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    step();  // 0.5 s after the first sample
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    // At 0.75 s two things meet: the "key" event pressed Escape for one frame only, so its release
    // shows now, and the text event falls due.
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "hi");
    EXPECT_TRUE(script.finished());
}

// Events apply strictly in list order. C asks for frame 0 but stands behind B, which waits for
// frame 2, so both go down together on frame 2.
TEST_F(ScriptTest, AnEventNotYetDueHoldsBackTheOnesAfterIt) {
    ASSERT_TRUE(script.loadText(R"({"events": [
        {"frame": 2, "type": "keyDown", "key": "B"},
        {"frame": 0, "type": "keyDown", "key": "C"}]})"));
    step();
    EXPECT_FALSE(Input::getKey(KeyCode::C));
    step(2);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::C));
}

TEST_F(ScriptTest, EveryEventTypeReachesInput) {
    ASSERT_TRUE(script.loadText(R"({"events": [
        {"frame": 0, "type": "click", "x": 960, "y": 540},
        {"frame": 0, "type": "scroll", "x": 0, "y": -1},
        {"frame": 0, "type": "touch", "finger": 1, "x": 5, "y": 6, "phase": "Began"},
        {"frame": 0, "type": "button", "name": "JoystickButton0"},
        {"frame": 0, "type": "button", "name": "P3Click", "held": true},
        {"frame": 0, "type": "action", "player": 0, "action": "Attack", "held": true},
        {"frame": 0, "type": "axis", "player": 1, "axis": "Move Horizontal", "value": 3},
        {"frame": 0, "type": "connect", "controller": 2},
        {"frame": 1, "type": "mouseDown", "button": 2},
        {"frame": 2, "type": "mouseUp", "button": 2},
        {"frame": 2, "type": "disconnect", "controller": 2}]})"));
    // Frame 0 applies the first eight events in one sample. The mouseDown for frame 1 then holds
    // back the rest.
    step();
    const InputState& state = Input::current();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{960, 540, 0}));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -1}));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::getButtonDown("JoystickButton0"));
    EXPECT_TRUE(Input::getButton("P3Click"));
    EXPECT_TRUE(state.action(0, "Attack"));
    // The script asks for 3, and the axis reads 1 because its value is limited on the way to the
    // state.
    EXPECT_EQ(state.axis(1, "Move Horizontal"), 1.0f);
    EXPECT_TRUE(state.controllers.contains(2));
    step();
    // A click and a button without "held" release themselves one frame after going down, with no
    // event for it. "P3Click" was sent with "held": true and so stays down.
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_TRUE(Input::getButtonUp("JoystickButton0"));
    EXPECT_TRUE(Input::getButton("P3Click"));
    EXPECT_TRUE(Input::getMouseButtonDown(2));
    step();
    EXPECT_TRUE(Input::getMouseButtonUp(2));
    EXPECT_FALSE(Input::current().controllers.contains(2));
}

// Each row pairs a faulty script with the text its error must contain. The path in the message,
// such as events[1].until, counts events from zero, so the index has to point at the faulty event
// and not just at the first one.
TEST_F(ScriptTest, BadScriptsAreLoggedWithTheEventIndexAndKeepNothing) {
    struct Case {
        const char* json;
        // A std::string rather than a const char*, because the rows about "type" are joined at run
        // time from the list of type names.
        std::string message;
    };
    const std::string types = "one of key, keyDown, keyUp, move, mouseDown, mouseUp, click, scroll, touch, text, "
                              "button, action, axis, connect, disconnect, wait, script";
    // The message for an unknown "until" lists the registered conditions, so "ready" has to exist
    // before the scripts load.
    script.setConditions({{"ready", [] { return true; }}});
    // Some rows look alike but test different limits. 1e300 does not fit a float, while -1e31 does
    // and fails only the narrower range of 1E+30. Player 18446744073709551615 would become -1, an
    // accepted player, if it were narrowed to a signed integer before the range check.
    const Case cases[] = {
        {R"({"events": [{"frame": 0, "type": "jump"}]})", "events[0].type: expected " + types + ", got \"jump\""},
        {R"({"events": [{"frame": 0, "type": "key", "key": "A"}, 7]})",
         "events[1]: expected an object of members, got a number"},
        {R"({"events": [{"frame": 0, "type": "key"}]})", "events[0].key: missing"},
        {R"({"events": [{"frame": 0, "type": "key", "key": "Nope"}]})",
         "events[0].key: expected a key name, got \"Nope\""},
        {R"({"events": [{"frame": 0, "type": "move", "x": 1}]})", "events[0].y: missing"},
        {R"({"events": [{"frame": 0, "type": "move", "x": "1", "y": 2}]})",
         "events[0].x: expected a number, got a text"},
        {R"({"events": [{"frame": 1, "time": 1, "type": "text", "text": "a"}]})",
         "events[0]: expected at most one of frame, time and after"},
        {R"({"events": [{"after": 1, "time": 1, "type": "text", "text": "a"}]})",
         "events[0]: expected at most one of frame, time and after"},
        {R"({"events": [{"after": -1, "type": "text", "text": "a"}]})",
         "events[0].after: expected an integer from 0 to 1099511627776, got -1"},
        {R"({"events": [{"type": "wait"}]})", "events[0].until: missing"},
        {R"({"events": [{"type": "key", "key": "A"}, {"type": "wait", "until": "later"}]})",
         "events[1].until: expected one of ready, got \"later\""},
        {R"({"events": [{"type": "script", "file": "other.json"}]})",
         "events[0].file: a script given as text includes no file"},
        {R"({"events": [{"frame": -1, "type": "text", "text": "a"}]})",
         "events[0].frame: expected an integer from 0 to 1099511627776, got -1"},
        {R"({"events": [{"frame": 1.5, "type": "text", "text": "a"}]})",
         "events[0].frame: expected an integer, got a fractional number"},
        {R"({"events": [{"time": -2, "type": "text", "text": "a"}]})", "events[0].time: expected a number >= 0, got -2"},
        {R"({"events": [{"frame": 0, "type": 3}]})", "events[0].type: expected " + types + ", got a number"},
        {R"({"events": [{"frame": 0, "type": "mouseDown", "button": 3}]})",
         "events[0].button: expected an integer from 0 to 2, got 3"},
        {R"({"events": [{"frame": 0, "type": "click", "x": 0, "y": 0, "button": -1}]})",
         "events[0].button: expected an integer from 0 to 2, got -1"},
        {R"({"events": [{"frame": 0, "type": "action", "player": 4, "action": "A"}]})",
         "events[0].player: expected an integer from -1 to 3, got 4"},
        {R"({"events": [{"frame": 0, "type": "action", "player": 18446744073709551615, "action": "A"}]})",
         "events[0].player: expected an integer from"},
        {R"({"events": [{"frame": 0, "type": "button", "name": "B", "held": 1}]})",
         "events[0].held: expected true or false, got a number"},
        {R"({"events": [{"frame": 0, "type": "axis", "player": 0, "axis": "H", "value": 1e300}]})",
         "events[0].value: expected a number within the range of a float, got 1E+300"},
        {R"({"events": [{"frame": 0, "type": "axis", "player": 0, "axis": "H", "value": -1e31}]})",
         "events[0].value: expected a number from -1E+30 to 1E+30, got -1E+31"},
        {R"({"events": [{"frame": 0, "type": "touch", "finger": 0, "x": 0, "y": 0, "phase": "Lifted"}]})",
         "events[0].phase: expected one of Began, Moved, Stationary, Ended, Canceled, got \"Lifted\""},
        {R"({"events": {}})", "script text: events: expected an array, got an object"},
        {R"([])", "script text: expected an object of members, got an array"},
        {R"({"events": [)", "script text: malformed JSON"},
    };
    for (const Case& c : cases) {
        // A valid script is loaded first and left unfinished, since its event waits for frame 5.
        // That makes finished() below meaningful: it is true only if the failed load also dropped
        // the earlier script.
        ASSERT_TRUE(script.loadText(R"({"events": [{"frame": 5, "type": "key", "key": "A"}]})"));
        LogCapture log;
        EXPECT_FALSE(script.loadText(c.json)) << c.json;
        // One faulty script gives exactly one error, not a chain of follow-up messages.
        EXPECT_EQ(log.count(LogLevel::Error), 1u) << c.json;
        EXPECT_TRUE(log.contains("script text: ")) << c.json;
        // Matching is by substring, so a row may give just the start of a message, as the
        // malformed JSON row does.
        EXPECT_TRUE(log.contains(c.message)) << c.json << " logged: " << firstLine(log);
        EXPECT_TRUE(script.finished()) << c.json;
    }
}

TEST_F(ScriptTest, LoadsFromAFileAndNamesItInErrors) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "scripted_input_test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path good = folder / "good.json";
    const std::filesystem::path bad = folder / "bad.json";
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // load() reads it.
    std::ofstream(good) << R"({"events": [{"frame": 0, "type": "key", "key": "Tab"}]})";
    std::ofstream(bad) << R"({"events": [{"frame": 0}]})";

    ASSERT_TRUE(script.load(good.string()));
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Tab));

    LogCapture log;
    EXPECT_FALSE(script.load(bad.string()));
    // Errors start with the path given to load(), where loadText() uses "script text".
    EXPECT_TRUE(log.contains(bad.string() + ": events[0].type: missing"));
    EXPECT_FALSE(script.load((folder / "missing.json").string()));
    EXPECT_TRUE(log.contains("missing.json"));
    EXPECT_TRUE(script.finished());
}

// A wait holds the script until its condition holds; "after" counts from the event applied before it.
TEST_F(ScriptTest, AWaitHoldsTheScriptUntilItsConditionAndAfterCountsFromThePreviousEvent) {
    bool ready = false;
    int asked = 0;
    // The condition captures by reference: setting ready below changes the answer the script gets,
    // and asked counts how often it is consulted.
    script.setConditions({{"ready", [&] {
                               ++asked;
                               return ready;
                           }}});
    ASSERT_TRUE(script.loadText(R"({"events": [
        {"after": 1, "type": "keyDown", "key": "A"},
        {"type": "wait", "until": "ready"},
        {"type": "keyDown", "key": "B"},
        {"after": 2, "type": "keyDown", "key": "C"}]})"));
    // With no event before it, "after": 1 counts from the first sample, so A is due on frame 1 and
    // not on this one.
    step();
    EXPECT_FALSE(Input::getKey(KeyCode::A));
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::A));
    EXPECT_EQ(asked, 1);  // asked from the frame the key went down
    // Frames 2 to 6 each ask the condition once and get false, which brings asked from 1 to 6.
    step(5);
    EXPECT_FALSE(Input::getKey(KeyCode::B));
    ready = true;
    // Frame 7 asks for the seventh time. The wait ends and B, which has no timing of its own, goes
    // down in the same frame; C then follows two frames later, on frame 9.
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::B));
    step();
    EXPECT_FALSE(Input::getKey(KeyCode::C));
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::C));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(asked, 7);  // never again once it held
}

// An included file's frames count from the event that includes it, and it reaches only its own folder.
TEST_F(ScriptTest, AnIncludedScriptIsABlockStartingWhereItIsIncluded) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "scripted_include_test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "main.json") << R"({"events": [
        {"frame": 3, "type": "keyDown", "key": "A"},
        {"type": "script", "file": "part.json"},
        {"after": 1, "type": "keyDown", "key": "D"}]})";
    std::ofstream(folder / "part.json") << R"({"events": [
        {"frame": 2, "type": "keyDown", "key": "B"},
        {"frame": 2, "type": "keyDown", "key": "C"}]})";
    ASSERT_TRUE(script.load((folder / "main.json").string()));
    // Frames 0 to 3. A goes down on 3 and the include, having no timing, applies on that frame
    // too, so frame 2 of part.json is frame 5 here.
    step(4);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::A));
    step();
    EXPECT_FALSE(Input::getKey(KeyCode::B));
    step();  // two frames after the include applied on frame 3
    EXPECT_TRUE(Input::getKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::C));
    // D's "after" counts from the last event of the included file, on frame 5, and not from the
    // include on frame 3. It is therefore due on frame 6.
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::D));
    EXPECT_TRUE(script.finished());

    struct Case {
        const char* file;
        const char* message;
    };
    // The first three names are refused for their form, before a file is looked for.
    // "missing.json" is an acceptable name and fails only when it is read.
    const Case cases[] = {
        {"../main.json", "events[0].file: expected a file name of the script's folder, got \"../main.json\""},
        {"/etc/passwd", "expected a file name of the script's folder"},
        {".hidden.json", "expected a file name of the script's folder"},
        {"missing.json", "events[0].file: cannot read"},
        {"self.json", "scripts included more than 8 deep"},
    };
    // This file includes itself, so only the depth limit ends the chain. Includes are followed
    // while loading, which is why load() itself fails.
    std::ofstream(folder / "self.json") << R"({"events": [{"type": "script", "file": "self.json"}]})";
    for (const Case& c : cases) {
        // Opening the stream truncates bad.json, so each round tests its own file name alone.
        std::ofstream(folder / "bad.json") << R"({"events": [{"type": "script", "file": ")" << c.file << R"("}]})";
        LogCapture log;
        EXPECT_FALSE(script.load((folder / "bad.json").string())) << c.file;
        EXPECT_TRUE(log.contains(c.message)) << c.file << " logged: " << firstLine(log);
        EXPECT_TRUE(script.finished()) << c.file;
    }
}

TEST_F(ScriptTest, CallsMadeBetweenFramesApplyTogetherWithDueEvents) {
    ASSERT_TRUE(script.loadText(R"({"events": [{"frame": 0, "type": "keyDown", "key": "X"}]})"));
    // A direct call waits for the next sample just as a due script event does, so X and Y go down
    // on the same frame.
    script.pressKey(KeyCode::Y);
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::X));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Y));
}

TEST_F(ScriptTest, BadProgrammaticValuesAreLoggedAndIgnored) {
    LogCapture log;
    script.mouseDown(5);
    // The bad button rejects the click as a whole: the pointer does not move to (1, 1) either, as
    // the position check below shows.
    script.click({1, 1}, 9);
    script.setAxis(0, "Move Vertical", std::nanf(""));
    step();
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::mousePosition(), Vector3{});
    EXPECT_EQ(Input::current().axis(0, "Move Vertical"), 0.0f);
}

}  // namespace
}  // namespace engine::test
