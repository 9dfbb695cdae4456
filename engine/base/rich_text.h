#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Rich-text tags in UI strings (<b>, </color>, <size=40> and the like).
namespace engine {

// Length of the tag starting at text[at] ('<'), or 0 when none starts there. Unknown or unfinished
// tags are plain text.
size_t richTextTagLength(std::string_view text, size_t at);
// The text without its tags, for where they would show as they are (a terminal).
std::string withoutRichTextTags(std::string_view text);

}  // namespace engine
