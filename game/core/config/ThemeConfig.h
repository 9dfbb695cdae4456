#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"
#include "game/core/config/Theme.h"

namespace Root {

// Which theme plays where: the menus' themes, per-level or per-location gameplay themes, and the
// default used whenever a more specific theme is missing.
class ThemeConfig : public engine::Component {
public:
    // A gameplay theme for a level id ("3_5") or a location number ("3").
    struct ThemeConfigItem : engine::Reflected {
        std::string levelOrLocationID;
        engine::Ptr<Theme> theme;

        void fields(engine::Fields& f) override { f("levelOrLocationID", levelOrLocationID)("theme", theme); }
    };

    engine::Ptr<Theme> defaultTheme;
    engine::Ptr<Theme> mainMenuTheme;
    engine::Ptr<Theme> mapMenuTheme;
    engine::Ptr<Theme> splashScreenTheme;
    engine::Ptr<Theme> collectibleTheme;
    std::vector<ThemeConfigItem> gameplayThemes;

    void fields(engine::Fields& f) override;

    // Builds the gameplay lookup; a later item with the same id replaces an earlier one.
    virtual void Init();

    Theme* ThemeOrDefault(Theme* theme) const { return theme ? theme : defaultTheme.get(); }
    Theme* MainMenuTheme() const { return ThemeOrDefault(mainMenuTheme.get()); }
    Theme* MapMenuTheme() const { return ThemeOrDefault(mapMenuTheme.get()); }
    Theme* SplashScreenTheme() const { return ThemeOrDefault(splashScreenTheme.get()); }
    Theme* CollectibleTheme() const { return ThemeOrDefault(collectibleTheme.get()); }
    Theme* StoryAchievementsTheme() const { return ThemeOrDefault(collectibleTheme.get()); }
    // The level's theme, else the location's, else the default.
    Theme* GetTheme(int location, const std::string& level) const;

private:
    Theme* FindGameplayTheme(const std::string& id) const;

    std::map<std::string, engine::Ptr<Theme>> _gameplayThemes;
};

}  // namespace Root
