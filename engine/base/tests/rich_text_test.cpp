/*
 * Checks that known rich text tags are removed from a string while their contents and all other
 * text stay.
 */
#include "engine/base/rich_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace engine {
namespace {

TEST(RichText, TagsAreLeftOutAndEverythingElseStays) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=orange>Autoplay: </color>Raycast hit", "Autoplay: Raycast hit"},
        {"<b>bold</b> <i>and</i> <size=40>big</size>", "bold and big"},
        {"<COLOR=#ff0000>caps</COLOR>", "caps"},
        {"a < b and c > d", "a < b and c > d"},      // not tags
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"<color=>empty value</color", "<color=>empty value</color"},  // unfinished tags are text
        {"</b=1>closing with a value", "</b=1>closing with a value"},
        {"", ""},
    };
    // Tag names are matched in any case, but a tag must be known and complete: "</color" without
    // its bracket and "</b=1>" both stay as text.
    for (const auto& [text, plain] : cases) EXPECT_EQ(withoutRichTextTags(text), plain) << text;
}

}  // namespace
}  // namespace engine
