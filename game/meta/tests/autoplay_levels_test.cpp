/*
 * Checks how the autoplay chooses, repeats, skips and ends levels, with a fake game that records
 * what it is asked to do. A test starts the autoplay by number, range or command text, then plays
 * the part of the game: it opens the summary popup to end a level, or raises timeline and content
 * events. The autoplay answers with the next request, which is added to FakeGame::calls, and tests
 * compare that list in order. Time moves only when the loop is ticked, so delays are checked
 * without waiting. Level numbers come from the shipped sheet, so a change in level order changes
 * the expected names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/tests/SheetTestSupport.h"
#include "game/data/tests/StandInTimeline.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;

// The main manager and level launcher as the autoplay drives them: what it plays, restarts, skips and
// where it returns, in order ("play 1_2", "restart 1_2", "skip", "map").
class FakeGame : public engine::Component, public IMainManagerServices, public ILevelLauncher {
public:
    std::string ConfigSceneName() const override { return "config"; }
    void AddManagerToInit(IManager* /*manager*/) override {}
    const ROOT_LevelsHierarchy* LevelsHierarchy() const override { return nullptr; }
    void OnTransition() override {}
    void EscapeContent() override {}
    engine::Component& RoutineHost() override { return *this; }
    // Going to the map clears the level, so IsPlayingContent turns false. Restart below keeps it,
    // because the same level goes on.
    void LoadMap() override {
        calls.push_back("map");
        levelID.clear();
    }
    void TryPlayLevel(const std::string& level) override {
        calls.push_back("play " + level);
        levelID = level;
    }

    const std::string& CurrentLevelID() const override { return levelID; }
    const std::string& ContentID() const override { return levelID; }
    bool IsPlayingContent() const override { return !levelID.empty(); }
    TimelinePlayer* CurrentTimeline() const override { return timeline; }
    void SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) override {
        // Only a skip with both flags set is recorded as "skip". Any other combination gets a
        // different word, so a test that expects "skip" fails if either flag is wrong.
        calls.push_back(startNextTimeline && ignoreBreaks ? "skip" : "skip to break");
    }
    void Restart() override { calls.push_back("restart " + levelID); }

    Texts calls;
    std::string levelID;
    TimelinePlayer* timeline = nullptr;
};

// The shipped level order (1_1 is number 1, 4_1 number 2, 1_2 number 3 ... 1_5 number 6, 2_1 number 7), a fresh profile over it,
// the UI with its summary popup, the event bus, the autoplay and the game it drives.
class AutoplayLevelsTest : public testing_sheets::SheetTest {
protected:
    // The order matters: the sheet is loaded before the hierarchy is made from it, both are handed
    // to the profile class before a profile is created, and the level numbers are read through
    // that profile.
    void SetUp() override {
        SheetTest::SetUp();
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        Mechanics::MechanicsConnector::Init();
        // The configuration is set before debug mode is switched on, because that switch is
        // mirrored into it.
        IMainManagerServices::SetConfig(engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>());
        CONSTANTS::SetIF_DEBUG_MODE(true);  // mirrored into the configuration: log lines reach the console
        main = std::make_unique<ROOT_MainSpreadSheet>("main");
        ASSERT_TRUE(load(*main));
        hierarchy = std::make_unique<ROOT_LevelsHierarchy>(*main->NavbarSheet());
        ROOT_PlayerProfile::SetStoryData(main.get(), hierarchy.get());
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        // The sheet gets its numbers by asking the profile for each level, so the profile has to
        // exist by now.
        main->StoryLevelsSheet()->LoadLevelNumbers(
            [this](const std::string& level) { return profile->GetLevelNumber(level, false); });
        events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
        scene = std::make_unique<testing_support::UITestScene>();
        // The scene must exist before a popup can be added. The same popup is set as the UI's
        // summary, so opening it in finishLevel is what the autoplay sees as the end of a level.
        summary = scene->AddPopup<ROOT_Popup>("SummaryPopup");
        scene->ui->summaryPopup = summary;
        game = engine::GameObject::create("Game").addComponent<FakeGame>();
        autoplay = engine::GameObject::create("Autoplay").addComponent<ROOT_Autoplay>();
        loop.tick(0.1);
    }
    // Takes things down against the order of SetUp: the scene first, then the managers' hold on
    // the profile, then the profile itself.
    void TearDown() override {
        scene.reset();
        Managers::ResetForTests();
        profile.reset();
        // The story data was passed as raw pointers to main and hierarchy. They are cleared here
        // because the two objects die with the fixture, right after this method.
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        IMainManagerServices::SetConfig(nullptr);
        Mechanics::MechanicsConnector::ResetForTests();
        SheetTest::TearDown();
    }

    // Runs at least the asked time, in steps of 0.1, and can take one tick more through rounding.
    // Eight additions of 0.1 give slightly less than 0.8, so tickFor(0.8) makes nine ticks, or 0.9
    // seconds. Keep that margin in mind near a time limit.
    void tickFor(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) loop.tick(0.1);
    }
    // The level played last ends: its summary opens, as the level state opens it, to the end of its opening.
    void finishLevel() {
        summary->Open();
        summary->OnOpenAnimationFinish();
        tickFor(0.3);
    }
    void finishLevels(int count) {
        for (int i = 0; i < count; ++i) finishLevel();
    }

    std::unique_ptr<ROOT_MainSpreadSheet> main;
    std::unique_ptr<ROOT_LevelsHierarchy> hierarchy;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    ROOT_EventManager* events = nullptr;
    std::unique_ptr<testing_support::UITestScene> scene;
    ROOT_Popup* summary = nullptr;
    FakeGame* game = nullptr;
    ROOT_Autoplay* autoplay = nullptr;
};

// One row of the command test. The number of summaries is separate from the calls because the last
// summary of a run leads to the map, while an open-ended run has one more play than summaries.
struct CommandCase {
    std::string text;
    int summaries;    // levels finished after the command
    Texts calls;      // what the game was asked, in order
    bool playsNext;   // the play-next-levels setting the command leaves
    bool refused;     // the autoplay error line, nothing started
};

// A single number plays that level, and two numbers play the range with both ends included: 3-7 is
// five levels, so the fifth summary leads to the map. In 3-5-9 the third number has no effect.
// Spaces around numbers are accepted. Empty text starts at level 1 and keeps going, so three
// summaries give four plays. A part that is missing or not a number refuses the whole text.
TEST_F(AutoplayLevelsTest, TheCommandTextNamesTheLevelsPlayed) {
    const std::vector<CommandCase> cases = {
        {"3-7", 5, {"play 1_2", "play 1_3", "play 1_4", "play 1_5", "play 2_1", "map"}, false, false},
        {"5", 1, {"play 1_4", "map"}, false, false},
        {"3-5-9", 3, {"play 1_2", "play 1_3", "play 1_4", "map"}, false, false},
        {" 4 - 4 ", 1, {"play 1_3", "map"}, false, false},
        {"", 3, {"play 1_1", "play 4_1", "play 1_2", "play 1_3"}, true, false},
        {"x-2", 0, {}, false, true},
        {"abc", 0, {}, false, true},
        {"3-", 0, {}, false, true},
        {"-3", 0, {}, false, true},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // One autoplay and one game serve all the rows, so the record and the current level are
        // reset for each.
        game->calls.clear();
        game->levelID.clear();
        engine::LogCapture log;
        ROOT_Autoplay::AutoplayCommand(c.text);
        finishLevels(c.summaries);
        EXPECT_EQ(game->calls, c.calls);
        EXPECT_EQ(autoplay->PlaysNextLevels(), c.playsNext);
        EXPECT_EQ(autoplay->RepeatsLeft() >= 0, c.refused || c.playsNext) << "0 repeats, used up by a finished run";
        EXPECT_EQ(log.contains("is not a whole number"), c.refused);
        EXPECT_EQ(autoplay->IsOn(), c.playsNext) << "off at the end of a run, never on for refused text";
        // The empty text leaves the autoplay running. It has to be stopped here, or it would carry
        // over into the next row.
        if (autoplay->IsOn()) autoplay->AutoplayOff();
    }
}

TEST_F(AutoplayLevelsTest, ARangeEndingBeforeItBeginsStartsNothing) {
    autoplay->SetAutoplaySettings(0, 1, false);
    autoplay->AutoplayLevels(7, 3);
    EXPECT_FALSE(autoplay->IsOn());
    EXPECT_TRUE(game->calls.empty());
}

// Repeats count the extra rounds: 2 means one play and two restarts, so three summaries are needed
// before the map. The further summary at the end shows that a finished run no longer reacts.
TEST_F(AutoplayLevelsTest, RepeatsPlayTheLevelAgainBeforeReturningToTheMap) {
    const std::vector<std::pair<int, Texts>> cases = {
        {0, {"play 1_4", "map"}},
        {2, {"play 1_4", "restart 1_4", "restart 1_4", "map"}},
    };
    for (const auto& [repeats, calls] : cases) {
        SCOPED_TRACE(repeats);
        game->calls.clear();
        autoplay->SetAutoplaySettings(repeats, 1, false);
        autoplay->Autoplay(5);
        finishLevels(repeats + 1);
        EXPECT_EQ(game->calls, calls);
        EXPECT_FALSE(autoplay->IsOn());
        finishLevel();
        EXPECT_EQ(game->calls, calls) << "a summary after the run is left alone";
    }
}

// One repeat of a range of two levels makes 2 x 2 = 4 summaries. The second round begins with a
// play of level 3 and not a restart, since the level that has just ended is level 4.
TEST_F(AutoplayLevelsTest, ARepeatedRangeStartsAgainAtItsFirstLevel) {
    autoplay->SetAutoplaySettings(1, 1, false);
    autoplay->AutoplayLevels(3, 4);
    finishLevels(4);
    EXPECT_EQ(game->calls, (Texts{"play 1_2", "play 1_3", "play 1_2", "play 1_3", "map"}));
}

// The first play and one more after each of the eight summaries make nine calls. Starting at 10,
// the run reaches number 18, so the shipped order has to be at least that long.
TEST_F(AutoplayLevelsTest, PlayingNextLevelsNeverReturnsToTheMapBeforeTheLastLevel) {
    autoplay->SetAutoplaySettings(0, 1, true);
    autoplay->Autoplay(10);
    finishLevels(8);
    EXPECT_TRUE(autoplay->IsOn());
    EXPECT_EQ(game->calls.size(), 9u);
    for (const std::string& call : game->calls) EXPECT_NE(call, "map");
}

// Numbering starts at 1, so 0 is as unknown as 999. The same check covers a single level and the
// start of a range, and the autoplay is off again before anything is played.
TEST_F(AutoplayLevelsTest, AnUnknownLevelNumberStopsTheAutoplayWithoutPlaying) {
    for (const auto& start : std::vector<std::function<void()>>{
             [this] { autoplay->Autoplay(999); },
             [this] { autoplay->AutoplayLevels(999, 1000); },
             [this] { autoplay->Autoplay(0); },
         }) {
        engine::LogCapture log;
        start();
        EXPECT_FALSE(autoplay->IsOn());
        EXPECT_TRUE(game->calls.empty());
        EXPECT_TRUE(log.contains("there is no level number"));
        finishLevel();
        EXPECT_TRUE(game->calls.empty()) << "a stopped autoplay answers no summary";
    }
}

TEST_F(AutoplayLevelsTest, ARangeRunningPastTheLastLevelEndsOnTheMap) {
    // Taken from the story data and not written as a number, so the test still holds when levels
    // are added.
    const int last = profile->GetLevelNumber(ROOT_PlayerProfile::StoryLevelIds().back(), false);
    autoplay->SetAutoplaySettings(0, 1, false);
    // Only the first level of this range exists. After its summary the missing next number ends
    // the run on the map, with no error state left on.
    autoplay->AutoplayLevels(last, last + 3);
    finishLevel();
    EXPECT_EQ(game->calls, (Texts{"play " + ROOT_PlayerProfile::StoryLevelIds().back(), "map"}));
    EXPECT_FALSE(autoplay->IsOn());
}

// A skip is due one second after the timeline starts. The first wait ends at 0.9 seconds and the
// second at 1.3, so the checks fall on both sides of the limit.
TEST_F(AutoplayLevelsTest, CutscenesAreSkippedOneSecondAfterTheyStartGameplayIsNot) {
    struct Case {
        TimelinePlayer::TimelineType type;
        bool endsByItself;
        bool skipped;
    };
    const std::vector<Case> cases = {
        {TimelinePlayer::TimelineType::Intro, false, true},
        {TimelinePlayer::TimelineType::Outro, false, true},
        {TimelinePlayer::TimelineType::Gameplay, false, false},
        {TimelinePlayer::TimelineType::Intro, true, false},
    };
    // Started once for all the cases. The play it records is cleared in the loop, so calls holds
    // only what the timeline caused.
    autoplay->SetAutoplaySettings(0, 1, false);
    autoplay->Autoplay(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumToName(c.type) + (c.endsByItself ? ", ends by itself" : ""));
        auto* timeline = engine::GameObject::create("Timeline").addComponent<testing_services::StandInTimeline>();
        timeline->type = c.type;
        game->timeline = timeline;
        game->calls.clear();
        events->OnTimelineStarted(timeline);
        tickFor(0.8);
        EXPECT_TRUE(game->calls.empty()) << "not before a second";
        // The cutscene ends before its second is up. When the delay runs out there is no current
        // timeline any more, so no skip may be sent.
        if (c.endsByItself) game->timeline = nullptr;
        tickFor(0.4);
        EXPECT_EQ(game->calls, c.skipped ? Texts{"skip"} : Texts{});
    }
}

// Switching the autoplay on without naming a level plays nothing and skips nothing. The wait of
// 1.5 seconds is longer than the one-second delay, so a skip would have shown up by then, and the
// summary stays open for the player.
TEST_F(AutoplayLevelsTest, TheToggleAloneLeavesCutscenesAndTheSummaryToThePlayer) {
    autoplay->ToggleAutoplay();
    auto* timeline = engine::GameObject::create("Timeline").addComponent<testing_services::StandInTimeline>();
    game->timeline = timeline;
    events->OnTimelineStarted(timeline);
    finishLevel();
    tickFor(1.5);
    EXPECT_TRUE(game->calls.empty());
    EXPECT_TRUE(summary->IsOpen());
}

TEST_F(AutoplayLevelsTest, ALevelWhoseModeHasNoAutoplayIsReportedAndSkipped) {
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    engine::LogCapture log;
    autoplay->SetAutoplaySettings(0, 1, false);
    // Numbers 2 and 3 are 4_1 and 1_2.
    autoplay->AutoplayLevels(2, 3);
    // Reporting 4_1 as loaded is what makes the autoplay look at the mode. It moves on to 1_2
    // without any summary, and the line it logs is not an error.
    events->OnContentLoaded("4_1");
    tickFor(1.2);
    EXPECT_EQ(game->calls, (Texts{"play 4_1", "play 1_2"}));
    EXPECT_TRUE(log.contains("level 4_1 has no autoplay for its mode; it is skipped."));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    // 1_2 was the end of the range, so its summary leads to the map: the skipped level counted as
    // done.
    finishLevel();
    EXPECT_EQ(game->calls.back(), "map");
}

// Nobody types the first profile's name under the autoplay: the name the popup proposes is accepted, and
// the level is played named. Another profile's popup is the player's.
TEST_F(AutoplayLevelsTest, TheFirstProfilesPopupIsAnsweredWithTheProposedName) {
    // The callback gives the popup its name field and accept button, the two parts that are needed
    // to answer it.
    auto* popup = scene->AddPopup<ROOT_NewProfilePopup>("NewProfilePopup", [](ROOT_NewProfilePopup& p) {
        p.nameInput = testing_support::UITestScene::AddRect("Name", &p.gameObject()).addComponent<engine::InputField>();
        p.acceptButton = testing_support::UITestScene::AddRect("Accept", &p.gameObject()).addComponent<engine::Button>();
    });
    scene->ui->newProfilePopup = popup;
    loop.tick(0.1);
    const std::string firstName = profile->CurrentName();
    // The other profile's case must run first. The first-profile case renames the profile, and
    // after that the name would no longer match firstName.
    for (const bool firstProfile : {false, true}) {
        SCOPED_TRACE(firstProfile ? "first profile" : "another profile");
        game->calls.clear();
        // The popup is already open when the autoplay starts, so the autoplay has to notice an
        // open popup and not just one that opens later.
        popup->Open(firstProfile);
        loop.tick(0.1);
        ASSERT_TRUE(scene->ui->IsPopupOpened("NewProfilePopup"));
        autoplay->SetAutoplaySettings(0, 1, false);
        autoplay->Autoplay(3);
        tickFor(0.3);
        // Accepting the name closes the first profile's popup, while the other one stays open.
        // Level 3 is played exactly once in both cases.
        EXPECT_EQ(scene->ui->IsPopupOpened("NewProfilePopup"), !firstProfile);
        // The proposal as the popup keeps it, its forbidden characters taken out.
        const std::string proposed = ROOT_NewProfilePopup::StripForbiddenChars(popup->GetDefaultProfileName());
        EXPECT_EQ(profile->CurrentName(), firstProfile ? proposed : firstName);
        EXPECT_EQ(game->calls, Texts{"play 1_2"});
        // The autoplay is stopped and the popup closed, with time to finish closing, so the second
        // case opens it afresh.
        autoplay->AutoplayOff();
        popup->Close();
        tickFor(0.3);
    }
}

}  // namespace
}  // namespace Root
