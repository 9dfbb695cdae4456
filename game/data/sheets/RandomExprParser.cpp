#include "game/data/sheets/RandomExprParser.h"

#include <memory>
#include <stdexcept>

#include "engine/base/numbers.h"

namespace Root {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsBlank(char c) { return c == '\t' || c == '\n' || c == ' '; }

char ClosingOf(char open) {
    switch (open) {
        case '(': return ')';
        case '[': return ']';
        case '{': return '}';
        default: return '\0';
    }
}

}  // namespace

RandomExpr RandomExprParser::Parse(std::string_view text) {
    _expr = std::string(text);
    _pos = 0;
    _limit = _expr.size();
    RandomExpr root(ParseList(0), 1);
    root.Normalize(0);
    return root;
}

std::optional<RandomExpr> RandomExprParser::ParseKeyValueList(const std::vector<std::pair<std::string, float>>&) {
    return std::nullopt;
}

float RandomExprParser::ParseWeight(std::string_view text) {
    const auto value = engine::parseFloat32Invariant(text);
    if (!value) throw std::runtime_error("Input string was not in a correct format.");
    return *value;
}

void RandomExprParser::Fail(const std::string& message) const {
    throw std::runtime_error(message + std::to_string(_pos));
}

// One member gives that member's node itself, two or more a group of them.
RandomExpr::Content RandomExprParser::ParseList(int depth) {
    RandomExpr::Children items;
    while (!AtEnd()) {
        if (IsBlank(Current())) {
            ++_pos;
            continue;
        }
        std::optional<RandomExpr> item = ParseExpression(depth);
        if (!item) break;
        items.push_back(std::move(*item));
    }
    if (items.empty()) Fail("Empty @");
    if (items.size() == 1) return std::make_shared<RandomExpr>(std::move(items.front()));
    return items;
}

std::optional<RandomExpr> RandomExprParser::ParseExpression(int depth) {
    float weight = 1;
    if (IsDigit(Current()) || Current() == '.') {
        weight = ParseNumber();
        if (!AtEnd() && Current() == '*') ++_pos;
        if (AtEnd()) Fail("Empty @");
    }
    if (ClosingOf(Current()) != '\0') return RandomExpr(ParseBracket(depth + 1), weight);
    if (IsWordChar(Current())) return RandomExpr(ParseWord(), weight);
    return std::nullopt;
}

float RandomExprParser::ParseNumber() {
    const size_t start = _pos;
    while (!AtEnd() && IsDigit(Current())) ++_pos;
    size_t end = _pos;
    if (!AtEnd() && Current() == '.') {
        ++_pos;
        while (!AtEnd() && IsDigit(Current())) ++_pos;
        end = _pos;
        if (!AtEnd() && Current() == 'f') ++_pos;
    }
    float value = ParseWeight(std::string_view(_expr).substr(start, end - start));
    if (!AtEnd() && Current() == '%') {
        ++_pos;
        value /= 100;
    }
    return value;
}

RandomExpr::Content RandomExprParser::ParseBracket(int depth) {
    if (depth > MaxDepth) Fail("Brackets nested too deep @");
    const char open = Current();
    const char close = ClosingOf(open);
    ++_pos;
    RandomExpr::Content content = ParseList(depth);
    if (AtEnd() || Current() != close) Fail(std::string("No matching brackets ") + open + close + " @");
    ++_pos;
    return content;
}

std::string RandomExprParser::ParseWord() {
    const size_t start = _pos;
    while (!AtEnd() && IsWordChar(Current())) ++_pos;
    return _expr.substr(start, _pos - start);
}

}  // namespace Root
