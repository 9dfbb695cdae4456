/*
 * Tests reading sheet rows into records through a table of declared columns. The table ties header
 * names to a record's member, a parser and a rule for absence; a small sheet class declares it,
 * fills itself from JSON text and turns its records back into one-line texts. Each case then
 * compares those lines and the logged errors with the expected ones.
 */
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/data/sheets/ROOT_ListBasedSheet.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Texts = std::vector<std::string>;

// The defaults are distinctive values, so a member that no cell has set can be recognised in the
// printed record.
struct Record {
    std::string name;
    int count = 7;
    float weight = 0.5f;
    std::vector<std::string> tags;
    std::string unit = "kg";
    std::string level;
};

// An empty result leaves the member's default in place, so "heavy" gives 0.5. The integer parser
// throws instead, which fails the whole row.
std::optional<float> Weight(std::string_view cell) { return engine::parseFloat32Invariant(parse::Text(cell)); }

// A column with no rule, like #name, is required and reported once at the header. Optional ones
// may be absent, and an EveryRow column is missed again at each row. LevelColumn stands for a name
// that is given when the columns are declared.
const SheetColumns<Record> Columns{
    {"#name", &Record::name, parse::Text},
    {"#count", &Record::count, parse::Int32, Optional},
    {"#weight", &Record::weight, Weight, Optional},
    {{"#tag", "#tags"}, &Record::tags, parse::Words, Optional},
    {"#unit", &Record::unit, parse::AsWritten, EveryRow},
    {LevelColumn, &Record::level, parse::Trimmed, Optional},
};

// A sheet read only through the declared columns; a row that fails is reported with its number.
class TableSheet : public ROOT_ListBasedSheet<Record> {
public:
    explicit TableSheet(std::string text) : ROOT_ListBasedSheet("Doc/Table") {
        // The columns must be declared before the fill, which looks for them in the header. The
        // second argument is the header name for LevelColumn in this sheet.
        DeclareColumns(Columns, "#7");
        Fill(text);
    }

    // name|count|weight|tags|unit|level for every record.
    Texts Records() const {
        Texts records;
        for (const Record& r : Rows()) {
            records.push_back(r.name + "|" + std::to_string(r.count) + "|" + engine::formatShortest(r.weight) + "|" +
                              engine::join(r.tags, ",") + "|" + r.unit + "|" + r.level);
        }
        return records;
    }

protected:
    void InternalAddRow(SheetRow row) override {
        try {
            // A throw from the reading happens before anything is added, so a failed row leaves no
            // half-filled record.
            Rows().push_back(ReadColumns(Columns, row));
        } catch (const std::exception& failure) {
            // Row numbers count the header as row 1, so the first data row is reported as 2.
            LogSheetError("Couldn't read row (" + std::to_string(RowNumber()) + "): " + failure.what());
        }
    }
};

// Cells are put between quotes without escaping, so they must hold no quote, backslash or control
// character. The rows {"#name"} and {"a"} give {"values":[["#name"],["a"]]}.
std::string sheetText(const std::vector<Texts>& rows) {
    std::string text = R"({"values":[)";
    for (size_t r = 0; r < rows.size(); ++r) {
        text += r ? ",[" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) text += (c ? ",\"" : "\"") + rows[r][c] + "\"";
        text += "]";
    }
    return text + "]}";
}

struct ColumnCase {
    std::string label;
    std::vector<Texts> rows;  // header first
    Texts records;
    Texts errors = {};
};

class SheetColumnsTest : public SheetTest {};

TEST_F(SheetColumnsTest, FindsReadsAndReportsTheDeclaredColumns) {
    // In the first case the unit keeps its spaces as " g ", the level is trimmed from " x " to
    // "x", and the name is reduced to "Ann B".
    const std::vector<ColumnCase> cases = {
        {.label = "every column, in any order",
         .rows = {{"#unit", "#7", "#tag", "#weight", "#count", "#name"}, {" g ", " x ", "a  b", "2.5", "3", " Ann  B "}},
         .records = {"Ann B|3|2.5|a,b| g |x"}},
        {.label = "optional columns absent keep the members' defaults",
         .rows = {{"#name", "#unit"}, {"Ann", "g"}},
         .records = {"Ann|7|0.5||g|"}},
        {.label = "a missing required column is reported at the header and no row is read",
         .rows = {{"#count", "#unit"}, {"3", "g"}},
         .records = {},
         .errors = {"Doc/Table : Missing column \"#name\""}},
        {.label = "a cell a parser cannot read fails its row; one that gives none keeps the default",
         .rows = {{"#name", "#count", "#weight", "#unit"}, {"a", "x", "1", "g"}, {"b", "2", "heavy", "g"}},
         .records = {"b|2|0.5||g|"},
         .errors = {"Doc/Table : Couldn't read row (2): \"x\" is not a 32-bit integer"}},
        {.label = "an every-row column's absence fails every row",
         .rows = {{"#name"}, {"a"}, {"b"}},
         .records = {},
         .errors = {"Doc/Table : Couldn't read row (2): no column #unit",
                    "Doc/Table : Couldn't read row (3): no column #unit"}},
        {.label = "of two alternatives the later in the header wins",
         .rows = {{"#tags", "#name", "#tag", "#unit"}, {"x", "a", "y", "g"}},
         .records = {"a|7|0.5|y|g|"}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one debug manager, so errors of the case before would otherwise be
        // counted here.
        debug->ClearLogs();
        // The constructor already reads the whole text, so the errors are logged by the time it
        // returns.
        const TableSheet sheet(sheetText(c.rows));
        EXPECT_EQ(sheet.Records(), c.records);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
    }
}

}  // namespace
}  // namespace Root::testing_sheets
