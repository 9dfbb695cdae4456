/*
 * Recognises a fixed set of markup tags and strips them from text. withoutRichTextTags walks the
 * text and asks richTextTagLength at each "<" how much to skip; a length of 0 means the character
 * is kept as plain text.
 */
#include "engine/base/rich_text.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"

namespace engine {
namespace {

bool isTagName(std::string_view name) {
    // The array size must equal the number of names: a spare slot would hold an empty name, and
    // "<>" would then pass as a tag.
    static constexpr std::array<std::string_view, 18> kNames{
        "b", "i", "u", "s", "color", "size", "material", "alpha", "font", "mark",
        "sup", "sub", "link", "align", "style", "voffset", "cspace", "nobr"};
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view known) { return equalsIgnoreCase(known, name); });
}

}  // namespace

size_t richTextTagLength(std::string_view text, size_t at) {
    // Stopping at "<" as well makes "<b <i>" an unfinished tag followed by a real one.
    const size_t close = text.find_first_of("<>", at + 1);
    if (close == std::string_view::npos || text[close] != '>') return 0;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    const bool closing = !inner.empty() && inner.front() == '/';
    if (closing) inner.remove_prefix(1);
    const size_t equals = inner.find('=');
    if (closing && equals != std::string_view::npos) return 0;
    if (equals != std::string_view::npos && equals + 1 == inner.size()) return 0;
    // With no "=", equals is npos and substr takes the whole name. "<size=40>" gives 9, both
    // brackets included.
    return isTagName(inner.substr(0, equals)) ? close - at + 1 : 0;
}

std::string withoutRichTextTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t tag = text[at] == '<' ? richTextTagLength(text, at) : 0;
        if (tag > 0) {
            // One less than the tag, because the loop's ++at adds the last step.
            at += tag - 1;
            continue;
        }
        plain += text[at];
    }
    return plain;
}

}  // namespace engine
