/*
 * Sends log lines to the installed sink or, when there is none, to the console. The logging calls
 * all end in writeLine, which holds one mutex over the sink, the detail switch and the printing,
 * so lines from several threads do not mix. A LogCapture puts its own sink in and hands the
 * previous one back when it goes, so nested captures must end in reverse order.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

#include "engine/base/log_console.h"
#include "engine/base/rich_text.h"

namespace engine {
namespace {

std::mutex g_mutex;
log::Sink g_sink;
bool g_consoleDetails = false;

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

namespace log {

namespace {

void writeLine(LogLevel level, std::string_view message, bool isDetail) {
    // The sink runs with the mutex held, so it must not log or replace the sink itself: one thread
    // cannot lock a std::mutex twice.
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    if (isDetail && !g_consoleDetails) return;
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "%s\n", consoleLine(level, message).c_str());
    std::fflush(out);
}

}  // namespace

void write(LogLevel level, std::string_view message) { writeLine(level, message, false); }
void detail(std::string_view message) { writeLine(LogLevel::Info, message, true); }

void setConsoleDetails(bool shown) {
    std::lock_guard lock(g_mutex);
    g_consoleDetails = shown;
}

std::string consoleLine(LogLevel level, std::string_view message) {
    return prefix(level) + withoutRichTextTags(message);
}

void info(std::string_view message) { write(LogLevel::Info, message); }
void warning(std::string_view message) { write(LogLevel::Warning, message); }
void error(std::string_view message) { write(LogLevel::Error, message); }

void setSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace log

namespace {
log::Sink exchangeSink(log::Sink sink) {
    std::lock_guard lock(g_mutex);
    std::swap(g_sink, sink);
    return sink;
}
}  // namespace

// m_lines is declared before m_previous, so it already exists when the sink that fills it goes in.
LogCapture::LogCapture()
    : m_previous(exchangeSink([this](LogLevel level, std::string_view text) {
          m_lines.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { exchangeSink(std::move(m_previous)); }

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& line : m_lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

size_t LogCapture::count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : m_lines) n += line.level == level;
    return n;
}

}  // namespace engine
