#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DateTime;
}

namespace Root {

// The run's CSV event log: a ";"-separated text file under the writable data folder's "log", one line per
// logged event, opened and closed for every line so the file is whole up to its last line.
class CsvEventLog {
public:
    CsvEventLog() = delete;

    static constexpr std::string_view SeparatorLine = "sep=;";
    static constexpr std::string_view ColumnLine =
        "seconds since start;log type;event message;value names;value1;value2;value3;value4";

    // Names the run's file after its start: "yyMMddHHmmss" + ".csv". Start-up calls it once.
    static void NameAfterStart(const engine::DateTime& start);
    // The folder of the log files: CONSTANTS.LOG_FILE_DIRECTORY.
    static std::filesystem::path Folder();
    // The run's file; named after the current time when start-up has not named it.
    static std::filesystem::path FilePath();

    // The time with four decimals, the log type, the message, the value names, then ";" and each value
    // (any number of them). A line break inside a field becomes a blank, so no text can forge a line.
    static std::string Line(double seconds, std::string_view logType, std::string_view msg,
                            std::string_view paramsNames, const std::vector<std::string>& values);
    // Appends the line, after the separator and column lines when the file is new. False when the file
    // cannot be written; that is reported on the console once per file, and the line is lost.
    static bool Append(std::string_view line);

    // Forgets the file name and the writer (tests).
    static void ResetForTests();
};

}  // namespace Root
