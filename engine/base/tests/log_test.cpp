/*
 * Checks that a LogCapture keeps the lines logged while it lives, in order, and how a console line
 * is built.
 */
#include "engine/base/log_console.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, ACaptureGetsDetailLinesWhateverTheConsolePrints) {
    LogCapture capture;
    log::detail("sound");
    log::error("fault");
    // ASSERT, because indexing below needs both lines.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].text, "sound");
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
}

TEST(Log, TheConsoleLineHasItsLevelsPrefixAndNoRichTextTags) {
    EXPECT_EQ(log::consoleLine(LogLevel::Info, "<color=orange>Autoplay: </color>step"), "Autoplay: step");
    EXPECT_EQ(log::consoleLine(LogLevel::Warning, "<i>late</i>"), "warning: late");
    // Just the tag goes; the blanks on either side stay.
    EXPECT_EQ(log::consoleLine(LogLevel::Error, "a <b> c"), "error: a  c");
}

}  // namespace
}  // namespace engine
