/*
 * Lays text out in two passes over one character list. layoutText first decodes the text and gives
 * every character its advance, then hands each paragraph to LineBreaker, which fills in line and x
 * and appends the finished lines. The list must be complete before breaking starts, because the
 * breaker looks one character ahead and goes back to measure a word it carries over. Lines are
 * consecutive ranges of that list, which keepLines relies on when it cuts both.
 */
#include "engine/ui/text_metrics.h"

#include <algorithm>
#include <array>

#include "engine/base/rich_text.h"
#include "engine/base/text.h"

namespace engine {

namespace {

// Advances of ' ' .. '~' in sixteenths of the font size.
constexpr std::array<unsigned char, 95> kAsciiAdvance{
    4,  4,  6,  10, 9,  14, 11, 3,  5,  5,  7,  9,  4,  6,  4,  6,   // space .. /
    9,  9,  9,  9,  9,  9,  9,  9,  9,  9,                           // 0 .. 9
    4,  4,  9,  9,  9,  8,  16,                                      // : .. @
    11, 10, 11, 11, 9,  9,  12, 11, 4,  7,  10, 9,  13,              // A .. M
    11, 12, 10, 12, 11, 10, 10, 11, 10, 15, 10, 10, 10,              // N .. Z
    5,  6,  5,  8,  9,  5,                                           // [ .. `
    9,  9,  8,  9,  9,  5,  9,  9,  4,  4,  8,  4,  14,              // a .. m
    9,  9,  9,  9,  6,  8,  5,  9,  8,  12, 8,  8,  8,              // n .. z
    6,  4,  6,  9,                                                   // { .. ~
};
constexpr float kTabAdvance = 16;
constexpr float kWideAdvance = 16;   // East Asian scripts and full-width forms
constexpr float kOtherAdvance = 9;

// Code points above U+FFFF are in none of these ranges and get kOtherAdvance.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60);
}

// A carriage return is no break but a blank of zero advance, so "\r\n" measures the same as "\n"
// though it counts as two characters.
bool isLineBreak(char32_t c) { return c == '\n'; }

// Breaks one paragraph (ending at a line break or the text's end) into lines of a layout.
class LineBreaker {
public:
    LineBreaker(TextLayout& layout, float wrapWidth) : m_layout(layout), m_wrapWidth(wrapWidth) {}

    // At size 16 and wrap width 30, "aa bb" reaches 22 after the space and would reach 31 with the
    // first b. The line is cut at index 3, giving "aa " and "bb", each 18 wide.
    void paragraph(int begin, int end) {
        int lineStart = begin;
        int breakAt = -1;  // first character after the last run of blanks in the line
        float pen = 0;
        for (int i = begin; i < end; ++i) {
            const LaidOutCharacter& c = chars()[i];
            // Blanks never wrap and may hang past the edge. The i > lineStart test gives a
            // character wider than the limit its own line; without it the loop would not end. It
            // repeats because the carried part can still be too wide: " bW" at width 20 is cut
            // before b, then again before W, as 9 + 15 exceeds 20.
            while (!TextMetrics::isBlank(c.character) && i > lineStart && pen + c.advance > m_wrapWidth) {
                const int cut = breakAt > lineStart ? breakAt : i;
                endLine(lineStart, cut);
                lineStart = cut;
                breakAt = -1;
                // The part of the word already walked moves to the new line, so its width is where
                // the pen resumes.
                pen = widthOf(lineStart, i);
            }
            pen += c.advance;
            // Set only at the end of a run of blanks, so the whole run stays on the line it
            // follows.
            if (TextMetrics::isBlank(c.character) && i + 1 < end && !TextMetrics::isBlank(chars()[i + 1].character)) {
                breakAt = i + 1;
            }
        }
        // Also runs for an empty range, which yields an empty line.
        endLine(lineStart, end);
    }

private:
    std::vector<LaidOutCharacter>& chars() { return m_layout.characters; }

    float widthOf(int begin, int end) {
        float width = 0;
        for (int i = begin; i < end; ++i) width += chars()[i].advance;
        return width;
    }

    void endLine(int begin, int end) {
        const int line = static_cast<int>(m_layout.lines.size());
        float pen = 0;
        float width = 0;
        for (int i = begin; i < end; ++i) {
            LaidOutCharacter& c = chars()[i];
            c.line = line;
            c.x = pen;
            pen += c.advance;
            // Width stops at the last character that is not blank, while the blanks after it still
            // get their x.
            if (!TextMetrics::isBlank(c.character)) width = pen;
        }
        m_layout.lines.push_back({begin, end - begin, width});
    }

    TextLayout& m_layout;
    float m_wrapWidth;
};

}  // namespace

float TextMetrics::advance(char32_t character, float fontSize) {
    float sixteenths = kOtherAdvance;
    // The table starts at the space, hence the offset: 'A' is 11 sixteenths, or 22 at size 32. Tab
    // must be tested before the control characters, which take no room, because it is below the
    // space as well.
    if (character >= ' ' && character <= '~') sixteenths = kAsciiAdvance[character - ' '];
    else if (character == '\t') sixteenths = kTabAdvance;
    else if (character < ' ') sixteenths = 0;
    else if (isWide(character)) sixteenths = kWideAdvance;
    return sixteenths * fontSize / 16;
}

bool TextMetrics::isBlank(char32_t character) { return character <= ' ' || isWhiteSpace(character); }

float TextLayout::width() const {
    float widest = 0;
    for (const LaidOutLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

float TextLayout::height() const {
    // Without this, size() - 1 would wrap around to a huge unsigned value.
    if (lines.empty()) return 0;
    return lineHeight + lineAdvance * static_cast<float>(lines.size() - 1);
}

void TextLayout::keepLines(int count) {
    if (count >= static_cast<int>(lines.size())) return;
    count = std::max(count, 0);
    // Computed before lines is resized. The end of the last kept line is also the number of
    // characters to keep.
    const int kept = count == 0 ? 0 : lines[count - 1].firstCharacter + lines[count - 1].characterCount;
    lines.resize(count);
    characters.resize(kept);
}

std::vector<char32_t> shownCharacters(std::string_view text, bool richText) {
    std::vector<char32_t> shown;
    shown.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            // A length of 0 means no tag starts here, and the '<' is then added as a plain
            // character.
            if (const size_t length = richTextTagLength(text, at)) {
                at += length;
                continue;
            }
        }
        shown.push_back(decodeUtf8(text, at));
    }
    return shown;
}

TextLayout layoutText(std::string_view text, const TextLayoutSettings& settings) {
    TextLayout layout;
    layout.lineHeight = TextMetrics::lineHeight(settings.fontSize);
    layout.ascent = TextMetrics::ascent(settings.fontSize);
    layout.lineAdvance = layout.lineHeight * settings.lineSpacing;
    for (char32_t c : shownCharacters(text, settings.richText)) {
        // Line and x are placeholders until LineBreaker::endLine sets them.
        layout.characters.push_back({c, 0, 0, TextMetrics::advance(c, settings.fontSize)});
    }
    // Empty text has no lines and height 0, unlike a lone line break, which makes two lines.
    if (layout.characters.empty()) return layout;

    // A small tolerance so that text measured at its own preferred width does not wrap.
    LineBreaker breaker(layout, settings.wrapWidth + 1e-3f);
    const int count = static_cast<int>(layout.characters.size());
    int begin = 0;
    for (int i = 0; i < count; ++i) {
        if (!isLineBreak(layout.characters[i].character)) continue;
        // The range includes the line break itself, so it belongs to the line it ends.
        breaker.paragraph(begin, i + 1);
        begin = i + 1;
    }
    // Covers the text after the last break. If the text ends with a break the range is empty and
    // adds an empty last line.
    breaker.paragraph(begin, count);
    return layout;
}

}  // namespace engine
