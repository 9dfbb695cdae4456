#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// Text helpers on UTF-8 strings. Case handling is ASCII-only so results never depend on a locale;
// bytes outside ASCII pass through unchanged.
namespace engine {

char toLowerAscii(char c);
char toUpperAscii(char c);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

// Ordinal compare after ASCII lower-casing: negative, zero or positive.
int compareIgnoreCase(std::string_view a, std::string_view b);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool contains(std::string_view text, std::string_view part);
bool contains(std::string_view text, char c);

// First letter of each word upper, the word's other letters lower. A word is a run of letters,
// digits, apostrophes and non-ASCII bytes, so "it's 3rd-rate" gives "It's 3rd-Rate".
std::string toTitleCase(std::string_view text);
// First character upper-cased, the rest unchanged.
std::string toFirstUppercase(std::string_view text);

// Decodes the UTF-8 sequence at text[at] (at < size) and moves at past it. A malformed, overlong or
// surrogate sequence gives U+FFFD for its first byte alone.
char32_t decodeUtf8(std::string_view text, size_t& at);

// The wide white-space set: ASCII blanks (tab, LF, VT, FF, CR, space) plus U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool isWhiteSpace(char32_t codePoint);

std::string trim(std::string_view text);
std::string trimStart(std::string_view text);
std::string trimEnd(std::string_view text);
// Trims any of the code points in `chars` (UTF-8) instead of white space.
std::string trim(std::string_view text, std::string_view chars);
std::string trimStart(std::string_view text, std::string_view chars);
std::string trimEnd(std::string_view text, std::string_view chars);

// The ASCII blanks: tab, LF, VT, FF, CR and space.
inline constexpr std::string_view kAsciiBlanks = " \t\n\v\f\r";
bool isAsciiBlank(char c);
// The part of text between leading and trailing `blanks` (single bytes, ASCII blanks by default), for
// parsers that accept no other white space; a view into text.
std::string_view trimBlanks(std::string_view text, std::string_view blanks = kAsciiBlanks);

// Every run of white space (the wide set) becomes one blank; nothing is trimmed.
std::string collapseWhiteSpace(std::string_view text);

enum class SplitOptions { None, RemoveEmpty };

std::vector<std::string> split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
// An empty separator yields the whole text as the only part.
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

template <class Range>
std::string join(const Range& parts, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) out += separator;
        out += std::string_view(part);
        first = false;
    }
    return out;
}

// Replaces every non-overlapping occurrence, left to right; an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) or a colour name (any case).
[[nodiscard]] std::optional<Color> parseHtmlColor(std::string_view text);
// "RRGGBB" and "RRGGBBAA", upper-case hex without '#'; channels are clamped to 0..1.
std::string toHtmlRGB(Color color);
std::string toHtmlRGBA(Color color);

}  // namespace engine
