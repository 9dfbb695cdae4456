/*
 * Numbers the slider skins and pairs each number with its text name for the engine's enum support.
 * The numbers are written out, so moving an enumerator to another place in the list does not
 * change its value.
 */
#pragma once

#include <cstdint>

#include "engine/data/enums.h"

namespace Root {

// The skins of sliders.
enum class SliderSkinType : std::int32_t {
    none = 0,
    Settings = 1,
    ScoreHorizontal = 2,
    ScoreVertical = 3,
    Clock = 4,
    Minigame = 5,
    ProgressBar = 6,
    MinigameDragLR = 7,
    MinigameDragRL = 8,
    LoadingScreenBar = 9,
    AchievementProgress = 10,
    LevelsProgress = 11,
    // The numbering jumps from 11 to 13, so 12 names no skin. Code that walks the values by
    // counting, or casts an integer to this type, has to allow for that gap.
    DailyTaskProgress = 13,
    DailyTaskContentProgress = 14,
    StoryJournal = 15,
    DownloadProgress = 16,
    ManaChaos = 17,
    ManaMoon = 18,
    ManaStar = 19,
    ManaSun = 20,
    Match3NamePlate = 21,
    // With 0 included and 12 absent there are 22 enumerators, yet an array indexed by value needs
    // 23 slots.
    Match3SpellCharge = 22,
};

// Names match the enumerators exactly, including the lower-case none.
ENGINE_ENUM(SliderSkinType,
            {"none", SliderSkinType::none},
            {"Settings", SliderSkinType::Settings},
            {"ScoreHorizontal", SliderSkinType::ScoreHorizontal},
            {"ScoreVertical", SliderSkinType::ScoreVertical},
            {"Clock", SliderSkinType::Clock},
            {"Minigame", SliderSkinType::Minigame},
            {"ProgressBar", SliderSkinType::ProgressBar},
            {"MinigameDragLR", SliderSkinType::MinigameDragLR},
            {"MinigameDragRL", SliderSkinType::MinigameDragRL},
            {"LoadingScreenBar", SliderSkinType::LoadingScreenBar},
            {"AchievementProgress", SliderSkinType::AchievementProgress},
            {"LevelsProgress", SliderSkinType::LevelsProgress},
            {"DailyTaskProgress", SliderSkinType::DailyTaskProgress},
            {"DailyTaskContentProgress", SliderSkinType::DailyTaskContentProgress},
            {"StoryJournal", SliderSkinType::StoryJournal},
            {"DownloadProgress", SliderSkinType::DownloadProgress},
            {"ManaChaos", SliderSkinType::ManaChaos},
            {"ManaMoon", SliderSkinType::ManaMoon},
            {"ManaStar", SliderSkinType::ManaStar},
            {"ManaSun", SliderSkinType::ManaSun},
            {"Match3NamePlate", SliderSkinType::Match3NamePlate},
            {"Match3SpellCharge", SliderSkinType::Match3SpellCharge})

}  // namespace Root
