/*
 * Resolves which theme plays for a level, going from the most specific entry to the default. Init
 * turns the item list into a map, which GetTheme then searches, so until Init has run the gameplay
 * lookups find nothing and yield the default.
 */
#include "game/core/config/ThemeConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ThemeConfig, engine::Component)

namespace {
// The level id of a location's level as the main manager writes it; "" without a location or a level.
std::string levelId(int location, const std::string& level) {
    // Location 3 with level "5" gives "3_5".
    if (location < 0 || level.empty()) return "";
    return std::to_string(location) + "_" + level;
}
}  // namespace

void ThemeConfig::fields(engine::Fields& f) {
    f("defaultTheme", defaultTheme)("mainMenuTheme", mainMenuTheme)("mapMenuTheme", mapMenuTheme)(
        "splashScreenTheme", splashScreenTheme)("collectibleTheme", collectibleTheme)("gameplayThemes", gameplayThemes);
}

void ThemeConfig::Init() {
    _gameplayThemes.clear();
    for (const ThemeConfigItem& item : gameplayThemes) _gameplayThemes.insert_or_assign(item.levelOrLocationID, item.theme);
}

Theme* ThemeConfig::FindGameplayTheme(const std::string& id) const {
    auto found = _gameplayThemes.find(id);
    // An entry whose theme is unset gives null as well, so GetTheme treats it like a missing one
    // and goes on to the next fallback.
    return found == _gameplayThemes.end() ? nullptr : found->second.get();
}

Theme* ThemeConfig::GetTheme(int location, const std::string& level) const {
    const std::string id = levelId(location, level);
    Theme* candidate = id.empty() ? nullptr : FindGameplayTheme(id);
    if (!candidate) candidate = FindGameplayTheme(std::to_string(location));
    return ThemeOrDefault(candidate);
}

}  // namespace Root
