/*
 * Finds the theme for a name, a content or a configured role and passes its clips to the audio
 * manager. All public ways end in SetTheme(Theme*, float), which records the current theme and
 * replaces the music list. Where the theme comes from the configuration, a missing one leads to a
 * null theme and so to an empty list, whereas an unknown name changes nothing.
 */
#include "game/content/ROOT_ThemeManager.h"

#include <utility>

#include "engine/core/find.h"
#include "engine/data/type_registry.h"
#include "engine/media/audio_clip.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ILevelLauncher.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ThemeManager, engine::Component)

namespace {

// The theme's clips by name, in list order; a name that does not load is left out (the clips log it).
ROOT_AudioManager::ClipList LoadMusic(const Theme& theme) {
    ROOT_AudioManager::ClipList clips;
    for (const std::string& name : theme.musicList) {
        // The clip is tested in the condition, so the list never holds a null and may be shorter
        // than the theme's own.
        if (ROOT_AudioManager::Clip clip = engine::AudioClips::load(name)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

void ROOT_ThemeManager::SetTheme(const std::string& name, float duration) {
    Theme* found = nullptr;
    for (Theme* theme : engine::findObjectsOfType<Theme>()) {
        // There is no break, so with two themes of the same name the later one in the search wins.
        if (theme->name() == name) found = theme;
    }
    if (!found) {
        ROOT_DebugManager::TimelineError(
            "Trying to set theme that does not exist. Check if theme has been declared for this level.", name);
        return;
    }
    SetTheme(found, duration);
}

void ROOT_ThemeManager::SetTheme(Theme* theme, float duration) {
    // Recorded before the audio manager is looked up, so CurrentTheme is right even when there is
    // no audio manager to play it.
    _currentTheme = theme;
    ROOT_AudioManager::ClipList music = theme ? LoadMusic(*theme) : ROOT_AudioManager::ClipList{};
    if (ROOT_AudioManager* audio = Managers::AudioManager()) audio->SetMusicList(std::move(music), duration);
}

void ROOT_ThemeManager::SetContentTheme(const std::string& contentID, int location, const std::string& level,
                                        float duration) {
    const ThemeConfig* config = Config();
    // An empty id skips the configuration, so no default theme can come back for it.
    Theme* theme = contentID.empty() || !config ? nullptr : config->GetTheme(location, level);
    SetTheme(theme, duration);
}

void ROOT_ThemeManager::SetConfiguredTheme(ConfiguredTheme which, float duration) {
    const ThemeConfig* config = Config();
    // Calls the getter through the member pointer on whichever configuration Config() finds.
    SetTheme(config ? (config->*which)() : nullptr, duration);
}

void ROOT_ThemeManager::SetCurrentTheme(float duration) {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    if (!launcher) {
        // nullptr picks the Theme* overload, because that conversion ranks above building a
        // std::string.
        SetTheme(nullptr, duration);
        return;
    }
    SetContentTheme(launcher->ContentID(), launcher->LocationNo(), launcher->LevelName(), duration);
}

ThemeConfig* ROOT_ThemeManager::Config() const {
    // The component's own configuration goes before the shared one. It is looked up at each call,
    // so one set later takes effect at the next theme change.
    if (ThemeConfig* config = themeConfig.get()) return config;
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs ? configs->ThemeConfig() : nullptr;
}

ROOT_ThemeManager* Managers::ThemeManager() {
    return Managers::Lookup<ROOT_ThemeManager>();
}

}  // namespace Root
