/*
 * Converts diary states to their names and back. Parsing compares the text with DiaryItemStateName
 * for each entry of kStates, so both directions share one set of names, and a new state needs an
 * entry in the array as well as a case in the switch.
 */
#include "game/merge/flow/diary/MRG_DiaryItemState.h"

#include <array>

#include "engine/base/text.h"

namespace Merge {

namespace {

constexpr std::array<MRG_DiaryItemState, 3> kStates{MRG_DiaryItemState::LOCK, MRG_DiaryItemState::UNLOCK,
                                                     MRG_DiaryItemState::VISIBLE};

}  // namespace

std::string DiaryItemStateName(MRG_DiaryItemState state) {
    switch (state) {
        case MRG_DiaryItemState::UNLOCK: return "UNLOCK";
        case MRG_DiaryItemState::VISIBLE: return "VISIBLE";
        case MRG_DiaryItemState::LOCK: break;
    }
    // Reached by LOCK, and by a value outside the enum.
    return "LOCK";
}

std::optional<MRG_DiaryItemState> ParseDiaryItemState(std::string_view text) {
    for (MRG_DiaryItemState state : kStates) {
        if (engine::equalsIgnoreCase(text, DiaryItemStateName(state))) return state;
    }
    return std::nullopt;
}

}  // namespace Merge
