/*
 * Orders dotted version texts for the save conversion chain. Both versions are split at their
 * points and compared part by part; the first differing part decides, and with equal shared parts
 * the version with fewer parts comes first.
 */
#include "game/data/profile/BaseConverter.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/data/type_registry.h"

namespace Root {

namespace {

// Keeps empty parts: "" gives one empty part and "1." gives "1" and "". The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> SplitParts(std::string_view version) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t point = version.find('.', start);
        parts.push_back(version.substr(start, point == std::string_view::npos ? point : point - start));
        if (point == std::string_view::npos) return parts;
        start = point + 1;
    }
}

// True only when the whole text is a number that fits; "1a", "-1" and an overflowing number all
// fail.
bool ParseNumber(std::string_view text, unsigned long long& number) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

int Sign(int value) { return (value > 0) - (value < 0); }

int CompareParts(std::string_view part1, std::string_view part2) {
    unsigned long long number1 = 0;
    unsigned long long number2 = 0;
    // Compares instead of subtracting, since an unsigned difference would wrap. "01" equals "1";
    // if either part fails to parse, both are compared as text.
    if (ParseNumber(part1, number1) && ParseNumber(part2, number2)) return (number1 > number2) - (number1 < number2);
    return Sign(part1.compare(part2));
}

}  // namespace

int BaseConverter::CompareByVersion(const BaseConverter& baseConverter1, const BaseConverter& baseConverter2) {
    return CompareVersions(baseConverter1.Version(), baseConverter2.Version());
}

int BaseConverter::CompareVersions(const std::string& version1, const std::string& version2) {
    const auto parts1 = SplitParts(version1);
    const auto parts2 = SplitParts(version2);
    for (size_t i = 0; i < parts1.size() && i < parts2.size(); ++i) {
        if (int order = CompareParts(parts1[i], parts2[i])) return order;
    }
    // "0.1" before "0.1.2".
    return (parts1.size() > parts2.size()) - (parts1.size() < parts2.size());
}

ENGINE_REGISTER_ABSTRACT(Root, BaseConverter, engine::Reflected)

}  // namespace Root
