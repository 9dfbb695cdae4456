#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/sheets/RandomExpr.h"

namespace Root {

// Parses a written expression of weighted choices, such as "3*a (b c)" or "25%vip 75%[x y]", into a
// normalised RandomExpr. Failures throw std::runtime_error with the position in the message.
class RandomExprParser {
public:
    // The whole text's tree: a root of weight 1 over the top-level list. Text after the list is ignored.
    RandomExpr Parse(std::string_view text);
    // Builds nothing: always none.
    static std::optional<RandomExpr> ParseKeyValueList(const std::vector<std::pair<std::string, float>>& list);

    // A weight written as digits, ".", digits, read in the invariant culture; text without a digit (a
    // lone ".") throws the number-format error.
    static float ParseWeight(std::string_view text);

    // How deep brackets may nest; deeper text fails instead of exhausting the stack.
    static constexpr int MaxDepth = 64;

private:
    RandomExpr::Content ParseList(int depth);
    std::optional<RandomExpr> ParseExpression(int depth);
    float ParseNumber();
    RandomExpr::Content ParseBracket(int depth);
    std::string ParseWord();

    bool AtEnd() const { return _pos >= _limit; }
    char Current() const { return _expr[_pos]; }
    [[noreturn]] void Fail(const std::string& message) const;

    std::string _expr;
    size_t _pos = 0;
    size_t _limit = 0;
};

}  // namespace Root
