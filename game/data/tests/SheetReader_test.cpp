/*
 * Tests the path from a sheet file to the rows of a sheet: requesting a shipped file, judging the
 * request's outcome, parsing the JSON text, and passing header and rows to the sheet. A large
 * table drives a spy sheet over fixture files and checks the sheet's calls, rows and validity
 * together with what was logged. Further tests cover the cell text helpers, files that are
 * missing, empty or unreadable, and names that lead outside the shipped folder. Requests finish
 * while the loop ticks, so a test must wait for them before it looks at their data.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/core/loop.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/sheets/CustomWebRequest.h"
#include "game/data/sheets/SheetReader.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Cells = std::vector<std::string>;

const std::string NotPublic = "Sheet is not public. Set sheet as available to everyone with link.";

// The defaults describe a good file with a header and no data rows; a case names just what differs
// from that.
struct ReadCase {
    std::string file;
    bool onlyWarnings = false;
    int headerCalls = 1;
    std::vector<Cells> rows = {};  // the records the sheet kept
    // Counts the closing call after the last row. A bad row that is merely reported still gets
    // there, while an exception or a missing column does not.
    int finishedCalls = 1;
    // The number the next row would have. It is 2 before any data row, even when no header was
    // read, and goes up by one for each row passed: four data rows leave 6. A row that throws is
    // not passed, so a failure at row 3 leaves 3.
    int rowNumberAfter = 2;
    // Missing columns and bad rows make a sheet invalid. Error answers, malformed text and a
    // throwing row are logged but leave it valid.
    bool valid = true;
    std::vector<std::string> errors = {};
    std::vector<std::string> warnings = {};
    bool emptyJsonLine = false;  // the "could not read" console line
};

class SheetReaderTest : public SheetTest {
protected:
    // Ticks until the read has landed; true when it has.
    bool read(CustomWebRequest& request) {
        // The result tells whether the read landed, so callers assert on it before they use the
        // data.
        return engine::testutil::tickUntil(loop, [&request] { return request.IsDone(); });
    }
};

TEST_F(SheetReaderTest, ReadsEveryFileFormAsTheTableSays) {
    // The quotation mark opened here is closed by the text each case adds. The bracketed part is
    // the JSON library's own name for a parse error, so these expectations depend on its wording.
    const std::string NoObject = "Doc/Tab : Sheet file is no JSON object \"[json.exception.parse_error.101] ";
    // Short rows are padded with empty cells to the width of the sheet, which is the longest row
    // and not just the header: in the long-row file, "a", "b" becomes four cells. Values that are
    // not text arrive as text, such as True and 1E+20. Asking for warnings alone moves an error
    // answer like permission denied to the warning log.
    const std::vector<ReadCase> cases = {
        {.file = "empty_values.json", .headerCalls = 0, .finishedCalls = 0},
        {.file = "values_not_list.json", .headerCalls = 0, .finishedCalls = 0},
        {.file = "header_only.json"},
        {.file = "short_row.json", .rows = {{"a", "b", "", "", ""}}, .rowNumberAfter = 3},
        {.file = "long_row.json", .rows = {{"a", "b", "", ""}, {"c", "d", "e", "f"}}, .rowNumberAfter = 4},
        {.file = "missing_column.json", .finishedCalls = 0, .valid = false,
         .errors = {"Doc/Tab : Missing column \"#name\""}},
        {.file = "missing_two_columns.json", .finishedCalls = 0, .valid = false,
         .errors = {"Doc/Tab : Missing column \"#id\"", "Doc/Tab : Missing column \"#name\""}},
        // The third data row is sheet row 4; the rows after it are still added.
        {.file = "bad_third_row.json", .rows = {{"a", "1"}, {"b", "2"}, {"c", "4"}}, .rowNumberAfter = 6,
         .valid = false, .errors = {"Doc/Tab : Bad row \"4\""}},
        // A failing sheet operation stops the reading there; the rows before it stay.
        {.file = "throwing_row.json", .rows = {{"a", "1"}}, .finishedCalls = 0, .rowNumberAfter = 3,
         .errors = {"Doc/Tab : Sheet is empty. boom"}},
        {.file = "row_not_list.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Sheet is empty. row 2 is not a list of cells."}},
        {.file = "empty_object.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Sheet is empty. the sheet file has no \"values\" member."}},
        {.file = "non_text_cells.json",
         .rows = {{"1", "2.5", "True", "", "1E+20", "-3", "False", "[1,\"x\"]"}}, .rowNumberAfter = 3},
        {.file = "permission_denied.json", .onlyWarnings = true, .headerCalls = 0, .finishedCalls = 0,
         .warnings = {"Doc/Tab : Error reading sheet \"" + NotPublic + "\""}},
        {.file = "permission_denied.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Error reading sheet \"" + NotPublic + "\""}},
        {.file = "invalid_argument.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Error reading sheet \"Unknown spreadsheet ID or missing sheet.\""}},
        {.file = "other_status.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Error reading sheet \"UNAVAILABLE\""}},
        {.file = "error_not_object.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Error reading sheet"}},
        {.file = "error_without_status.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Error reading sheet"}},
        // A missing-values failure is an error even when only warnings were asked for.
        {.file = "empty_object.json", .onlyWarnings = true, .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Sheet is empty. the sheet file has no \"values\" member."}},
        // Text that is no sheet object keeps its console line and gets an error saying where it breaks.
        {.file = "malformed.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {NoObject + "parse error at line 1, column 41: syntax error while parsing array - "
                               "unexpected end of input; expected ']'\""},
         .emptyJsonLine = true},
        {.file = "cut_mid_row.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {NoObject + "parse error at line 4, column 11: syntax error while parsing value - "
                               "invalid string: missing closing quote; last read: '\"d'\""},
         .emptyJsonLine = true},
        {.file = "stray_character.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {NoObject + "parse error at line 3, column 9: syntax error while parsing value - "
                               "invalid literal; last read: '\"a\", x'\""},
         .emptyJsonLine = true},
        {.file = "top_level_array.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Sheet file is no JSON object \"the top-level value is no object\""},
         .emptyJsonLine = true},
        // An empty file is reported when it is read (no text is also what a missing file gives).
        {.file = "empty_file.json", .headerCalls = 0, .finishedCalls = 0, .emptyJsonLine = true},
        {.file = "huge_number.json", .headerCalls = 0, .finishedCalls = 0,
         .errors = {"Doc/Tab : Sheet file is no JSON object \"Problem while parsing a number\""},
         .emptyJsonLine = true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.file + (c.onlyWarnings ? " (only warnings)" : ""));
        debug->ClearLogs();
        // A new capture for each case, made before the fill, so its lines come from this file
        // alone.
        engine::LogCapture log;
        SpySheet sheet;
        sheet.Fill(fixtureText(c.file), c.onlyWarnings);

        EXPECT_EQ(sheet.headerCalls, c.headerCalls);
        EXPECT_EQ(sheet.Rows(), c.rows);
        EXPECT_EQ(sheet.finishedCalls, c.finishedCalls);
        EXPECT_EQ(sheet.CurrentRowNumber(), c.rowNumberAfter);
        EXPECT_EQ(sheet.IsSheetValid(), c.valid);
        // The sheet's check runs exactly once in each case, even when the text could not be
        // parsed.
        EXPECT_EQ(sheet.checkCalls, 1);
        EXPECT_EQ(debug->ErrorLog(), c.errors);
        EXPECT_EQ(debug->WarningLog(), c.warnings);
        bool emptyJsonLine = false;
        for (const engine::LogCapture::Line& line : log.lines()) {
            // Only the start of the line is compared; what follows the comma is left open.
            if (line.text.starts_with("SheetReader.LoadSheet: Could not read sheet (empty json), ")) emptyJsonLine = true;
        }
        // Checked both ways: the line must also be absent for files that do parse.
        EXPECT_EQ(emptyJsonLine, c.emptyJsonLine);
    }
}

TEST_F(SheetReaderTest, HeaderKeepsItsLengthWhileDataRowsArePadded) {
    SpySheet sheet;
    sheet.Fill(fixtureText("long_row.json"));
    // The data rows of this file are four cells wide, but the header is handed over with its own
    // two, so columns are looked up among real names and not among padding.
    EXPECT_EQ(sheet.headerSeen, (Cells{"#id", "#name"}));
}

TEST_F(SheetReaderTest, RateLimitedFileOpensTheRetryPromptAndLogsNothing) {
    int prompts = 0;
    // The prompt is kept in a static place and the lambda refers to a local variable, so it must
    // be taken out again before the test ends.
    SheetReader::SetReloadSheetPrompt([&] { ++prompts; });
    engine::LogCapture log;
    SpySheet sheet;
    // The prompt is called during the fill itself, so the count can be checked without ticking the
    // loop.
    sheet.Fill(fixtureText("resource_exhausted.json"));
    SheetReader::SetReloadSheetPrompt({});
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(debug->ErrorLog().empty());
    EXPECT_TRUE(debug->WarningLog().empty());
    EXPECT_EQ(sheet.headerCalls, 0);
}

TEST(SheetReaderWithoutDebugManager, ProblemsGoToThePlainLog) {
    Managers::ResetForTests();
    engine::LogCapture log;
    SheetReader::TryToLogSheetProblem("Doc/Tab", "Error reading sheet", "x", true);
    SheetReader::TryToLog("hello");
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Doc/Tab : Error reading sheet \"x\"");
    EXPECT_EQ(log.lines()[1].text, "hello");
}

TEST(SheetReaderText, ReduceWhiteSpacesAndArrays) {
    const std::pair<std::string, std::string> reductions[] = {
        {"  a \t\n b  c ", "a b c"}, {" \n ", ""}, {"", ""}, {"item_1 two", "item_1 two"},
        {"a  b", "a b"}, {" a", "a"}, {"a ", "a"}, {"a\u00A0b", "a b"}, {"\u00E9 x", "\u00E9 x"},
    };
    for (const auto& [text, reduced] : reductions) {
        EXPECT_EQ(SheetReader::ReduceWhiteSpaces(text), reduced) << text;
        EXPECT_EQ(std::string(CellText(text, true)), reduced) << text;
        // Without the flag the cell's text comes back exactly as written, outer spaces included.
        EXPECT_EQ(std::string(CellText(text, false)), text);
    }
    const std::vector<std::string_view> row = {" a\nb  c ", "", "single"};
    // The cell is split at white space of any kind, line breaks included, and the outer spaces add
    // no empty entries.
    EXPECT_EQ(SheetReader::BuildArrayOfStrings(row, 0), (Cells{"a", "b", "c"}));
    // An empty cell gives an empty list, not a list with one empty text.
    EXPECT_EQ(SheetReader::BuildArrayOfStrings(row, 1), Cells{});
    EXPECT_EQ(SheetReader::BuildArrayOfStrings(row, 2), Cells{"single"});
    // An index past the row or the -1 of a column that was not found gives an empty result instead
    // of a read outside the row.
    EXPECT_EQ(SheetReader::BuildArrayOfStrings(row, 3), Cells{});
    EXPECT_EQ(SheetReader::BuildArrayOfStrings(row, -1), Cells{});
    EXPECT_EQ(SheetReader::ValueOrNull(row, 2), "single");
    EXPECT_EQ(SheetReader::ValueOrNull(row, 3), "");
    EXPECT_EQ(SheetReader::ValueOrNull(row, -1), "");
    EXPECT_EQ(SheetReader::SheetName("Doc", "Tab"), "Doc/Tab");
}

// The quick test for texts that need no reduction reads eight bytes at a time: every length around a
// word, with a single odd character or a pair of spaces at every position, reduces as the full rule does.
TEST(SheetReaderText, ReduceWhiteSpacesAgreesWithTheFullRuleAtEveryPosition) {
    // Some of these take one byte and others two or three, so the characters after them also shift
    // against the eight-byte words.
    const std::string odd[] = {" ", "  ", "\t", "\n", "\x01", "\x7f", "\u00E9", "\u00A0", "\u3000"};
    // Lengths up to 24 cover one, two and three whole words and each remainder between them.
    for (size_t length = 1; length <= 24; ++length) {
        // The spaces sit at positions 8 and 17, so the prefixes of length 9 and 18 end in a space
        // and test trimming as well.
        const std::string plain = std::string("abcdefgh ijklmnop qrstuvwxyz").substr(0, length);
        EXPECT_EQ(SheetReader::ReduceWhiteSpaces(plain), engine::collapseWhiteSpace(engine::trim(plain))) << plain;
        for (size_t at = 0; at < length; ++at) {
            for (const std::string& character : odd) {
                // Replaces one character. At position 7 or 9 a space put in touches the one at 8
                // and makes a run. At the last position the final substr starts at the end of the
                // text, which is allowed and gives an empty string.
                const std::string text = plain.substr(0, at) + character + plain.substr(at + 1);
                EXPECT_EQ(SheetReader::ReduceWhiteSpaces(text), engine::collapseWhiteSpace(engine::trim(text)))
                    << '"' << text << '"';
            }
        }
    }
}

TEST_F(SheetReaderTest, GetSheetReadsTheShippedFile) {
    // The online flag does not change where the text comes from: both rounds read the shipped
    // file, and the flag adds one warning.
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online flag on" : "online flag off");
        CONSTANTS::SetIF_ONLINE_MODE(online);
        engine::LogCapture log;
        std::shared_ptr<CustomWebRequest> request = SheetReader::GetSheet("reader", "header_only");
        ASSERT_TRUE(read(*request));
        EXPECT_TRUE(request->IsSuccess());
        EXPECT_EQ(request->Data(), fixtureText("header_only.json"));
        EXPECT_EQ(request->Progress(), 1.0f);
        size_t warnings = 0;
        for (const engine::LogCapture::Line& line : log.lines()) {
            if (line.level == engine::LogLevel::Warning && line.text.starts_with("Trying to load online sheets"))
                ++warnings;
        }
        EXPECT_EQ(warnings, online ? 1u : 0u);
        request->Dispose();
        // Disposing lets go of the text, so code that needs the data has to read or copy it first.
        EXPECT_EQ(request->Data(), "");
    }
}

TEST_F(SheetReaderTest, MissingFileIsDoneButNotSuccessful) {
    std::shared_ptr<CustomWebRequest> request = SheetReader::GetSheet("reader", "no_such_sheet");
    ASSERT_TRUE(read(*request));
    // A missing file and an empty one both give empty data, so the data alone cannot tell a caller
    // that the read failed.
    EXPECT_FALSE(request->IsSuccess());
    EXPECT_EQ(request->Data(), "");
}

// A missing file means the sheet is not there and stays quiet; an empty one is a content mistake.
TEST_F(SheetReaderTest, AnEmptyFileIsASheetErrorNamingItAndAMissingOneIsNot) {
    std::shared_ptr<CustomWebRequest> missing = SheetReader::GetSheet("reader", "no_such_sheet");
    EXPECT_TRUE(debug->ErrorLog().empty());
    std::shared_ptr<CustomWebRequest> empty = SheetReader::GetSheet("reader", "empty_file");
    ASSERT_TRUE(read(*empty));
    EXPECT_EQ(empty->Data(), "");
    const std::string path = (fixtures() / "reader" / "empty_file.json").string();
    // The list holds exactly one entry, so the missing sheet asked for above has still added
    // nothing after the loop has ticked.
    EXPECT_EQ(debug->ErrorLog(), std::vector<std::string>{"reader/empty_file : Sheet file is empty \"" + path + "\""});
}

// A sheet file that is there but cannot be read is not a missing sheet: it is named like an empty one. A
// folder in its place is unreadable for everybody; a file without read rights only for a user other than root.
TEST_F(SheetReaderTest, AFileThatCannotBeReadIsASheetErrorNamingIt) {
    const std::filesystem::path shipped = dataFolder / "shipped";
    // The folder carries the full name of a sheet file, so the path exists but cannot be read as a
    // file.
    std::filesystem::create_directories(shipped / "doc" / "Folder.json");
    std::ofstream(shipped / "doc" / "Locked.json") << R"({"values": [["#id"]]})";
    std::filesystem::permissions(shipped / "doc" / "Locked.json", std::filesystem::perms::none);
    // Lookups go to this folder from here on, so the files have to be in place before the first
    // request.
    engine::Paths::setShipped(shipped);
    struct Case {
        std::string sheet;
        std::string reason;
    };
    std::vector<Case> cases = {{"Folder", "it is a folder"}};
    // Permission bits do not stop root from reading, so under root the locked file would be read
    // normally and the case would fail.
    if (geteuid() != 0) cases.push_back({"Locked", "Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        debug->ClearLogs();
        std::shared_ptr<CustomWebRequest> request = SheetReader::GetSheet("doc", c.sheet);
        ASSERT_TRUE(read(*request));
        EXPECT_EQ(request->Data(), "");
        const std::string path = (shipped / "doc" / (c.sheet + ".json")).string();
        EXPECT_EQ(debug->ErrorLog(),
                  std::vector<std::string>{"doc/" + c.sheet + " : Sheet file cannot be read (" + c.reason + ") \"" +
                                           path + "\""});
    }
    // Gives the owner's rights back, so no unreadable file stays behind in the data folder.
    std::filesystem::permissions(shipped / "doc" / "Locked.json", std::filesystem::perms::owner_all);
}

TEST_F(SheetReaderTest, NamesLeavingTheShippedFolderAreRefused) {
    // In turn: a parent folder as the document, a sheet name that climbs out, an absolute path, an
    // empty document id, and a backslash in the sheet name.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"..", "secret"}, {"reader", "../../outside"}, {"/etc", "passwd"}, {"", "header_only"}, {"reader", "a\\b"}};
    for (const auto& [id, name] : names) {
        SCOPED_TRACE(id + " / " + name);
        debug->ClearLogs();
        std::shared_ptr<CustomWebRequest> request = SheetReader::GetSheet(id, name);
        EXPECT_EQ(request->request, nullptr);  // nothing was read
        // A refused request counts as done at once, so a caller waiting for it does not hang; no
        // tick is needed here.
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->IsSuccess());
        EXPECT_EQ(request->Data(), "");
        ASSERT_EQ(debug->ErrorLog().size(), 1u);
        // The message starts with the names as they were asked for; the rest of it is not
        // compared.
        EXPECT_TRUE(debug->ErrorLog()[0].starts_with(id + "/" + name + " : Sheet file outside the shipped files."));
    }
}

// A request the platform reports in a chosen way.
class ScriptedRequest : public engine::Request {
public:
    ScriptedRequest(engine::RequestResult result, long code) : m_result(result), m_code(code) {}
    void dispose() override {}

protected:
    // Finishes at the first poll with the scripted result and code, so no loop or real transfer is
    // involved.
    void poll() override { finish(m_result, m_code, "body", ""); }

private:
    engine::RequestResult m_result;
    long m_code;
};

TEST(CustomWebRequestTest, SuccessNeedsACompletedRequestWithCodeZeroOr200) {
    struct Case {
        engine::RequestResult result;
        long code;
        bool success;
    };
    // Both parts must be right: a completed request with code 404 fails, and so does a protocol
    // error with code 200. Code 0 passes when the request completed, but not together with a
    // connection error.
    const std::vector<Case> cases = {
        {engine::RequestResult::Success, 200, true},
        {engine::RequestResult::Success, 0, true},
        {engine::RequestResult::Success, 404, false},
        {engine::RequestResult::ProtocolError, 200, false},
        {engine::RequestResult::ConnectionError, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CustomWebRequest request;
        request.request = std::make_shared<ScriptedRequest>(c.result, c.code);
        // Called for its effect and not its answer: asking lets the scripted request be polled and
        // take on its result.
        request.request->isDone();
        EXPECT_EQ(request.IsSuccess(), c.success);
    }
    // With no request inside, the wrapper is done with full progress but not successful, so
    // waiting code ends and still sees a failure.
    CustomWebRequest none;
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.IsSuccess());
    EXPECT_EQ(none.Progress(), 1.0f);
}

TEST(SheetReaderOnline, SpreadSheetsAreNotAllowed) {
    Managers::ResetForTests();
    engine::LogCapture log;
    // Callers get a null pointer and one warning in the log, not an exception.
    EXPECT_EQ(SheetReader::GetSpreadSheet("doc"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
}

}  // namespace
}  // namespace Root::testing_sheets
