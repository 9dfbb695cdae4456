#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// zlib streams (RFC 1950) for the packed save form.
namespace engine::zip {

// compress2 at level 9.
std::vector<uint8_t> compress(std::string_view bytes);

// The unpacked bytes, or none with the reason in *error: a damaged or truncated stream, bytes after
// its end, or output over maxOutput (checked while inflating, so a bomb never allocates past the cap).
[[nodiscard]] std::optional<std::string> inflate(std::span<const uint8_t> packed, size_t maxOutput, std::string* error = nullptr);

}  // namespace engine::zip
