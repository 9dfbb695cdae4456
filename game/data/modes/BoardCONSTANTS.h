#pragma once

#include <optional>
#include <string>

namespace Root {

class ROOT_LevelSettings;

// Constants shared by the board modes.
struct BoardCONSTANTS {
    // Keys of the board size in a level's settings.
    static constexpr const char* LEVEL_SETTINGS_BOARD_WIDTH = "boardWidth";
    static constexpr const char* LEVEL_SETTINGS_BOARD_HEIGHT = "boardHeight";
    static constexpr float MIN_BOARD_BORDER_DISTANCE = 0.75f;
    // The largest board side a level may ask for.
    static constexpr int MAX_BOARD_SIDE = 64;

    // The level's board size; false, with an error per wrong key, when a side is missing, not a 32-bit
    // integer or outside 1..MAX_BOARD_SIDE (then width and height are left as they were).
    static bool TryReadBoardSize(const ROOT_LevelSettings& settings, int& width, int& height);
    // Whether a board side under the key is a number in 1..MAX_BOARD_SIDE; the error prompt when not.
    static bool AcceptBoardSide(std::optional<int> side, const std::string& key);
};

}  // namespace Root
