/*
 * Wraps std::regex so that neither a bad pattern nor a failed run throws a regex_error at the
 * caller. The constructor rewrites the pattern's anchors, compiles it and records whether that
 * worked; the matching methods check that flag first. Results pass through toMatch, which copies
 * the text out of the iterator-based match, so a RegexMatch does not depend on the searched text
 * staying alive. Failures are logged and then look like no match, or like unchanged text when
 * replacing.
 */
#include "engine/base/regex.h"

#include "engine/base/log.h"

namespace engine {
namespace {

struct Translated {
    std::string pattern;
    bool endsWithLineEndAnchor = false;
};

// Rewrites the anchors std::regex lacks; escapes inside [...] are left alone.
Translated translateAnchors(std::string_view pattern) {
    Translated out;
    bool inClass = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Cleared for each token, so it stays true only when "\Z" is the very last one: "a\Z" sets
        // it, "a\Zb" does not.
        out.endsWithLineEndAnchor = false;
        if (c == '\\' && i + 1 < pattern.size()) {
            // An escape is consumed as a pair, so in "\\A" the second backslash belongs to the
            // first and the A stays a plain letter. It also keeps "\[" and "\]" from switching
            // inClass.
            const char next = pattern[++i];
            if (!inClass && next == 'A') {
                out.pattern += '^';
            } else if (!inClass && next == 'Z') {
                // A lookahead, so the final newline is tested but does not become part of the
                // match.
                out.pattern += "(?=\\n?$)";
                out.endsWithLineEndAnchor = true;
            } else if (!inClass && next == 'z') {
                out.pattern += '$';
            } else {
                out.pattern += c;
                out.pattern += next;
            }
            continue;
        }
        if (c == '[') inClass = true;
        if (c == ']') inClass = false;
        out.pattern += c;
    }
    return out;
}

// begin must be the start of the text that was searched, since positions are offsets from it. A
// group that took no part in the match keeps its slot with captured false, which preserves the
// numbering of the groups after it.
RegexMatch toMatch(const std::cmatch& found, const char* begin) {
    RegexMatch match;
    match.groups.reserve(found.size());
    for (const auto& sub : found) {
        RegexGroup group;
        group.captured = sub.matched;
        if (sub.matched) {
            group.text = sub.str();
            group.position = static_cast<size_t>(sub.first - begin);
        }
        match.groups.push_back(std::move(group));
    }
    return match;
}

void logRunFailure(const std::string& pattern, const std::exception& e) {
    log::error("Regex \"" + pattern + "\": matching failed (" + e.what() + "); treated as no match");
}

}  // namespace

const RegexGroup& RegexMatch::group(size_t index) const {
    static const RegexGroup kNone;
    return index < groups.size() ? groups[index] : kNone;
}

Regex::Regex(std::string_view pattern, RegexOptions options) : m_pattern(pattern) {
    const Translated translated = translateAnchors(pattern);
    auto flags = std::regex::ECMAScript;
    if (options == RegexOptions::IgnoreCase) flags |= std::regex::icase;
    try {
        m_regex = std::regex(translated.pattern, flags);
        // Reached only when the compile did not throw, so a bad pattern leaves m_valid false.
        m_valid = true;
        m_endsWithLineEndAnchor = translated.endsWithLineEndAnchor;
    } catch (const std::regex_error& e) {
        m_error = e.what();
        log::error("Regex \"" + m_pattern + "\" does not compile: " + m_error + "; it will match nothing");
    }
}

std::optional<RegexMatch> Regex::wholeMatch(std::string_view text) const {
    std::cmatch found;
    try {
        if (!std::regex_match(text.data(), text.data() + text.size(), found, m_regex)) return std::nullopt;
    } catch (const std::regex_error& e) {
        logRunFailure(m_pattern, e);
        return std::nullopt;
    }
    return toMatch(found, text.data());
}

std::optional<RegexMatch> Regex::match(std::string_view text) const {
    if (!m_valid) return std::nullopt;
    if (auto whole = wholeMatch(text)) return whole;
    // regex_match has to consume the whole text, but the lookahead for "\Z" consumes nothing, so
    // "ab\Z" fails on "ab\n" at first. Retrying without the newline matches "ab". The shortened
    // view has the same start, so group positions still fit the caller's text.
    if (m_endsWithLineEndAnchor && text.ends_with('\n')) return wholeMatch(text.substr(0, text.size() - 1));
    return std::nullopt;
}

std::optional<RegexMatch> Regex::search(std::string_view text) const {
    if (!m_valid) return std::nullopt;
    std::cmatch found;
    try {
        if (!std::regex_search(text.data(), text.data() + text.size(), found, m_regex)) return std::nullopt;
    } catch (const std::regex_error& e) {
        logRunFailure(m_pattern, e);
        return std::nullopt;
    }
    return toMatch(found, text.data());
}

std::vector<RegexMatch> Regex::searchAll(std::string_view text) const {
    std::vector<RegexMatch> matches;
    if (!m_valid) return matches;
    try {
        const std::cregex_iterator end;
        for (std::cregex_iterator it(text.data(), text.data() + text.size(), m_regex); it != end; ++it) {
            matches.push_back(toMatch(*it, text.data()));
        }
    } catch (const std::regex_error& e) {
        logRunFailure(m_pattern, e);
        // Matches found before the failure are dropped too, so the evaluator form of replace then
        // returns the text unchanged instead of half replaced.
        return {};
    }
    return matches;
}

std::string Regex::replace(std::string_view text, std::string_view replacement) const {
    if (!m_valid) return std::string(text);
    try {
        std::string out;
        std::regex_replace(std::back_inserter(out), text.data(), text.data() + text.size(), m_regex,
                           std::string(replacement));
        return out;
    } catch (const std::regex_error& e) {
        logRunFailure(m_pattern, e);
        return std::string(text);
    }
}

std::string Regex::replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& evaluator) const {
    std::string out;
    size_t copied = 0;
    for (const RegexMatch& match : searchAll(text)) {
        // copied marks the end of the last match in the source text. Replacing "12" in "a12b"
        // appends "a", then the evaluator's result, sets copied to 3, and the tail "b" follows
        // after the loop.
        out += text.substr(copied, match.position() - copied);
        out += evaluator(match);
        copied = match.position() + match.length();
    }
    out += text.substr(copied);
    return out;
}

}  // namespace engine
