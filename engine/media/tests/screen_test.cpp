/*
 * Checks the screen, cursor and display state as it stands without a window. All of it is static,
 * so the fixture resets it before and after each test. A refused call has to leave the old state
 * whole and log one error, and size listeners hear only of real changes.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/media/screen.h"

namespace engine {
namespace {

class ScreenTest : public testing::Test {
protected:
    ScreenTest() {
        Screen::reset();
        Display::reset();
    }
    ~ScreenTest() override {
        // Listeners go before the reset, so putting the size back can reach no handler of a
        // finished test.
        Screen::sizeChanged().clear();
        Screen::reset();
        Display::reset();
    }
};

TEST_F(ScreenTest, HeadlessStartsAtFullHdWindowed) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1920, 1080, 60}));
}

TEST_F(ScreenTest, SizeChangedRaisesOnlyWhenTheSizeChanges) {
    int raised = 0;
    // The handler holds a reference to raised, so the subscription is declared after it and ends
    // first.
    const Subscription counting = Screen::sizeChanged().subscribe([&] { ++raised; });
    Screen::setResolution(1024, 768, true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_EQ(Screen::height(), 768);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution().width, 1024);

    // Only the full-screen flag differs here, so the mode changes without a notice.
    Screen::setResolution(1024, 768, false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Screen::fullScreen());
    Screen::setResolution(1024, 600, false);
    EXPECT_EQ(raised, 2);
}

TEST_F(ScreenTest, ImpossibleSizesAreLoggedAndIgnored) {
    int raised = 0;
    const Subscription counting = Screen::sizeChanged().subscribe([&] { ++raised; });
    LogCapture log;
    // Full screen is asked for along with the bad size, to show that no part of a refused call
    // takes effect.
    Screen::setResolution(0, 768, true);
    Screen::setResolution(800, -1, true);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_FALSE(Screen::fullScreen());
}

TEST_F(ScreenTest, AWindowSizeRequestIsKeptForTheBackEndAndLeavesTheScreenAlone) {
    // A size of 0 x 0 stands for no request waiting.
    EXPECT_EQ(Screen::requestedWindowSize(), (Resolution{0, 0, 60}));
    Screen::requestWindowSize(1280, 720);
    EXPECT_EQ(Screen::requestedWindowSize(), (Resolution{1280, 720, 60}));
    EXPECT_EQ(Screen::width(), 1920);
    LogCapture log;
    // A bad request does not wipe out the good one made before it.
    Screen::requestWindowSize(0, 720);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_EQ(Screen::requestedWindowSize().width, 1280);
}

TEST_F(ScreenTest, SettingTheResolutionSpendsAWindowRequestAndKeepsTheCursor) {
    Screen::requestWindowSize(1280, 720);
    Cursor::setLockState(CursorLockMode::Locked);
    Cursor::setVisible(false);
    // The cursor was moved off its defaults first, so a resolution change that also reset the
    // cursor would show below.
    Screen::setResolution(1280, 720, false);
    EXPECT_EQ(Screen::requestedWindowSize(), (Resolution{0, 0, 60}));
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
}

TEST_F(ScreenTest, CursorStateIsKeptAndResetFreesIt) {
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    Cursor::setLockState(CursorLockMode::Confined);
    Cursor::setVisible(false);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Confined);
    EXPECT_FALSE(Cursor::visible());
    Screen::reset();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
}

TEST_F(ScreenTest, ThereIsOneActiveDisplay) {
    EXPECT_EQ(Display::count(), 1);
    EXPECT_TRUE(Display::isActive(0));
    LogCapture log;
    // The first display is active from the start, and activating it again is no error.
    Display::activate(0);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    Display::activate(1);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_FALSE(Display::isActive(1));
}

TEST_F(ScreenTest, AConnectedSecondDisplayBecomesActiveOnlyWhenAsked) {
    Display::setCount(2);
    EXPECT_EQ(Display::count(), 2);
    EXPECT_FALSE(Display::isActive(1));
    LogCapture log;
    // Indices start at zero: with two displays connected, 1 is the last valid index and 2 is
    // refused.
    Display::activate(1);
    EXPECT_TRUE(Display::isActive(1));
    Display::activate(2);
    EXPECT_EQ(log.count(LogLevel::Error), 1u) << "no third display";

    // Lowering the count also ends the active state of the display that went away.
    Display::setCount(1);
    EXPECT_FALSE(Display::isActive(1)) << "disconnected";
    Display::setCount(0);
    EXPECT_EQ(Display::count(), 1) << "there is always the first";
    EXPECT_TRUE(Display::isActive(0));
}

}  // namespace
}  // namespace engine
