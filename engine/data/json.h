#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON value; ordered so that written objects keep declaration order.
using Json = nlohmann::ordered_json;

// Parses text; malformed, over-deep or empty text gives no value and the reason in `error`. Never throws.
[[nodiscard]] std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

// Compact text; invalid UTF-8 in strings is replaced rather than thrown.
std::string dumpJson(const Json& value);

// A sheet cell as text: strings as they are, integers without a point, other numbers in the general
// shortest round-trip form (formatShortest), booleans "True"/"False", null "", arrays and objects compact.
std::string cellText(const Json& cell);

}  // namespace engine
