#pragma once

#include <string_view>

namespace engine {
class Random;
}

namespace Merge {

// The mode's shared numbers and keys, and the reading of a count-or-range cell.
struct MRG_CONSTANTS {
    MRG_CONSTANTS() = delete;

    static constexpr int MIN_MERGE_COUNT = 3;
    // Fewer empty cells than this put a produced piece beside the board.
    static constexpr int MIN_EMPTY_NODES = 4;

    // Drawing order of a piece per board location.
    static constexpr int SORTING_ORDER_BACKGROUND = 0;
    static constexpr int SORTING_ORDER_BOARD = 1;
    static constexpr int SORTING_ORDER_BOARD_HEALING_ORB = 2;
    static constexpr int SORTING_ORDER_FLYING = 3;
    static constexpr int SORTING_ORDER_OUTSIDE = 4;
    static constexpr int SORTING_ORDER_ON_TOP = 9;

    // Wallet key of collected coins.
    static constexpr const char* CURRENCY_KEY_COIN = "coin";
    // The smallest group that also counts as a merge of five.
    static constexpr int MERGE_5_OBJECTIVE_AMOUNT = 5;
    static constexpr char RANDOMIZED_DATA_CHAR = '-';
    // An objective item that matches every piece.
    static constexpr const char* ANY_MERGE_ITEMS = "anyMergeItems";

    // Keys of a merge level's settings.
    static constexpr const char* LEVEL_SETTINGS_FLYING_OBJECT_TYPE = "flyingObjectType";
    static constexpr const char* LEVEL_SETTINGS_FLYING_OBJECT_SPEED = "flyingObjectSpeed";
    static constexpr const char* LEVEL_SETTINGS_FLYING_OBJECT_FREQUENCY = "flyingObjectFrequency";
    static constexpr const char* LEVEL_SETTINGS_FLYING_OBJECT_AMOUNT = "flyingObjectAmount";
    static constexpr const char* LEVEL_SETTINGS_CAN_REMOVE_ITEMS = "canRemoveItems";

    // A count ("5") or a range ("2-4"): a whole number drawn evenly from the first to the last part
    // split at "-", both included. A part that is no integer reads 0, so "-3" is 0..3 and "1-2-6" is
    // 1..6; bounds given high to low are swapped. Draws from the shared generator unless given one.
    static int RandomizeRange(std::string_view text);
    static int RandomizeRange(std::string_view text, engine::Random& random);
};

}  // namespace Merge
