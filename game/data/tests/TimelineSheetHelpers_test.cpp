/*
 * Checks the scans that collect actor, scene and theme names from a timeline sheet, and the test
 * for a usable sheet. Small helpers build rows and sheets in memory, so no sheet text is parsed.
 * Each table entry pairs a scan with its rows and the names expected in order of first appearance.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "game/core/util/Extensions.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"

namespace Root {
namespace {

// The two fields the scans read.
TimelineSheetData Row(std::string ev, std::vector<std::string> actors) {
    TimelineSheetData row;
    row.ev = std::move(ev);
    row.actors = std::move(actors);
    return row;
}

ROOT_TimelineSheet SheetOf(std::vector<TimelineSheetData> rows) {
    // The rows are put in directly, so the sheet has neither a name nor a header.
    ROOT_TimelineSheet sheet;
    sheet.Rows() = std::move(rows);
    return sheet;
}

// Actor names are cut at the first underscore, so "Tom_2" and "Tom_1" count once as "Tom", and
// "Ann_1_b" is "Ann". Scenes and themes keep the full name.
TEST(ExtensionsTimelineScans, CollectDistinctNamesOfTheirKeywordInOrder) {
    using Scan = std::vector<std::string> (*)(const ROOT_TimelineSheet&);
    struct Case {
        const char* name;
        Scan scan;
        std::vector<TimelineSheetData> rows;
        std::vector<std::string> expected;
    };
    // Dots around a keyword are ignored, but spaces and case are not: ".SPAWN." matches, while "
    // SPAWN" and "Spawn" do not.
    const Case cases[] = {
        {"actors by template name, dots trimmed", Extensions::GetAllActors,
         {Row("SPAWN", {"Tom_2", "Ann"}), Row(".SPAWN.", {"Tom_1"})}, {"Tom", "Ann"}},
        {"an actor without suffix is whole", Extensions::GetAllActors,
         {Row("SPAWN", {"Ann_1_b", "Bob"}), Row("..SPAWN", {"Bob_3"})}, {"Ann", "Bob"}},
        {"other keywords and blanks do not match", Extensions::GetAllActors,
         {Row("THEME", {"Tom_1"}), Row(" SPAWN", {"Ann_1"}), Row("Spawn", {"Bob_1"}), Row("SPAWN", {"Eve_1"})},
         {"Eve"}},
        {"scenes ignore a lower-case keyword", Extensions::GetAllScenes,
         {Row("scene", {"harbour"}), Row("SCENE", {"forest", "port"}), Row(".SCENE", {"forest"})},
         {"forest", "port"}},
        {"themes keep the whole name", Extensions::GetAllThemes,
         {Row("THEME", {"night_sky", "rain"}), Row("SPAWN", {"sun"}), Row("THEME.", {"rain", "fog"})},
         {"night_sky", "rain", "fog"}},
        {"nameless entries are left out", Extensions::GetAllThemes, {Row("THEME", {"", "rain", ""})}, {"rain"}},
        {"an empty sheet gives nothing", Extensions::GetAllScenes, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.scan(SheetOf(c.rows)), c.expected) << c.name;
    }
}

TEST(Sheets, TimelineSheetIsValidWithAtLeastOneRow) {
    ROOT_TimelineSheet sheet;
    // Null is a permitted argument and counts as invalid, just like a sheet without rows.
    EXPECT_FALSE(FUNCTIONS::IsSheetValid(nullptr));
    EXPECT_FALSE(FUNCTIONS::IsSheetValid(&sheet));
    sheet.Rows().push_back(Row("SPAWN", {"hero"}));
    EXPECT_TRUE(FUNCTIONS::IsSheetValid(&sheet));
}

}  // namespace
}  // namespace Root
