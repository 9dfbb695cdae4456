/*
 * Trims, splits, compares and recases UTF-8 text, and converts colours to and from HTML notation.
 * Trimming and white-space collapsing step through the text with decodeFirst, a wrapper over
 * decodeUtf8; that consumes at least one byte per call, so their loops end even on malformed
 * input. Case changes, splitting and replacing work on bytes instead, and only ASCII letters
 * change case, so multi-byte sequences keep their bytes. No mutable state is shared between calls.
 * Results are fresh strings, except that trimBlanks returns a view which lives only as long as the
 * caller's text.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

struct Decoded {
    char32_t codePoint;
    // Bytes consumed, not the encoded size of codePoint: a malformed byte gives kInvalid with
    // length 1, while a real U+FFFD in the text has length 3.
    size_t length;
};

constexpr char32_t kInvalid = 0xFFFD;

// One UTF-8 sequence at the start of `text`.
Decoded decodeFirst(std::string_view text) {
    size_t length = 0;
    const char32_t codePoint = decodeUtf8(text, length);
    return {codePoint, length};
}

std::vector<char32_t> decodeAll(std::string_view text) {
    std::vector<char32_t> out;
    while (!text.empty()) {
        const Decoded d = decodeFirst(text);
        out.push_back(d.codePoint);
        text.remove_prefix(d.length);
    }
    return out;
}

using CodePointTest = std::function<bool(char32_t)>;

// Byte length of the leading run of trimmed code points. Advancing by whole sequences keeps the
// result on a code point boundary, so it can be passed to substr.
size_t leadingLength(std::string_view text, const CodePointTest& trimmed) {
    size_t pos = 0;
    while (pos < text.size()) {
        const Decoded d = decodeFirst(text.substr(pos));
        if (!trimmed(d.codePoint)) break;
        pos += d.length;
    }
    return pos;
}

// End of the last code point that is kept (0 when everything is trimmed).
size_t keptEnd(std::string_view text, const CodePointTest& trimmed) {
    size_t pos = 0;
    size_t end = 0;
    while (pos < text.size()) {
        const Decoded d = decodeFirst(text.substr(pos));
        pos += d.length;
        if (!trimmed(d.codePoint)) end = pos;
    }
    return end;
}

std::string trimStartIf(std::string_view text, const CodePointTest& trimmed) {
    return std::string(text.substr(leadingLength(text, trimmed)));
}

std::string trimEndIf(std::string_view text, const CodePointTest& trimmed) {
    return std::string(text.substr(0, keptEnd(text, trimmed)));
}

std::string trimIf(std::string_view text, const CodePointTest& trimmed) {
    const size_t start = leadingLength(text, trimmed);
    // When everything is trimmed, start is text.size() and keptEnd is 0, so the subtraction wraps
    // to a huge count. substr clamps the count to what is left, which is nothing, and the result
    // is empty.
    return std::string(text.substr(start, keptEnd(text, trimmed) - start));
}

// The closure owns the decoded set, so it does not depend on `chars` staying alive. Matching is by
// whole code point: a multi-byte character in `chars` never matches just one of its bytes in the
// text.
CodePointTest anyOf(std::string_view chars) {
    return [set = decodeAll(chars)](char32_t c) { return std::find(set.begin(), set.end(), c) != set.end(); };
}

// Bytes from 0x80 up count as word characters, so an accented letter does not end a word. The cast
// is needed because char may be signed, which would make those bytes negative.
bool isWordChar(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '\'' || static_cast<unsigned char>(c) >= 0x80; }

int hexValue(char c) {
    if (isAsciiDigit(c)) return c - '0';
    const char lower = toLowerAscii(c);
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Hex digits into channel bytes: one digit per channel doubles it ("F" -> 0xFF).
std::optional<std::array<int, 4>> parseHexChannels(std::string_view hex) {
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    const size_t digitsPerChannel = hex.size() <= 4 ? 1 : 2;
    const size_t channels = hex.size() / digitsPerChannel;
    // Alpha starts opaque and is overwritten only when a fourth channel is present.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (size_t i = 0; i < channels; ++i) {
        int value = 0;
        for (size_t k = 0; k < digitsPerChannel; ++k) {
            const int digit = hexValue(hex[i * digitsPerChannel + k]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and 15 becomes 255,
        // so a single digit still spans the full range.
        bytes[i] = digitsPerChannel == 1 ? value * 17 : value;
    }
    return bytes;
}

Color colorFromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Searched in order by parseHtmlColor, ignoring case. Values are packed as 0xRRGGBB without alpha;
// some colours are listed under two names, such as "grey" and "gray".
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},    {"cyan", 0x00FFFF},      {"blue", 0x0000FF},    {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},    {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},   {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000}, {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},   {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
};

// Clamping first keeps out-of-range channels within two hex digits. In the default rounding mode
// ties go to the even value: 0.5 gives 127.5 and so 128, while truncation would give 127.
int channelByte(float channel) {
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    return static_cast<int>(std::nearbyint(clamped * 255.0f));
}

// High digit first: 171 appends "AB". The masks keep both indexes within the 16 digits.
void appendHexByte(std::string& out, int value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
}

std::string toHtml(Color color, bool withAlpha) {
    std::string out;
    appendHexByte(out, channelByte(color.r));
    appendHexByte(out, channelByte(color.g));
    appendHexByte(out, channelByte(color.b));
    if (withAlpha) appendHexByte(out, channelByte(color.a));
    return out;
}

// Skips just the offending byte, so decoding resumes at the very next one and a valid character
// after a broken sequence is not lost.
char32_t malformed(size_t& at) {
    ++at;
    return kInvalid;
}

}  // namespace

// The lead byte gives the sequence length and the top bits; each continuation byte then adds six
// more. For E2 82 AC, value goes from 0x2 to 0x82 to 0x20AC. `at` stays on the lead byte until the
// outcome is known, so a failure at any step advances by one.
char32_t decodeUtf8(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    size_t extra = 0;
    char32_t value = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so the range begins at 0xC2 and the
    // later overlong check needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return malformed(at);
    }
    // at + extra is the index of the last byte needed. This must come before the loop, which reads
    // up to that index.
    if (at + extra >= text.size()) return malformed(at);
    for (size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return malformed(at);
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong means the value would fit a shorter sequence: E0 80 80 carries 0, far below the
    // 0x800 where three bytes become necessary.
    const bool overlong = (extra == 2 && value < 0x800) || (extra == 3 && value < 0x10000);
    if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return malformed(at);
    at += extra + 1;
    return value;
}

char toLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char toUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string toLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), toLowerAscii);
    return out;
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), toUpperAscii);
    return out;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared as unsigned, so non-ASCII bytes sort after ASCII whether or not char is signed.
        const auto ca = static_cast<unsigned char>(toLowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(toLowerAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // With the common part equal, the shorter text sorts first: "ab" comes before "ABC".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) { return a.size() == b.size() && compareIgnoreCase(a, b) == 0; }

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test must come first; with a longer suffix the subtraction would wrap and substr
    // would throw.
    return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

std::string toTitleCase(std::string_view text) {
    std::string out(text);
    bool inWord = false;
    for (char& c : out) {
        c = inWord ? toLowerAscii(c) : toUpperAscii(c);
        // Testing the already recased character is fine, since changing case never turns a letter
        // into a non-letter.
        inWord = isWordChar(c);
    }
    return out;
}

std::string toFirstUppercase(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = toUpperAscii(out[0]);
    return out;
}

bool isWhiteSpace(char32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
    if (c >= 0x2000 && c <= 0x200A) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string trim(std::string_view text) { return trimIf(text, isWhiteSpace); }
std::string trimStart(std::string_view text) { return trimStartIf(text, isWhiteSpace); }
std::string trimEnd(std::string_view text) { return trimEndIf(text, isWhiteSpace); }
std::string trim(std::string_view text, std::string_view chars) { return trimIf(text, anyOf(chars)); }
std::string trimStart(std::string_view text, std::string_view chars) { return trimStartIf(text, anyOf(chars)); }
std::string trimEnd(std::string_view text, std::string_view chars) { return trimEndIf(text, anyOf(chars)); }

bool isAsciiBlank(char c) { return kAsciiBlanks.find(c) != std::string_view::npos; }

std::string_view trimBlanks(std::string_view text, std::string_view blanks) {
    const size_t start = text.find_first_not_of(blanks);
    // Nothing but blanks, or empty text: returns an empty view positioned at the end of text. Past
    // this line a non-blank exists, so find_last_not_of cannot fail.
    if (start == std::string_view::npos) return text.substr(text.size());
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

std::string collapseWhiteSpace(std::string_view text) {
    std::string out;
    bool inRun = false;
    while (!text.empty()) {
        const Decoded d = decodeFirst(text);
        if (isWhiteSpace(d.codePoint)) {
            if (!inRun) out += ' ';
            inRun = true;
        } else {
            // Copies the source bytes rather than re-encoding the code point, so malformed bytes
            // survive unchanged.
            out += text.substr(0, d.length);
            inRun = false;
        }
        text.remove_prefix(d.length);
    }
    return out;
}

std::vector<std::string> split(std::string_view text, char separator, SplitOptions options) {
    // The view points at the by-value parameter, which outlives the call; the parts returned are
    // copies.
    return split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> parts;
    const auto add = [&](std::string_view part) {
        if (options == SplitOptions::RemoveEmpty && part.empty()) return;
        parts.emplace_back(part);
    };
    // Handled apart because an empty separator is found at every position without moving start
    // forward, so the loop below would never end.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
        add(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The tail is added even when empty: "a," gives "a" and "", and empty text gives one empty
    // part, unless RemoveEmpty drops them.
    add(text.substr(start));
    return parts;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        out += text.substr(start, found - start);
        out += to;
        // Resumes after the match in the source and never looks at inserted text, so replacing "a"
        // with "aa" ends. Replacing "aa" with "b" in "aaa" gives "ba".
        start = found + from.size();
    }
    out += text.substr(start);
    return out;
}

// A leading '#' commits to the hex form, and a bad one is not retried as a name. Surrounding
// blanks are not skipped, so " red" gives nullopt. Named colours come back opaque.
std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        const auto bytes = parseHexChannels(text.substr(1));
        if (!bytes) return std::nullopt;
        return colorFromBytes((*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]);
    }
    for (const NamedColor& named : kNamedColors) {
        if (equalsIgnoreCase(text, named.name)) {
            return colorFromBytes((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF);
        }
    }
    return std::nullopt;
}

std::string toHtmlRGB(Color color) { return toHtml(color, false); }
std::string toHtmlRGBA(Color color) { return toHtml(color, true); }

}  // namespace engine
