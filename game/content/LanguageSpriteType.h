/*
 * Names the four language-dependent pictures and registers their text names, so a field of this
 * type can be stored and read as text.
 */
#pragma once

#include "engine/data/enums.h"

namespace Root {

// The pictures drawn once per language.
enum class LanguageSpriteType { Logo = 0, LastCustomer = 1, LevelComplete = 2, LevelCompleteGlow = 3 };
ENGINE_ENUM(LanguageSpriteType, {"Logo", LanguageSpriteType::Logo}, {"LastCustomer", LanguageSpriteType::LastCustomer},
            {"LevelComplete", LanguageSpriteType::LevelComplete},
            {"LevelCompleteGlow", LanguageSpriteType::LevelCompleteGlow})

}  // namespace Root
