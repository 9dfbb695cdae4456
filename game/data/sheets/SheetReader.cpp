#include "game/data/sheets/SheetReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

namespace {

namespace dom = simdjson::dom;

constexpr const char* OnlineSheetsWarning =
    "Trying to load online sheets, but online sheets are not allowed through Scripting Define Symbols. "
    "Using offline sheets instead.";
constexpr const char* OnlineSpreadSheetWarning =
    "Trying to load online spreadsheet, but online sheets are not allowed through Scripting Define Symbols. "
    "Returning null.";

std::function<void()>& reloadSheetPrompt() {
    static std::function<void()> prompt;
    return prompt;
}

template <class Integer>
void appendInteger(Integer value, std::string& out) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

// A cell in its text form, appended to out: texts as they are, integers without a point, other numbers
// shortest round-trip, booleans "True"/"False", null "", arrays and objects as compact JSON.
void appendCellText(dom::element cell, std::string& out) {
    switch (cell.type()) {
        case dom::element_type::STRING: out += std::string_view(cell); return;
        case dom::element_type::INT64: appendInteger(int64_t(cell), out); return;
        case dom::element_type::UINT64: appendInteger(uint64_t(cell), out); return;
        case dom::element_type::DOUBLE: out += engine::formatShortest(double(cell)); return;
        case dom::element_type::BOOL: out += engine::formatBool(bool(cell)); return;
        case dom::element_type::NULL_VALUE: return;
        default: out += simdjson::minify(cell); return;
    }
}

std::string cellText(dom::element cell) {
    std::string text;
    appendCellText(cell, text);
    return text;
}

// The rows of "values"; throws when the member is missing. A "values" that is not a list gives none.
std::optional<dom::array> valuesOf(dom::object file) {
    dom::element values;
    if (file["values"].get(values) != simdjson::SUCCESS)
        throw std::runtime_error("the sheet file has no \"values\" member.");
    dom::array list;
    if (values.get_array().get(list) != simdjson::SUCCESS) return std::nullopt;
    return list;
}

// The length of the longest row, header included; throws on a row that is not a list of cells.
size_t longestRow(dom::array rows) {
    size_t longest = 0;
    size_t rowNumber = 0;
    for (dom::element rowValue : rows) {
        ++rowNumber;
        dom::array cells;
        if (rowValue.get_array().get(cells) != simdjson::SUCCESS)
            throw std::runtime_error("row " + std::to_string(rowNumber) + " is not a list of cells.");
        longest = std::max(longest, cells.size());
    }
    return longest;
}

// One row's cells as views, reused from row to row. Text cells point into the parsed document; other
// cells are written into a scratch text and pointed at only once the row is complete, since the
// scratch text moves while it grows.
class RowCells {
public:
    // The cells of a row already checked to be a list, padded with empty cells up to length.
    SheetRow read(dom::element rowValue, size_t length) {
        dom::array cells = rowValue.get_array().value_unsafe();
        m_views.resize(std::max(length, cells.size()));
        m_scratch.clear();
        m_formatted.clear();
        size_t i = 0;
        for (dom::element cell : cells) place(cell, i++);
        std::fill(m_views.begin() + static_cast<std::ptrdiff_t>(i), m_views.end(), std::string_view());
        for (const Formatted& f : m_formatted) m_views[f.cell] = std::string_view(m_scratch).substr(f.begin, f.size);
        return m_views;
    }

private:
    struct Formatted {
        size_t cell, begin, size;
    };

    void place(dom::element cell, size_t i) {
        if (cell.get_string().get(m_views[i]) == simdjson::SUCCESS) return;
        const size_t begin = m_scratch.size();
        appendCellText(cell, m_scratch);
        m_formatted.push_back({i, begin, m_scratch.size() - begin});
    }

    std::vector<std::string_view> m_views;
    std::string m_scratch;
    std::vector<Formatted> m_formatted;
};

// Header, then every data row padded to the longest row.
void feedSheet(std::optional<dom::array> values, ROOT_Sheet& targetSheet) {
    if (!values) return;
    dom::array rows = *values;
    auto it = rows.begin();
    if (it == rows.end()) return;
    const size_t longest = longestRow(rows);
    RowCells row;
    targetSheet.SetColumnNames(row.read(*it, 0));
    if (!targetSheet.IsSheetValid()) return;
    targetSheet.ReserveRows(rows.size() - 1);
    for (++it; it != rows.end(); ++it) targetSheet.AddRow(row.read(*it, longest));
    targetSheet.OnAddingRowsFinished();
}

// A parser kept between sheets (it keeps its padded copy of the text and its document buffers). A sheet
// that reads another sheet from inside its own operations gets a fresh one, since the outer document,
// which the rows' views point into, is still being read.
class ParseScope {
public:
    ParseScope() { ++depth(); }
    ~ParseScope() { --depth(); }
    ParseScope(const ParseScope&) = delete;
    ParseScope& operator=(const ParseScope&) = delete;

    simdjson::simdjson_result<dom::element> parse(std::string_view text) {
        return parser().parse(text.data(), text.size(), true);
    }

private:
    dom::parser& parser() {
        if (depth() > 1) return m_nested;
        thread_local dom::parser shared;
        return shared;
    }
    static int& depth() {
        thread_local int value = 0;
        return value;
    }
    dom::parser m_nested;
};

// Why a sheet file's text gave no object: the JSON reader's reason, which says where the text breaks (line and
// column); for text it accepts, what it holds or the sheet parser's own reason (a number out of range).
std::string parseFailure(std::string_view text, simdjson::error_code failure) {
    std::string reason;
    std::optional<engine::Json> json = engine::parseJson(text, &reason);
    if (!json) return reason;
    if (!json->is_object()) return "the top-level value is no object";
    return simdjson::error_message(failure);
}

constexpr uint64_t kEachByte = 0x0101010101010101;

// True when the eight bytes are printable ASCII with no two spaces side by side.
bool isReducedWord(uint64_t word) {
    const uint64_t highBits = kEachByte * 0x80;
    // A byte below 0x20 sets its high bit in the difference (a borrow only follows a byte that already
    // failed); a byte from 0x80 up has it set already.
    if ((word | (word - kEachByte * 0x20)) & highBits) return false;
    const uint64_t spaces = word ^ (kEachByte * ' ');  // zero where a space is
    const uint64_t spaceBits = ~(((spaces & ~highBits) + ~highBits) | spaces) & highBits;
    return (spaceBits & (spaceBits >> 8)) == 0;
}

template <class Word>
Word wordAt(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A text shorter than a word, checked in words padded with 'x' (which passes): its first and last four
// bytes, or its first, middle and last byte (repeating one of the ends, which are no spaces).
bool isReducedShort(std::string_view text) {
    const uint64_t padding = kEachByte * 'x';
    const char* bytes = text.data();
    const size_t size = text.size();
    if (size >= 4) {
        return isReducedWord(padding << 32 | wordAt<uint32_t>(bytes)) &&
               isReducedWord(padding << 32 | wordAt<uint32_t>(bytes + size - 4));
    }
    const auto byte = [bytes](size_t i) { return uint64_t(static_cast<unsigned char>(bytes[i])); };
    return isReducedWord(padding << 24 | byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16);
}

// True when reducing cannot change the text: printable ASCII with single spaces between words only,
// the common cell, which then skips the decoding of the full white-space rule. Eight bytes at a time,
// the words overlapping by one byte so that every pair of neighbours shares a word.
bool isReduced(std::string_view text) {
    if (text.empty()) return true;
    if (text.front() == ' ' || text.back() == ' ') return false;
    if (text.size() < sizeof(uint64_t)) return isReducedShort(text);
    const size_t last = text.size() - sizeof(uint64_t);
    for (size_t i = 0; i < last; i += sizeof(uint64_t) - 1) {
        if (!isReducedWord(wordAt<uint64_t>(text.data() + i))) return false;
    }
    return isReducedWord(wordAt<uint64_t>(text.data() + last));
}

// The value of an error-form file's message, or none for the rate limit (which is retried instead).
std::optional<std::string> errorValue(dom::element error) {
    dom::object errorObject;
    if (error.get_object().get(errorObject) != simdjson::SUCCESS) return std::string();
    dom::element status;
    if (errorObject["status"].get(status) != simdjson::SUCCESS) return std::string();
    std::string text = cellText(status);
    if (text == "RESOURCE_EXHAUSTED") return std::nullopt;
    if (text == "INVALID_ARGUMENT") return std::string("Unknown spreadsheet ID or missing sheet.");
    if (text == "PERMISSION_DENIED")
        return std::string("Sheet is not public. Set sheet as available to everyone with link.");
    return text;
}

// Why a sheet file that is there cannot be read (a folder in its place, no rights); none when it can be or
// when it is missing, which a level reads as not having that sheet.
std::optional<std::string> unreadableReason(const std::filesystem::path& path) {
    std::error_code noStatus;
    const std::filesystem::file_status status = std::filesystem::status(path, noStatus);
    if (!std::filesystem::exists(status)) return std::nullopt;
    if (std::filesystem::is_directory(status)) return "it is a folder";
    errno = 0;
    if (std::ifstream(path, std::ios::binary)) return std::nullopt;
    return errno ? std::generic_category().message(errno) : std::string("it cannot be opened");
}

}  // namespace

std::shared_ptr<CustomWebRequest> SheetReader::GetSheet(const std::string& spreadSheetId,
                                                        const std::string& sheetName, bool /*useCustomApi*/,
                                                        bool forceOffline, bool /*optional*/) {
    if (!CONSTANTS::IF_ONLINE_MODE() || forceOffline) return GetSheetRequestFromAssets(spreadSheetId, sheetName);
    // The custom and the base online interfaces both fall back to the shipped files after the same
    // warning, so which of them the flags pick makes no difference.
    return GetSheetRequestFromOnlineApi(spreadSheetId, sheetName);
}

std::shared_ptr<CustomWebRequest> SheetReader::GetSheetRequestFromOnlineApi(const std::string& spreadSheetId,
                                                                            const std::string& sheetName) {
    ROOT_DebugManager::Warn(OnlineSheetsWarning);
    return GetSheetRequestFromAssets(spreadSheetId, sheetName);
}

std::shared_ptr<CustomWebRequest> SheetReader::GetSheetRequestFromAssets(const std::string& document,
                                                                         const std::string& worksheet,
                                                                         bool /*useError*/) {
    auto request = std::make_shared<CustomWebRequest>();
    std::string reason;
    std::optional<std::filesystem::path> path =
        engine::resolveInside(engine::Paths::shipped(), document + "/" + worksheet + ".json", &reason);
    // A refused path leaves the request without a read: done, unsuccessful and empty.
    if (!path) {
        ROOT_DebugManager::SheetError(SheetName(document, worksheet), "Sheet file outside the shipped files.",
                                      reason);
        return request;
    }
    std::error_code noSize;
    if (std::filesystem::file_size(*path, noSize) == 0 && !noSize)
        ROOT_DebugManager::SheetError(SheetName(document, worksheet), "Sheet file is empty", path->string());
    if (const std::optional<std::string> unreadable = unreadableReason(*path)) {
        ROOT_DebugManager::SheetError(SheetName(document, worksheet), "Sheet file cannot be read (" + *unreadable + ")",
                                      path->string());
    }
    request->Load(path->string(), false);
    return request;
}

std::shared_ptr<CustomWebRequest> SheetReader::GetSpreadSheet(const std::string& /*spreadSheetId*/,
                                                              bool /*useCustomApi*/) {
    ROOT_DebugManager::Warn(OnlineSpreadSheetWarning);
    return nullptr;
}

std::optional<std::string> SheetReader::GetResourceSheetText(const std::string& spreadSheetId,
                                                             const std::string& sheetName, bool /*forceOffline*/) {
    std::optional<std::filesystem::path> path = engine::resolveInside(
        engine::Paths::resources(), "GameSheets/" + spreadSheetId + "/" + sheetName + ".json");
    if (!path) return std::nullopt;
    return engine::readText(*path);
}

void SheetReader::LoadSheet(std::string_view sheet, ROOT_Sheet& targetSheet, bool onlyWarnings) {
    ParseScope scope;
    dom::object file;
    if (simdjson::error_code failure = scope.parse(sheet).get_object().get(file)) {
        TryToLog("SheetReader.LoadSheet: Could not read sheet (empty json), " + std::string(sheet) +
                 targetSheet.ToString());
        // No text is also what a missing file gives, which a level reads as not having that sheet; an empty
        // file is reported when it is read.
        if (sheet.empty()) return;
        TryToLogSheetProblem(targetSheet.sheetName(), "Sheet file is no JSON object", parseFailure(sheet, failure),
                             false);
        return;
    }
    dom::element error;
    if (file["error"].get(error) == simdjson::SUCCESS) {
        std::optional<std::string> value = errorValue(error);
        if (!value) {
            ReloadSheet();
            return;
        }
        TryToLogSheetProblem(targetSheet.sheetName(), "Error reading sheet", *value, onlyWarnings);
        return;
    }
    try {
        feedSheet(valuesOf(file), targetSheet);
    } catch (const std::exception& failure) {
        TryToLogSheetProblem(targetSheet.sheetName(), std::string("Sheet is empty. ") + failure.what(), "", false);
    }
}

void SheetReader::ReloadSheet() {
    if (!reloadSheetPrompt()) {
        ROOT_DebugManager::Warn("SheetReader.ReloadSheet: no retry prompt installed; the sheet stays empty.");
        return;
    }
    reloadSheetPrompt()();
}

void SheetReader::SetReloadSheetPrompt(std::function<void()> prompt) {
    reloadSheetPrompt() = std::move(prompt);
}

void SheetReader::TryToLog(const std::string& message) { ROOT_DebugManager::Info(message); }

void SheetReader::TryToLogSheetProblem(const std::string& sheet, const std::string& error, const std::string& value,
                                       bool asWarning) {
    if (ROOT_DebugManager* debug = Managers::DebugManager()) {
        debug->LogSheetProblem(sheet, error, value, asWarning);
        return;
    }
    // Without the debug manager a sheet problem is an error line, a warning too.
    ROOT_DebugManager::SheetError(sheet, error, value);
}

std::string SheetReader::SheetName(const std::string& docName, const std::string& sheetName) {
    return docName + "/" + sheetName;
}

std::string SheetReader::LevelSheetName(const std::string& docName, const std::string& levelName,
                                        const std::string& sheetName) {
    return SheetName(docName + "(" + levelName + ")", sheetName);
}

engine::Routine SheetReader::WaitUntilDone(std::vector<std::shared_ptr<CustomWebRequest>> requests) {
    const auto allDone = [&requests] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return !r || r->IsDone(); });
    };
    for (int poll = 0; poll != 0 || !allDone(); poll = (poll + 1) % 4) co_await engine::NextFrame{};
}

std::string SheetReader::ReduceWhiteSpaces(std::string_view text) {
    if (isReduced(text)) return std::string(text);
    return engine::collapseWhiteSpace(engine::trim(text));
}

// Out of line: inlined into a caller that passes a constant past the end, GCC 12 warns of the access that the
// check above it rules out.
std::string_view SheetReader::ValueOrNull(SheetRow row, int ix) {
    if (ix < 0 || static_cast<size_t>(ix) >= row.size()) return {};
    return row[static_cast<size_t>(ix)];
}

std::vector<std::string> SheetReader::BuildArrayOfStrings(SheetRow row, int columnIndex) {
    return parse::Words(ValueOrNull(row, columnIndex));
}

}  // namespace Root
