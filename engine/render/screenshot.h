#pragma once

#include <filesystem>
#include <string>

#include "engine/render/frame_painter.h"

namespace engine {

// Draws the loaded scenes as they stand with SDL's software renderer into memory and writes a PNG of the
// screen's size. Needs no window or display. False, logged, when the file cannot be written.
bool saveScreenshot(const std::filesystem::path& file, const std::string& fontPath = FramePainter::defaultFont);

}  // namespace engine
