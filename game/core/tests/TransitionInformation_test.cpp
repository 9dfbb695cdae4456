/*
 * Pins down how TransitionInformation stores, hands out and forgets named float facts. The Read
 * helper turns the bool result and out parameter of TryGetInformation into an optional, so a miss
 * compares equal to std::nullopt. A read can consume a fact, so the order and number of Read calls
 * within a test are part of what it checks. The cases go from ordinary and single-read facts to
 * what Clear leaves behind.
 */
#include "game/core/states/TransitionInformation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/log.h"

namespace Root {
namespace {

// The value a read finds, or nothing.
std::optional<float> Read(TransitionInformation& info, const std::string& name) {
    // Starts at -1 so that a miss has to write 0 itself; a lookup that left the argument untouched
    // would fail the expectation below.
    float value = -1;
    if (!info.TryGetInformation(name, value)) {
        EXPECT_EQ(value, 0.0f) << "a miss reads as 0";
        return std::nullopt;
    }
    return value;
}

TEST(TransitionInformationTest, OrdinaryFactsStayAfterAReadAndTakeTheLatestValue) {
    TransitionInformation info;
    info.AddInformation("cameFromGameplay", 1);
    info.AddInformation("cameFromGameplay", 3);
    EXPECT_EQ(Read(info, "cameFromGameplay"), 3.0f);
    EXPECT_EQ(Read(info, "cameFromGameplay"), 3.0f);
    EXPECT_EQ(Read(info, "returnToMap"), std::nullopt);
}

TEST(TransitionInformationTest, ASingleReadFactIsGoneAfterItsFirstRead) {
    TransitionInformation info;
    info.AddSingleReadInformation("escapeClicked", 1);
    EXPECT_EQ(Read(info, "escapeClicked"), 1.0f);
    EXPECT_EQ(Read(info, "escapeClicked"), std::nullopt);
}

TEST(TransitionInformationTest, ASingleReadFactIsReadBeforeAnOrdinaryOneOfTheSameName) {
    TransitionInformation info;
    info.AddInformation("escapeClicked", 2);
    info.AddSingleReadInformation("escapeClicked", 5);
    // The single-read 5 hides the ordinary 2 for one read and is used up by it, so the next two
    // reads both give 2.
    EXPECT_EQ(Read(info, "escapeClicked"), 5.0f);
    EXPECT_EQ(Read(info, "escapeClicked"), 2.0f);
    EXPECT_EQ(Read(info, "escapeClicked"), 2.0f);
}

TEST(TransitionInformationTest, ASecondUnreadSingleReadFactIsRefusedWithAnErrorAndTheFirstStays) {
    TransitionInformation info;
    engine::LogCapture log;
    info.AddSingleReadInformation("escapeClicked", 1);
    // The refused value is 0 and the held one 1, so the read further down shows which of the two
    // was kept.
    EXPECT_NO_THROW(info.AddSingleReadInformation("escapeClicked", 0));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    EXPECT_TRUE(log.contains("escapeClicked"));
    EXPECT_EQ(Read(info, "escapeClicked"), 1.0f);

    info.AddSingleReadInformation("escapeClicked", 4);
    EXPECT_EQ(Read(info, "escapeClicked"), 4.0f) << "once read, the name can be held again";
}

TEST(TransitionInformationTest, ClearKeepsOnlyConstantFactsUnlessToldToDropThemToo) {
    struct Case {
        bool withConst;
        std::optional<float> ordinary, constant, flaggedConst, singleRead;
    };
    // Constants can be made in two ways, by AddConstInformation and by the true flag of
    // AddInformation, and both must behave alike: 1 and 2 survive Clear(false), and nothing
    // survives Clear(true).
    for (const Case& c : {Case{false, std::nullopt, 1.0f, 2.0f, std::nullopt},
                          Case{true, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.withConst ? "with constants" : "without constants");
        TransitionInformation info;
        info.AddInformation("ordinary", 7);
        info.AddConstInformation("constant", 1);
        info.AddInformation("flaggedConst", 2, true);
        info.AddSingleReadInformation("singleRead", 3);
        info.Clear(c.withConst);
        EXPECT_EQ(Read(info, "ordinary"), c.ordinary);
        EXPECT_EQ(Read(info, "constant"), c.constant);
        EXPECT_EQ(Read(info, "flaggedConst"), c.flaggedConst);
        EXPECT_EQ(Read(info, "singleRead"), c.singleRead);
    }
}

TEST(TransitionInformationTest, AConstantFactSurvivesRepeatedClearsWithItsNewestValue) {
    TransitionInformation info;
    info.AddConstInformation("constant", 1);
    info.Clear(false);
    info.AddInformation("constant", 9);  // still constant: the name stays marked
    info.Clear(false);
    // The second clear in a row shows that clearing keeps the constant mark as well as the value.
    info.Clear(false);
    EXPECT_EQ(Read(info, "constant"), 9.0f);
}

}  // namespace
}  // namespace Root
