/*
 * Formats events as text lines and appends them to the run's file. Line only builds the string;
 * Append finds the path, opens, writes and closes. Two pieces of state last between calls: the
 * file name in CONSTANTS and the single writer for the current path.
 */
#include "game/core/debug/CsvEventLog.h"

#include <memory>

#include "engine/base/datetime.h"
#include "engine/base/numbers.h"
#include "engine/storage/files.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

namespace {

// One writer per file, so a file that cannot be written is reported once, not on every line.
struct Writer {
    std::filesystem::path path;
    engine::Appender appender;
};

std::unique_ptr<Writer>& writer() {
    static std::unique_ptr<Writer> current;
    return current;
}

Writer& writerFor(const std::filesystem::path& path) {
    std::unique_ptr<Writer>& current = writer();
    // A changed path replaces the writer, so a new file starts with a fresh appender.
    if (!current || current->path != path) {
        current = std::make_unique<Writer>();
        current->path = path;
    }
    return *current;
}

void appendField(std::string& line, std::string_view field) {
    // Each break character becomes its own blank, so "\r\n" leaves two.
    for (char c : field) line += (c == '\r' || c == '\n') ? ' ' : c;
}

}  // namespace

void CsvEventLog::NameAfterStart(const engine::DateTime& start) {
    CONSTANTS::LOG_FILE_NAME = start.format("yyMMddHHmmss") + ".csv";
}

std::filesystem::path CsvEventLog::Folder() { return CONSTANTS::LOG_FILE_DIRECTORY(); }

std::filesystem::path CsvEventLog::FilePath() {
    // The name is stored on first use, so later lines go to the same file.
    if (CONSTANTS::LOG_FILE_NAME.empty()) NameAfterStart(engine::DateTime::now());
    return Folder() / CONSTANTS::LOG_FILE_NAME;
}

std::string CsvEventLog::Line(double seconds, std::string_view logType, std::string_view msg,
                              std::string_view paramsNames, const std::vector<std::string>& values) {
    // For example 1.5, "Info", "Start", "level" and {"3_5"} give "1.5000;Info;Start;level;3_5".
    // Empty fields keep their separator, so values start in the fifth column.
    std::string line = engine::formatFixed(seconds, 4);
    for (std::string_view field : {logType, msg, paramsNames}) {
        line += CONSTANTS::CSV_SEPARATOR;
        appendField(line, field);
    }
    for (const std::string& value : values) {
        line += CONSTANTS::CSV_SEPARATOR;
        appendField(line, value);
    }
    return line;
}

bool CsvEventLog::Append(std::string_view line) {
    const std::filesystem::path path = FilePath();
    Writer& current = writerFor(path);
    // Tested before opening, since opening for append can create the file and hide that it was
    // new.
    const bool isNew = !engine::fileExists(path);
    if (!current.appender.open(path)) return false;
    // The && chain stops at the first failed write, so the event line is not written after a
    // failed heading.
    const bool written = (!isNew || (current.appender.appendLine(SeparatorLine) &&
                                     current.appender.appendLine(ColumnLine))) &&
                         current.appender.appendLine(line);
    current.appender.close();
    return written;
}

void CsvEventLog::ResetForTests() {
    writer().reset();
    CONSTANTS::LOG_FILE_NAME.clear();
}

}  // namespace Root
