#include "game/data/BoardCONSTANTS.h"

#include <optional>
#include <string>

#include "engine/base/numbers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/ROOT_LevelSettings.h"

namespace Root {
namespace {

std::optional<int> readSide(const ROOT_LevelSettings& settings, const std::string& key) {
    const auto found = settings.Rows().find(key);
    const std::optional<int> side = found == settings.Rows().end() ? std::nullopt : engine::parseInt(found->second);
    if (side && *side >= 1 && *side <= BoardCONSTANTS::MAX_BOARD_SIDE) return side;
    ROOT_DebugManager::ErrorPrompt("Wrong value in " + key + ", should be int.");
    return std::nullopt;
}

}  // namespace

bool BoardCONSTANTS::TryReadBoardSize(const ROOT_LevelSettings& settings, int& width, int& height) {
    const std::optional<int> w = readSide(settings, LEVEL_SETTINGS_BOARD_WIDTH);
    const std::optional<int> h = readSide(settings, LEVEL_SETTINGS_BOARD_HEIGHT);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

}  // namespace Root
