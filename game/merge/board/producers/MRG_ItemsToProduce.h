#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace Merge {

// One entry of a producer's weighted list: a piece id and how often it is drawn against the others.
struct ItemToProduce {
    std::string name;
    int weight = 1;  // 0 or more; 0 is never drawn
};

// The weighted list of a Productable row's "#itemsToProduct" tokens, in token order. "id(3)" is id with
// weight 3, a bare "id" weight 1; the name is the text before the first "(", untrimmed. A weight that is
// not an integer, or is negative, gives 0.
std::vector<ItemToProduce> GenerateItemsToProduce(const std::vector<std::string>& tokens);

// One token of that list.
ItemToProduce ParseItemToProduce(std::string_view token);

// Draws one id with the chance weight / total; the empty text when every weight is 0 (or the list is
// empty). An id listed twice is drawn with the sum of its weights.
std::string RandomizeItem(const std::vector<ItemToProduce>& items, engine::Random& random);

}  // namespace Merge
