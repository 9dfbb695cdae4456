/*
 * Words the errors for values that break a FieldRule; the checks are templates in the header,
 * which call these functions after a limit has failed.
 */
#include "engine/data/field_rules.h"

#include "engine/base/numbers.h"
#include "engine/data/json.h"

namespace engine::detail {

std::string limitText(bool integral, const FieldRule& rule) {
    std::string text = integral ? "an integer" : "a number";
    if (rule.min && rule.max) return text + " from " + formatShortest(*rule.min) + " to " + formatShortest(*rule.max);
    if (rule.min) return text + " >= " + formatShortest(*rule.min);
    if (rule.max) return text + " <= " + formatShortest(*rule.max);
    return text;
}

std::string countError(bool text, const FieldRule& rule, size_t count) {
    constexpr size_t unbounded = std::numeric_limits<size_t>::max();
    // No count is given here, since a text that fails this rule can only have zero characters.
    if (text && rule.minCount == 1 && rule.maxCount == unbounded) return "expected a non-empty text";
    std::string range;
    // The number the noun follows, which decides singular or plural. With minCount 1 and no
    // maximum the text is "at least 1 element"; with 1 to 4 it is "1 to 4 elements".
    size_t last = rule.maxCount;
    if (rule.minCount == rule.maxCount) {
        range = std::to_string(rule.minCount);
    } else if (rule.maxCount == unbounded) {
        range = "at least " + std::to_string(rule.minCount);
        last = rule.minCount;
    } else {
        const std::string from = rule.minCount == 0 ? "at most " : std::to_string(rule.minCount) + " to ";
        range = from + std::to_string(rule.maxCount);
    }
    const std::string noun = text ? "character" : "element";
    return "expected " + range + " " + noun + (last == 1 ? "" : "s") + ", got " + std::to_string(count);
}

}  // namespace engine::detail
