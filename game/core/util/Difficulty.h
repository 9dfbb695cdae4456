#pragma once

#include "engine/data/enums.h"

namespace Root {

// How hard a level plays; the balance sheets keep one column per value.
enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

ENGINE_ENUM(Difficulty, {"Easy", Difficulty::Easy}, {"Medium", Difficulty::Medium}, {"Hard", Difficulty::Hard})

}  // namespace Root
