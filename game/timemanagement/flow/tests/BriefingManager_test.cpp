/*
 * Checks what the mode's briefing manager puts into the framework's briefing popup: the reward
 * slots, the header of a mystery location and its preview picture. The fixture registers one
 * inactive slot template per reward kind and builds the popup. The tests pass level records to the
 * PrepareAndSpawn calls and read the result from the popup's reward parents with IconsShown(). The
 * preview test also needs a story sheet and a shipped folder, both loaded over several frames of
 * the loop.
 */
#include "game/timemanagement/flow/hub/TM_BriefingManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/tests/tick_until.h"
#include "engine/media/tests/media_test_support.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_StreamingAssetsManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/flow/level/TM_UIConfig.h"
#include "game/ui/widgets/LevelRewardUIData.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/widgets/RewardPlaceHolder.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/tests/BriefingPopupTestSupport.h"
#include "game/ui/tests/UITestScene.h"

namespace TimeManagement {
namespace {

using Root::testing_support::UITestScene;

using ::testing_support::MysteryMainManager;

// The briefing popup with the Star, Critter and Objective slot templates, each with an icon.
class TMBriefingTest : public testing::Test {
protected:
    // The UI config is registered and filled before any test spawns slots, since the slots are
    // made from these templates.
    TMBriefingTest() {
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);
        configs->SetUIConfig(uiConfig);
        for (const char* kind : {"Star", "Critter", "Objective"}) uiConfig->AddLevelRewardUIData(SlotData(kind));
        popup = Root::testing_support::AddBriefingPopup(scene, "BriefingPopup");
    }

    static std::shared_ptr<Root::LevelRewardUIData> SlotData(const std::string& kind) {
        engine::GameObject& slot = UITestScene::AddRect(kind + "Slot", nullptr);
        auto* holder = slot.addComponent<Root::RewardPlaceHolder>();
        holder->_icon = UITestScene::AddRect("Icon", &slot).addComponent<Root::SkinableImage>();
        // The template stays inactive and has no parent, so it does not count among the slots
        // under the popup's reward parents.
        slot.setActive(false);
        auto data = std::make_shared<Root::LevelRewardUIData>(holder);
        // The id is the only thing that tells the three templates apart, as they are built alike.
        data->id = kind;
        return data;
    }

    // Whether each slot under the parent shows its icon, in order.
    static std::vector<bool> IconsShown(const engine::Transform* parent) {
        std::vector<bool> shown;
        // A null parent gives an empty list, and the comparison then fails instead of crashing.
        for (int i = 0; parent && i < parent->gameObject().childCount(); ++i) {
            const auto* slot = parent->gameObject().child(i)->getComponent<Root::RewardPlaceHolder>();
            // False covers a hidden icon as well as a child without a holder or an icon, so a
            // false entry alone does not prove that a proper slot exists.
            shown.push_back(slot && slot->_icon && slot->_icon->gameObject().activeSelf());
        }
        return shown;
    }

    // Declared first, so it is set up before the loop and all the objects below, and is torn down
    // after them.
    Root::testing_support::ScopedGameState state{"tm-briefing"};
    Root::testing_support::UILoop loop;
    engine::GameObject& base = engine::GameObject::create("Game");
    Root::ROOT_ConfigManager* configs = base.addComponent<Root::ROOT_ConfigManager>();
    Root::ROOT_UIConfig* uiConfig = base.addComponent<Root::ROOT_UIConfig>();
    Root::ROOT_BriefingManager* framework = base.addComponent<Root::ROOT_BriefingManager>();
    Root::ROOT_DebugManager* debug = base.addComponent<Root::ROOT_DebugManager>();
    MysteryMainManager* main = base.addComponent<MysteryMainManager>();
    TM_BriefingManager* briefing = base.addComponent<TM_BriefingManager>();
    UITestScene scene;
    Root::ROOT_BriefingPopup* popup = nullptr;
};

// Default records hold nothing earned, yet the slots must still appear, 3 main and 2 bonus, so
// that the player sees what can be won. The additional rewards stay empty.
TEST_F(TMBriefingTest, ANeverPlayedLevelShowsThreeStarSlotsAndBothBonusSlotsWithoutIcons) {
    Root::LevelData record(Root::ROOT_LevelData{}, std::make_unique<TM_LevelData>());
    EXPECT_EQ(briefing->PrepareAndSpawnMainRewards(&record.RootData(), popup, Root::Difficulty::Easy, "1_1").size(), 3u);
    EXPECT_EQ(briefing->PrepareAndSpawnBonusRewards(&record, popup, Root::Difficulty::Easy, "1_1").size(), 2u);
    EXPECT_TRUE(briefing->PrepareAndSpawnAdditionalRewards(&record, popup, Root::Difficulty::Easy, "1_1").empty());

    EXPECT_EQ(IconsShown(popup->mainRewardsParent.get()), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(IconsShown(popup->bonusRewardsParent.get()), (std::vector<bool>{false, false}));
}

TEST_F(TMBriefingTest, EarnedStarsTheCritterAndTheCrownShowTheirIcons) {
    Root::ROOT_LevelData root;
    // Of the values 1, 0 and -1 only the last leaves its icon hidden, so a star stored as 0 counts
    // as earned and -1 as not earned.
    root.stars = {1, 0, -1};
    // Read together with the Medium difficulty passed below; this pair is what shows the second
    // bonus icon.
    root.diamond = 2;
    auto mode = std::make_unique<TM_LevelData>();
    // The critter is stored in the mode's own part of the record, whereas stars and diamond are in
    // the framework's part.
    mode->critter = 1;
    Root::LevelData record(root, std::move(mode));
    briefing->PrepareAndSpawnMainRewards(&record.RootData(), popup, Root::Difficulty::Medium, "1_1");
    briefing->PrepareAndSpawnBonusRewards(&record, popup, Root::Difficulty::Medium, "1_1");

    EXPECT_EQ(IconsShown(popup->mainRewardsParent.get()), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(IconsShown(popup->bonusRewardsParent.get()), (std::vector<bool>{true, true}));
}

TEST_F(TMBriefingTest, AMysteryLocationHasNoRewardSlots) {
    main->mysteryLevels = {"1_6_d"};
    Root::LevelData record(Root::ROOT_LevelData{}, std::make_unique<TM_LevelData>());
    EXPECT_TRUE(briefing->PrepareAndSpawnMainRewards(&record.RootData(), popup, Root::Difficulty::Easy, "1_6_d").empty());
    EXPECT_TRUE(briefing->PrepareAndSpawnBonusRewards(&record, popup, Root::Difficulty::Easy, "1_6_d").empty());
    // An empty return value alone would not show that the popup was left untouched, so the
    // children are counted too.
    EXPECT_EQ(popup->mainRewardsParent->gameObject().childCount(), 0);
}

// The story sheet of the journal's test story, copied into a shipped folder that also holds the preview
// picture the mode's UI configuration names for level 1_6, a mystery location.
TEST_F(TMBriefingTest, AMysteryLocationGetsItsHeaderAndThePreviewNamedForIt) {
    // Placed inside the test's own data folder, so the source tree is only read.
    const std::filesystem::path shipped = state.dataFolder() / "shipped";
    std::filesystem::create_directories(shipped);
    std::filesystem::copy(std::filesystem::path(GAME_SOURCE_DIR) / "game/timemanagement/flow/tests/data/journal",
                          shipped, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(shipped / "Art" / "MinigamePreviews");
    // Only a PNG header of 256 by 128 is written, which is enough for the width check at the end.
    // The stream is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(shipped / "Art" / "MinigamePreviews" / "cellar.png", std::ios::binary)
        << engine::test::pngHeader(256, 128);
    // Must come before the sheet and the picture are requested, as both are looked up in the
    // shipped folder.
    engine::Paths::setShipped(shipped);
    struct StoryReset {
        // The profile and the services keep these pointers in static state, while the sheet is
        // local to this test. Doing the reset in a destructor makes it run even when an assertion
        // leaves the test early.
        ~StoryReset() {
            Root::ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
            Root::IMainManagerServices::SetConfig(nullptr);
        }
    } storyReset;
    Root::IMainManagerServices::SetConfig(base.addComponent<Root::ROOT_MainConfig>());
    Root::ROOT_MainSpreadSheet sheets("main");
    // Loading is a routine that advances with the loop, so the sheet is usable only after some
    // ticks; the assertion below waits for that before the profile gets it.
    main->startRoutine(sheets.Load());
    ASSERT_TRUE(engine::testutil::tickUntil(loop, [&sheets] { return sheets.IsLoaded(); }));
    Root::ROOT_PlayerProfile::SetStoryData(&sheets, nullptr);
    base.addComponent<Root::ROOT_StreamingAssetsManager>();
    auto* modeUI = base.addComponent<TM_UIConfig>();
    TM_UIConfig::MinigamePreview preview;
    preview.levelID = "1_6";
    // The bare name, without folder or extension; it belongs to the file
    // Art/MinigamePreviews/cellar.png written above.
    preview.imageName = "cellar";
    modeUI->minigamePreviews = std::vector<TM_UIConfig::MinigamePreview>{preview};
    base.addComponent<TM_ConfigManager>()->UIConfig = modeUI;
    // The image starts without a sprite, so the wait further down can take a sprite as the sign
    // that the picture has arrived.
    briefing->levelPreview = UITestScene::AddRect("Preview", nullptr).addComponent<engine::Image>();
    main->mysteryLevels = {"1_6"};

    briefing->PreparePopupUI(popup, "1_6");
    // The mystery header takes the place of the level number, so one must be shown and the other
    // hidden.
    EXPECT_EQ(UITestScene::TextOf(popup->mlHeader), "mysteryLocation 6");
    EXPECT_TRUE(UITestScene::Shown(popup->mlHeader.get()));
    EXPECT_FALSE(UITestScene::Shown(popup->levelNumber.get()));
    // The call above does not deliver the picture at once; it arrives during later frames.
    ASSERT_TRUE(engine::testutil::tickUntil(loop, [this] { return briefing->levelPreview->sprite() != nullptr; }));
    // The width matches the header written above, which ties the sprite to that file and not to
    // some default picture.
    EXPECT_EQ(briefing->levelPreview->sprite()->texture()->width(), 256);
}

// Neither call may throw or stop the test: a level without a story entry and an unsupported
// request both end in a log line. The capture starts before the first call so that it holds both.
TEST_F(TMBriefingTest, ALevelMissingFromTheStorySheetIsReportedAndTheCallsThatAreNotSupportedAreLogged) {
    engine::LogCapture log;
    briefing->PreparePopupUI(popup, "9_9");
    EXPECT_TRUE(log.contains("Level 9_9 not declared"));
    briefing->PreparePlayButton([] {});
    EXPECT_TRUE(log.contains("TM_BriefingManager.PreparePlayButton is not supported"));
}

}  // namespace
}  // namespace TimeManagement
