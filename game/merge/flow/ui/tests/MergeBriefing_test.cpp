/*
 * Tests the briefing of merge levels through the base game's briefing manager, using the texts
 * from the game's own language files. SetUp puts a profile, translations and a popup in place,
 * hands the manager a score panel template and runs a frame so that the merge briefing manager
 * registers. A fixture test opens a briefing, ticks once more and reads the external panel: its
 * description comes from a ui_briefing_content_ key and its score from the profile's record. The
 * last test skips the fixture and checks the language files directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/data/json.h"
#include "engine/storage/paths.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/merge/flow/ui/MRG_BriefingManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/tests/BriefingPopupTestSupport.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ScorePanel.h"

namespace Merge {
namespace {

using Root::testing_support::UITestScene;

// The garden's levels, merge levels with a best score each.
class GardenProfile : public Root::ROOT_PlayerProfile {
public:
    GardenProfile() {
        // Each record is an MRG level with a best score of 30, the figure the panel test expects
        // as text.
        for (const char* level : {"2_1", "2_2", "2_3"}) {
            Root::ROOT_LevelData root;
            root.levelType = "MRG";
            root.bestScore = 30;
            root.stars = {0, 0, -1};
            records.emplace(level, std::make_unique<Root::LevelData>(root, nullptr));
        }
    }
    Root::ROOT_LevelData* GetLevelData(const std::string& level) const override {
        // Points into the same record that GetAllLevelData returns, so a score changed through one
        // is seen through the other; an unknown level gives null from both.
        Root::LevelData* record = GetAllLevelData(level);
        return record ? &record->RootData() : nullptr;
    }
    Root::LevelData* GetAllLevelData(const std::string& level) const override {
        const auto found = records.find(level);
        return found == records.end() ? nullptr : found->second.get();
    }
    std::map<std::string, std::unique_ptr<Root::LevelData>> records;
};

// The shipped project texts of one language.
std::map<std::string, std::string> ShippedTexts(const std::string& language) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/lang_project/" + language + ".json");
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, std::string> texts;
    const engine::Json json = engine::parseJson(text.str()).value_or(engine::Json());
    for (const engine::Json& row : json.value("values", engine::Json::array())) {
        // Rows with fewer than two cells, or with a non-string in the first two, are skipped; if a
        // key comes twice, the later row wins.
        if (row.size() >= 2 && row[0].is_string() && row[1].is_string()) texts[row[0].get<std::string>()] = row[1].get<std::string>();
    }
    return texts;
}

// The base scene's briefing with the merge mode's part, in the shipped English.
class MergeBriefingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        ::Mechanics::MechanicsConnector::ResetForTests();
        // The profile, texts and UI config go in before the UI starts and a briefing opens.
        Root::Managers::SetPlayerProfile(std::make_shared<GardenProfile>());
        translations->texts = ShippedTexts("en");
        configs->SetUIConfig(uiConfig);
        popup = Root::testing_support::AddBriefingPopup(scene, "BriefingPopup", "popup_instant");
        scene.ui->briefingPopup = popup;
        scene.ui->Init();
        manager->externalBriefingScorePanel = ScorePanelTemplate();
        loop.tick(0.1);  // the mode's briefing manager registers on its first frame
    }
    void TearDown() override {
        // The managers keep the profile beyond the fixture, so it is removed here and the next
        // test starts without it.
        Root::Managers::SetPlayerProfile(nullptr);
        ::Mechanics::MechanicsConnector::ResetForTests();
    }
    static Root::ScorePanel* ScorePanelTemplate() {
        engine::GameObject& object = UITestScene::AddRect("ScorePanel", nullptr);
        auto* panel = object.addComponent<Root::ScorePanel>();
        // The tests read these two texts, so the template needs both.
        panel->levelDescriptionText = UITestScene::AddRect("Description", &object).addComponent<engine::Text>();
        panel->levelScoreText = UITestScene::AddRect("Score", &object).addComponent<engine::Text>();
        // The template itself stays inactive; the tests read the panels listed by the briefing
        // manager instead.
        object.setActive(false);
        return panel;
    }

    Root::testing_support::ScopedGameState state{"merge-briefing"};
    Root::testing_support::UILoop loop;
    // Declared ahead of the components, because their initialisers below add them to this object.
    engine::GameObject& base = engine::GameObject::create("Game");
    Root::ROOT_EventManager* events = base.addComponent<Root::ROOT_EventManager>();
    Root::ROOT_ConfigManager* configs = base.addComponent<Root::ROOT_ConfigManager>();
    Root::ROOT_UIConfig* uiConfig = base.addComponent<Root::ROOT_UIConfig>();
    Root::testing_services::FakeTranslations* translations = base.addComponent<Root::testing_services::FakeTranslations>();
    Root::ROOT_PlayerInventoryManager* inventory = base.addComponent<Root::ROOT_PlayerInventoryManager>();
    Root::ROOT_BriefingManager* manager = base.addComponent<Root::ROOT_BriefingManager>();
    MRG_BriefingManager* mode = base.addComponent<MRG_BriefingManager>();
    UITestScene scene;
    Root::ROOT_BriefingPopup* popup = nullptr;
};

TEST_F(MergeBriefingTest, AGardenLevelsBriefingShowsItsContentTextAndNoReward) {
    // Checks the registration made during SetUp's frame first: without it the loop below would
    // open briefings without the merge mode's part.
    ASSERT_EQ(::Mechanics::MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::MERGE)->BriefingManager(), mode);
    for (const char* level : {"2_1", "2_2", "2_3"}) {
        SCOPED_TRACE(level);
        Root::Managers::BriefingManager()->OpenBriefingForLevel(level, Root::Difficulty::Easy, [] {});
        // The panels are read after a frame has passed, not straight after the opening.
        loop.tick(0.1);
        EXPECT_TRUE(popup->MainRewards().empty() && popup->BonusRewards().empty() && popup->AdditionalRewards().empty());
        const auto& panels = Root::Managers::BriefingManager()->CurrentExternalPanels();
        ASSERT_EQ(panels.size(), 1u);
        // The cast also checks the kind of panel: anything but a score panel gives null and stops
        // the test at the next line.
        const auto* panel = dynamic_cast<Root::ScorePanel*>(panels.front().get());
        ASSERT_NE(panel, nullptr);
        const std::string key = std::string("ui_briefing_content_") + level;
        // at() throws for a missing key, so a text absent from the file fails the test rather than
        // matching an empty description.
        EXPECT_EQ(UITestScene::TextOf(panel->levelDescriptionText), translations->texts.at(key));
        EXPECT_EQ(UITestScene::TextOf(panel->levelScoreText), "30");
    }
}

TEST_F(MergeBriefingTest, ALevelNotYetScoredShowsNoBestScore) {
    // SetUp installed a GardenProfile, which makes this cast valid.
    auto& profile = static_cast<GardenProfile&>(*Root::Managers::PlayerProfile());
    // Zero stands for no score yet: the panel must show an empty text, not "0", while the
    // description stays.
    profile.records.at("2_1")->RootData().bestScore = 0;
    Root::Managers::BriefingManager()->OpenBriefingForLevel("2_1", Root::Difficulty::Easy, [] {});
    loop.tick(0.1);
    const auto& panels = Root::Managers::BriefingManager()->CurrentExternalPanels();
    ASSERT_EQ(panels.size(), 1u);
    const auto* panel = dynamic_cast<Root::ScorePanel*>(panels.front().get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(UITestScene::TextOf(panel->levelScoreText), "");
    EXPECT_FALSE(UITestScene::TextOf(panel->levelDescriptionText).empty());
}

TEST(MergeBriefingTexts, EveryGardenLevelHasItsBriefingTextInBothLanguages) {
    for (const char* language : {"en", "pl"}) {
        const auto texts = ShippedTexts(language);
        for (const char* level : {"2_1", "2_2", "2_3"}) {
            // For 2_1 the key is ui_briefing_content_2_1; an entry with an empty text fails just
            // like a missing one.
            const auto found = texts.find(std::string("ui_briefing_content_") + level);
            EXPECT_TRUE(found != texts.end() && !found->second.empty()) << language << " " << level;
        }
    }
}

}  // namespace
}  // namespace Merge
