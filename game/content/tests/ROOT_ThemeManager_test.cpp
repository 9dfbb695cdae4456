/*
 * Checks which theme the theme manager picks and which music reaches the audio manager as a
 * result. Each test gets a fresh fixture: SetUp fills a configuration and hands it to the manager,
 * the test picks a theme by content, name, pointer or configuration field, then current() reads
 * the manager's side and music() the audio side. Where a fade must end first, frames() advances
 * the loop. The clip registry outlives a fixture, so it is cleared before and after each test.
 */
#include "game/content/ROOT_ThemeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/tests/ServicesTestSupport.h"

namespace Root {
namespace {

using Names = std::vector<std::string>;

// A theme manager with the audio manager it hands its music to, and a configuration whose gameplay themes
// are "3_7" (First) and "3" (Second) over the default; every theme plays one clip "music/<its name>".
// Frames last 0.25 s.
class ThemeManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::AudioClips::clear();
        audio.Init();
        config.defaultTheme = &theme("Default");
        config.mainMenuTheme = &theme("Menu");
        config.gameplayThemes = {item("3_7", theme("First")), item("3", theme("Second"))};
        config.Init();
        themes.themeConfig = &config;
    }
    void TearDown() override { engine::AudioClips::clear(); }

    // Each call makes a new object, even for a name already used. A test that replaces musicList
    // afterwards must register the new clips itself if they are to load.
    Theme& theme(const std::string& name, bool active = true) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.setActive(active);
        auto* added = object.addComponent<Theme>();
        added->musicList = {"music/" + name};
        engine::AudioClips::add(std::make_shared<engine::AudioClip>("music/" + name, 100));
        return *added;
    }
    static ThemeConfig::ThemeConfigItem item(const std::string& id, Theme& theme) {
        ThemeConfig::ThemeConfigItem entry;
        entry.levelOrLocationID = id;
        entry.theme = &theme;
        return entry;
    }
    Names music() const {
        Names names;
        for (const auto& clip : audio.MusicList()) names.push_back(clip->name());
        return names;
    }
    // An empty string stands for no theme, so the case table can expect that outcome like any
    // other.
    std::string current() const { return themes.CurrentTheme() ? themes.CurrentTheme()->name() : ""; }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) loop.tick(0.25);
    }

    // Members are initialised in this order, so the scoped state exists before the objects below
    // are created and goes away after the loop.
    testing_support::ScopedGameState state{"theme-manager"};
    engine::Loop loop;
    ROOT_AudioManager& audio = *engine::GameObject::create("AudioManager").addComponent<ROOT_AudioManager>();
    ROOT_ThemeManager& themes = *engine::GameObject::create("ThemeManager").addComponent<ROOT_ThemeManager>();
    ThemeConfig& config = *engine::GameObject::create("Themes").addComponent<ThemeConfig>();
};

TEST_F(ThemeManagerTest, AContentGetsItsLevelThemeThenItsLocationThemeThenTheDefault) {
    struct Case {
        std::string contentID;
        int location;
        std::string level;
        std::string expected;
    };
    // "3_8" has no entry of its own and falls back to "3". "3_7_d" also goes to "3", not to the
    // similar "3_7", so a level key must match in full. An empty contentID gives no theme,
    // although location 3 and level "7" would match "3_7".
    const std::vector<Case> cases{
        {"3_7", 3, "7", "First"},
        {"3_8", 3, "8", "Second"},
        {"4_1", 4, "1", "Default"},
        {"3_7_d", 3, "7_d", "Second"},
        {"3", 3, "", "Second"},
        {"garden", -1, "7", "Default"},
        {"", 3, "7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentID);
        themes.SetContentTheme(c.contentID, c.location, c.level, 0.5f);
        // Twelve frames make 3 s, well past the 0.5 s fade.
        frames(12);  // the audio manager takes a list once the cross-fade before it has ended
        EXPECT_EQ(current(), c.expected);
        EXPECT_EQ(music(), c.expected.empty() ? Names{} : Names{"music/" + c.expected});
    }
}

TEST_F(ThemeManagerTest, AFlaggedLevelHasItsOwnKeyBeforeItsLocation) {
    config.gameplayThemes.push_back(item("3_7_d", theme("Flagged")));
    // Location -1 and level "7" would join to exactly this key, so getting the default below
    // proves that the key is not tried.
    config.gameplayThemes.push_back(item("-1_7", theme("Nowhere")));
    // SetUp ran Init before these two entries were added, so it runs again on the longer list.
    config.Init();
    themes.SetContentTheme("3_7_d", 3, "7_d", 0.5f);
    EXPECT_EQ(current(), "Flagged");
    themes.SetContentTheme("garden", -1, "7", 0.5f);
    EXPECT_EQ(current(), "Default") << "no level key without a location";
}

// The launcher's fields change between the two calls, so each SetCurrentTheme has to read them
// anew: "3_7_d" falls back to location "3", then "3_7" matches its own entry.
TEST_F(ThemeManagerTest, TheCurrentThemeFollowsTheLevelLauncher) {
    auto& launcher = *engine::GameObject::create("LevelLauncher").addComponent<testing_services::FakeLevelLauncher>();
    launcher.contentID = "3_7_d";
    launcher.locationNo = 3;
    launcher.levelName = "7_d";
    themes.SetCurrentTheme(0.5f);
    EXPECT_EQ(current(), "Second");
    launcher.contentID = "3_7";
    launcher.levelName = "7";
    themes.SetCurrentTheme(0.5f);
    EXPECT_EQ(current(), "First");
}

TEST_F(ThemeManagerTest, ByNameTheLastActiveThemeOfThatNameWins) {
    theme("Diner").musicList = {"music/early"};
    // With this clip registered, a wrong pick of the first theme would show up as "music/early"
    // instead of an empty list.
    engine::AudioClips::add(std::make_shared<engine::AudioClip>("music/early", 100));
    theme("Diner");
    theme("Diner", false).musicList = {"music/hidden"};
    themes.SetTheme("Diner");
    EXPECT_EQ(music(), (Names{"music/Diner"}));
}

TEST_F(ThemeManagerTest, AnUnknownNameIsATimelineErrorAndTheMusicStays) {
    themes.SetTheme("First", 0.5f);
    // The capture starts after the valid call, so the messages checked belong to the unknown name.
    engine::LogCapture log;
    themes.SetTheme("Nothing", 0.5f);
    EXPECT_TRUE(
        log.contains("Trying to set theme that does not exist. Check if theme has been declared for this level."));
    EXPECT_TRUE(log.contains("Nothing"));
    EXPECT_EQ(current(), "First");
    EXPECT_EQ(music(), (Names{"music/First"}));
}

TEST_F(ThemeManagerTest, NoThemeFadesTheMusicOutOverTheGivenTime) {
    themes.SetTheme("First", 0.5f);
    // 20 frames are 5 s, enough for the 0.5 s fade to end before the next one starts.
    frames(20);
    ASSERT_NE(audio.CurrentMusic()->clip(), nullptr);
    // Held from before the change, so the volume checked later is that of the source that was
    // playing.
    engine::AudioSource* playing = audio.CurrentMusic();
    themes.SetTheme(nullptr, 1.0f);
    EXPECT_EQ(themes.CurrentTheme(), nullptr);
    EXPECT_TRUE(audio.IsCrossFading());
    // 5 frames are 1.25 s: past the requested 1 s but short of 3 s, which tells the two durations
    // apart.
    frames(5);
    EXPECT_FALSE(audio.IsCrossFading()) << "a second, not the default three";
    EXPECT_FLOAT_EQ(playing->volume(), 0);
    EXPECT_TRUE(audio.MusicList().empty());
}

TEST_F(ThemeManagerTest, MusicThatDoesNotLoadIsLeftOutAndLogged) {
    Theme& mixed = theme("Mixed");
    // theme() registered "music/Mixed"; nothing registers "music/missing".
    mixed.musicList = {"music/missing", "music/Mixed"};
    engine::LogCapture log;
    themes.SetTheme(&mixed, 0.5f);
    EXPECT_EQ(music(), (Names{"music/Mixed"}));
    EXPECT_TRUE(log.contains("music/missing"));
}

TEST_F(ThemeManagerTest, ConfiguredThemesFallBackToTheDefaultAndComeFromTheConfigManagerWhenUnset) {
    themes.SetConfiguredTheme(&ThemeConfig::MainMenuTheme);
    EXPECT_EQ(current(), "Menu");
    // SetUp leaves MapMenuTheme unset, which is what triggers the fallback.
    themes.SetConfiguredTheme(&ThemeConfig::MapMenuTheme);
    EXPECT_EQ(current(), "Default");

    themes.themeConfig = nullptr;
    themes.SetConfiguredTheme(&ThemeConfig::MainMenuTheme);
    EXPECT_EQ(current(), "") << "no configuration at all";
    // The call above found no configuration manager, yet one created now is used by the next call,
    // so the earlier miss must not stick.
    engine::GameObject::create("ConfigManager").addComponent<ROOT_ConfigManager>()->SetThemeConfig(&config);
    themes.SetConfiguredTheme(&ThemeConfig::MainMenuTheme);
    EXPECT_EQ(current(), "Menu");
}

}  // namespace
}  // namespace Root
