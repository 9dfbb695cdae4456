#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"

// The console side of the log: per-event detail lines and what the terminal shows of a line.
namespace engine::log {

// A per-event detail line (a sound call, an autoplay step): every sink gets it as an info line, the
// console prints it only while details are on.
void detail(std::string_view message);
// Whether the console prints detail lines (off unless asked).
void setConsoleDetails(bool shown);
// What the console prints for a line: its level's prefix and the message without rich-text tags.
std::string consoleLine(LogLevel level, std::string_view message);

}  // namespace engine::log
