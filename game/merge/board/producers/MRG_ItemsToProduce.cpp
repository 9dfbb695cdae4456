#include "game/merge/board/producers/MRG_ItemsToProduce.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace Merge {

ItemToProduce ParseItemToProduce(std::string_view token) {
    const size_t open = token.find('(');
    if (open == std::string_view::npos) return {std::string(token), 1};
    std::string_view weight = token.substr(token.rfind('(') + 1);
    while (!weight.empty() && weight.back() == ')') weight.remove_suffix(1);
    // A negative weight would shrink the total under the earlier entries and skew every draw.
    return {std::string(token.substr(0, open)), std::max(0, engine::parseIntOr0(weight))};
}

std::vector<ItemToProduce> GenerateItemsToProduce(const std::vector<std::string>& tokens) {
    std::vector<ItemToProduce> items;
    items.reserve(tokens.size());
    for (const std::string& token : tokens) items.push_back(ParseItemToProduce(token));
    return items;
}

std::string RandomizeItem(const std::vector<ItemToProduce>& items, engine::Random& random) {
    // 64 bits: a sheet may hold weights whose sum passes the int range.
    std::uint64_t total = 0;
    for (const ItemToProduce& item : items) total += static_cast<std::uint64_t>(item.weight);
    if (total == 0) return {};
    const std::uint64_t drawn = random.nextBits() % total;
    std::uint64_t runningSum = 0;
    for (const ItemToProduce& item : items) {
        runningSum += static_cast<std::uint64_t>(item.weight);
        if (runningSum > drawn) return item.name;
    }
    return {};
}

}  // namespace Merge
