/*
 * Checks the debug manager through every place its reports can end up: the lists it keeps, the
 * semicolon-separated log file, the console, the popup and the debug screen. The message builders
 * are tested as plain static functions. The main fixture then puts a real manager beside a
 * recording popup on one game object; tests call the manager and read back what arrived where. The
 * debug-mode flag is shared static state that decides which outputs are used, so tests that need
 * it on set it before they act. The closing parameterised suite runs the static helpers once with
 * the component in the scene and once without.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/debug/IDebugPopup.h"
#include "game/core/debug/ROOT_DebugCanvasController.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {
namespace {

TEST(DebugManagerMessages, SheetMessageQuotesOnlyAGivenValue) {
    EXPECT_EQ(ROOT_DebugManager::SheetMessage("Levels", "Missing column", "#level"),
              "Levels : Missing column \"#level\"");
    // An empty value drops the quotes together with the space before them, so the text ends with
    // the message itself.
    EXPECT_EQ(ROOT_DebugManager::SheetMessage("Levels", "Missing column", ""), "Levels : Missing column");
}

TEST(DebugManagerMessages, TimelineMessageForm) {
    struct Case {
        // Left unset, the type is printed as "NULL timeline" instead of being dropped from the
        // message.
        std::optional<std::string> type;
        std::string eventName;
        int row;
        std::string arg;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Gameplay", "TimelineEventSPAWN", 5, "Bob", "Gameplay - TimelineEventSPAWN - LINE 7: broken \"Bob\""},
        // No current event: the empty name leaves the two separators side by side.
        {"Intro", "", -1, "", "Intro -  - LINE 1: broken"},
        {std::nullopt, "TimelineEventSPAWN", 0, "", "NULL timeline - TimelineEventSPAWN - LINE 2: broken"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ROOT_DebugManager::TimelineMessage(c.type, c.eventName, c.row, "broken", c.arg), c.expected);
    }
}

// Records what the debug manager asks of its popup.
class FakeDebugPopup : public engine::Component, public IDebugPopup {
public:
    // Stores the callback rather than running it, so a test picks the moment X is pressed. Each
    // call overwrites the texts and flags of the one before, and only the counter shows that there
    // were several.
    void Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
              const std::string& confirm, bool setOnTop, bool setLast, bool showCloseButton) override {
        ++opened;
        confirmAction = std::move(onConfirm);
        lastTitle = title;
        lastMessage = msg;
        lastConfirm = confirm;
        onTop = setOnTop;
        last = setLast;
        closeButton = showCloseButton;
    }
    void Init() override { ++initialised; }
    void Close() override { ++closed; }
    // Runs the callback from the latest Open. At least one Open must have come first, because
    // calling an empty std::function throws std::bad_function_call.
    void PressX() { confirmAction(); }

    int initialised = 0;
    int opened = 0;
    int closed = 0;
    std::function<void()> confirmAction;
    std::string lastTitle, lastMessage, lastConfirm;
    // These start as the opposite of what the forced-screen test expects, so that test cannot pass
    // on flags that were never handed over.
    bool onTop = false, last = true, closeButton = true;
};

// Records what the debug manager asks of the debug tools.
class FakeDebugTools : public testing_support::NullDebugTools {
public:
    void Init() override { ++started; }
    // Only counts the request and leaves the manager's lists alone, which lets a test see whether
    // the manager emptied them itself.
    void StartReloadMainSheets() override { ++reloads; }

    int started = 0;
    int reloads = 0;
};

// A debug manager in a scene, with its CSV log in a temporary data folder.
class DebugManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes first because the data folder is read from it. The tests for behaviour outside
        // debug mode do not touch the flag, so they depend on it being off once this state is in
        // place.
        state.emplace("debug-manager");
        dataFolder = state->dataFolder();
        CONSTANTS::LOG_FILE_NAME = "run.csv";
        engine::GameObject& object = engine::GameObject::create("Debug");
        debug = object.addComponent<ROOT_DebugManager>();
        popup = object.addComponent<FakeDebugPopup>();
        // The manager talks to its popup through this pointer; pointing it at the fake is what
        // makes the calls visible to the tests.
        debug->debugPopup = popup;
    }
    void TearDown() override {
        // The provider is static and would outlast the test. One test installs a lambda that
        // refers to a local case by reference, so it has to be gone before another test can raise
        // a timeline message.
        ROOT_DebugManager::SetCurrentTimelineProvider({});
        state.reset();
    }

    // The lines after the two header lines; none when the file does not exist.
    std::vector<std::string> csvLines() const {
        // An existing file must hold both header lines, since begin() + 2 may not pass the end. A
        // file with headers alone gives an empty result, the same as no file.
        std::optional<std::vector<std::string>> lines = engine::readLines(dataFolder / "log" / "run.csv");
        if (!lines) return {};
        return std::vector<std::string>(lines->begin() + 2, lines->end());
    }

    engine::GameObject& debugScreen() {
        engine::GameObject& screen = engine::GameObject::create("DebugScreen");
        engine::GameObject& canvas = engine::GameObject::create("DebugCanvas");
        // Kept inactive while it is put together, so the controller already has its screen pointer
        // when activation wakes it.
        canvas.setActive(false);
        canvas.addComponent<ROOT_DebugCanvasController>()->debugScreen = &screen;
        canvas.setActive(true);  // connects itself on waking
        return screen;
    }

    // Declared ahead of the state so that it outlives it: members are destroyed in reverse order.
    engine::Loop loop;
    std::optional<testing_support::ScopedGameState> state;
    std::filesystem::path dataFolder;
    // Borrowed pointers. Both components are created through the game object, and the fixture
    // never deletes them.
    ROOT_DebugManager* debug = nullptr;
    FakeDebugPopup* popup = nullptr;
};

TEST_F(DebugManagerTest, ConsoleLinesOnlyInDebugMode) {
    for (bool debugMode : {false, true}) {
        CONSTANTS::SetIF_DEBUG_MODE(debugMode);
        // A new capture for each mode, so the count below holds only this pass's lines.
        engine::LogCapture log;
        debug->Log("info");
        debug->LogWarning("warning");
        debug->LogError("error");
        // Fatal on a wrong count, because the checks below index the first three lines directly.
        ASSERT_EQ(log.lines().size(), debugMode ? 3u : 0u) << "debug mode " << debugMode;
        if (!debugMode) continue;
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.lines()[2].level, engine::LogLevel::Error);
        EXPECT_EQ(log.lines()[2].text, "error");
    }
}

// With debug mode off, a sheet error still lands once in the list, once in the file and once on
// the console. Only the popup stays shut.
TEST_F(DebugManagerTest, PromptedErrorOutsideDebugModeIsListedWrittenAndLogged) {
    engine::LogCapture log;
    debug->LogSheetError("Levels", "Missing column", "#level");
    EXPECT_EQ(debug->ErrorLog(), std::vector<std::string>{"Levels : Missing column \"#level\""});
    // A file line is a number with four decimals, the level and the message, each followed by a
    // semicolon. Quotes inside the message are written as they are, neither doubled nor escaped.
    EXPECT_EQ(csvLines(), std::vector<std::string>{"0.0000;Error;Levels : Missing column \"#level\";"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(popup->opened, 0);
}

// The game's own error reports go through the debug manager: listed, written to the CSV log and still
// one console error line, in every mode.
TEST_F(DebugManagerTest, AGameErrorReportIsListedWrittenAndLogged) {
    engine::LogCapture log;
    // The call names no manager, so the report has to find the fixture's component by itself.
    FUNCTIONS::OpenSceneInGame("Nowhere");
    EXPECT_EQ(debug->ErrorLog(), std::vector<std::string>{"Could not open scene: Nowhere"});
    EXPECT_EQ(csvLines(), std::vector<std::string>{"0.0000;Error;Could not open scene: Nowhere;"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Could not open scene: Nowhere");
}

TEST_F(DebugManagerTest, PromptWithExceptionWritesTheLineBeforeThrowing) {
    engine::LogCapture log;
    try {
        debug->PromptError("Navbar page without levels", true);
        // Reached only if PromptError returns normally; without it the test would pass when
        // nothing is thrown.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Navbar page without levels");
    }
    // List and file are filled before the throw, so the report survives it. The console stays
    // empty, since the exception carries the text instead.
    EXPECT_EQ(csvLines(), std::vector<std::string>{"0.0000;Error;Navbar page without levels;"});
    EXPECT_EQ(debug->ErrorLog().size(), 1u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DebugManagerTest, PromptedWarningReachesTheConsoleOnlyInDebugMode) {
    for (bool debugMode : {false, true}) {
        CONSTANTS::SetIF_DEBUG_MODE(debugMode);
        engine::LogCapture log;
        debug->LogSheetWarning("Levels", "Odd value");
        EXPECT_EQ(log.count(engine::LogLevel::Warning), debugMode ? 1u : 0u) << "debug mode " << debugMode;
    }
    // The manager lives through both passes, so both reports are present: a repeated text is kept
    // and not merged. List and file take the warning in either mode; the flag affects only the
    // console.
    EXPECT_EQ(debug->WarningLog(), (std::vector<std::string>{"Levels : Odd value", "Levels : Odd value"}));
    EXPECT_EQ(csvLines(), (std::vector<std::string>{"0.0000;Warning;Levels : Odd value;",
                                                    "0.0000;Warning;Levels : Odd value;"}));
}

TEST_F(DebugManagerTest, SheetProblemChoosesWarningOrError) {
    // The last argument makes the choice: true lists a warning, false an error, and neither call
    // touches the other list.
    debug->LogSheetProblem("Shop", "Unknown item", "axe", true);
    debug->LogSheetProblem("Shop", "Unknown item", "", false);
    EXPECT_EQ(debug->WarningLog(), std::vector<std::string>{"Shop : Unknown item \"axe\""});
    EXPECT_EQ(debug->ErrorLog(), std::vector<std::string>{"Shop : Unknown item"});
}

TEST_F(DebugManagerTest, TimelineErrorOutsideDebugModeLeavesNoTrace) {
    engine::LogCapture log;
    debug->LogTimelineError("No actor", "Bob");
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
    EXPECT_TRUE(log.lines().empty());
    // Even the folder is absent, so neither the setup nor the dropped report has started the log
    // file.
    EXPECT_FALSE(engine::folderExists(dataFolder / "log"));
}

TEST_F(DebugManagerTest, TimelineErrorInDebugModeShowsTheDebugScreen) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    engine::GameObject& screen = debugScreen();
    // Hidden first, so that finding it active later proves the manager showed it.
    screen.setActive(false);
    debug->LogTimelineError("No actor", "Bob");
    debug->LogTimelineError("No spot");
    // Each entry brings its own leading newline, which is why the text starts with one.
    EXPECT_EQ(debug->DebugText(), "\nNo actor \"Bob\"\nNo spot");
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_EQ(popup->opened, 0);  // no error or warning is listed
    // Timeline errors are not written to the file, whereas timeline warnings are, as the next test
    // shows.
    EXPECT_TRUE(csvLines().empty());
}

// Differs from a timeline error in the same mode, which is dropped entirely.
TEST_F(DebugManagerTest, TimelineWarningOutsideDebugModeIsListedAndWrittenOnly) {
    engine::LogCapture log;
    debug->LogTimelineWarning("Slow");
    EXPECT_EQ(debug->WarningLog(), std::vector<std::string>{"Slow"});
    EXPECT_EQ(csvLines(), std::vector<std::string>{"0.0000;Warning;Slow;"});
    EXPECT_TRUE(log.lines().empty());
}

// The timeline stand-in: only its address is passed through.
const TimelineEvent* someEvent() {
    // Static, so the address stays valid after the return. The kindOf callback used below ignores
    // its argument, so nothing reads the storage as an event.
    static int storage = 0;
    return reinterpret_cast<const TimelineEvent*>(&storage);
}

TEST_F(DebugManagerTest, TimelineMessagesNameTheCurrentTimeline) {
    struct Case {
        // An empty optional stands for no current timeline, which removes the whole prefix even
        // when an event is passed.
        std::optional<ROOT_DebugManager::TimelineView> timeline;
        const TimelineEvent* event;
        std::string expected;
    };
    auto view = [](std::string type, int row) {
        ROOT_DebugManager::TimelineView timeline;
        timeline.type = std::move(type);
        timeline.row = row;
        timeline.eventCount = 6;
        // Only index 5 answers SPAWN, so the first case passes only if the row itself is used as
        // the index; one step lower would give WAIT.
        timeline.kindAt = [](int index) { return index == 5 ? "TimelineEventSPAWN" : "TimelineEventWAIT"; };
        // Used when the caller passes an event. The Intro case proves that it wins over the row:
        // row 2 alone would give WAIT, yet TALK is expected.
        timeline.kindOf = [](const TimelineEvent&) { return std::string("TimelineEventTALK"); };
        return timeline;
    };
    const std::vector<Case> cases = {
        {view("Gameplay", 5), nullptr,
         "Gameplay - TimelineEventSPAWN - LINE 7: Duplicated Actor names on the scene \"Bob\""},
        {view("Intro", 2), someEvent(), "Intro - TimelineEventTALK - LINE 4: Duplicated Actor names on the scene \"Bob\""},
        {view("Outro", -1), nullptr, "Outro -  - LINE 1: Duplicated Actor names on the scene \"Bob\""},
        {view("Outro", 6), nullptr, "Outro -  - LINE 8: Duplicated Actor names on the scene \"Bob\""},
        // No timeline current: only the message and its argument.
        {std::nullopt, someEvent(), "Duplicated Actor names on the scene \"Bob\""},
    };
    for (const Case& c : cases) {
        // Replaced on every pass, so the reference to the case is used only while that case
        // exists.
        ROOT_DebugManager::SetCurrentTimelineProvider([&c] { return c.timeline; });
        debug->LogTimelineWarning("Duplicated Actor names on the scene", "Bob", c.event);
        // The list grows from case to case, so only its last entry belongs to this one.
        EXPECT_EQ(debug->WarningLog().back(), c.expected);
    }
}

TEST_F(DebugManagerTest, ForcedScreenWithNothingListedOpensAnEmptyLog) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    engine::GameObject& screen = debugScreen();
    bool closeHook = false;
    debug->onDebugPopupClose = [&] { closeHook = true; };
    // Forcing opens the popup with nothing to report. There is no timeline error to show either,
    // so the debug screen ends up hidden.
    debug->ShowDebugScreen(true);
    EXPECT_FALSE(screen.activeSelf());
    ASSERT_EQ(popup->opened, 1);
    EXPECT_EQ(popup->lastTitle, "LOG");
    EXPECT_EQ(popup->lastMessage, "");
    EXPECT_EQ(popup->lastConfirm, "X");
    EXPECT_TRUE(popup->onTop);
    EXPECT_FALSE(popup->last);
    EXPECT_FALSE(popup->closeButton);
    // With no errors listed, X closes the popup and runs the close hook. The two tests on listed
    // errors below show the other branch.
    popup->PressX();
    EXPECT_TRUE(closeHook);
    EXPECT_EQ(popup->closed, 1);
}

TEST_F(DebugManagerTest, LogPopupGathersErrorsThenWarnings) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    int warningHook = 0;
    debug->onShowWarningDebugScreen = [&] { ++warningHook; };
    // The flag decides whether the popup opens for this warning; the warning is listed either way.
    debug->PromptWarning("w1", true);
    EXPECT_EQ(popup->lastMessage, "\nWARNING: w1");
    EXPECT_EQ(warningHook, 1);
    debug->PromptError("e1");
    debug->PromptWarning("w2", false);  // listed, but no reopening
    EXPECT_EQ(popup->opened, 2);
    // Errors are put ahead of warnings whatever their order of arrival: w1 came first but is
    // printed after e1. w2 is not in the text yet because it did not reopen the popup.
    EXPECT_EQ(popup->lastMessage, "\nERROR: e1\nWARNING: w1");
    EXPECT_EQ(warningHook, 1);  // only for warnings alone
    debug->ShowDebugScreen(false);
    // Opening again builds the text from the current lists, so w2 now appears.
    EXPECT_EQ(popup->lastMessage, "\nERROR: e1\nWARNING: w1\nWARNING: w2");
}

// There is no tools component on the object here, so the manager empties its lists itself. With an
// error listed, X means reload: the popup is not closed and the close hook does not run.
TEST_F(DebugManagerTest, XWithErrorsListedEmptiesTheLogsForTheReload) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    bool closeHook = false;
    debug->onDebugPopupClose = [&] { closeHook = true; };
    debug->PromptError("e1");
    debug->LogTimelineError("t1");
    popup->PressX();
    EXPECT_TRUE(debug->ErrorLog().empty());
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
    EXPECT_FALSE(closeHook);
    EXPECT_EQ(popup->closed, 0);
}

TEST_F(DebugManagerTest, XWithErrorsListedLeavesTheReloadToTheTools) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    // Added to the manager's own object, since that is where the manager looks for tools.
    auto* tools = debug->gameObject().addComponent<FakeDebugTools>();
    debug->PromptError("e1");
    popup->PressX();
    EXPECT_EQ(tools->reloads, 1);
    EXPECT_EQ(debug->ErrorLog().size(), 1u) << "the tools empty the lists as they reload";
    EXPECT_EQ(popup->closed, 0);
}

TEST_F(DebugManagerTest, InitPreparesThePopupAndStartsTheToolsOnItsOwnObject) {
    debug->Init();
    EXPECT_EQ(popup->initialised, 1) << "without tools";
    auto* tools = debug->gameObject().addComponent<FakeDebugTools>();
    // A second set of tools on another object. It must stay unstarted, which rules out a search of
    // the whole scene.
    auto* elsewhere = engine::GameObject::create("OtherTools").addComponent<FakeDebugTools>();
    debug->Init();
    EXPECT_EQ(popup->initialised, 2);
    EXPECT_EQ(tools->started, 1);
    EXPECT_EQ(elsewhere->started, 0);
}

TEST_F(DebugManagerTest, ClearLogsHidesTheScreenAndOpensNoPopup) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    engine::GameObject& screen = debugScreen();
    debug->LogTimelineError("t1");
    // Confirms the screen was up beforehand, so the hidden state below is really the work of
    // ClearLogs.
    ASSERT_TRUE(screen.activeSelf());
    debug->ClearLogs();
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_EQ(debug->DebugText(), "");
    // Unlike a forced ShowDebugScreen, clearing does not bring up the popup for an empty log.
    EXPECT_EQ(popup->opened, 0);
}

TEST_F(DebugManagerTest, NoScreenOrPopupOutsideDebugMode) {
    debug->PromptWarning("w1", true);
    debug->PromptError("e1");
    // Forcing does not override the mode: with debug mode off nothing opens, although both lists
    // have been filled.
    debug->ShowDebugScreen(true);
    EXPECT_EQ(popup->opened, 0);
    EXPECT_EQ(debug->ErrorLog().size(), 1u);
    EXPECT_EQ(debug->WarningLog().size(), 1u);
}

TEST_F(DebugManagerTest, APopupPressedAfterTheManagerIsGoneDoesNothing) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    // Placed on an object of its own, because the fixture's popup shares the manager's object and
    // would go with it.
    FakeDebugPopup* keptPopup = engine::GameObject::create("Popup").addComponent<FakeDebugPopup>();
    debug->debugPopup = keptPopup;
    debug->PromptWarning("w1", true);
    engine::destroy(debug->gameObject());
    // Lets the loop run once after the destroy, so that X is pressed with the manager gone. The
    // popup still holds the callback, which must notice this and do nothing.
    loop.tick(0.25);
    keptPopup->PressX();
    EXPECT_EQ(keptPopup->closed, 0);
}

TEST_F(DebugManagerTest, ASecondDebugCanvasIsRefused) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    engine::GameObject& first = debugScreen();
    // Starts after the first canvas has connected, so the single line expected below can come only
    // from the second.
    engine::LogCapture log;
    engine::GameObject& second = debugScreen();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "DebugCanvasController already connected!");
    // Both screens are hidden, so whichever one comes back reveals which canvas the manager is
    // using: the first keeps its place.
    first.setActive(false);
    second.setActive(false);
    debug->LogTimelineError("t1");
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(DebugManagerTest, NoConfigLogGoesStraightToTheConsoleUntilTheConfigurationIsInitialised) {
    {
        // The inner block ends this capture before the next one begins.
        engine::LogCapture log;
        ROOT_DebugManager::NoConfigLogError("no images", "SplashScreen");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.lines()[0].text, "SplashScreen: no images");
    }
    ROOT_MainConfig* config = engine::GameObject::create("Config").addComponent<ROOT_MainConfig>();
    // Once a configuration marked as initialised is set, its own debugMode field decides whether
    // these helpers write. The flag set through CONSTANTS plays no part in this test.
    config->Initialised = true;
    IMainManagerServices::SetConfig(config);
    engine::LogCapture log;
    ROOT_DebugManager::NoConfigLogWarning("no images", "SplashScreen");  // release build: silent
    EXPECT_TRUE(log.lines().empty());
    config->debugMode = true;
    ROOT_DebugManager::NoConfigLog("shown", "SplashScreen");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "SplashScreen: shown");
    // The configuration pointer is static, so it is taken back before the test ends.
    IMainManagerServices::SetConfig(nullptr);
}

// The static helpers: without the component they write the console line themselves; with it they reach
// the component (here in debug mode), where a timeline error goes to the debug screen, not the console.
class DebugManagerHelpersTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        state.emplace(GetParam() ? "debug-helpers-with" : "debug-helpers-without");
        // Without the component, debug mode is left as the state set it; the helpers are still
        // expected to write their line.
        if (!GetParam()) return;
        CONSTANTS::SetIF_DEBUG_MODE(true);
        // No popup is assigned to this manager although debug mode is on, so the prompt helpers
        // have to work without one.
        engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
    }
    void TearDown() override { state.reset(); }

    engine::Loop loop;
    std::optional<testing_support::ScopedGameState> state;
};

TEST_P(DebugManagerHelpersTest, EachHelperWritesItsLevelAndText) {
    const bool withComponent = GetParam();
    // Makes sure the lookup agrees with the parameter. Otherwise both runs could take the same
    // path and the suite would prove only half of what it claims.
    ASSERT_EQ(Managers::DebugManager() != nullptr, withComponent);
    struct Case {
        std::function<void()> call;
        engine::LogLevel level;
        std::string text;
        // False for the timeline error alone, the one helper whose console line disappears when
        // the component takes the report.
        bool consoleWithComponent = true;
    };
    const std::vector<Case> cases = {
        {[] { ROOT_DebugManager::Info("hello"); }, engine::LogLevel::Info, "hello"},
        {[] { ROOT_DebugManager::Warn("careful"); }, engine::LogLevel::Warning, "careful"},
        {[] { ROOT_DebugManager::Error("broken"); }, engine::LogLevel::Error, "broken"},
        {[] { ROOT_DebugManager::ErrorPrompt("prompted"); }, engine::LogLevel::Error, "prompted"},
        {[] { ROOT_DebugManager::WarningPrompt("warned"); }, engine::LogLevel::Warning, "warned"},
        {[] { ROOT_DebugManager::SheetError("Levels", "Missing column", "#level"); }, engine::LogLevel::Error,
         "Levels : Missing column \"#level\""},
        {[] { ROOT_DebugManager::SheetWarning("Levels", "Odd value"); }, engine::LogLevel::Warning,
         "Levels : Odd value"},
        // No timeline is current: the message and its argument remain.
        {[] { ROOT_DebugManager::TimelineError("No actor", "Bob"); }, engine::LogLevel::Error, "No actor \"Bob\"",
         false},
        {[] { ROOT_DebugManager::TimelineWarning("Slow"); }, engine::LogLevel::Warning, "Slow"},
    };
    for (const Case& c : cases) {
        // One capture per helper, so a count of one means that this call wrote exactly one line.
        engine::LogCapture log;
        c.call();
        if (withComponent && !c.consoleWithComponent) {
            EXPECT_TRUE(log.lines().empty()) << c.text;
            continue;
        }
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_EQ(log.lines()[0].level, c.level) << c.text;
        EXPECT_EQ(log.lines()[0].text, c.text);
    }
}

TEST_P(DebugManagerHelpersTest, PromptWithExceptionThrowsInsteadOfLogging) {
    engine::LogCapture log;
    try {
        ROOT_DebugManager::ErrorPrompt("Navbar page without levels", true);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Navbar page without levels");
    }
    // Throwing replaces the error line in both variants, so the same failure is not reported
    // twice.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutComponent, DebugManagerHelpersTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Test names must be unique and made of letters and digits; these
                             // replace the default numbering in the output.
                             return info.param ? "WithComponent" : "WithoutComponent";
                         });

}  // namespace
}  // namespace Root
