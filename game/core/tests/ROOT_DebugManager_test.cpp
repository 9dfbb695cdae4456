#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"

namespace Root {
namespace {

TEST(DebugManagerMessages, SheetMessageQuotesOnlyAGivenValue) {
    EXPECT_EQ(ROOT_DebugManager::SheetMessage("Levels", "Missing column", "#level"),
              "Levels : Missing column \"#level\"");
    EXPECT_EQ(ROOT_DebugManager::SheetMessage("Levels", "Missing column", ""), "Levels : Missing column");
}

TEST(DebugManagerMessages, TimelineMessageForm) {
    struct Case {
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

// The static helpers give the same console lines whether the component is there or not.
class DebugManagerHelpersTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Managers::ResetForTests();
        if (GetParam()) engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
    }
    void TearDown() override { Managers::ResetForTests(); }

    engine::Loop loop;
};

TEST_P(DebugManagerHelpersTest, EachHelperWritesItsLevelAndText) {
    ASSERT_EQ(Managers::DebugManager() != nullptr, GetParam());
    struct Case {
        std::function<void()> call;
        engine::LogLevel level;
        std::string text;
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
        {[] { ROOT_DebugManager::TimelineError("No actor", "Bob"); }, engine::LogLevel::Error, "No actor \"Bob\""},
        {[] { ROOT_DebugManager::TimelineWarning("Slow"); }, engine::LogLevel::Warning, "Slow"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        c.call();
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
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutComponent, DebugManagerHelpersTest, testing::Bool());

}  // namespace
}  // namespace Root
