/*
 * Checks how ROOT_ChanceSheet turns one column of a table into weighted groups of objects, and
 * what it returns and logs when the table is incomplete or malformed. Cell rows become JSON text
 * through SheetText, a sheet is built from that text and a column name, and ExpectMembers compares
 * a group's names and shares in row order. Column names are passed without the "#" that their
 * header cells carry. Most tests also check the logs of the shared fixture, so an unexpected
 * complaint or a missing one fails them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/data/json.h"
#include "game/data/sheets/ROOT_ChanceSheet.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Cells = std::vector<std::string>;

std::string SheetText(const std::vector<Cells>& rows) {
    engine::Json values = engine::Json::array();
    for (const Cells& row : rows) values.push_back(row);
    return engine::dumpJson(engine::Json{{"values", values}});
}

// Each member of the group as name and share.
std::vector<std::pair<std::string, float>> Members(const ROOT_ChanceSheet& sheet, const std::string& group) {
    std::vector<std::pair<std::string, float>> members;
    // A name that is no group gives a null macro; the empty list returned then shows up as a size
    // mismatch in ExpectMembers.
    const RandomExpr* macro = sheet.Macro(group);
    if (!macro) return members;
    // Weight() is the member's share of its group, not the number written in the cell: weights 1
    // and 3 come out as 0.25 and 0.75.
    for (const RandomExpr& member : macro->GetChildren()) members.emplace_back(*member.Random(), member.Weight());
    return members;
}

void ExpectMembers(const ROOT_ChanceSheet& sheet, const std::string& group,
                   const std::vector<std::pair<std::string, float>>& expected) {
    SCOPED_TRACE(group);
    const auto members = Members(sheet, group);
    // Must be an ASSERT, because the loop indexes members by the expected size. It leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(members.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(members[i].first, expected[i].first);
        EXPECT_FLOAT_EQ(members[i].second, expected[i].second);
    }
}

// Spaces and line breaks both separate tokens, and a bare group name weighs 1. In column "1", vip
// gets 1 from alice and 3 from bob, while regular gets 2 from alice and 1 from carol.
const std::vector<Cells> Customers = {
    {"#object", "#1", "#2_d"},
    {"alice", "vip 2*regular", "regular"},
    {"bob", "3*vip", "  "},
    {"carol", "regular", "25%vip\nregular"},
    {"", "vip", "vip"},  // no object: the row counts for nothing
};

class ChanceSheetTest : public SheetTest {};

TEST_F(ChanceSheetTest, BuildsTheGroupsOfTheLevelsColumn) {
    const ROOT_ChanceSheet first(SheetText(Customers), "1", "Doc/Customers");
    EXPECT_EQ(first.LevelColumnIx(), 1);
    ExpectMembers(first, "vip", {{"alice", 0.25f}, {"bob", 0.75f}});
    ExpectMembers(first, "regular", {{"alice", 2.0f / 3}, {"carol", 1.0f / 3}});
    EXPECT_TRUE(first.Disabled().empty());

    const ROOT_ChanceSheet second(SheetText(Customers), "2_d", "Doc/Customers");
    EXPECT_EQ(second.LevelColumnIx(), 2);
    // Carol's 25% is the only weight in this group, so her share is 0.25 / 0.25 = 1.
    ExpectMembers(second, "vip", {{"carol", 1}});
    ExpectMembers(second, "regular", {{"alice", 0.5f}, {"carol", 0.5f}});
    // Bob's cell holds only spaces, which disables him for this column; column "1" gives him a
    // token and so disables nobody.
    EXPECT_EQ(second.Disabled(), (std::set<std::string>{"bob"}));
    EXPECT_EQ(second.ToString(), "Macro 'regular':\nMacro 'vip':\n");

    EXPECT_TRUE(debug->ErrorLog().empty());
    EXPECT_TRUE(debug->WarningLog().empty());
}

TEST_F(ChanceSheetTest, ReadsEveryFormOfMembershipToken) {
    const std::vector<std::pair<std::string, float>> tokens = {
        {"vip", 1},     {"3*vip", 3},     {"3vip", 3},         {"25%vip", 0.25f},
        {"0.5*vip", 0.5f}, {".5*vip", 0.5f}, {"0.05*vip", 0.05f}, {"3.vip", 3},
    };
    std::vector<Cells> rows = {{"#object", "#1"}};
    for (const auto& [token, weight] : tokens) rows.push_back({"o_" + token, token});
    // This row must add no member: the size check below expects one child per entry in tokens.
    rows.push_back({"percent_only", "25%"});
    const ROOT_ChanceSheet sheet(SheetText(rows), "1", "Doc/Tab");

    const RandomExpr* vip = sheet.Macro("vip");
    ASSERT_NE(vip, nullptr);
    ASSERT_EQ(vip->GetChildren().size(), tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        SCOPED_TRACE(tokens[i].first);
        EXPECT_EQ(vip->GetChildren()[i].Random(), "o_" + tokens[i].first);
        // BaseWeight() keeps the weight as written. The weights here add up to 11.3, so the share
        // of "3*vip" would be about 0.27.
        EXPECT_FLOAT_EQ(vip->GetChildren()[i].BaseWeight(), tokens[i].second);
    }
    // A token without a group name neither disables the object nor makes it a member.
    EXPECT_TRUE(sheet.Disabled().empty());
    EXPECT_EQ(sheet.ToString(), "Macro 'vip':\n");
}

TEST_F(ChanceSheetTest, AnObjectNamedTwiceInAGroupIsListedOnce) {
    const ROOT_ChanceSheet sheet(SheetText({{"#object", "#1"}, {"dan", "2*vip 3*vip"}}), "1", "Doc/Tab");
    // Both entries stay in the group with their own shares, 2/5 and 3/5; only GetAll merges the
    // repeated name.
    ExpectMembers(sheet, "vip", {{"dan", 0.4f}, {"dan", 0.6f}});
    EXPECT_EQ(sheet.GetAll("vip"), (std::vector<std::string>{"dan"}));
}

TEST_F(ChanceSheetTest, NamesThatAreNoGroupStandForThemselves) {
    const ROOT_ChanceSheet sheet(SheetText(Customers), "1", "Doc/Customers");
    EXPECT_EQ(sheet.GetRandom("erin"), "erin");
    EXPECT_EQ(sheet.GetAll("erin"), (std::vector<std::string>{"erin"}));
    EXPECT_EQ(sheet.GetAll("regular"), (std::vector<std::string>{"alice", "carol"}));
}

TEST_F(ChanceSheetTest, DrawsFromAGroupByItsWeights) {
    const ROOT_ChanceSheet sheet(SheetText(Customers), "1", "Doc/Customers");
    engine::Random random(11);
    engine::Random twin(11);  // replays the values each draw takes
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i) {
        const std::string drawn = sheet.GetRandom("vip", random);
        // Alice comes first and covers values up to and including 0.25, bob the rest. The twin
        // stays in step only while GetRandom takes exactly one value per draw.
        EXPECT_EQ(drawn, twin.value() <= 0.25f ? "alice" : "bob");
        ++counts[drawn];
    }
    // Bob's share of 2000 draws is 1500, with a standard deviation of about 19, so 80 is a margin
    // of roughly four deviations.
    EXPECT_NEAR(counts["bob"], 1500, 80);
}

TEST_F(ChanceSheetTest, WithoutTheLevelsColumnOnlyDirectNamesWork) {
    // No header matches "7". That is a warning and not an error: the sheet stays valid, and even
    // "vip" is treated as a plain name.
    const ROOT_ChanceSheet sheet(SheetText(Customers), "7", "Doc/Customers");
    EXPECT_EQ(sheet.LevelColumnIx(), -1);
    EXPECT_EQ(debug->WarningLog(),
              (std::vector<std::string>{"Could not read Doc/Customers. Groups will not work, only direct names!"}));
    EXPECT_TRUE(debug->ErrorLog().empty());
    EXPECT_TRUE(sheet.IsSheetValid());
    EXPECT_EQ(sheet.Macro("vip"), nullptr);
    EXPECT_TRUE(sheet.Disabled().empty());
    EXPECT_EQ(sheet.GetRandom("vip"), "vip");
}

TEST_F(ChanceSheetTest, WithoutTheObjectColumnNothingIsRead) {
    // Bob's blank cell would disable him if rows were read, so the empty Disabled() below shows
    // that they are not.
    const ROOT_ChanceSheet sheet(SheetText({{"#name", "#1"}, {"alice", "vip"}, {"bob", ""}}), "1", "Doc/Tab");
    EXPECT_TRUE(sheet.IsSheetValid());
    EXPECT_TRUE(debug->ErrorLog().empty());
    EXPECT_EQ(sheet.Macro("vip"), nullptr);
    EXPECT_TRUE(sheet.Disabled().empty());
}

TEST_F(ChanceSheetTest, AnUnreadableWeightLeavesOnlyItsRowOut) {
    const std::vector<Cells> rows = {
        {"#object", "#1"},
        {"alice", "vip"},
        {"bob", "2*regular .vip"},
        {"carol", "3*vip"},
    };
    const ROOT_ChanceSheet sheet(SheetText(rows), "1", "Doc/Tab");
    // Rows are counted from 1 with the header included, which makes bob's row 3.
    EXPECT_EQ(debug->ErrorLog(),
              (std::vector<std::string>{
                  "Doc/Tab : Couldn't read row (3): Input string was not in a correct format. \".vip\""}));
    EXPECT_FALSE(sheet.IsSheetValid());
    // The readable "2*regular" before the bad token is dropped too: a row counts as a whole or not
    // at all.
    EXPECT_EQ(sheet.Macro("regular"), nullptr);
    ExpectMembers(sheet, "vip", {{"alice", 0.25f}, {"carol", 0.75f}});
}

// A derived sheet whose own row reading fails on the object "throw".
class FailingChanceSheet : public ROOT_ChanceSheet {
public:
    // Passes no text, so that reading starts after construction. While a base constructor runs,
    // virtual calls do not reach the override below.
    FailingChanceSheet() : ROOT_ChanceSheet("1", "Doc/Tab") {}

protected:
    void InternalAddRow(SheetRow row) override {
        if (row[0] == "throw") throw std::runtime_error("boom");
        ROOT_ChanceSheet::InternalAddRow(row);
    }
};

TEST_F(ChanceSheetTest, AReadThatStopsEarlyStillLeavesNormalisedGroups) {
    const std::vector<Cells> rows = {
        {"#object", "#1"}, {"alice", "vip"}, {"bob", "3*vip"}, {"throw", "vip"}, {"carol", "vip"},
    };
    // Unlike an unreadable weight, this exception ends the whole read, so carol is never reached.
    // The weights 1 and 3 gathered before it must still be turned into shares.
    const auto sheet = ROOT_Sheet::FromText<FailingChanceSheet>(SheetText(rows), false);
    EXPECT_EQ(debug->ErrorLog(), (std::vector<std::string>{"Doc/Tab : Sheet is empty. boom"}));
    ExpectMembers(*sheet, "vip", {{"alice", 0.25f}, {"bob", 0.75f}});
}

}  // namespace
}  // namespace Root::testing_sheets
