/*
 * Opens briefings through the framework's briefing manager and popup and checks what the player
 * sees and which calls the example mode gets. The fixture builds a small scene around them, with
 * fake translations, a profile held in memory and a briefing manager for the mode that journals
 * its calls. Most tests open a briefing by level id and then read back texts, panels, log lines
 * and journals. Two journals matter: the mode's own calls, and the fixture's record of which play
 * or back callback ran.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/example/E_BriefingManager.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/tests/BriefingPopupTestSupport.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/LevelRewardUIData.h"
#include "game/ui/widgets/ScorePanel.h"

namespace Example {
namespace {

using Journal = std::vector<std::string>;
using Mechanics::MechanicsEnum;
using Root::testing_support::UITestScene;

// The example briefing manager, writing each call the framework makes of it.
class RecordingBriefing : public E_BriefingManager {
public:
    RewardPlaceHolders PrepareAndSpawnMainRewards(Root::ROOT_LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                  Root::Difficulty difficulty, const std::string& levelID) override {
        // The score in the entry comes from the record passed in, so the journal shows that the
        // right level's data arrived. Null data is written as 0, the same as a level not yet
        // scored.
        record("main " + levelID + " score " + std::to_string(levelData ? levelData->bestScore : 0));
        return spawned = E_BriefingManager::PrepareAndSpawnMainRewards(levelData, popup, difficulty, levelID);
    }
    RewardPlaceHolders PrepareAndSpawnBonusRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                   Root::Difficulty difficulty, const std::string& levelID) override {
        // Says "with data" only when both the level data and the popup were given, so one entry
        // checks both arguments.
        record(std::string("bonus ") + (levelData && popup ? "with data" : "without data"));
        return E_BriefingManager::PrepareAndSpawnBonusRewards(levelData, popup, difficulty, levelID);
    }
    RewardPlaceHolders PrepareAndSpawnAdditionalRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                        Root::Difficulty difficulty,
                                                        const std::string& levelID) override {
        record("additional difficulty " + std::to_string(static_cast<int>(difficulty)));
        return E_BriefingManager::PrepareAndSpawnAdditionalRewards(levelData, popup, difficulty, levelID);
    }
    void PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) override {
        record("popup ui " + levelID);
        // The call is journaled even when the title is held back, so a test can drop the title
        // without changing the sequence of calls.
        if (!setsNoTitle) E_BriefingManager::PreparePopupUI(popup, levelID);
    }
    // Opening and closing stop at the journal; the base's own actions are not run.
    void OnBriefingOpenAction(const std::string& levelID) override { record("opened " + levelID); }
    void OnBriefingClosedAction() override { record("closed"); }
    void PrepareMechanicBriefingData(const std::string& levelID) override {
        record("prepare " + levelID);
        E_BriefingManager::PrepareMechanicBriefingData(levelID);
    }

    Journal calls;
    // Starts with one null entry instead of empty, so finding it empty later shows that the mode's
    // result really was stored here.
    RewardPlaceHolders spawned{nullptr};
    // As a mode with no title of its own.
    bool setsNoTitle = false;

private:
    void record(const std::string& call) { calls.push_back(call); }
};

// Level records by id; the rest of the profile is the real one with no slot.
class RecordsProfile : public Root::ROOT_PlayerProfile {
public:
    void Add(const std::string& level, const std::string& type, uint32_t bestScore) {
        Root::ROOT_LevelData root;
        root.levelType = type;
        root.bestScore = bestScore;
        // A level added twice keeps its first record, as emplace doesn't replace an existing key.
        records.emplace(level, std::make_unique<Root::LevelData>(root, nullptr));
    }
    Root::ROOT_LevelData* GetLevelData(const std::string& level) const override {
        // Both getters read the same map, so the root part and the whole record can't disagree. A
        // level that was never added gives null in both, which is how 7_7 comes to have no data.
        Root::LevelData* record = GetAllLevelData(level);
        return record ? &record->RootData() : nullptr;
    }
    Root::LevelData* GetAllLevelData(const std::string& level) const override {
        const auto found = records.find(level);
        return found == records.end() ? nullptr : found->second.get();
    }
    std::string GetLevelVisibleNumber(const std::string& level) const override {
        const auto found = numbers.find(level);
        // An empty string means that the level has no number, and the fallback title is then
        // hidden.
        return found == numbers.end() ? "" : found->second;
    }

    std::map<std::string, std::unique_ptr<Root::LevelData>> records;
    std::map<std::string, std::string> numbers;
};

// The base scene's parts the briefing reaches: the UI with the briefing popup, the event bus, the UI
// configuration, translations, the inventory and the example mode's briefing manager. The profile knows
// 4_1 (example mode, best score 250, number 1), 4_2 (example mode, not yet scored, no number) and 1_2 (a
// mode key nobody has, best score 40, number 2).
class BriefingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        // The connector's state outlives a test, so it is reset before this scene's parts are
        // used, and again in TearDown.
        Mechanics::MechanicsConnector::ResetForTests();
        auto profile = std::make_shared<RecordsProfile>();
        profile->Add("4_1", "E", 250);
        profile->Add("1_2", "E", 40);
        // This key belongs to no mode, so 9_9 has a record but no mechanic.
        profile->Add("9_9", "unknown", 7);
        // A best score of 0 stands for a level not yet scored.
        profile->Add("4_2", "E", 0);
        profile->numbers = {{"4_1", "1"}, {"1_2", "2"}};
        // Joined with a level's visible number to make the fallback title: "Level" and "2" give
        // "Level 2".
        translations->texts["level"] = "Level";
        Root::Managers::SetPlayerProfile(profile);
        // Only 4_1 gets a description and a name. The texts of 1_2 are left out, so its briefing
        // shows the bare keys "ui_briefing_content_1_2" and "1_2".
        translations->texts["ui_briefing_content_4_1"] = "Mend the workbench";
        translations->texts["4_1"] = "The Workshop";
        configs->SetUIConfig(uiConfig);
        popup = Root::testing_support::AddBriefingPopup(scene, "BriefingPopup", "popup_instant");
        // The popup is set before Init so that the UI starts up with it in place.
        scene.ui->briefingPopup = popup;
        scene.ui->Init();
        manager->externalBriefingScorePanel = makeScorePanelTemplate();
        subscriptions.push_back(events->BriefingPopupOpen.subscribe([this](const std::string& level) { opened.push_back(level); }));
        loop.tick(0.1);  // the mode's briefing manager registers on its first frame
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the global managers let go
        // of this test's profile while the scene still stands.
        Root::Managers::SetPlayerProfile(nullptr);
        Mechanics::MechanicsConnector::ResetForTests();
    }

    // Kept hidden, as in the base scene.
    static Root::ScorePanel* makeScorePanelTemplate() {
        engine::GameObject& object = UITestScene::AddRect("ScorePanel", nullptr);
        auto* panel = object.addComponent<Root::ScorePanel>();
        panel->levelDescriptionText = UITestScene::AddRect("Description", &object).addComponent<engine::Text>();
        panel->levelScoreText = UITestScene::AddRect("Score", &object).addComponent<engine::Text>();
        object.setActive(false);
        return panel;
    }
    Root::ROOT_BriefingManager& briefing() { return *Root::Managers::BriefingManager(); }
    Root::ScorePanel* shownPanel() {
        const auto& panels = briefing().CurrentExternalPanels();
        // Gives null unless exactly one external panel is up and it is a score panel. A test that
        // asserts a panel here therefore also proves that none is left over from an earlier
        // briefing.
        return panels.size() == 1 ? dynamic_cast<Root::ScorePanel*>(panels.front().get()) : nullptr;
    }
    std::function<void()> record(const std::string& what) {
        // The callback does nothing but write its name, so the journal shows which callback ran,
        // in what order and how often. It captures the fixture, so it must not be called after the
        // test.
        return [this, what] { journal.push_back(what); };
    }

    // Members are initialised in the order written: the game state and the loop come before the
    // objects created under them, and the base object before the components added to it.
    // Destruction runs the other way, so the scene goes before the loop and the state. Keep this
    // order when adding members.
    Root::testing_support::ScopedGameState state{"briefing"};
    Root::testing_support::UILoop loop;
    engine::GameObject& base = engine::GameObject::create("Game");
    Root::ROOT_EventManager* events = base.addComponent<Root::ROOT_EventManager>();
    Root::ROOT_ConfigManager* configs = base.addComponent<Root::ROOT_ConfigManager>();
    Root::ROOT_UIConfig* uiConfig = base.addComponent<Root::ROOT_UIConfig>();
    Root::testing_services::FakeTranslations* translations = base.addComponent<Root::testing_services::FakeTranslations>();
    Root::ROOT_PlayerInventoryManager* inventory = base.addComponent<Root::ROOT_PlayerInventoryManager>();
    Root::ROOT_BriefingManager* manager = base.addComponent<Root::ROOT_BriefingManager>();
    RecordingBriefing* mode = base.addComponent<RecordingBriefing>();
    UITestScene scene;
    Root::ROOT_BriefingPopup* popup = nullptr;
    Journal journal;
    Journal opened;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BriefingTest, AnExampleLevelsBriefingAsksTheModeShowsTheScorePanelAndPlays) {
    briefing().OpenBriefingForLevel("4_1", Root::Difficulty::Hard, record("play"), record("back"));
    // Lets the opening finish before the journal, which has to hold "opened 4_1", is compared.
    loop.tick(0.1);

    // The whole journal is compared, so a missing, repeated or reordered call fails as well as a
    // wrong argument. 250 is the best score given to 4_1 in SetUp, and 2 is the number of Hard.
    EXPECT_EQ(mode->calls, (Journal{"prepare 4_1", "main 4_1 score 250", "bonus with data", "additional difficulty 2",
                                    "popup ui 4_1", "opened 4_1"}));
    EXPECT_TRUE(mode->spawned.empty()) << "the example mode spawns no rewards";
    EXPECT_TRUE(popup->MainRewards().empty() && popup->BonusRewards().empty() && popup->AdditionalRewards().empty());
    EXPECT_EQ(UITestScene::TextOf(popup->levelNumber), "The Workshop") << "the level's name, not its id";
    EXPECT_EQ(inventory->CurrentMechanicsEnum(), MechanicsEnum::EXAMPLE);
    EXPECT_EQ(opened, Journal{"4_1"});
    EXPECT_TRUE(briefing().IsBriefingPopupOpened());
    EXPECT_EQ(briefing().CurrentLevelId(), "4_1");
    EXPECT_EQ(popup->CurrentlyShownLevelID(), "4_1");

    Root::ScorePanel* panel = shownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().parent(), &popup->MainLayout()->gameObject());
    // The template is kept hidden, so an active panel shows that the briefing made its own and
    // switched it on.
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(UITestScene::TextOf(panel->levelDescriptionText), "Mend the workbench");
    EXPECT_EQ(UITestScene::TextOf(panel->levelScoreText), "250");

    popup->PlayButton()->onClick.invoke();
    EXPECT_EQ(journal, Journal{"play"});

    // Cleared so that the closing stands alone in the journal. The return button has to do two
    // things, run the back callback and close the popup, and the tick lets the close finish before
    // the mode's "closed" entry and the emptied level id are checked.
    mode->calls.clear();
    popup->returnButton->onClick.invoke();
    loop.tick(0.1);
    EXPECT_EQ(journal, (Journal{"play", "back"}));
    EXPECT_EQ(mode->calls, Journal{"closed"});
    EXPECT_FALSE(briefing().IsBriefingPopupOpened());
    EXPECT_EQ(briefing().CurrentLevelId(), "");
}

TEST_F(BriefingTest, ASecondBriefingLeavesOnlyItsOwnPanelAndPlay) {
    briefing().OpenBriefingForLevel("4_1", Root::Difficulty::Easy, record("play 4_1"));
    // This pointer doesn't keep the panel alive: it turns false once the panel is destroyed, which
    // is what the second briefing must bring about. A plain pointer would dangle and couldn't be
    // checked.
    const engine::Ptr<Root::ExternalPanel> first = briefing().CurrentExternalPanels().front();
    briefing().OpenBriefingForLevel("1_2", Root::Difficulty::Easy, record("play 1_2"));

    EXPECT_FALSE(first) << "the first briefing's panel is destroyed";
    Root::ScorePanel* panel = shownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(UITestScene::TextOf(panel->levelScoreText), "40");
    EXPECT_EQ(UITestScene::TextOf(panel->levelDescriptionText), "ui_briefing_content_1_2");
    EXPECT_EQ(UITestScene::TextOf(popup->levelNumber), "1_2");
    // Two clicks must give two entries, both from the second briefing. A callback still attached
    // from the first would add "play 4_1" to each click, and one that is dropped after its first
    // use would leave a single entry.
    for (int click = 0; click < 2; ++click) popup->PlayButton()->onClick.invoke();
    EXPECT_EQ(journal, (Journal{"play 1_2", "play 1_2"}));

    popup->returnButton->onClick.invoke();
    EXPECT_EQ(journal.size(), 2u) << "no back callback was given";
}

TEST_F(BriefingTest, ThePanelShowsTheBestScoreOfAScoredLevelAndNothingForOneNotYetScored) {
    struct Case {
        const char* level;
        const char* score;
    };
    // A best score of 0 shows an empty text, not "0". The popup isn't closed between the cases, so
    // the empty text of 4_2 also shows that the 250 of the case before it doesn't linger.
    for (const Case& c : {Case{"4_1", "250"}, Case{"4_2", ""}, Case{"1_2", "40"}}) {
        SCOPED_TRACE(c.level);
        briefing().OpenBriefingForLevel(c.level, Root::Difficulty::Easy, record("play"));
        Root::ScorePanel* panel = shownPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(UITestScene::TextOf(panel->levelScoreText), c.score);
    }
}

TEST_F(BriefingTest, AModeThatSetsNoTitleShowsTheLevelsNumberNotTheTitleOfTheBriefingBefore) {
    // Puts the mode's own title into the popup first; if a later briefing left the title alone,
    // the cases below would still read "The Workshop".
    briefing().OpenBriefingForLevel("4_1", Root::Difficulty::Easy, record("play"));
    EXPECT_EQ(UITestScene::TextOf(popup->levelNumber), "The Workshop") << "the mode's own title";
    mode->setsNoTitle = true;
    struct Case {
        const char* level;
        bool shown;
        const char* title;
    };
    // The order matters: 1_2 replaces the old title with its number, 4_2 has no number and hides
    // the title, and 4_1 comes last to show that a hidden title is switched on again.
    for (const Case& c : {Case{"1_2", true, "Level 2"}, Case{"4_2", false, ""}, Case{"4_1", true, "Level 1"}}) {
        SCOPED_TRACE(c.level);
        briefing().OpenBriefingForLevel(c.level, Root::Difficulty::Easy, record("play"));
        EXPECT_EQ(popup->levelNumber->gameObject().activeSelf(), c.shown);
        // The text of a hidden title isn't read, since what it holds doesn't matter; that case
        // compares two empty strings.
        EXPECT_EQ(c.shown ? UITestScene::TextOf(popup->levelNumber) : std::string(), c.title);
    }
}

TEST_F(BriefingTest, ALevelOfNoModeOpensAnEmptyBriefing) {
    struct Case {
        const char* level;
        Journal errors;
    };
    // 7_7 has no record, so finding its mode already fails and logs an error before the one about
    // the popup. 9_9 does have a record, so only the second error comes.
    const Case cases[] = {
        {"7_7", {"Couldn't get Mechanics type because LevelData is null!",
                 "Couldn't prepare popup ui because no mechanic was presented!"}},
        {"9_9", {"Couldn't prepare popup ui because no mechanic was presented!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        mode->calls.clear();
        // A new capture for each case keeps the errors of the case before out of the comparison.
        engine::LogCapture log;
        briefing().OpenBriefingForLevel(c.level, Root::Difficulty::Easy, record("play"));
        loop.tick(0.1);
        Journal errors;
        for (const engine::LogCapture::Line& line : log.lines()) {
            // Only errors are gathered, in the order they were logged, so other log lines may come
            // and go without failing the test.
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        }
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(mode->calls.empty());
        EXPECT_TRUE(briefing().CurrentExternalPanels().empty());
        EXPECT_TRUE(briefing().IsBriefingPopupOpened());
        // Closing here also readies the popup for the next case, which has to start without an
        // open briefing.
        popup->Close();
        loop.tick(0.1);
        EXPECT_TRUE(mode->calls.empty()) << "closing runs no mode's close action";
        EXPECT_EQ(briefing().CurrentLevelId(), "");
    }
}

TEST_F(BriefingTest, WithoutAScorePanelTemplateTheRestOfTheBriefingGoesOn) {
    // Takes away the template from SetUp before the briefing asks for it. The loss must cost the
    // panel alone: the title and the play callback are checked afterwards.
    manager->externalBriefingScorePanel = nullptr;
    engine::LogCapture log;
    briefing().OpenBriefingForLevel("4_1", Root::Difficulty::Easy, record("play"));
    EXPECT_TRUE(log.contains("Couldn't retrieve score panel"));
    EXPECT_TRUE(briefing().CurrentExternalPanels().empty());
    EXPECT_EQ(UITestScene::TextOf(popup->levelNumber), "The Workshop");
    popup->PlayButton()->onClick.invoke();
    EXPECT_EQ(journal, Journal{"play"});
}

TEST_F(BriefingTest, ARewardIdTheUIConfigurationLacksGivesTheDummyWithAnError) {
    auto star = std::make_shared<Root::LevelRewardUIData>();
    star->id = "Star";
    uiConfig->AddLevelRewardUIData(star);
    struct Case {
        const char* id;
        std::shared_ptr<Root::LevelRewardUIData> expected;
        bool error;
    };
    // Ids are matched by case: "star" misses the added "Star" and gets the dummy with an error,
    // just like "Critter", which was never added.
    const Case cases[] = {
        {"Star", star, false},
        {"star", manager->defaultDummyUIData, true},
        {"Critter", manager->defaultDummyUIData, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::LogCapture log;
        EXPECT_EQ(briefing().GetRewardUIDataByName(c.id), c.expected);
        const std::string error = std::string("Couldn't find LevelRewardUIData with the name - ") + c.id +
                                  ". Check if its added to UIConfig of the project.";
        EXPECT_EQ(log.contains(error), c.error);
    }
    // Without this check the two dummy cases would also pass if there were no dummy and the lookup
    // gave null.
    EXPECT_NE(manager->defaultDummyUIData, nullptr);
}

TEST_F(BriefingTest, TheExampleModeHasNoPlayButtonOfItsOwn) {
    engine::LogCapture log;
    // Called on the mode directly. The callback handed over must not run, so the empty journal
    // shows that the call ended with its report.
    mode->PreparePlayButton(record("play"));
    EXPECT_TRUE(log.contains("E_BriefingManager.PreparePlayButton is not implemented."));
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Example
