/*
 * Walks a text once with a stack of colours: rich text tags change the stack, and each decoded
 * character records the colour on top. The result holds one entry per character, not per byte.
 */
#include "engine/render/text_colors.h"

#include "engine/base/rich_text.h"
#include "engine/base/text.h"

namespace engine::detail {

namespace {

// A tag's inside without its angle brackets: "color=red", "/color".
void applyTag(std::string_view inner, std::vector<std::optional<Color>>& stack) {
    constexpr std::string_view opening = "color=";
    if (equalsIgnoreCase(inner, "/color")) {
        // The bottom entry stays, so a stray closing tag changes nothing and stack.back() is
        // valid.
        if (stack.size() > 1) stack.pop_back();
        return;
    }
    if (inner.size() < opening.size() || !equalsIgnoreCase(inner.substr(0, opening.size()), opening)) return;
    std::string_view value = inner.substr(opening.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const std::optional<Color> parsed = parseHtmlColor(value);
    stack.push_back(parsed ? parsed : stack.back());
}

}  // namespace

std::vector<std::optional<Color>> shownColors(std::string_view text, bool richText) {
    std::vector<std::optional<Color>> colors;
    std::vector<std::optional<Color>> stack{std::nullopt};
    size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            if (const size_t length = richTextTagLength(text, at)) {
                // For "<color=red>" the length is 11, so 9 characters from at + 1 leave
                // "color=red".
                applyTag(text.substr(at + 1, length - 2), stack);
                at += length;
                continue;
            }
        }
        decodeUtf8(text, at);
        colors.push_back(stack.back());
    }
    return colors;
}

}  // namespace engine::detail
