#pragma once

#include <limits>
#include <string_view>
#include <vector>

namespace engine {

// Font-independent text metrics: a fixed advance per character in sixteenths of the font size and a
// fixed line height, so text measures the same in every run, with or without a window.
class TextMetrics {
public:
    // Horizontal advance of one code point at that font size; line breaks take none.
    static float advance(char32_t character, float fontSize);
    // Baseline to baseline at line spacing 1.
    static float lineHeight(float fontSize) { return fontSize * 1.25f; }
    // Top of a line to its baseline.
    static float ascent(float fontSize) { return fontSize * 0.9375f; }
    // Blanks never start a wrap and do not count in a line's width at its end.
    static bool isBlank(char32_t character);
};

// How layoutText breaks and measures text.
struct TextLayoutSettings {
    float fontSize = 14;
    float lineSpacing = 1;
    // Tags such as <b> and <color=#ff0000> take no room and are no characters.
    bool richText = true;
    // Lines break at blanks (or inside a word longer than a line) to fit; infinity: only at line breaks.
    float wrapWidth = std::numeric_limits<float>::infinity();
};

// One shown character: its line and its left edge from the line's start.
struct LaidOutCharacter {
    char32_t character = 0;
    int line = 0;
    float x = 0;
    float advance = 0;
};

struct LaidOutLine {
    int firstCharacter = 0;
    int characterCount = 0;
    // Without the blanks at its end.
    float width = 0;
};

// Text broken into lines; positions are relative to each line's start, y grows downwards by line.
struct TextLayout {
    std::vector<LaidOutCharacter> characters;
    std::vector<LaidOutLine> lines;
    float lineHeight = 0;
    // Top of a line to its baseline.
    float ascent = 0;
    // Baseline to baseline: the line height times the line spacing.
    float lineAdvance = 0;

    // The widest line.
    float width() const;
    // One line height for the first line and a line advance for each further one; 0 without lines.
    float height() const;
    // Keeps the first count lines only.
    void keepLines(int count);
};

// The characters shown: the text decoded from UTF-8 (a malformed byte becomes U+FFFD), rich-text tags
// left out when richText is on. Unknown or unfinished tags are plain text.
std::vector<char32_t> shownCharacters(std::string_view text, bool richText);

TextLayout layoutText(std::string_view text, const TextLayoutSettings& settings);

}  // namespace engine
