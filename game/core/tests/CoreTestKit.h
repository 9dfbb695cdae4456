#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/storage/files.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/debug/IDebugTools.h"

// What the tests of every layer share about the core: debug tools that do nothing and the lines of the
// run's CSV event log.
namespace Root::testing_support {

// Debug tools on the debug manager's object that do nothing; a test's fake overrides what it watches.
class NullDebugTools : public engine::Component, public IDebugTools {
public:
    void Init() override {}
    void StartReloadMainSheets() override {}
};

using EventLogLines = std::vector<std::string>;

// Every line of the run's event log file, its two header lines first; none when there is no file.
inline EventLogLines EventLogFileLines() {
    return engine::readLines(CsvEventLog::FilePath()).value_or(EventLogLines{});
}

// The logged lines after the two header lines, each without its time field: "type;message;...".
inline EventLogLines EventLogEntries() {
    const EventLogLines lines = EventLogFileLines();
    EventLogLines entries;
    for (size_t i = 2; i < lines.size(); ++i) entries.push_back(lines[i].substr(lines[i].find(';') + 1));
    return entries;
}

// The logged lines from their message on, without time and type: "message;names;values...".
inline EventLogLines EventLogMessages() {
    EventLogLines messages;
    for (const std::string& entry : EventLogEntries()) {
        const size_t type = entry.find(';');
        if (type != std::string::npos) messages.push_back(entry.substr(type + 1));
    }
    return messages;
}

// The entries (as EventLogEntries gives them) that the call adds.
inline EventLogLines EventLogEntriesAddedBy(const std::function<void()>& call) {
    const size_t before = EventLogEntries().size();
    call();
    const EventLogLines after = EventLogEntries();
    return EventLogLines(after.begin() + static_cast<std::ptrdiff_t>(before), after.end());
}

// How many lines of the file hold the text.
inline size_t EventLogLinesContaining(const std::string& text) {
    size_t count = 0;
    for (const std::string& line : EventLogFileLines()) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace Root::testing_support
