/*
 * Holds the rules that turn run sizes into special pieces and bonus turns, without changing the
 * board. ScoreFirstScan counts the run cells by kind, then asks SpecialForManaRun what a long mana
 * run leaves at a swapped cell. It must be given the board before the runs are destroyed, since it
 * reads the kinds there.
 */
#include "game/match3/duel/cascade/M3_CascadeRules.h"

#include "game/match3/duel/board/M3_BoardManager.h"

namespace Match3 {

bool M3_CascadeRules::IsMana(M3_NodeTypeEnum kind) {
    return kind == M3_NodeTypeEnum::ChaosMana || kind == M3_NodeTypeEnum::SunMana ||
           kind == M3_NodeTypeEnum::MoonMana || kind == M3_NodeTypeEnum::StarMana;
}

bool M3_CascadeRules::IsSpecial(M3_NodeTypeEnum kind) {
    return kind == M3_NodeTypeEnum::DestroyHorizontalLine || kind == M3_NodeTypeEnum::DestroyVerticalLine ||
           kind == M3_NodeTypeEnum::Destroy8 || kind == M3_NodeTypeEnum::Destroy24;
}

M3_NodeTypeEnum M3_CascadeRules::SpecialForManaRun(int count, bool swapInOneColumn) {
    if (count < 4) return M3_NodeTypeEnum::None;
    if (count == 4)
        return swapInOneColumn ? M3_NodeTypeEnum::DestroyVerticalLine : M3_NodeTypeEnum::DestroyHorizontalLine;
    return count <= 6 ? M3_NodeTypeEnum::Destroy8 : M3_NodeTypeEnum::Destroy24;
}

int M3_CascadeRules::BonusTurns(int count) {
    if (count < 4) return 0;
    if (count == 4) return 2;
    return count <= 6 ? 3 : 5;
}

M3_CascadeRules::FirstScan M3_CascadeRules::ScoreFirstScan(const M3_BoardManager& board, const M3_CellSet& connected,
                                                           std::optional<engine::Vector2Int> swappedOne,
                                                           std::optional<engine::Vector2Int> swappedTwo) {
    FirstScan scan;
    // Cells are counted once each and pooled by kind: a sun row and column of three that share a
    // cell give 5, and two separate runs of three give 6.
    for (engine::Vector2Int cell : connected) ++scan.counts[board.GetValueAtPoint(cell)];
    // With either cell unset this is false, and a run of 4 then leaves a horizontal line.
    const bool inOneColumn = swappedOne && swappedTwo && swappedOne->x == swappedTwo->x;
    auto holds = [&board](std::optional<engine::Vector2Int> cell, M3_NodeTypeEnum kind) {
        return cell && board.GetValueAtPoint(*cell) == kind;
    };
    for (const auto& [kind, count] : scan.counts) {
        if (!IsMana(kind) || count < 4) continue;
        const M3_NodeTypeEnum special = SpecialForManaRun(count, inOneColumn);
        // A kind leaves at most one special, and the first swapped cell wins if both hold it. Two
        // different kinds can fill both slots, such as 4 chaos at one cell and 5 sun at the other.
        if (holds(swappedOne, kind)) {
            scan.specialOne = special;
        } else if (holds(swappedTwo, kind)) {
            scan.specialTwo = special;
        }
    }
    return scan;
}

std::string_view M3_CascadeRules::BoardLogToken(M3_NodeTypeEnum kind) {
    // The views point at string literals, so they stay valid for the whole program.
    switch (kind) {
        case M3_NodeTypeEnum::Skull: return " Sk";
        case M3_NodeTypeEnum::ChaosMana: return " C";
        case M3_NodeTypeEnum::SunMana: return " S";
        case M3_NodeTypeEnum::MoonMana: return " M";
        case M3_NodeTypeEnum::StarMana: return " St";
        default: return " []";
    }
}

}  // namespace Match3
