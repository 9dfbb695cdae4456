#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Extensions.h"
#include "game/core/FUNCTIONS.h"
#include "game/data/ROOT_TimelineSheet.h"

namespace Root {
namespace {

ROOT_TimelineSheet SheetOf(std::vector<TimelineSheetData> rows) {
    ROOT_TimelineSheet sheet;
    sheet.Rows() = std::move(rows);
    return sheet;
}

TEST(ExtensionsTimelineScans, CollectDistinctNamesOfTheirKeywordInOrder) {
    using Scan = std::vector<std::string> (*)(const ROOT_TimelineSheet&);
    struct Case {
        const char* name;
        Scan scan;
        std::vector<TimelineSheetData> rows;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"actors by template name, dots trimmed", Extensions::GetAllActors,
         {{"SPAWN", {"Tom_2", "Ann"}}, {".SPAWN.", {"Tom_1"}}}, {"Tom", "Ann"}},
        {"an actor without suffix is whole", Extensions::GetAllActors,
         {{"SPAWN", {"Ann_1_b", "Bob"}}, {"..SPAWN", {"Bob_3"}}}, {"Ann", "Bob"}},
        {"other keywords and blanks do not match", Extensions::GetAllActors,
         {{"THEME", {"Tom_1"}}, {" SPAWN", {"Ann_1"}}, {"Spawn", {"Bob_1"}}, {"SPAWN", {"Eve_1"}}}, {"Eve"}},
        {"scenes ignore a lower-case keyword", Extensions::GetAllScenes,
         {{"scene", {"harbour"}}, {"SCENE", {"forest", "port"}}, {".SCENE", {"forest"}}}, {"forest", "port"}},
        {"themes keep the whole name", Extensions::GetAllThemes,
         {{"THEME", {"night_sky", "rain"}}, {"SPAWN", {"sun"}}, {"THEME.", {"rain", "fog"}}},
         {"night_sky", "rain", "fog"}},
        {"nameless entries are left out", Extensions::GetAllThemes, {{"THEME", {"", "rain", ""}}}, {"rain"}},
        {"an empty sheet gives nothing", Extensions::GetAllScenes, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.scan(SheetOf(c.rows)), c.expected) << c.name;
    }
}

TEST(Sheets, TimelineSheetIsValidWithAtLeastOneRow) {
    ROOT_TimelineSheet sheet;
    EXPECT_FALSE(FUNCTIONS::IsSheetValid(nullptr));
    EXPECT_FALSE(FUNCTIONS::IsSheetValid(&sheet));
    sheet.Rows().push_back({"SPAWN", {"hero"}});
    EXPECT_TRUE(FUNCTIONS::IsSheetValid(&sheet));
}

}  // namespace
}  // namespace Root
