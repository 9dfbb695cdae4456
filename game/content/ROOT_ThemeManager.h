#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/config/Theme.h"
#include "game/core/config/ThemeConfig.h"

namespace Root {

// Chooses the music theme of each screen, level and story moment and hands its clips to the audio
// manager, which cross-fades to them. A negative duration means the audio manager's default cross-fade.
class ROOT_ThemeManager : public engine::Component {
public:
    // Which theme belongs where; when not set, the configuration manager's one.
    engine::Ptr<ThemeConfig> themeConfig;

    // The last active theme of the loaded scenes with that object name; an unknown name is reported as a
    // timeline error and the music stays.
    void SetTheme(const std::string& name, float duration = -1);
    // None (or a theme without music) fades the music out.
    void SetTheme(Theme* theme, float duration);
    // The configured theme of the content; none for an empty id.
    void SetContentTheme(const std::string& contentID, int location, const std::string& level, float duration);
    // A theme the configuration names, such as &ThemeConfig::MainMenuTheme (the default where unset);
    // none without a configuration.
    using ConfiguredTheme = Theme* (ThemeConfig::*)() const;
    void SetConfiguredTheme(ConfiguredTheme which, float duration = -1);
    // The configured theme of the content the level launcher plays.
    void SetCurrentTheme(float duration);

    Theme* CurrentTheme() const { return _currentTheme.get(); }
    ThemeConfig* Config() const;

private:
    engine::Ptr<Theme> _currentTheme;
};

}  // namespace Root
