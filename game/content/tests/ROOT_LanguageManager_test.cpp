/*
 * Runs the language manager in an engine loop against files in a temporary folder. Tests write
 * small sprite files, call Init to settle the current language, then raise a language change and
 * tick frames so that loading and the handlers can finish. The results are read back from the
 * manager, the preferences, and the Image and Text components the handlers control. The current
 * language, the preferences and the resources are reached through statics that the manager and the
 * tests share, so the fixture and several tests reset them explicitly.
 */
#include "game/content/ROOT_LanguageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/resources.h"
#include "engine/media/tests/media_test_support.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/LanguageSpriteHandler.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_LanguageFontHandler.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

using Language = CONSTANTS::SupportedLanguages;
using Type = LanguageSpriteType;

// Counts the changes the language manager hands it.
class CountingSpriteHandler : public LanguageSpriteHandler {
public:
    // Every call counts, whoever makes it, so tests take the value beforehand and compare the
    // difference.
    void ChangeSprite() override {
        ++changes;
        LanguageSpriteHandler::ChangeSprite();
    }
    int changes = 0;
};

// Counts like the sprite version and still passes the call on, so a test can check the number of
// calls and the resulting font together.
class CountingFontHandler : public ROOT_LanguageFontHandler {
public:
    void ChangeFont(CONSTANTS::SupportedLanguages language) override {
        ++changes;
        ROOT_LanguageFontHandler::ChangeFont(language);
    }
    int changes = 0;
};

// The managers a language change reaches, the built-in resources in a temporary folder, German as the
// configured default; frames of 0.1 s.
class LanguageManagerTest : public testing::Test {
protected:
    // Clearing the resources here and in TearDown keeps sprites loaded by one test from answering
    // in the next, whose folder holds other files.
    void SetUp() override {
        engine::Resources::clear();
        engine::Paths::setResources(state.dataFolder() / "resources");
        languageConfig.defaultLanguage = Language::de;
        languageConfig.useSystemLangOnMobile = false;
        // Handlers do not start until a language configuration is set, so without this line no
        // image or label would follow a change.
        configs.SetLanguageConfig(&languageConfig);
        subscriptions.push_back(events.LanguageSpritesLoaded.subscribe([this] { ++spritesLoaded; }));
    }
    void TearDown() override { engine::Resources::clear(); }

    // Static, so the member initialisers below can use it while the fixture is still being built.
    template <class T>
    static T& add(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    // The path starts with the language folder, as in de/logo_de.png, and the file name without
    // its extension becomes the sprite's name. Call it before the change that should load the
    // file.
    void sprite(const std::string& path) {
        const std::filesystem::path file = state.dataFolder() / "resources" / "Localization" / path;
        engine::testutil::writeFile(file, engine::test::pngHeader(2, 2));
    }
    // Three frames, 0.3 s, are what the tests allow a change to load its sprites and reach the
    // handlers.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) loop.tick(0.1);
    }
    // As the translations announce a finished language change.
    void changeTo(Language language) {
        // Read before the next line overwrites it, because the event carries both languages. The
        // new one is set before the event, so listeners that ask for the current language already
        // get it.
        const Language old = CONSTANTS::LANGUAGE();
        CONSTANTS::SetLANGUAGE(language);
        events.OnLanguageChanged(old, language);
    }
    // An image showing `first` with a handler of the type, started.
    template <class Handler = LanguageSpriteHandler>
    Handler& imageHandler(Type type, const std::shared_ptr<engine::Sprite>& first) {
        engine::GameObject& object = engine::GameObject::create("Picture");
        object.addComponent<engine::Image>()->setSprite(first);
        // Fields are set before the handler's first frame, as a scene file sets them.
        auto* handler = object.addComponent<Handler>();
        handler->spriteType = type;
        // Ticks the whole loop, so handlers created earlier advance by a frame too.
        frames(1);
        return *handler;
    }
    // An image without a sprite gives an empty name, which lets tests compare names without a null
    // check. The object must have an Image.
    static std::string spriteName(const engine::GameObject& object) {
        const auto& shown = object.getComponent<engine::Image>()->sprite();
        return shown ? shown->name() : "";
    }

    // Members are built in this order: the loop exists before the game objects are created, and
    // the subscriptions, declared last, are destroyed first, before the counter their callback
    // writes to.
    testing_support::ScopedGameState state{"language-manager"};
    engine::Loop loop;
    ROOT_EventManager& events = add<ROOT_EventManager>("EventManager");
    ROOT_ConfigManager& configs = add<ROOT_ConfigManager>("ConfigManager");
    LanguageConfig& languageConfig = add<LanguageConfig>("Languages");
    ROOT_AssetsManager& assets = add<ROOT_AssetsManager>("AssetsManager");
    ROOT_LanguageManager& languages = add<ROOT_LanguageManager>("LanguageManager");
    int spritesLoaded = 0;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(LanguageManagerTest, InitTakesTheStoredLanguageOrTheDefaultAndStoresIt) {
    // No value means the key is absent, while an empty string means it is present without text.
    // Both lead to the default.
    struct Case {
        std::optional<std::string> stored;
        Language expected;
    };
    // Only the exact stored code counts: zh-Hant is accepted, but the enumerator's spelling zhHant
    // and the upper-case FR fall back to German.
    const std::vector<Case> cases{
        {std::nullopt, Language::de},
        {"", Language::de},
        {"fr", Language::fr},
        {"zh-Hant", Language::zhHant},
        {"zhHant", Language::de},
        {"xx", Language::de},
        {"FR", Language::de},
    };
    auto& prefs = engine::Prefs::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(nothing)"));
        // Init writes the key itself, so without this a case could start with the previous case's
        // language.
        prefs.deleteAll();
        if (c.stored) prefs.setString(CONSTANTS::LANGUAGE_KEY, *c.stored);
        languages.Init();
        EXPECT_EQ(CONSTANTS::LANGUAGE(), c.expected);
        // After Init the stored code matches the language in use, so an unknown xx has been
        // replaced by de.
        EXPECT_EQ(prefs.getString(CONSTANTS::LANGUAGE_KEY), CONSTANTS::LanguageCodeName(c.expected));
        EXPECT_TRUE(languages.Initialized());
    }
}

TEST_F(LanguageManagerTest, ARunLanguageIsUsedWithoutReplacingTheStoredChoice) {
    struct Case {
        std::optional<std::string> stored;
    };
    auto& prefs = engine::Prefs::instance();
    for (const Case& c : {Case{std::nullopt}, Case{"fr"}}) {
        SCOPED_TRACE(c.stored.value_or("(nothing)"));
        prefs.deleteAll();
        if (c.stored) prefs.setString(CONSTANTS::LANGUAGE_KEY, *c.stored);
        ROOT_LanguageManager::SetRunLanguage(Language::pl);
        languages.Init();
        // The run language is static and would otherwise carry over into later tests.
        ROOT_LanguageManager::SetRunLanguage(std::nullopt);
        EXPECT_EQ(CONSTANTS::LANGUAGE(), Language::pl);
        // A missing key also reads as an empty string, so hasKey is needed to show that Init
        // stored nothing.
        EXPECT_EQ(prefs.hasKey(CONSTANTS::LANGUAGE_KEY), c.stored.has_value());
        EXPECT_EQ(prefs.getString(CONSTANTS::LANGUAGE_KEY), c.stored.value_or(""));
    }
    // The stored value is fr at this point, left by the last case, and the change event replaces
    // it with de without a frame being run.
    changeTo(Language::de);
    EXPECT_EQ(prefs.getString(CONSTANTS::LANGUAGE_KEY), "de") << "a choice made during the run is stored";
}

TEST_F(LanguageManagerTest, SpritesOfTheLoadedLanguageAreFoundByTypeInAnyCase) {
    sprite("de/Logo_DE.png");
    sprite("de/last_customer_de.png");
    sprite("de/level_complete_glow_de.png");
    sprite("fr/logo_fr.png");
    languages.Init();
    EXPECT_EQ(languages.GetSpriteByType(Type::Logo, Language::de), nullptr) << "nothing before the first change";

    changeTo(Language::de);
    frames(3);
    struct Case {
        Type type;
        Language language;
        std::string expected;
    };
    // LevelComplete must stay empty although level_complete_glow_de begins with the same words, so
    // a match on the beginning alone is not enough. French is empty too, since its file exists but
    // has not been loaded.
    const std::vector<Case> cases{
        {Type::Logo, Language::de, "Logo_DE"},
        {Type::LastCustomer, Language::de, "last_customer_de"},
        {Type::LevelComplete, Language::de, ""},
        {Type::LevelCompleteGlow, Language::de, "level_complete_glow_de"},
        {Type::Logo, Language::fr, ""},
        {static_cast<Type>(7), Language::de, ""},
    };
    for (const Case& c : cases) {
        const auto found = languages.GetSpriteByType(c.type, c.language);
        EXPECT_EQ(found ? found->name() : "", c.expected)
            << static_cast<int>(c.type) << " " << CONSTANTS::LanguageCodeName(c.language);
    }

    // Loading French drops the German set, so a sprite lookup for any language but the last one
    // loaded gives null.
    changeTo(Language::fr);
    frames(3);
    EXPECT_EQ(languages.GetSpriteByType(Type::Logo, Language::de), nullptr) << "only the last language's sprites";
    ASSERT_NE(languages.GetSpriteByType(Type::Logo, Language::fr), nullptr);
}

TEST_F(LanguageManagerTest, ImagesShowTheLanguageSpriteAndFallBackToTheirFirstPicture) {
    // Only the logo gets a file, so one change shows both outcomes: a replaced picture and a
    // fallback.
    sprite("de/logo_de.png");
    languages.Init();
    const auto first = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4));
    first->setName("first");
    LanguageSpriteHandler& logo = imageHandler(Type::Logo, first);
    LanguageSpriteHandler& glow = imageHandler(Type::LevelCompleteGlow, first);
    EXPECT_EQ(spriteName(logo.gameObject()), "first") << "nothing loaded yet";

    changeTo(Language::de);
    frames(3);
    EXPECT_EQ(spriteName(logo.gameObject()), "logo_de");
    EXPECT_EQ(spriteName(glow.gameObject()), "first") << "the language has no glow";

    // Polish has no files. The logo goes from logo_de back to first, so the handler falls back to
    // the picture it started with and not to the one shown last.
    changeTo(Language::pl);
    frames(3);
    EXPECT_EQ(spriteName(logo.gameObject()), "first");
}

TEST_F(LanguageManagerTest, LabelsTakeTheFirstOverrideOfTheLanguageAndKeepTheirFirstLookWithoutOne) {
    using Style = engine::Text::FontStyle;
    languages.Init();
    engine::GameObject& object = engine::GameObject::create("Label");
    auto* text = object.addComponent<engine::Text>();
    // Set before the handler's first frame, because size 30 and the normal style are the look it
    // must remember for languages without an override.
    text->setFont("Original");
    text->setFontSize(30);
    auto* handler = object.addComponent<ROOT_LanguageFontHandler>();
    const auto entry = [](Language language, int size, Style style) {
        FontSizeOverride result;
        result.language = language;
        result.fontSize = size;
        result.style = style;
        return result;
    };
    handler->fontSizes = {entry(Language::pl, 20, Style::Bold), entry(Language::de, 24, Style::Italic),
                          entry(Language::pl, 10, Style::BoldAndItalic)};
    frames(1);
    ASSERT_TRUE(handler->Initialized());

    struct Case {
        Language language;
        int size;
        Style style;
    };
    const std::vector<Case> cases{
        {Language::pl, 20, Style::Bold},     // the first of two overrides
        {Language::de, 24, Style::Italic},   // its only override
        {Language::fr, 30, Style::Normal},   // none: the label's first size and style
        {Language::pl, 20, Style::Bold},     // and back again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CONSTANTS::LanguageCodeName(c.language));
        // Asked before the change, so the answer cannot depend on the current language: the second
        // case asks for German while Polish is still current.
        EXPECT_EQ(handler->GetFontSize(c.language), c.size);
        EXPECT_EQ(handler->GetFontStyle(c.language), c.style);
        changeTo(c.language);
        frames(3);
        EXPECT_EQ(text->font(), "Original") << "no language has a font of its own here";
        EXPECT_EQ(text->fontSize(), c.size);
        EXPECT_EQ(text->fontStyle(), c.style);
    }
}

TEST_F(LanguageManagerTest, HandlersWaitForTheLanguageConfigurationBeforeTheyStart) {
    // Undoes the fixture's setting, so handlers created below find no configuration in their first
    // frames.
    configs.SetLanguageConfig(nullptr);
    languages.Init();
    engine::GameObject& label = engine::GameObject::create("Label");
    label.addComponent<engine::Text>()->setFontSize(30);
    auto* font = label.addComponent<ROOT_LanguageFontHandler>();
    FontSizeOverride french;
    french.language = Language::fr;
    french.fontSize = 12;
    font->fontSizes = {french};
    auto& logo = imageHandler(Type::Logo, nullptr);
    frames(2);
    EXPECT_FALSE(font->Initialized());
    EXPECT_FALSE(logo.Initialized());

    // Set without raising the event, so the size of 12 can only come from the handler reading the
    // current language as it starts.
    CONSTANTS::SetLANGUAGE(Language::fr);
    configs.SetLanguageConfig(&languageConfig);
    frames(1);
    EXPECT_TRUE(font->Initialized());
    EXPECT_TRUE(logo.Initialized());
    EXPECT_EQ(label.getComponent<engine::Text>()->fontSize(), 12) << "the language current when it started";
}

TEST_F(LanguageManagerTest, EachHandlerIsCalledOncePerChangeAndDestroyedOnesAreSkipped) {
    languages.Init();
    auto& kept = imageHandler<CountingSpriteHandler>(Type::Logo, nullptr);
    auto& destroyed = imageHandler<CountingSpriteHandler>(Type::Logo, nullptr);
    engine::GameObject& label = engine::GameObject::create("Label");
    label.addComponent<engine::Text>()->setFont("Original");
    auto& font = *label.addComponent<CountingFontHandler>();
    frames(1);
    // Handlers receive changes without this call, as the other tests show, so this is a second
    // registration and must not lead to a second call per change.
    languages.RegisterSpriteHandler(&kept);
    languages.RegisterFontHandler(&font);
    const int keptBefore = kept.changes;
    const int fontBefore = font.changes;
    // The frame after this lets the destruction take effect before the change. The reference must
    // not be used from here on.
    engine::destroy(destroyed.gameObject());
    frames(1);

    changeTo(Language::fr);
    frames(3);
    EXPECT_EQ(kept.changes, keptBefore + 1);
    EXPECT_EQ(font.changes, fontBefore + 1);
    EXPECT_EQ(label.getComponent<engine::Text>()->font(), "Original") << "the language has no font of its own";
    EXPECT_EQ(languages.LanguageFont(), nullptr);
}

TEST_F(LanguageManagerTest, AQuickSecondChangeStopsTheFirstAndAppliesOnlyItsOwnAssets) {
    sprite("de/logo_de.png");
    sprite("fr/logo_fr.png");
    languages.Init();
    auto& logo = imageHandler<CountingSpriteHandler>(Type::Logo, nullptr);
    const int before = logo.changes;

    // No frame runs between the two changes, so the German load is still pending when the French
    // one replaces it. Both files exist, so a German load that carried on would show up in the
    // counters.
    changeTo(Language::de);
    changeTo(Language::fr);
    frames(4);
    EXPECT_EQ(spritesLoaded, 1) << "the first change was stopped before it announced its sprites";
    EXPECT_EQ(logo.changes, before + 1);
    EXPECT_EQ(spriteName(logo.gameObject()), "logo_fr");
    // The stopped load must not linger in the scheduler, and the second one must have ended.
    EXPECT_EQ(loop.scheduler().runningCount(), 0u);
}

}  // namespace
}  // namespace Root
