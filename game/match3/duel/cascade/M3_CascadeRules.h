#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "game/match3/base/M3_NodeTypeEnum.h"
#include "game/match3/duel/board/M3_CellSet.h"

namespace Match3 {

class M3_BoardManager;

// What a move's first scan makes of its runs: the count of run cells per kind, and the special pieces
// that long mana runs leave at the swapped cells.
struct M3_CascadeRules {
    struct FirstScan {
        std::map<M3_NodeTypeEnum, int> counts;  // over all runs together
        M3_NodeTypeEnum specialOne = M3_NodeTypeEnum::None;
        M3_NodeTypeEnum specialTwo = M3_NodeTypeEnum::None;
    };

    static bool IsMana(M3_NodeTypeEnum kind);
    static bool IsSpecial(M3_NodeTypeEnum kind);
    // A line for 4 (vertical when the swap was in one column), Destroy8 for 5-6, Destroy24 for 7 or more;
    // None under 4.
    static M3_NodeTypeEnum SpecialForManaRun(int count, bool swapInOneColumn);
    // Turns of the fire and ice bonus for a run of that many: 2, 3 or 5; 0 under 4.
    static int BonusTurns(int count);
    static FirstScan ScoreFirstScan(const M3_BoardManager& board, const M3_CellSet& connected,
                                    std::optional<engine::Vector2Int> swappedOne,
                                    std::optional<engine::Vector2Int> swappedTwo);
    // The kind in the debug board log: " Sk", " C", " S", " M", " St", else " []".
    static std::string_view BoardLogToken(M3_NodeTypeEnum kind);
};

}  // namespace Match3
