#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Console log of the platform layer, separate from the game's own debug manager.
enum class LogLevel { Info, Warning, Error };

namespace log {

void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
void write(LogLevel level, std::string_view message);

// Replaces the console sink (tests capture with it); an empty function restores the console.
using Sink = std::function<void(LogLevel, std::string_view)>;
void setSink(Sink sink);

}  // namespace log

// Collects every line logged while alive; restores the previous sink when it goes.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    bool contains(std::string_view fragment) const;
    size_t count(LogLevel level) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    log::Sink m_previous;
};

}  // namespace engine
