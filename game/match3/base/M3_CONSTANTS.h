#pragma once

namespace Match3 {

// The level-settings keys and modifier names the mode reads.
struct M3_CONSTANTS {
    M3_CONSTANTS() = delete;

    static constexpr const char* LEVEL_SETTINGS_PLAYER_NAME_KEY = "playerCharacter";
    static constexpr const char* LEVEL_SETTINGS_PLAYER_LEVEL_KEY = "playerLevel";
    static constexpr const char* LEVEL_SETTINGS_OPPONENT_NAME_KEY = "opponentCharacter";
    static constexpr const char* LEVEL_SETTINGS_OPPONENT_LEVEL_KEY = "opponentLevel";
    static constexpr const char* LEVEL_DIFFICULTY_KEY = "difficulty";
    static constexpr const char* LEVEL_SETTINGS_BOARD_WIDTH_KEY = "boardWidth";
    static constexpr const char* LEVEL_SETTINGS_BOARD_HIGHT_KEY = "boardHeight";
    // Count-name pairs ("3Fire 2Skull") handed out before any random piece.
    static constexpr const char* LEVEL_SETTINGS_PREDETERMINED_SPAWN = "predeterminedSpawnValues";

    // Spawn weight keys, one per kind that spawns by chance.
    static constexpr const char* LEVEL_SETTINGS_SKULL_SPAWN_PROBABILITY_KEY = "skull";
    static constexpr const char* LEVEL_SETTINGS_FIRE_SPAWN_PROBABILITY_KEY = "fire";
    static constexpr const char* LEVEL_SETTINGS_ICE_SPAWN_PROBABILITY_KEY = "ice";
    static constexpr const char* LEVEL_SETTINGS_CHAOS_MANA_SPAWN_PROBABILITY_KEY = "chaosMana";
    static constexpr const char* LEVEL_SETTINGS_STAR_MANA_SPAWN_PROBABILITY_KEY = "starMana";
    static constexpr const char* LEVEL_SETTINGS_SUN_MANA_SPAWN_PROBABILITY_KEY = "sunMana";
    static constexpr const char* LEVEL_SETTINGS_MOON_MANA_SPAWN_PROBABILITY_KEY = "moonMana";
    static constexpr const char* LEVEL_SETTINGS_COIN_SPAWN_PROBABILITY_KEY = "coin";
    static constexpr const char* LEVEL_SETTINGS_DIAMOND_SPAWN_PROBABILITY_KEY = "diamond";

    // Animation state machine trigger of a hinted piece.
    static constexpr const char* HINT_ACTIVATION_TRIGGER = "ActivateHint";
    static constexpr const char* SUN_MANA_GAIN_MODIFIER_NAME = "SunManaGain";
    static constexpr const char* MOON_MANA_GAIN_MODIFIER_NAME = "MoonManaGain";
};

}  // namespace Match3
