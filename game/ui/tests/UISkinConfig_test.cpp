/*
 * Builds skin configs and UI objects in a test scene, then checks which skin records appear, who
 * may write them and what controls find when they look one up. The usual order is templates first,
 * then Init, then reads without forcing, because Init empties the records, registers the skin and
 * lets the active templates write. Controls are represented by calls to UISkins::Find, which asks
 * the location skin before the game skin. The reward and resource tests leave Init out and call
 * the preparing methods directly. The ui, skins and loop members come from the base fixture and
 * are shared by the helpers and tests.
 */
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/paths.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/controls/Button.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/ButtonSkinTemplate.h"
#include "game/ui/skins/ImageSkinTemplate.h"
#include "game/ui/skins/UILocationConfig.h"
#include "game/ui/skins/UISkins.h"
#include "game/ui/tests/SkinTestSupport.h"

namespace Root {
namespace {

constexpr auto kLocked = ButtonSkinType::levelButtonLocked;
constexpr auto kBooster = ButtonSkinType::BoosterButton;

// Both texts are searched for in the captured log, so they have to stay equal to what the config
// reports, down to the spaces at the joins of the literals.
const std::string kRewardError =
    "There are not properly set(empty or without id) LevelRewardUIDatas connected to UIConfig! Fix them! They will "
    "be currently skipped.";
const std::string kResourceError =
    "There are not properly set(empty or without name) ROOT_ResourceUIDatas connected to UIConfig! Fix them! They "
    "will be currently skipped.";

// Without an icon name the look keeps its default icon. The id is taken as given, even empty or
// blank, because the tests need entries that the config has to reject.
std::shared_ptr<LevelRewardUIData> rewardLook(const std::string& id, const std::string& icon = "") {
    auto look = std::make_shared<LevelRewardUIData>();
    look->id = id;
    if (!icon.empty()) look->icon = Sprite{icon};
    return look;
}

// Works like rewardLook for resources, and equally lets a blank id through.
std::shared_ptr<ROOT_ResourceUIData> resourceLook(const std::string& id, const std::string& icon = "") {
    auto look = std::make_shared<ROOT_ResourceUIData>();
    look->id = id;
    if (!icon.empty()) look->icon = Sprite{icon};
    return look;
}

// Counts its refreshes, so a doubled subscription shows.
class CountingSkinTemplate : public ImageSkinTemplate {
public:
    // The tally goes up before the base refresh runs, so it counts calls whether or not the look
    // changes.
    void Refresh() override {
        ++refreshes;
        ImageSkinTemplate::Refresh();
    }
    int refreshes = 0;
};

// Templates made by addTemplate have no effect on their own. A skin's initialisation collects them
// from the scene, so a test must add them before that point and in the order in which they should
// write.
class UISkinConfigTest : public testing_support::SkinTest {
protected:
    // A button whose background shows the sprite, giving its sprites to the button skins of the types.
    ButtonSkinTemplate& addTemplate(const std::string& name, std::vector<ButtonSkinType> types,
                                    const std::string& sprite) {
        engine::GameObject& object = testing_support::MakeUIObject(name);
        // The sprite travels from this background image into backgroundImageSettings of each
        // listed button type, which is where spriteOf reads it back.
        object.addComponent<Button>()->background = &testing_support::AddImage(object, "Background", sprite);
        auto& skinTemplate = *object.addComponent<ButtonSkinTemplate>();
        skinTemplate.buttonSkinTypes = std::move(types);
        // Fresh button records have this flag off, so the template has to state that it sets a
        // sprite.
        skinTemplate.changeSprite = true;
        return skinTemplate;
    }
    // Reads without forcing, so a check never creates the record it looks for. A missing record
    // and a record without a sprite both give nullopt; a test that has to tell them apart must ask
    // for the record itself.
    static std::optional<Sprite> spriteOf(ROOT_UIConfig& skin, ButtonSkinType type) {
        auto record = skin.GetButtonSkin(type, false);
        return record ? record->backgroundImageSettings.sprite : std::nullopt;
    }

    // The config is set through a static call and would outlast this fixture. It is cleared before
    // the base teardown, so that the next test does not start with a config from this one.
    void TearDown() override {
        IMainManagerServices::SetConfig(nullptr);
        SkinTest::TearDown();
    }
};

// Each kind keeps its own records: asked without creating, a missing record is none; forced, it is
// created once and then found by plain reads.
TEST_F(UISkinConfigTest, SkinRecordsAreCreatedOnlyWhenForcedAndThenKept) {
    auto& skin = add<ROOT_UIConfig>("Skin");
    // Comes before any forced read, because Init drops the records made earlier.
    skin.Init();

    // The getter takes just the force flag, which lets one check serve the eight kinds of skin. A
    // failed ASSERT returns from this lambda alone, so the remaining kinds are still checked.
    auto checkKind = [](const char* kind, auto get) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(get(false), nullptr);
        auto created = get(true);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(get(false), created);
        EXPECT_EQ(get(true), created);  // forcing again keeps the record
    };
    checkKind("button", [&](bool force) { return skin.GetButtonSkin(kBooster, force); });
    // The seven kinds from here on use the same number on purpose. If two kinds shared one store
    // under that number, the second kind's first unforced read would find the other's record and
    // fail.
    checkKind("text", [&](bool force) { return skin.GetTextSkin(static_cast<TextSkinType>(57), force); });
    checkKind("image", [&](bool force) { return skin.GetImageSkin(static_cast<ImageSkinType>(57), force); });
    checkKind("panel", [&](bool force) { return skin.GetPanelSkin(static_cast<PanelSkinType>(57), force); });
    checkKind("slider", [&](bool force) { return skin.GetSliderSkin(static_cast<SliderSkinType>(57), force); });
    checkKind("scrollbar",
              [&](bool force) { return skin.GetScrollbarSkin(static_cast<ScrollbarSkinType>(57), force); });
    checkKind("checkbox", [&](bool force) { return skin.GetCheckboxSkin(static_cast<CheckboxSkinType>(57), force); });
    checkKind("animation",
              [&](bool force) { return skin.GetAnimationSkin(static_cast<AnimationSkinType>(57), force); });

    // A created record carries the kind's defaults.
    EXPECT_FALSE(skin.GetButtonSkin(kBooster, false)->backgroundImageSettings.changeSprite);
    EXPECT_FALSE(skin.GetImageSkin(static_cast<ImageSkinType>(57), false)->changeColor);
    EXPECT_TRUE(skin.GetAnimationSkin(static_cast<AnimationSkinType>(57), false)->empty());
    // Forcing kBooster must not bring other button types into being.
    EXPECT_EQ(skin.GetButtonSkin(kLocked, false), nullptr);
}

// Init is left out on purpose. Before it, lookups give null and the resource list is empty, so a
// control that asks early gets an answer it can handle.
TEST_F(UISkinConfigTest, ReadingBeforeInitFindsNothingInsteadOfFailing) {
    auto& skin = add<ROOT_UIConfig>("Skin");
    EXPECT_EQ(skin.GetButtonSkin(kBooster, false), nullptr);
    EXPECT_EQ(skin.GetCheckboxSkin(CheckboxSkinType::None, false), nullptr);
    EXPECT_EQ(skin.LoadingScreenTemplate(), nullptr);
    EXPECT_TRUE(skin.AllResourceUIData().empty());
}

TEST_F(UISkinConfigTest, InitMakesTheGameSkinAndLetsActiveTemplatesFillFreshRecords) {
    auto& skin = add<ROOT_UIConfig>("Skin");
    // Serves two checks through the single read of this type after Init: a record found there
    // would mean either that Init kept old records or that the inactive template, which also names
    // this type, was run.
    auto stale = skin.GetButtonSkin(ButtonSkinType::none, true);
    auto& locked = addTemplate("Locked", {kLocked}, "ui/locked");
    // Names kLocked a second time, so that two templates write it: ui/locked goes in first and
    // ui/booster replaces it.
    auto& both = addTemplate("Booster", {kBooster, kLocked}, "ui/booster");
    auto& hidden = addTemplate("Hidden", {ButtonSkinType::none}, "ui/hidden");
    hidden.gameObject().setActive(false);

    skin.Init();

    // Init places the skin in the skin manager's game slot, and UISkins::GameSkin reads the same
    // slot. The location slot stays empty because this is a plain config.
    EXPECT_EQ(skins.gameSkin.get(), &skin);
    EXPECT_EQ(skins.locationSkin.get(), nullptr);
    EXPECT_EQ(UISkins::GameSkin(), &skin);
    EXPECT_EQ(skin.GetButtonSkin(ButtonSkinType::none, false), nullptr) << "records made before Init are dropped";
    EXPECT_NE(stale, nullptr);
    // Templates run in scene order; the later one writing a type wins it.
    EXPECT_EQ(spriteOf(skin, kLocked), Sprite{"ui/booster"});
    EXPECT_EQ(spriteOf(skin, kBooster), Sprite{"ui/booster"});
    // Three templates exist, but the inactive one is not collected, which leaves two in scene
    // order.
    ASSERT_EQ(skin.skinTemplates.size(), 2u);
    EXPECT_EQ(skin.skinTemplates[0].get(), &locked);
    // A template hides itself once it has given its look.
    EXPECT_FALSE(locked.gameObject().activeSelf());
    EXPECT_FALSE(both.gameObject().activeSelf());
}

// Follows a language change from the event through the skin to the template's Refresh and on into
// the record that controls already hold.
TEST_F(UISkinConfigTest, LanguageSpritesCopyTheTemplatesLookAgainOncePerEvent) {
    // Has to exist before Init, since that is when the skin subscribes its refresh.
    auto& events = add<ROOT_EventManager>("Events");
    auto& skin = add<ROOT_UIConfig>("Skin");
    const auto logo = ImageSkinType::MarrowbayTalesLogo;
    engine::GameObject& object = testing_support::MakeUIObject("Logo");
    auto& image = *object.addComponent<Image>();
    image.setSprite(testing_support::MakeSprite("ui/logo_en"));
    auto& skinTemplate = *object.addComponent<CountingSkinTemplate>();
    skinTemplate.imageSkinTypes = {logo};
    skinTemplate.changeSprite = true;
    skin.Init();
    // The first Init left the template hidden, and Init collects active templates only. Without
    // this line the second Init would have no template to refresh.
    skinTemplate.gameObject().setActive(true);
    skin.Init();  // a second Init must not subscribe the refresh twice
    // Fetched after the second Init, because each Init starts with empty records and an earlier
    // pointer would belong to a dropped one.
    auto record = skin.GetImageSkin(logo, false);
    ASSERT_NE(record, nullptr);

    // The record follows the image through the event: Refresh copies the sprite again, so
    // ui/logo_en becomes ui/logo_pl.
    image.setSprite(testing_support::MakeSprite("ui/logo_pl"));
    events.OnLanguageSpritesLoaded();

    // The count covers the whole test. A value of 1 shows that the event arrived once and also
    // that neither Init went through Refresh.
    EXPECT_EQ(skinTemplate.refreshes, 1);
    EXPECT_EQ(skin.GetImageSkin(logo, false), record) << "refreshing writes into the same record";
    EXPECT_EQ(record->sprite, Sprite{"ui/logo_pl"});
}

TEST_F(UISkinConfigTest, ControlsTakeTheLocationSkinsRecordFirstWithoutCreatingAny) {
    auto& game = add<ROOT_UIConfig>("GameSkin");
    addTemplate("GameTemplate", {kLocked, kBooster}, "ui/game");
    // Runs before the location template exists. By the time the location skin looks for templates,
    // this one has hidden itself, so each skin collects exactly one.
    game.Init();

    auto& location = add<UILocationConfig>("LocationSkin");
    addTemplate("LocationTemplate", {kLocked}, "ui/location");
    loop.tick(0.25);  // the location skin initialises on its first frame

    ASSERT_EQ(UISkins::LocationSkin(), &location);
    EXPECT_EQ(UISkins::GameSkin(), &game) << "a location skin leaves the game skin in place";
    EXPECT_EQ(spriteOf(game, kLocked), Sprite{"ui/game"}) << "the location's template writes only to its own skin";

    struct Case {
        ButtonSkinType type;
        std::optional<Sprite> expected;
    };
    const Case cases[] = {
        {kLocked, Sprite{"ui/location"}},  // the location skin has it
        {kBooster, Sprite{"ui/game"}},     // only the game skin has it
        {ButtonSkinType::none, std::nullopt},
    };
    for (const Case& c : cases) {
        // Find takes the getter as a member pointer, so the same search works for other kinds of
        // skin. For kBooster the location skin has no record, the search goes on to the game skin,
        // and the result is ui/game.
        auto record = UISkins::Find(&ROOT_UIConfig::GetButtonSkin, c.type);
        EXPECT_EQ(record ? record->backgroundImageSettings.sprite : std::nullopt, c.expected)
            << static_cast<int>(c.type);
    }
    // The loop searched both skins for this type. Neither may have gained a record, or a later
    // search would stop at an empty one in the location skin.
    EXPECT_EQ(location.GetButtonSkin(ButtonSkinType::none, false), nullptr);
    EXPECT_EQ(game.GetButtonSkin(ButtonSkinType::none, false), nullptr);
}

TEST_F(UISkinConfigTest, WithoutSkinsControlsFindNoRecord) {
    // No skin has been added, so both slots are empty and the search has to end in null.
    EXPECT_EQ(UISkins::Find(&ROOT_UIConfig::GetButtonSkin, kLocked), nullptr);
}

TEST_F(UISkinConfigTest, ADestroyedSkinOrUIManagerLeavesControlsWithoutRecords) {
    auto& skin = add<ROOT_UIConfig>("Skin");
    addTemplate("Locked", {kLocked}, "ui/locked");
    skin.Init();
    // Shows that the record was reachable, so that the null found below can be put down to the
    // destroyed manager.
    ASSERT_NE(UISkins::Find(&ROOT_UIConfig::GetButtonSkin, kLocked), nullptr);

    engine::destroy(ui);
    // The frame lets the destruction take effect before the lookups are repeated.
    loop.tick(0.25);
    EXPECT_EQ(UISkins::GameSkin(), nullptr);
    EXPECT_EQ(UISkins::Find(&ROOT_UIConfig::GetButtonSkin, kLocked), nullptr);

    engine::LogCapture log;
    // With the manager gone, Init has nowhere to register. It reports this under the object's name
    // and leaves the game skin unset.
    add<ROOT_UIConfig>("LateSkin").Init();
    EXPECT_TRUE(log.contains("LateSkin: no UI manager to hold the skin"));
    EXPECT_EQ(UISkins::GameSkin(), nullptr);
}

TEST_F(UISkinConfigTest, AUIManagerWithoutASkinManagerHoldsNoSkin) {
    // Only the skin manager goes while the UI manager stays, which has a message of its own,
    // different from that for a missing UI manager.
    engine::destroy(skins);
    loop.tick(0.25);
    engine::LogCapture log;
    add<ROOT_UIConfig>("Skin").Init();
    EXPECT_TRUE(log.contains("Skin: no skin manager beside the UI manager"));
    EXPECT_EQ(UISkins::GameSkin(), nullptr);
}

// Preparing removes null entries and looks with a blank id from the list but leaves duplicates in
// it. A duplicate is settled by the lookup, which gives the first look of that id.
TEST_F(UISkinConfigTest, LevelRewardLooksDropBadEntriesAndKeepTheFirstOfAnId) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<LevelRewardUIData>> looks;
        // Size of the list after preparing: four entries with three bad ones leave 1, while two
        // looks with the same id stay 2.
        size_t keptInList;
        bool reported;
        Sprite coinsIcon;  // the look found for "coins"
    };
    const Case cases[] = {
        {"clean", {rewardLook("coins", "a"), rewardLook("stars", "b")}, 2, false, Sprite{"a"}},
        {"duplicate id", {rewardLook("coins", "first"), rewardLook("coins", "second")}, 2, false, Sprite{"first"}},
        {"none, empty and blank", {nullptr, rewardLook("coins", "first"), rewardLook(""), rewardLook(" \t")}, 1, true,
         Sprite{"first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // A new config for each case keeps the looks of an earlier case out of the lookups.
        auto& skin = add<ROOT_UIConfig>(c.name);
        skin.levelRewardUIs = c.looks;
        skin.PrepareLevelRewardUIData();

        EXPECT_EQ(skin.levelRewardUIs.size(), c.keptInList);
        EXPECT_EQ(log.contains(kRewardError), c.reported);
        std::shared_ptr<LevelRewardUIData> found;
        ASSERT_TRUE(skin.TryGetLevelRewardUIData("coins", found));
        EXPECT_EQ(found->icon, c.coinsIcon);
        EXPECT_FALSE(skin.TryGetLevelRewardUIData("Coins", found)) << "ids are compared exactly";
        // The last case put in a look with exactly this id, so finding it would mean that a
        // dropped entry could still be reached.
        EXPECT_FALSE(skin.TryGetLevelRewardUIData(" \t", found));
    }
}

// Preparing has two results, the cleaned collection and the map of looks by id. A missing
// collection is an error and an empty one just a warning; in both cases the map stays empty.
TEST_F(UISkinConfigTest, ResourceLooksReportMissingEmptyAndBadCollections) {
    struct Case {
        const char* name;
        bool withCollection;
        std::vector<std::shared_ptr<ROOT_ResourceUIData>> looks;
        std::optional<engine::LogLevel> level;  // none: nothing reported
        std::string message;
        // Ids expected in the map, while keptInCollection counts the list. Two looks named coins
        // stay in the list as 2 but give a single id here.
        std::vector<std::string> added;
        size_t keptInCollection;
    };
    const Case cases[] = {
        {"missing collection", false, {}, engine::LogLevel::Error,
         "resourcesUIDataCollection is not added to UIConfig!", {}, 0},
        {"empty collection", true, {}, engine::LogLevel::Warning, "There are no resources in resourcesUIDataCollection",
         {}, 0},
        {"blank id", true, {resourceLook("  "), resourceLook("premium_currency")}, engine::LogLevel::Error,
         kResourceError, {"premium_currency"}, 1},
        {"none entry", true, {nullptr, resourceLook("coins")}, engine::LogLevel::Error, kResourceError, {"coins"}, 1},
        {"duplicate id", true, {resourceLook("coins", "first"), resourceLook("coins", "second")},
         std::nullopt, "", {"coins"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        auto& skin = add<ROOT_UIConfig>(c.name);
        // When skipped, the collection pointer stays unset, which is a different case from a
        // collection that holds nothing.
        if (c.withCollection) {
            skin.resourcesUIDataCollection = std::make_shared<ROOT_ResourceUIDataCollection>();
            skin.resourcesUIDataCollection->resourcesUIData = c.looks;
        }
        skin.PrepareResourceUIData();

        if (c.level) {
            EXPECT_TRUE(log.contains(c.message));
            // Counts the expected level alone, so the same problem reported twice at that level
            // fails the case.
            EXPECT_EQ(log.count(*c.level), 1u);
        } else {
            EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0u);
        }
        EXPECT_EQ(skin.AllResourceUIData().size(), c.keptInCollection);
        std::vector<std::string> added;
        for (const auto& [id, look] : skin.resourcesUIData) added.push_back(id);
        EXPECT_EQ(added, c.added);
    }
}

// Adds looks directly, without a collection. Of the four calls, the second repeats an id, the
// third passes null and the fourth has an empty id, so one entry remains and it is the first.
TEST_F(UISkinConfigTest, ResourceLookOfAnIdKeepsTheFirstEntry) {
    auto& skin = add<ROOT_UIConfig>("Skin");
    skin.AddResourceUIData(resourceLook("coins", "first"));
    skin.AddResourceUIData(resourceLook("coins", "second"));
    skin.AddResourceUIData(nullptr);
    skin.AddResourceUIData(resourceLook(""));

    std::shared_ptr<ROOT_ResourceUIData> found;
    ASSERT_TRUE(skin.TryGetResourceUIData("coins", found));
    EXPECT_EQ(found->Icon(), Sprite{"first"});
    EXPECT_EQ(skin.resourcesUIData.size(), 1u);
}

// The demo "config" scene: its skin templates fill the game skin and its resource looks are read.
TEST_F(UISkinConfigTest, ConfigSceneSkinIsTheGameSkin) {
    // Set before the load, so that the scene and its assets come from the source tree.
    engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
    add<::testing_support::MainManagerStandIn>("Main");
    auto& configs = add<ROOT_ConfigManager>("Configs");
    auto operation = engine::SceneManager::loadSceneAsync(IMainManagerServices::DefaultConfigSceneName());
    ASSERT_NE(operation, nullptr);
    // Gives the load at most ten frames; a load that never finishes then fails at the assert below
    // instead of hanging the test.
    for (int frame = 0; frame < 10 && !operation->isDone(); ++frame) loop.tick(0.25);
    ASSERT_TRUE(operation->isDone());
    // Comes after the load, because the config objects it has to find are part of the loaded
    // scene.
    configs.Init();

    ROOT_UIConfig* skin = configs.UIConfig();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(UISkins::GameSkin(), skin);
    EXPECT_EQ(skin->clockType, ROOT_Clock::ClockType::Hourglass);
    EXPECT_FLOAT_EQ(skin->LevelButtonsDefaultScale(), 0.9f);
    EXPECT_EQ(skin->AnimationLoadingMenu(), "walk");
    // Sprites arriving here show the whole path from the scene's templates through Init into the
    // game skin.
    EXPECT_EQ(spriteOf(*skin, kLocked), Sprite{"UI/level_button_locked"});
    EXPECT_EQ(spriteOf(*skin, kBooster), Sprite{"UI/booster_button"});
    std::shared_ptr<ROOT_ResourceUIData> premium;
    EXPECT_TRUE(skin->TryGetResourceUIData("premium_currency", premium));
    std::shared_ptr<LevelRewardUIData> stars;
    EXPECT_TRUE(skin->TryGetLevelRewardUIData("stars", stars));
}

}  // namespace
}  // namespace Root
