#pragma once

#include <string>

#include "game/data/modes/MechanicsEnum.h"

namespace Root {

struct ROOT_LevelSheetData;

// What every mode's level button asks of the framework: its level's row and whether its score is about to play.

// The level's row in its location's levels sheet, as the mode's main manager holds them; none without one.
const ROOT_LevelSheetData* LocationLevelRow(::Mechanics::MechanicsEnum mode, const std::string& levelName);

// True while the navbar is about to play the score of this level, the last one played.
bool LevelScoreAnimationPending(const std::string& levelName);

}  // namespace Root
