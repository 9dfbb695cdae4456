#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// Regular expressions on std::regex (ECMAScript) with the string anchors it lacks: "\A" is the start
// of the text, "\Z" its end or just before one final "\n", "\z" its very end.
namespace engine {

struct RegexGroup {
    bool captured = false;
    std::string text;
    size_t position = 0;  // byte offset in the searched text
};

// Groups of one match; group 0 is the whole match.
struct RegexMatch {
    std::vector<RegexGroup> groups;

    const std::string& text() const { return groups[0].text; }
    size_t position() const { return groups[0].position; }
    size_t length() const { return groups[0].text.size(); }
    // An uncaptured, empty group for an index past the last one.
    const RegexGroup& group(size_t index) const;
};

enum class RegexOptions { None, IgnoreCase };

class Regex {
public:
    // Never throws: a pattern that does not compile is logged and leaves an invalid regex that
    // matches nothing.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    bool valid() const { return m_valid; }
    const std::string& error() const { return m_error; }
    const std::string& pattern() const { return m_pattern; }

    // The whole text must match; a pattern ending in "\Z" may leave one final "\n" unmatched.
    [[nodiscard]] std::optional<RegexMatch> match(std::string_view text) const;
    // The first match anywhere in the text.
    [[nodiscard]] std::optional<RegexMatch> search(std::string_view text) const;
    // Every non-overlapping match, left to right.
    std::vector<RegexMatch> searchAll(std::string_view text) const;
    // Whether the pattern occurs anywhere in the text (anchors make it a whole-text test).
    bool isMatch(std::string_view text) const { return search(text).has_value(); }
    // Replaces every match; the replacement may use $1..$99, $& (the match), $$ (a dollar sign).
    std::string replace(std::string_view text, std::string_view replacement) const;
    // Replaces every match with what `evaluator` returns for it.
    std::string replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& evaluator) const;

private:
    [[nodiscard]] std::optional<RegexMatch> wholeMatch(std::string_view text) const;

    std::string m_pattern;
    std::regex m_regex;
    bool m_valid = false;
    bool m_endsWithLineEndAnchor = false;
    std::string m_error;
};

}  // namespace engine
