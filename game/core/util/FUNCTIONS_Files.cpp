/*
 * Turns JSON values into plain C++ values and does the file, path and small text work around them.
 * ConvertValue picks one converter by the wanted type, and each converter either returns the value
 * or ends in Fail, which writes the reason into the caller's error text. The converters themselves
 * log nothing; GetValue and GetListWithValuesOf in the header pass that text on to
 * ReportConversionError. The other functions keep no state between calls, and those that can fail
 * log through ROOT_DebugManager and return false or an empty result.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/storage/paths.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

namespace {

// The type's name as it appears in conversion errors. Any type not listed falls through to
// "String", so a new convertible kind needs its own branch here.
template <class T>
constexpr const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "Boolean";
    else if constexpr (std::is_same_v<T, int32_t>) return "Int32";
    else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
    else if constexpr (std::is_same_v<T, uint32_t>) return "UInt32";
    else if constexpr (std::is_same_v<T, float>) return "Single";
    else if constexpr (std::is_same_v<T, double>) return "Double";
    else return "String";
}

// Five tests leave only list and object, so the last line needs no further check.
const char* KindName(const engine::Json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "boolean";
    if (value.is_number()) return "number";
    if (value.is_string()) return "text";
    return value.is_array() ? "list" : "object";
}

// Builds the error text and returns nullopt, which converts to any std::optional, so a converter
// can end with it whatever it yields. T cannot be deduced from the arguments and must be named in
// the call.
template <class T>
std::nullopt_t Fail(const engine::Json& value, std::string& error) {
    // Keeps a large list or object from flooding the log: a dump of 100 bytes is shown as its
    // first 64 followed by "...".
    constexpr size_t shown = 64;
    std::string text = engine::dumpJson(value);
    if (text.size() > shown) text = text.substr(0, shown) + "...";
    error = std::string("Cannot convert the ") + KindName(value) + " " + text + " to " + TypeName<T>() + ".";
    return std::nullopt;
}

// Null becomes the empty text here, whereas the other converters refuse it. Only lists and objects
// fail.
std::optional<std::string> ToText(const engine::Json& value, std::string& error) {
    if (value.is_null()) return std::string();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return engine::formatBool(value.get<bool>());
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_float()) return engine::formatShortest(value.get<double>());
    return Fail<std::string>(value, error);
}

// Any number other than 0 is true, but a text must spell true or false, in any case and with
// blanks around it allowed; the text "1" is refused.
std::optional<bool> ToBool(const engine::Json& value, std::string& error) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) {
        const std::string text = engine::trim(value.get<std::string>());
        if (engine::equalsIgnoreCase(text, "true")) return true;
        if (engine::equalsIgnoreCase(text, "false")) return false;
    }
    return Fail<bool>(value, error);
}

// The last branch serves uint32_t, so another integer type would end up there unless it gets a
// branch of its own.
template <class T>
std::optional<T> ParseIntegral(std::string_view text) {
    if constexpr (std::is_same_v<T, int32_t>) return engine::parseInt(text);
    else if constexpr (std::is_same_v<T, int64_t>) return engine::parseInt64(text);
    else return engine::parseUInt32(text);
}

// A fraction is rounded half to even first; it fits when it lies in [lowest, 2^digits).
template <class T>
std::optional<T> RoundedIntegral(double number) {
    // NaN compares false with both bounds below and would otherwise reach the cast, whose result
    // is then undefined.
    if (!std::isfinite(number)) return std::nullopt;
    const double rounded = engine::mathf::roundToEven(number);
    // For int32_t this is 2^31, so 2147483647.5 rounds to 2147483648 and is refused. A power of
    // two is exact in a double, while the largest int64_t is not, hence the exclusive upper bound.
    const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lower = std::is_signed_v<T> ? -upper : 0.0;
    if (rounded < lower || rounded >= upper) return std::nullopt;
    return static_cast<T>(rounded);
}

// Whole numbers are range-checked as integers and never pass through double, which would lose
// digits above 2^53. Only fractional numbers are rounded: 2.5 gives 2 and 3.5 gives 4.
template <class T>
std::optional<T> ToIntegral(const engine::Json& value, std::string& error) {
    std::optional<T> converted;
    if (value.is_boolean()) converted = value.get<bool>() ? 1 : 0;
    else if (value.is_number_unsigned()) {
        // Tested before the signed case so that values above the int64_t range are read intact and
        // then refused or accepted by size.
        const uint64_t number = value.get<uint64_t>();
        if (std::in_range<T>(number)) converted = static_cast<T>(number);
    } else if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        // in_range compares by value, so -1 is refused for uint32_t instead of wrapping to
        // 4294967295.
        if (std::in_range<T>(number)) converted = static_cast<T>(number);
    } else if (value.is_number_float()) converted = RoundedIntegral<T>(value.get<double>());
    else if (value.is_string()) converted = ParseIntegral<T>(value.get<std::string>());
    if (converted) return converted;
    return Fail<T>(value, error);
}

template <class T>
std::optional<T> ToFloating(const engine::Json& value, std::string& error) {
    if (value.is_boolean()) return value.get<bool>() ? T(1) : T(0);
    if (value.is_number()) return static_cast<T>(value.get<double>());
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // A float is parsed by its own function rather than parsed as a double and narrowed.
        if constexpr (std::is_same_v<T, float>) {
            if (auto number = engine::parseFloat32Invariant(text)) return number;
        } else if (auto number = engine::parseFloatInvariant(text)) {
            return number;
        }
    }
    return Fail<T>(value, error);
}

}  // namespace

// bool has to be tested before the integral branch, because std::is_integral_v<bool> is true as
// well.
template <class T>
std::optional<T> FUNCTIONS::ConvertValue(const engine::Json& value, std::string& error) {
    if constexpr (std::is_same_v<T, std::string>) return ToText(value, error);
    else if constexpr (std::is_same_v<T, bool>) return ToBool(value, error);
    else if constexpr (std::is_integral_v<T>) return ToIntegral<T>(value, error);
    else return ToFloating<T>(value, error);
}

// The template body lives in this file, so each kind the header's IsConvertible admits needs an
// instantiation here; without it, callers elsewhere fail to link.
template std::optional<bool> FUNCTIONS::ConvertValue<bool>(const engine::Json&, std::string&);
template std::optional<int32_t> FUNCTIONS::ConvertValue<int32_t>(const engine::Json&, std::string&);
template std::optional<int64_t> FUNCTIONS::ConvertValue<int64_t>(const engine::Json&, std::string&);
template std::optional<uint32_t> FUNCTIONS::ConvertValue<uint32_t>(const engine::Json&, std::string&);
template std::optional<float> FUNCTIONS::ConvertValue<float>(const engine::Json&, std::string&);
template std::optional<double> FUNCTIONS::ConvertValue<double>(const engine::Json&, std::string&);
template std::optional<std::string> FUNCTIONS::ConvertValue<std::string>(const engine::Json&, std::string&);

// Lets the header's templates log without including ROOT_DebugManager there.
void FUNCTIONS::ReportConversionError(const std::string& error) { ROOT_DebugManager::Error(error); }

bool FUNCTIONS::WriteToFile(std::string_view text, const std::string& directoryPath, const std::string& fileName,
                            bool append) {
    std::error_code ignored;  // an existing folder is no failure; a real one shows when the file opens
    if (!directoryPath.empty()) std::filesystem::create_directories(directoryPath, ignored);
    const std::filesystem::path path = std::filesystem::path(directoryPath) / fileName;
    // Binary mode keeps the line feed a single byte on Windows too.
    std::ofstream file(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (file) file << text << '\n';
    // Output is buffered, so a failed write may show only at the flush. A stream that never opened
    // is still in its failed state here and takes the same error path.
    if (file.flush()) return true;
    ROOT_DebugManager::Error("FUNCTIONS.WriteToFile: cannot write the file " + path.string());
    return false;
}

std::shared_ptr<engine::FileRequest> FUNCTIONS::ReadFromFile(const std::string& path) {
    return engine::FileRequest::read(path);
}

std::vector<std::string> FUNCTIONS::ReadLinesFromFile(const std::string& filePath) {
    std::string error;
    std::optional<std::string> text = engine::readText(filePath, &error);
    if (!text) {
        ROOT_DebugManager::Error("FUNCTIONS.ReadLinesFromFile: " + error);
        return {};
    }
    return engine::split(*text, '\n');
}

std::optional<FUNCTIONS::JsonMap> FUNCTIONS::DeserializeJson(std::string_view json) {
    std::string error;
    std::optional<engine::Json> parsed = engine::parseJson(json, &error);
    if (!parsed) {
        ROOT_DebugManager::Error("FUNCTIONS.DeserializeJson: the text is no JSON: " + error);
        return std::nullopt;
    }
    // Valid JSON such as [1, 2] ends here without a log entry, unlike a text that does not parse.
    if (!parsed->is_object()) return std::nullopt;
    JsonMap map;
    for (auto& [key, value] : parsed->items()) map.emplace(key, value);
    return map;
}

bool FUNCTIONS::IsSafePathPart(std::string_view name, std::string_view usedFor) {
    std::string error;
    if (engine::isPathPart(name, &error)) return true;
    ROOT_DebugManager::Error(std::string(usedFor) + ": " + error);
    return false;
}

// Only "/" separates folders, and the first match wins: "C:/Work/assets/Art/a.png" gives
// "assets/Art/a.png", keeping the case as written.
std::string FUNCTIONS::CutFullPathToAssets(std::string_view path) {
    const std::vector<std::string> parts = engine::split(path, '/');
    const auto assets = std::find_if(parts.begin(), parts.end(),
                                     [](const std::string& part) { return engine::equalsIgnoreCase(part, "Assets"); });
    std::string result;
    // The last part is left to the return line so that no slash follows it; split must therefore
    // yield at least one part.
    for (auto part = assets == parts.end() ? parts.begin() : assets; part + 1 < parts.end(); ++part) {
        result += *part + "/";
    }
    return result + parts.back();
}

bool FUNCTIONS::IsValidImageFile(std::string_view fileName) {
    const std::vector<std::string>& formats = CONSTANTS::SplashScreenImageFormats();
    return std::any_of(formats.begin(), formats.end(),
                       [&](const std::string& format) { return engine::endsWith(fileName, format); });
}

std::string FUNCTIONS::EncodeBuildConfig() {
    const auto flag = [](bool on) { return on ? "true" : "false"; };
    return "{" + EncodeParam("online", flag(CONSTANTS::IF_ONLINE_MODE())) +
           EncodeParam("debug", flag(CONSTANTS::IF_DEBUG_MODE())) + "}";
}

// The value goes in without quotes, which suits true, false and numbers: "online" with "true"
// gives "online": true, including the comma. A text value has to bring its own quotes.
std::string FUNCTIONS::EncodeParam(std::string_view paramName, std::string_view paramValue) {
    return "\"" + std::string(paramName) + "\": " + std::string(paramValue) + ",";
}

}  // namespace Root
