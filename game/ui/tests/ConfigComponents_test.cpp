/*
 * Exercises the components that hold game configuration: clips, sounds, themes, languages,
 * animator skins and custom templates. A typical test creates a component on a new game object,
 * fills its public fields, calls Init or InitFields where a lookup has to be built, and then
 * queries it, often over a table of cases. Faulty settings are checked through captured log lines,
 * since they are reported and skipped. Managers are reset before and after a test, because they
 * are shared beyond a single fixture.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/skins/AnimatorConfig.h"
#include "game/core/config/ClipSet.h"
#include "game/core/config/CustomInputViewsConfig.h"
#include "game/core/config/CustomTemplatesConfig.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/managers/Managers.h"
#include "game/content/SoundConfig.h"
#include "game/core/config/ThemeConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

using Language = CONSTANTS::SupportedLanguages;

class ConfigComponentsTest : public testing::Test {
protected:
    void SetUp() override { Managers::ResetForTests(); }
    // Runs while the fixture's loop still exists, as members are destroyed only after TearDown.
    // The app reset undoes the platform fields that the language test overwrites.
    void TearDown() override {
        Managers::ResetForTests();
        engine::app::reset();
    }

    // Each call makes a new object, so adding a type twice gives two components on two objects.
    // The test does not own the component behind the reference.
    template <class T>
    static T& add(const std::string& objectName) {
        return *engine::GameObject::create(objectName).addComponent<T>();
    }

    engine::Loop loop;
};

TEST_F(ConfigComponentsTest, ClipSetLooksClipsUpByActorAndAnimation) {
    auto& clips = add<ClipSet>("Clips");
    // The empty name is there on purpose: Init has to cope with it, and a lookup that misses gives
    // "" as well.
    clips.clips = {"run", "hero_run", ""};
    clips.Init();

    struct Case {
        const char* animation;
        const char* actor;
        const char* expected;
    };
    // An actor is put before the animation: "hero" and "run" find "hero_run", and an empty actor
    // finds plain "run". An unknown actor gets nothing, even though "run" itself is in the list.
    const Case cases[] = {
        {"run", "hero", "hero_run"}, {"run", "", "run"}, {"run", "villain", ""}, {"jump", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clips.GetAudio(c.animation, c.actor), c.expected) << c.animation << " / " << c.actor;
    }
    // Init builds the lookup anew from the current list.
    clips.clips = {"jump"};
    clips.Init();
    // "run" has gone, so the second Init replaced the old entries instead of adding "jump" to
    // them.
    EXPECT_EQ(clips.GetAudio("run", ""), "");
    EXPECT_EQ(clips.GetAudio("jump", ""), "jump");
}

TEST_F(ConfigComponentsTest, SoundConfigKeepsTheFirstEntryOfAMarker) {
    // The audio manager comes first, because a SoundConfig created without one logs a report.
    add<ROOT_AudioManager>("Audio");
    auto& sounds = add<SoundConfig>("Sounds");
    sounds.uiConfig = {{}, {}};
    sounds.uiConfig[0].marker = UISoundMarker::PopupShow;
    sounds.uiConfig[0].clip = {"first"};
    sounds.uiConfig[1].marker = UISoundMarker::PopupShow;
    sounds.uiConfig[1].clip = {"second"};
    sounds.gameConfig = {{}};
    sounds.gameConfig[0].marker = GameSoundMarker::Combo;  // a marker with an empty list
    sounds.InitFields();

    // The second PopupShow entry is ignored, not merged. Several clips in one entry are a choice
    // for GetAudio, but clips in a repeated entry are not.
    EXPECT_EQ(sounds.GetUISound(UISoundMarker::PopupShow), "first");
    EXPECT_EQ(sounds.GetAudio(UISoundMarker::PopupShow), "first");
    // Three ways to have no clip, all giving "": a marker whose list is empty, a marker without an
    // entry, and a minigame list that was never filled.
    EXPECT_EQ(sounds.GetAudio(GameSoundMarker::Combo), "");
    EXPECT_EQ(sounds.GetAudio(GameSoundMarker::OrderFail), "");
    EXPECT_EQ(sounds.GetMinigameAudio(MinigameSoundMarker::GearRotation), "");
}

TEST_F(ConfigComponentsTest, MarkerWithTwoClipsPlaysEachAboutHalfTheTime) {
    add<ROOT_AudioManager>("Audio");
    auto& sounds = add<SoundConfig>("Sounds");
    sounds.minigameConfig = {{}};
    sounds.minigameConfig[0].marker = MinigameSoundMarker::AimGunShot;
    sounds.minigameConfig[0].clip = {"shot_a", "shot_b"};
    sounds.InitFields();

    // A fixed seed makes the sequence of draws repeatable, so the counts below do not vary from
    // run to run.
    engine::Random::seed(7);
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i) ++counts[sounds.GetAudio(MinigameSoundMarker::AimGunShot)];
    // Checked before the counts are indexed, since indexing a map adds a missing key. Exactly two
    // keys also means that no draw gave an empty or foreign name.
    ASSERT_EQ(counts.size(), 2u);
    // For 2000 even draws the standard deviation is the root of 2000 * 0.5 * 0.5, about 22. A
    // margin of 120 is more than five of these, while a 60/40 split would give 1200 and fail.
    EXPECT_NEAR(counts["shot_a"], 1000, 120);
    EXPECT_NEAR(counts["shot_b"], 1000, 120);
}

TEST_F(ConfigComponentsTest, SoundConfigWithoutAudioManagerIsReportedOnCreation) {
    {
        // The inner scope ends this capture before the audio manager exists, so the report
        // expected here cannot turn up in the second capture, which must not contain it.
        engine::LogCapture log;
        add<SoundConfig>("Sounds");
        EXPECT_TRUE(log.contains("AudioManager is not enabled yet, if its while started from Editor it's acceptable"));
    }
    add<ROOT_AudioManager>("Audio");
    engine::LogCapture log;
    add<SoundConfig>("More sounds");
    EXPECT_FALSE(log.contains("AudioManager is not enabled yet"));
}

// Gives each theme the name of its object, so that a result can be compared as text through
// ToString.
class ThemeConfigTest : public ConfigComponentsTest {
protected:
    Theme& theme(const std::string& name) { return add<Theme>(name); }

    // Makes a new ThemeConfig with its own default theme on each call, so table rows share no
    // entries. Items keep their given order, which decides between equal ids, and Init runs only
    // once the list is complete.
    ThemeConfig& config(const std::vector<std::pair<std::string, Theme*>>& items) {
        auto& themes = add<ThemeConfig>("Themes");
        themes.defaultTheme = &theme("Default");
        for (const auto& [id, item] : items) {
            ThemeConfig::ThemeConfigItem entry;
            entry.levelOrLocationID = id;
            entry.theme = item;
            themes.gameplayThemes.push_back(entry);
        }
        themes.Init();
        return themes;
    }
};

TEST_F(ThemeConfigTest, GameplayThemePrefersTheLevelThenTheLocationThenTheDefault) {
    Theme& level = theme("Level");
    Theme& location = theme("Location");
    Theme& unfinished = theme("Unfinished");

    struct Case {
        std::vector<std::pair<std::string, Theme*>> items;
        int location;
        std::string level;
        std::string expected;
    };
    // An id is a location or "location_level": location 3 with level "5" tries "3_5", then "3",
    // then the default. An empty level does not match "3_" and goes on to the location. Of two
    // equal ids the later one wins, unlike the sound markers, where the first does. Location -1
    // gets the default even when "-1_5" is listed.
    const std::vector<Case> cases{
        {{{"3", &location}, {"3_5", &level}}, 3, "5", "Level"},
        {{{"3", &location}}, 3, "5", "Location"},
        {{{"4", &location}, {"4_5", &level}}, 3, "5", "Default"},
        {{{"3_", &unfinished}, {"3", &location}}, 3, "", "Location"},
        {{{"3_5", &level}, {"3_5", &unfinished}}, 3, "5", "Unfinished"},
        {{{"-1_5", &level}}, -1, "5", "Default"},
    };
    for (const Case& c : cases) {
        ThemeConfig& themes = config(c.items);
        Theme* found = themes.GetTheme(c.location, c.level);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->ToString(), c.expected) << c.location << " / " << c.level;
    }
}

TEST_F(ThemeConfigTest, MenuThemesFallBackToTheDefault) {
    ThemeConfig& themes = config({});
    // Set after Init has run, and still returned below: the menu themes are read from their fields
    // at the time of the call.
    themes.collectibleTheme = &theme("Collectibles");
    EXPECT_EQ(themes.MainMenuTheme(), themes.defaultTheme.get());
    EXPECT_EQ(themes.SplashScreenTheme(), themes.defaultTheme.get());
    EXPECT_EQ(themes.StoryAchievementsTheme()->ToString(), "Collectibles");
}

TEST_F(ConfigComponentsTest, DefaultLanguageFollowsTheDeviceOnlyOnPhones) {
    struct Case {
        bool mobile;
        bool useSystem;
        const char* system;
        std::vector<Language> supported;
        Language expected;
    };
    // The device language counts only on a phone, with the flag on, and if it is in the supported
    // list. "Russian" gives ru when ru is listed and the default de when it is not; a name that
    // matches no language gives de too. The default is not checked against the list: de comes back
    // in the last two rows although only ru is supported.
    const Case cases[] = {
        {true, true, "Russian", {Language::en, Language::ru}, Language::ru},
        {true, true, "Russian", {Language::en, Language::de}, Language::de},
        {true, true, "Klingon", {Language::en, Language::ru}, Language::de},
        {true, true, "ChineseTraditional", {Language::zhHant}, Language::zhHant},
        {true, false, "Russian", {Language::ru}, Language::de},
        {false, true, "Russian", {Language::ru}, Language::de},
    };
    auto& languages = add<LanguageConfig>("Languages");
    languages.defaultLanguage = Language::de;
    for (const Case& c : cases) {
        engine::app::platform().isMobile = c.mobile;
        engine::app::platform().systemLanguage = c.system;
        languages.useSystemLangOnMobile = c.useSystem;
        languages.supportedLanguages = c.supported;
        EXPECT_EQ(languages.DefaultLanguage(), c.expected) << c.system << " mobile " << c.mobile;
    }
}

TEST_F(ConfigComponentsTest, FontOfALanguageIsTheFirstConfiguredOne) {
    auto& languages = add<LanguageConfig>("Languages");
    // No Init call is involved, so the fonts are searched as they stand in the list. A language
    // without an entry gives an empty name.
    languages.languageFonts.resize(2);
    languages.languageFonts[0].language = Language::ja;
    languages.languageFonts[0].fontName = "First";
    languages.languageFonts[1].language = Language::ja;
    languages.languageFonts[1].fontName = "Second";
    EXPECT_EQ(languages.GetFontNameByLanguage(Language::ja), "First");
    EXPECT_EQ(languages.GetFontNameByLanguage(Language::ko), "");
}

TEST_F(ConfigComponentsTest, AnimatorSkinKeepsTheFirstPathOfAType) {
    auto& animators = add<AnimatorConfig>("Animators");
    animators.animatorSettings.resize(2);
    animators.animatorSettings[0].animatorSkinType = AnimatorSkinType::SummaryPopup;
    animators.animatorSettings[0].resourcePath = "Skins/First";
    animators.animatorSettings[1].animatorSkinType = AnimatorSkinType::SummaryPopup;
    animators.animatorSettings[1].resourcePath = "Skins/Second";
    animators.Init();
    // The size is checked before the lookup below, because indexing the map would add an entry for
    // a missing type and hide the difference.
    EXPECT_EQ(animators.animatorSkins.size(), 1u);
    EXPECT_EQ(animators.animatorSkins[AnimatorSkinType::SummaryPopup], "Skins/First");
}

TEST_F(ConfigComponentsTest, TypeByNameFindsOnlyExactRegisteredNames) {
    // The name resolves with its namespace or without it, but a shortened name or one in another
    // case does not.
    EXPECT_NE(CustomTemplatesConfig::TypeByName("Root.ClipSet"), nullptr);
    EXPECT_NE(CustomTemplatesConfig::TypeByName("ClipSet"), nullptr);
    // Starts after the two hits, so a line found in it comes from the misses.
    engine::LogCapture log;
    EXPECT_EQ(CustomTemplatesConfig::TypeByName("ClipSe"), nullptr);
    EXPECT_EQ(CustomTemplatesConfig::TypeByName("Clip"), nullptr);
    EXPECT_EQ(CustomTemplatesConfig::TypeByName("clipset"), nullptr);
    EXPECT_FALSE(log.lines().empty()) << "a miss is logged";
}

TEST_F(ConfigComponentsTest, FaultyCustomTemplateEntriesAreReportedAndSkipped) {
    engine::GameObject& customLook = engine::GameObject::create("CustomLook");
    // These two objects let the last row get as far as the field search; without a ClipSet in the
    // scene it would stop at the missing object, as the ThemeConfig row does.
    add<ClipSet>("Clips");
    add<ROOT_UIManager>("UI");

    struct Case {
        engine::GameObject* newTemplate;
        const char* parent;
        const char* original;
        const char* expected;
    };
    // The rows fail at different stages: an empty reference or name, a name that is no registered
    // type, a type with no object in the scene, and a parent script with no field of the type.
    // "UIManager" fails because names must match exactly, so the ROOT_ prefix cannot be left out.
    const Case cases[] = {
        {nullptr, "ROOT_UIManager", "ClipSet", "Reference to NewTemplate"},
        {&customLook, "", "ClipSet", "Reference to ParentScript is empty!"},
        {&customLook, "ROOT_UIManager", "", "Reference to OriginalScript is empty!"},
        {&customLook, "ROOT_UIManager", "Clip", "Cannot find type of Clip in assemblies!"},
        {&customLook, "ROOT_UIManager", "ThemeConfig",
         "Cannot find object of type Root.ThemeConfig (Oryginal Script) in loaded scenes!"},
        {&customLook, "UIManager", "ClipSet", "Cannot find type of UIManager in assemblies!"},
        {&customLook, "ROOT_UIManager", "ClipSet",
         "Cannot find field of type ClipSet (Original Script) in script ROOT_UIManager (Parent Script)!"},
    };
    for (const Case& c : cases) {
        auto& config = add<CustomTemplatesConfig>("Templates");
        config.customTemplates.resize(2);
        config.customTemplates[0].NewTemplate = c.newTemplate;
        config.customTemplates[0].ParentScript = c.parent;
        config.customTemplates[0].OryginalScript = c.original;
        config.customTemplates[1].OryginalScript = "ClipSet";  // also faulty: the entries after one still run

        engine::LogCapture log;
        config.Init();
        EXPECT_TRUE(log.contains(std::string("CustomTemplatesConfig: ") + c.expected)) << c.expected;
        // One error for the row's entry and one for the second. That second entry sets neither a
        // template nor a parent script and still adds a single error, so checking an entry stops
        // at its first fault.
        EXPECT_EQ(log.count(engine::LogLevel::Error), 2u) << c.expected;
        // A faulty entry leaves the template object as it was, still active.
        EXPECT_TRUE(customLook.activeSelf());
    }
}

TEST_F(ConfigComponentsTest, CustomInputViewTemplateWithoutViewOrModeComponentIsReported) {
    engine::GameObject& plain = engine::GameObject::create("Plain Template");
    plain.setActive(false);
    auto& config = add<CustomInputViewsConfig>("Views");
    // Both faults go through one Init, so the report on the first must not keep the empty
    // reference after it from being reported.
    config.customTemplates = {&plain, nullptr};

    engine::LogCapture log;
    config.Init();
    EXPECT_TRUE(log.contains("CustomInputViewsConfig: the new object's template Plain Template has neither"));
    EXPECT_TRUE(log.contains("CustomInputViewsConfig: a custom template reference is empty"));
    // No object with the _Custom suffix exists afterwards, so the rejected template was not turned
    // into a view.
    EXPECT_EQ(engine::findObject("Plain Template_Custom"), nullptr);
}

}  // namespace
}  // namespace Root
