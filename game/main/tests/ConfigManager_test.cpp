/*
 * Runs ROOT_ConfigManager::Init against loaded scenes and checks which components it finds, the
 * order in which it initialises them, and what it leaves in static state such as
 * ROOT_MainManager::Config and CONSTANTS. The fixture first creates a main manager and a config
 * manager. A test then loads a scene, either the default one or one built by a lambda, and calls
 * Init only after that, because Init picks up components that are already in a scene. Statics
 * outlive a single test, so the fixture clears the config pointer before and after each one.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/fields.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/content/ROOT_CameraConfig.h"
#include "game/core/config/ClipSet.h"
#include "game/core/config/CustomInputViewsConfig.h"
#include "game/core/config/CustomTemplatesConfig.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/config/ServicesConfig.h"
#include "game/core/config/ThemeConfig.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/input/PlatformImageGetter.h"
#include "game/ui/manager/ROOT_UIConfig.h"

namespace Root {
namespace {

// The function-local static is created on first use and shared by every InitSpy instantiation. It
// keeps its entries between tests in the same process, which is why SetUp clears it.
std::vector<std::string>& initOrder() {
    static std::vector<std::string> order;
    return order;
}

// Records its Init in the shared order, then does the real work.
template <class Base>
class InitSpy : public Base {
public:
    // The name comes from typeid(Base), not from the spy's own type, so an entry reads
    // "Root.ClipSet" whichever wrapper recorded it. It is pushed before Base::Init runs, so the
    // list shows the order in which calls start.
    void Init() override {
        initOrder().push_back(engine::TypeRegistry::nameOf(typeid(Base)));
        Base::Init();
    }
};

// Being a Component lets it sit on a game object, and the interface lets ROOT_ConfigManager find
// it as a publishing manager.
class TestPublishingManager : public engine::Component, public IPublishingManager {
public:
    // Can be changed after Init; the next call to IfRequirePrivacyPolicy gives the new answer.
    bool requiresPolicy = false;
    bool IfRequirePrivacyPolicy() const override { return requiresPolicy; }
};

class ConfigManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ROOT_MainManager::SetConfig(nullptr);
        initOrder().clear();
        // Adjacent string literals are joined at compile time, so GAME_SOURCE_DIR has to expand to
        // a quoted string. The path is set before a test loads its scene.
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        engine::GameObject::create("Main").addComponent<ROOT_MainManager>();
        manager = engine::GameObject::create("Configs").addComponent<ROOT_ConfigManager>();
    }
    // The pointer is static, so it is cleared here rather than left pointing at a config that
    // belongs to the finished test.
    void TearDown() override { ROOT_MainManager::SetConfig(nullptr); }

    // A failed ASSERT returns from this helper only, not from the test that called it.
    void loadScene(const std::string& name) {
        auto operation = engine::SceneManager::loadSceneAsync(name);
        ASSERT_NE(operation, nullptr);
        // Loading advances with the loop. At most 10 ticks of 0.25 are given, 2.5 in total, so a
        // load that never completes fails the check below instead of hanging the run.
        for (int frame = 0; frame < 10 && !operation->isDone(); ++frame) loop.tick(0.25);
        ASSERT_TRUE(operation->isDone());
    }

    // The builder has to be registered before loadScene asks for the same name.
    void loadBuiltScene(const std::string& name, std::function<void(engine::Scene&)> build) {
        engine::SceneManager::registerBuilder(name, std::move(build));
        loadScene(name);
    }

    // Members are built in declaration order and destroyed in reverse, so this state exists before
    // the loop and outlives it.
    testing_support::ScopedGameState state{"config-manager"};
    engine::Loop loop;
    // Not owned here: the component belongs to the "Configs" object made in SetUp.
    ROOT_ConfigManager* manager = nullptr;
};

// The expected values mirror the data of the default config scene, so a change to that data has to
// be matched here.
TEST_F(ConfigManagerTest, ConfigSceneComponentsAreFoundReadAndInitialised) {
    loadScene(ROOT_MainManager::DefaultConfigSceneName());
    manager->Init();

    ROOT_MainConfig* config = manager->MainConfig();
    ASSERT_NE(config, nullptr);
    // SetUp set this pointer to null, so a match shows it was stored since then.
    EXPECT_EQ(ROOT_MainManager::Config(), config);
    EXPECT_TRUE(config->Initialised);
    EXPECT_EQ(config->MainSpreadSheetId(), "main");
    EXPECT_EQ(config->LevelsWithoutMap(), 1);
    EXPECT_EQ(config->LastLevelWithHints(), "1_5");
    // ASSERT rather than EXPECT, because the next line indexes element 0.
    ASSERT_EQ(config->howToPlayHints.size(), 1u);
    EXPECT_EQ(config->howToPlayHints[0].Text, "how_to_play_1");
    // Fields the scene leaves out keep the defaults of a new component.
    EXPECT_EQ(config->MainSpreadSheetName(), "MainSpreadSheet");
    EXPECT_EQ(config->CutscenesSceneName(), "00_cutscenes");
    EXPECT_FLOAT_EQ(config->OutroDelay(), 3.0f);
    EXPECT_FLOAT_EQ(config->InRowComboExtraOffset(), 20.0f);
    EXPECT_TRUE(config->AccessToken().empty());

    ASSERT_NE(manager->LanguageConfig(), nullptr);
    EXPECT_EQ(manager->LanguageConfig()->langDocument, "lang_project");
    EXPECT_EQ(manager->LanguageConfig()->commonLangDocument, "lang_common");
    EXPECT_EQ(manager->LanguageConfig()->GetFontNameByLanguage(CONSTANTS::SupportedLanguages::zhHans), "NotoSansSC");

    ASSERT_NE(manager->AnimationSoundConfig(), nullptr);
    EXPECT_EQ(manager->AnimationSoundConfig()->GetAudio("wave", "hero"), "hero_wave");
    ASSERT_NE(manager->ThemeConfig(), nullptr);
    ASSERT_NE(manager->ThemeConfig()->GetTheme(1, "2"), nullptr);
    EXPECT_EQ(manager->ThemeConfig()->GetTheme(1, "2")->ToString(), "Diner");
    EXPECT_EQ(manager->ThemeConfig()->GetTheme(2, "1")->ToString(), "Garden");
    EXPECT_EQ(manager->ThemeConfig()->GetTheme(4, "1")->ToString(), "Default");  // a location without its own
    ASSERT_NE(manager->AchievementsConfig(), nullptr);
    EXPECT_TRUE(manager->AchievementsConfig()->initialized);
    ASSERT_NE(manager->StoryAchievementsConfig(), nullptr);
    EXPECT_TRUE(manager->StoryAchievementsConfig()->Initialized());

    EXPECT_NE(manager->UIConfig(), nullptr);
    EXPECT_NE(manager->CameraConfig(), nullptr);
    EXPECT_NE(manager->PlatformImageGetter(), nullptr);
    EXPECT_NE(manager->ServicesConfig(), nullptr);
    EXPECT_NE(manager->CustomTemplatesConfig(), nullptr);
    EXPECT_NE(manager->CustomInputViewsConfig(), nullptr);
    EXPECT_NE(manager->PublishingManager(), nullptr);
}

TEST_F(ConfigManagerTest, FeatureSwitchesAreCopiedIntoConstants) {
    loadScene(ROOT_MainManager::DefaultConfigSceneName());
    manager->Init();

    EXPECT_TRUE(CONSTANTS::IF_ENABLE_ACHIEVEMENTS);
    EXPECT_TRUE(CONSTANTS::IF_ENABLE_COLLECTIBLES);
    EXPECT_TRUE(CONSTANTS::IF_ENABLE_SCENE_PREVIEW);
    EXPECT_EQ(CONSTANTS::COLLECTIBLES_REQUIRED_LEVEL, "1_3");
    EXPECT_TRUE(CONSTANTS::IF_SHOW_SPLASHSCREEN);
    EXPECT_FALSE(CONSTANTS::IF_SHOW_TRANSLATION);
    EXPECT_TRUE(CONSTANTS::IF_SHOW_MISSING_TRANSLATION);
    EXPECT_EQ(CONSTANTS::MISSING_TRANSLATION_SIGN, "#");
    EXPECT_EQ(CONSTANTS::TRANSLATION_SIGN, "%");
    EXPECT_FLOAT_EQ(CONSTANTS::LOADING_SCREEN_MIN_TIME, 2.0f);
    EXPECT_FALSE(CONSTANTS::IF_DEBUG_MODE());
    EXPECT_FALSE(CONSTANTS::IF_ONLINE_MODE());
}

// The main config is added last and on its own object, yet must come first in the result, so
// neither creation order nor object grouping can explain a pass.
TEST_F(ConfigManagerTest, ComponentsInitialiseInTheFixedOrderWhateverTheSceneOrder) {
    // Placed in reverse of the initialisation order.
    loadBuiltScene("config_order", [](engine::Scene& scene) {
        engine::GameObject& object = engine::GameObject::create("Configs", scene);
        object.addComponent<InitSpy<CustomInputViewsConfig>>();
        object.addComponent<InitSpy<CustomTemplatesConfig>>();
        object.addComponent<InitSpy<ThemeConfig>>();
        object.addComponent<InitSpy<ROOT_CameraConfig>>();
        object.addComponent<InitSpy<StoryAchievementsConfig>>();
        object.addComponent<InitSpy<ROOT_UIConfig>>();
        object.addComponent<InitSpy<ClipSet>>();
        object.addComponent<InitSpy<ROOT_AchievementsConfig>>();
        engine::GameObject::create("MainConfig", scene).addComponent<InitSpy<ROOT_MainConfig>>();
    });
    manager->Init();

    const std::vector<std::string> expected{
        "Root.ROOT_MainConfig",  "Root.ROOT_AchievementsConfig", "Root.ClipSet",
        "Root.ROOT_UIConfig",    "Root.StoryAchievementsConfig", "Root.ROOT_CameraConfig",
        "Root.ThemeConfig",      "Root.CustomTemplatesConfig",   "Root.CustomInputViewsConfig",
    };
    // Comparing whole vectors also catches a component that was skipped or initialised twice.
    EXPECT_EQ(initOrder(), expected);
}

TEST_F(ConfigManagerTest, AchievementsAreFoundButNotInitialisedWhileSwitchedOff) {
    loadBuiltScene("config_no_achievements", [](engine::Scene& scene) {
        engine::GameObject& object = engine::GameObject::create("MainConfig", scene);
        // The switch is set while the scene is being built, so it is in place before Init runs.
        object.addComponent<ROOT_MainConfig>()->enableAchievements = false;
        object.addComponent<ROOT_AchievementsConfig>();
    });
    manager->Init();

    ASSERT_NE(manager->AchievementsConfig(), nullptr);
    EXPECT_FALSE(manager->AchievementsConfig()->initialized);
    EXPECT_FALSE(CONSTANTS::IF_ENABLE_ACHIEVEMENTS);
}

TEST_F(ConfigManagerTest, SceneWithoutMainConfigStopsBeforeAnyOtherComponent) {
    loadBuiltScene("config_without_main", [](engine::Scene& scene) {
        engine::GameObject::create("Sounds", scene).addComponent<ClipSet>();
    });

    // A try block is used so that the message can be compared as well as the type. If Init returns
    // normally, FAIL ends the test.
    try {
        manager->Init();
        FAIL() << "Init went on without a main configuration";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "MainConfig not found!");
    }
    EXPECT_EQ(manager->MainConfig(), nullptr);
    // The scene does hold a ClipSet, so null here shows that Init threw before storing it.
    EXPECT_EQ(manager->AnimationSoundConfig(), nullptr);
    EXPECT_EQ(ROOT_MainManager::Config(), nullptr);
}

TEST_F(ConfigManagerTest, PublishingManagerIsTakenOnlyFromTheMainConfigObject) {
    loadBuiltScene("config_publishing", [](engine::Scene& scene) {
        engine::GameObject::create("Elsewhere", scene).addComponent<TestPublishingManager>();
        engine::GameObject::create("MainConfig", scene).addComponent<ROOT_MainConfig>();
    });
    manager->Init();
    // One exists in the scene, but on "Elsewhere", so it must not be picked up.
    EXPECT_EQ(manager->PublishingManager(), nullptr);

    auto* onConfig = manager->MainConfig()->gameObject().addComponent<TestPublishingManager>();
    // Init runs a second time on the same manager and repeats the lookup, now finding the
    // component just added beside the main config.
    manager->Init();
    EXPECT_EQ(manager->PublishingManager(), onConfig);
}

TEST_F(ConfigManagerTest, PrivacyPolicyCountsAsAcceptedWhenNoneIsRequired) {
    loadBuiltScene("config_privacy", [](engine::Scene& scene) {
        engine::GameObject& object = engine::GameObject::create("MainConfig", scene);
        object.addComponent<ROOT_MainConfig>();
        object.addComponent<TestPublishingManager>();
    });
    manager->Init();
    auto* publishing = manager->MainConfig()->gameObject().getComponent<TestPublishingManager>();
    // With no stored answer, the first two results below depend on the publishing manager alone.
    ASSERT_FALSE(engine::Prefs::instance().hasKey(CONSTANTS::PRIVACY_POLICY_KEY));

    EXPECT_TRUE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    // Init is not called again, so the requirement is read at the time of the question. The
    // sequence is: not required gives true, required gives false, required and accepted gives
    // true.
    publishing->requiresPolicy = true;
    EXPECT_FALSE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    EXPECT_TRUE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
}

TEST_F(ConfigManagerTest, MainConfigWithoutMainManagerOpensTheFirstSceneInstead) {
    // The object is reached through Managers, so it has to be destroyed before ResetForTests.
    engine::destroy(Managers::MainManager()->gameObject());
    Managers::ResetForTests();
    engine::SceneManager::registerBuilder("config_first_scene", [](engine::Scene& scene) {
        engine::GameObject::create("Base", scene);
    });
    engine::SceneManager::setBuildList({"config_first_scene"});
    loadBuiltScene("config_standalone", [](engine::Scene& scene) {
        engine::GameObject::create("MainConfig", scene).addComponent<ROOT_MainConfig>();
    });

    manager->Init();
    EXPECT_EQ(ROOT_MainManager::Config(), nullptr);
    // Checked before the tick, because the tick replaces config_standalone, the scene that holds
    // this component.
    EXPECT_FALSE(manager->MainConfig()->Initialised);
    loop.tick(0.25);
    EXPECT_TRUE(engine::SceneManager::isLoaded("config_first_scene"));
    EXPECT_FALSE(engine::SceneManager::isLoaded("config_standalone"));
    // The build list is static, so it is set back to "base" for the tests that follow.
    engine::SceneManager::setBuildList({"base"});
}

TEST_F(ConfigManagerTest, AccessTokenNeverReachesLogsPrintsOrWrittenData) {
    const std::string token = "tok-7f3a9c2e";
    loadBuiltScene("config_secret", [](engine::Scene& scene) {
        engine::GameObject::create("MainConfig", scene).addComponent<ROOT_MainConfig>();
    });
    // Found by type because the manager has no MainConfig until Init has run.
    auto* config = engine::findObjectOfType<ROOT_MainConfig>();
    engine::FieldContext read;
    ASSERT_TRUE(engine::readFields(*config, engine::Json{{"useAccessToken", true}, {"accessToken", token}}, read, true));
    // Confirms that the token was really read; otherwise the searches for it below would pass
    // without proving anything.
    ASSERT_EQ(config->AccessToken(), token);

    // Capture starts before Init so that lines logged during it are included.
    engine::LogCapture log;
    manager->Init();
    const std::string printed = engine::printFields(*config);
    engine::FieldContext write;
    const std::string written = engine::dumpJson(engine::writeFields(*config, write));

    EXPECT_EQ(printed.find(token), std::string::npos);
    EXPECT_EQ(written.find(token), std::string::npos);
    // The field is still written, but with a mask as its value.
    EXPECT_NE(written.find(R"("accessToken":"***")"), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    // A copy made from the written form does not carry the secret.
    ROOT_MainConfig copy;
    engine::FieldContext copyRead;
    ASSERT_TRUE(engine::readFields(copy, engine::writeFields(*config, write), copyRead, false));
    // The mask must not be taken for a real token when it is read back.
    EXPECT_TRUE(copy.AccessToken().empty());
    // Printing and writing must leave the source object's own token unchanged.
    EXPECT_EQ(config->AccessToken(), token);
}

}  // namespace
}  // namespace Root
