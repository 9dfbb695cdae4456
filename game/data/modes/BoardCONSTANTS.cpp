/*
 * Reads a level's board width and height from its settings and checks their range. Both sides go
 * through AcceptBoardSide, which reports a bad one under its key.
 */
#include "game/data/modes/BoardCONSTANTS.h"

#include <optional>
#include <string>

#include "engine/base/numbers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/levels/ROOT_LevelSettings.h"

namespace Root {
namespace {

std::optional<int> readSide(const ROOT_LevelSettings& settings, const std::string& key) {
    const auto found = settings.Rows().find(key);
    // A missing key and text that is no integer both become nullopt, so they get the same error.
    const std::optional<int> side = found == settings.Rows().end() ? std::nullopt : engine::parseInt(found->second);
    return BoardCONSTANTS::AcceptBoardSide(side, key) ? side : std::nullopt;
}

}  // namespace

bool BoardCONSTANTS::AcceptBoardSide(std::optional<int> side, const std::string& key) {
    if (side && *side >= 1 && *side <= MAX_BOARD_SIDE) return true;
    ROOT_DebugManager::ErrorPrompt("Wrong value in " + key + ", should be int.");
    return false;
}

bool BoardCONSTANTS::TryReadBoardSize(const ROOT_LevelSettings& settings, int& width, int& height) {
    // Both sides are read before either is tested, so two bad values give two errors. Sides of 64
    // and 65 fail as a pair, and width keeps its old value.
    const std::optional<int> w = readSide(settings, LEVEL_SETTINGS_BOARD_WIDTH);
    const std::optional<int> h = readSide(settings, LEVEL_SETTINGS_BOARD_HEIGHT);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

}  // namespace Root
