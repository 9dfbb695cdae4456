#pragma once

// Shared by the fuzz targets: the input as text, and a log that stays quiet (readers log every fault).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/log.h"

namespace fuzz {

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void quietLog() {
    static const bool once = (engine::log::setSink([](engine::LogLevel, std::string_view) {}), true);
    (void)once;
}

}  // namespace fuzz
