#include "engine/data/json.h"

#include <exception>

#include "engine/base/numbers.h"

namespace engine {
namespace {

// Deeper text is refused before parsing: writing and comparing values recurse.
constexpr int kMaxDepth = 512;

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    if (nestsTooDeep(text)) {
        if (error) *error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string cellText(const Json& cell) {
    switch (cell.type()) {
    case Json::value_t::string: return cell.get_ref<const std::string&>();
    case Json::value_t::number_integer: return std::to_string(cell.get<std::int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(cell.get<std::uint64_t>());
    case Json::value_t::number_float: return formatShortest(cell.get<double>());
    case Json::value_t::boolean: return formatBool(cell.get<bool>());
    case Json::value_t::null:
    case Json::value_t::discarded: return "";
    default: return dumpJson(cell);
    }
}

}  // namespace engine
