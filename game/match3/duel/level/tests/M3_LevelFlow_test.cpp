#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "game/match3/duel/level/M3_DebugManager.h"
#include "game/match3/duel/level/M3_HintManager.h"
#include "game/match3/duel/level/M3_MainManager.h"
#include "game/match3/duel/movement/M3_PlayerController.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/match3/duel/level/tests/M3LevelTestScene.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Match3 {
namespace {

using testing_support::LevelTestScene;
using testing_support::Rows;

// The level's road on the fixture: a duel that loads, plays and ends.
class LevelFlowTest : public ::testing::Test, public LevelTestScene {
public:
    // LevelTestScene is a base class, so its constructor has already run and hub and events are
    // set when the subscriptions are made.
    LevelFlowTest() {
        finishes = hub->Match3LevelFinish.subscribe([this](bool won) { results.push_back(won); });
        failures = events->LevelFailed.subscribe([this](const std::string&) { ++levelsFailed; });
    }

    Root::ROOT_ConfirmationPopup* Question() const { return ui->ui->ConfirmationPopup(); }
    // The popup object exists for the whole test, so having been asked means that it is open, not
    // that it is there.
    bool Asked() const { return ui->ui->IsPopupOpened(Question()->name()); }

    // The value of a settings row; set or, with no value, removed.
    void Setting(const std::string& key, std::optional<std::string> value) {
        Rows& rows = sheets.levelSettings;
        // The old row goes first, which keeps a key single however often the cases set it. An
        // empty string leaves a row with a blank value, which is a different case from no row at
        // all. Only the fixture changes here: the level sees it at the next LoadLevel, which
        // writes the rows to LevelSettings.json.
        std::erase_if(rows, [&](const auto& row) { return row.front() == key; });
        if (value) rows.push_back({key, *value});
    }

    // One entry per finish event, so a win raised twice would read {true, true} and not {true}.
    std::vector<bool> results;
    int levelsFailed = 0;
    // The subscriptions stand after the values their callbacks write: members are destroyed in
    // reverse order, so these go before the vector and the counter.
    engine::Subscription finishes;
    engine::Subscription failures;
};

TEST_F(LevelFlowTest, ALevelBuildsItsBoardAndBothDuellistsAndTheFirstTurnIsThePlayers) {
    LoadAndPlay();
    // An empty reason means that the level can be played; otherwise the text tells what was
    // missing, which is why it is printed on failure.
    EXPECT_TRUE(level->UnplayableReason().empty()) << level->UnplayableReason();
    EXPECT_EQ(board->boardSizeHorizontally, 7);
    EXPECT_EQ(board->boardSizeVertically, 9);
    ASSERT_NE(Player(), nullptr);
    ASSERT_NE(Opponent(), nullptr);
    EXPECT_EQ(Player()->MaxHp, 100) << "[PLAYER] at level 1 is the default character's row WarriorM_1";
    EXPECT_EQ(Player()->Type, M3_CharacterType::PlayerOne);
    EXPECT_EQ(Opponent()->MaxHp, 80);
    EXPECT_EQ(Opponent()->Type, M3_CharacterType::AI_minion);
    EXPECT_EQ(Opponent()->Opponent.get(), Player());
    // Pointers are compared: the core has to run its turns on the very characters the level
    // manager built, or damage dealt in play would not reach the ones the level hands out.
    EXPECT_EQ(core->Player(), Player());
    EXPECT_EQ(core->AI(), Opponent());
    EXPECT_EQ(core->CurrentCharacter(), Player());
    EXPECT_FLOAT_EQ(core->GameDifficulty, 35.f);
    EXPECT_FALSE(level->IsLevelCompleted());
    EXPECT_TRUE(results.empty());
}

TEST_F(LevelFlowTest, TheCharactersRowIsTheSettingsNameAndLevel) {
    struct Case {
        const char* name;
        const char* level;
        int32_t hp;
    };
    // The row's key is name and level joined, as in WarriorM_1. [hero] at level 2 gives the same
    // 140 health as [PLAYER] at level 2, so a bracketed name here stands for the player's
    // character and not for a row of its own.
    for (const Case& c : {Case{"[PLAYER]", "2", 140}, Case{"WarriorM", "1", 100}, Case{"[hero]", "2", 140}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.level);
        Setting("playerCharacter", c.name);
        Setting("playerLevel", c.level);
        LoadAndPlay();
        ASSERT_NE(Player(), nullptr);
        EXPECT_EQ(Player()->MaxHp, c.hp);
    }
}

TEST_F(LevelFlowTest, AKillInTheCascadeWinsTheLevelOnceAfterOneAndAHalfSeconds) {
    LoadAndPlay();
    ASSERT_EQ(core->CurrentCharacter(), Player());
    SetSkullSwapBoard();
    // With one health point left, the three skulls lined up by the swap below are enough to kill,
    // so the report comes from play on the board and not from the test.
    Opponent()->SetCurrentHp(1);
    movement->FlipPiece({2, 7}, {2, 8}, true);
    // How many frames the swap and the cascade take is not fixed here, so the test waits for the
    // report, at most 40 frames (10 s), and a missing one fails the assertion instead of hanging.
    for (int frame = 0; frame < 40 && !finish->IsGameEndInProgress(); ++frame) Frames();
    ASSERT_TRUE(finish->IsGameEndInProgress());
    EXPECT_LE(Opponent()->CurrentHp, 0.f);
    // A second report in the same turn (the turn manager's, the character's) changes nothing.
    finish->TriggerEndGameWithDelay(Opponent(), {}, 0.25f);
    // Five frames make 1.25 s, short of the 1.5 s delay; the two further frames make 1.75 s and
    // pass it.
    Frames(5);
    EXPECT_TRUE(results.empty()) << "1.25 s after the kill";
    Frames(2);
    ASSERT_EQ(results, std::vector<bool>{true});
    // The board may still be cascading after the win. Letting it come to rest, and 10 frames more,
    // shows that later matches raise no second finish event.
    Settle();
    Frames(10);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(level->IsLevelCompleted());
    EXPECT_EQ(launcher->transitions, 1);
    EXPECT_FALSE(Asked()) << "no retry question after a win";
    EXPECT_EQ(core->TurnsEnded(), 0u) << "a kill ends the level, not the turn";
    level->ClearAfterGameplay();
    EXPECT_TRUE(finish->IsGameEndInProgress()) << "a won duel stays ended until the next gameplay starts";
}

TEST_F(LevelFlowTest, ADefeatAsksToTryAgainYesReplaysAndNoLeavesToTheMap) {
    struct Case {
        bool yes;
        int replays;
        int mapLoads;
        int levelsFailed;
    };
    // Yes must count one replay and nothing else; No must count one map load and one failed level.
    // The counters run on from the first case to the second, hence the differences below.
    for (const Case& c : {Case{true, 1, 0, 0}, Case{false, 0, 1, 1}}) {
        SCOPED_TRACE(c.yes ? "Yes" : "No");
        const int replays = main->replays;
        const int mapLoads = main->mapLoads;
        const int failed = levelsFailed;
        LoadAndPlay();
        finish->TriggerEndGameWithDelay(Opponent(), {}, 1.f);
        // The delay is 1 s: three frames reach 0.75 s and the popup must still be closed, two more
        // reach 1.25 s and it must be open.
        Frames(3);
        EXPECT_FALSE(Asked()) << "0.75 s after the defeat";
        Frames(2);
        // An assertion and not an expectation, because the buttons of this popup are pressed
        // further down.
        ASSERT_TRUE(Asked());
        EXPECT_EQ(Question()->titleText->text(), "ui_level_failed");
        EXPECT_EQ(Question()->descriptionText->text(), "ui_try_again");
        EXPECT_EQ(Question()->okText->text(), "ui_yes");
        EXPECT_EQ(Question()->cancelText->text(), "ui_no");
        EXPECT_TRUE(finish->IsGameEndInProgress());
        (c.yes ? Question()->confirmButton : Question()->declineButton)->press();
        Frames();
        EXPECT_FALSE(finish->IsGameEndInProgress());
        EXPECT_FALSE(Asked());
        EXPECT_EQ(main->replays - replays, c.replays);
        EXPECT_EQ(main->mapLoads - mapLoads, c.mapLoads);
        EXPECT_EQ(levelsFailed - failed, c.levelsFailed);
        EXPECT_TRUE(results.empty()) << "the level manager is not told of a defeat";
        EXPECT_FALSE(level->IsLevelCompleted());
        EXPECT_EQ(launcher->transitions, 0);
    }
}

TEST_F(LevelFlowTest, LeavingTheLevelDuringTheEndOfTheDuelRaisesNoVictoryAndAsksNothing) {
    struct Case {
        const char* name;
        bool playerWins;
        std::function<void(M3_LevelManager&)> clear;
    };
    const std::vector<Case> cases{
        {"left to the map, won", true, [](M3_LevelManager& manager) { manager.Clear(); }},
        {"left to the map, lost", false, [](M3_LevelManager& manager) { manager.Clear(); }},
        {"gameplay state cleared, won", true, [](M3_LevelManager& manager) { manager.ClearAfterGameplay(); }},
        {"replayed, lost", false, [](M3_LevelManager& manager) { manager.ClearCurrentGameplay(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadAndPlay();
        // The winner decides which trace a late end would leave: an entry in results for the
        // player, the retry question for the opponent. Both are checked after each way of
        // clearing.
        finish->TriggerEndGameWithDelay(c.playerWins ? Player() : Opponent(), {}, 1.5f);
        // Two frames put the clearing 0.5 s into the 1.5 s delay. The 10 frames after it add 2.5
        // s, well past the moment when an end that was not dropped would have fired.
        Frames(2);
        c.clear(*level);
        Frames(10);
        EXPECT_TRUE(results.empty());
        EXPECT_FALSE(Asked());
        EXPECT_FALSE(finish->IsGameEndInProgress());
        EXPECT_FALSE(level->IsLevelCompleted());
    }
}

TEST_F(LevelFlowTest, TheNextLevelStartsUnwonAndUnfinished) {
    LoadAndPlay();
    // TriggerEndGame has no delay, so the level counts as completed without a frame in between.
    // The delayed report after it is there to set the lock, giving the next start both states to
    // undo.
    finish->TriggerEndGame(Player(), {});
    ASSERT_TRUE(level->IsLevelCompleted());
    finish->TriggerEndGameWithDelay(Player(), {}, 0.f);
    ASSERT_TRUE(finish->IsGameEndInProgress());
    // Play without LoadLevel: the sheets read before are used again, and its OnGamePlayStarted is
    // the event that releases the lock.
    Play();
    EXPECT_FALSE(level->IsLevelCompleted());
    EXPECT_FALSE(finish->IsGameEndInProgress()) << "the gameplay's start ends the last duel's lock";
}

TEST_F(LevelFlowTest, ASecondLevelReusesTheFirstLevelsPieces) {
    const auto pooled = [this] {
        // The pool keeps a list per kind of piece, so the sizes are added up. A board built from
        // new pieces would make the sum grow.
        size_t count = 0;
        for (const auto& entry : tiles->_nodePiecePool) count += entry.second.size();
        return count;
    };
    LoadAndPlay();
    const size_t first = pooled();
    Play();
    EXPECT_EQ(pooled(), first) << "the board's pieces went back to the pool and were used again";
    // A third start on the same sheets catches a leak that shows up only once pieces have been
    // through the pool before.
    Play();
    EXPECT_EQ(pooled(), first);
}

// Missing sheet data is reported with its sheet, row and column, and the level goes to the map unplayed.
TEST_F(LevelFlowTest, ALevelWithMissingDataIsReportedAndLeftToTheMap) {
    struct Case {
        const char* name;
        std::function<void(LevelFlowTest&)> breakIt;
        const char* message;
    };
    // Each case breaks one thing and expects the message that names the place. For a missing row
    // of characters or opponents that is the joined key: level 7 of the player gives WarriorM_7,
    // and the name Ghost gives Ghost_1.
    const std::vector<Case> cases{
        {"no player", [](LevelFlowTest& t) { t.Setting("playerCharacter", std::nullopt); },
         "LevelSettings3_1 : missing row playerCharacter in column \"#1\""},
        {"no opponent level", [](LevelFlowTest& t) { t.Setting("opponentLevel", std::nullopt); },
         "LevelSettings3_1 : missing row opponentLevel in column \"#1\""},
        {"blank opponent", [](LevelFlowTest& t) { t.Setting("opponentCharacter", ""); },
         "LevelSettings3_1 : missing row opponentCharacter in column \"#1\""},
        {"no characters row", [](LevelFlowTest& t) { t.Setting("playerLevel", "7"); },
         "no row with #id and #Level \"WarriorM_7\""},
        {"no opponents row", [](LevelFlowTest& t) { t.Setting("opponentCharacter", "Ghost"); },
         "no row with #id and #Level \"Ghost_1\""},
        {"no board width", [](LevelFlowTest& t) { t.Setting("boardWidth", std::nullopt); },
         "M3 Level Gameplay 3_1 : no board: check boardWidth and boardHeight in LevelSettings3_1, column \"#1\""},
        {"no characters sheet", [](LevelFlowTest& t) { t.LoadConfig({M3_ConfigSpreadSheet::Characters}); },
         "M3_Config/Characters : the sheet is not loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sheets and config are restored before the case breaks them, so that no damage is carried
        // over. The order matters: the last case reloads the config without its characters sheet,
        // and a LoadConfig after it would bring the sheet back.
        sheets = Fixture();
        LoadConfig();
        c.breakIt(*this);
        const int mapLoads = main->mapLoads;
        const int failed = levelsFailed;
        const engine::LogCapture log;
        LoadAndPlay();
        EXPECT_TRUE(log.contains(c.message)) << level->UnplayableReason();
        EXPECT_EQ(level->MainGameplay(), nullptr);
        EXPECT_EQ(Player(), nullptr);
        // The count is taken after two more frames and must be exactly one, so leaving for the map
        // twice would fail as well.
        Frames(2);
        EXPECT_EQ(main->mapLoads - mapLoads, 1);
        EXPECT_EQ(levelsFailed - failed, 1);
        EXPECT_FALSE(level->IsLevelCompleted());
    }
}

TEST_F(LevelFlowTest, TheDifficultyIsTheSettingsFirstNumber) {
    LoadAndPlay();
    struct Case {
        const char* setting;
        float difficulty;
        bool error;
    };
    // The first run of digits counts: 35% is 35, 1.5 stops at the point and gives 1, and -20 loses
    // its sign and gives 20. 250 is capped at 100. Text without a digit, the empty one included,
    // falls back to 50 and logs an error.
    for (const Case& c : {Case{"35%", 35, false}, Case{"1.5", 1, false}, Case{"-20", 20, false},
                          Case{"250", 100, false}, Case{"hard", 50, true}, Case{"", 50, true}}) {
        SCOPED_TRACE(c.setting);
        const engine::LogCapture log;
        level->SetGameDifficulty(c.setting);
        EXPECT_FLOAT_EQ(core->GameDifficulty, c.difficulty);
        EXPECT_EQ(log.contains("Couldn't parse game difficult value to float!"), c.error);
    }
}

TEST_F(LevelFlowTest, AnOpponentIsAMinionOnlyWhenItsRowSaysMinionAndGainsManaEachTurn) {
    struct Case {
        const char* aiType;
        const char* manaGain;
        M3_CharacterType type;
        bool error;
    };
    // The match is exact, so Minion with a capital is a boss, without an error. A minion also
    // needs a mana gain: without one it becomes a boss and the log says so, while a boss may leave
    // that column blank.
    for (const Case& c :
         {Case{"minion", "2*ManaChaos", M3_CharacterType::AI_minion, false},
          Case{"Minion", "2*ManaChaos", M3_CharacterType::AI_boss, false},
          Case{"boss", "", M3_CharacterType::AI_boss, false}, Case{"minion", "", M3_CharacterType::AI_boss, true}}) {
        SCOPED_TRACE(std::string(c.aiType) + " " + c.manaGain);
        // Row 0 holds the headers and row 1 is Pirate_1, the opponent in the fixture's settings;
        // columns 9 and 10 are #aiType and #aiManaGainPerTurn.
        sheets.opponents[1][9] = c.aiType;
        sheets.opponents[1][10] = c.manaGain;
        // Opponents are part of the mode's config and not of the level's files, so LoadAndPlay
        // alone would still see the old row.
        LoadConfig();
        const engine::LogCapture log;
        LoadAndPlay();
        ASSERT_NE(Opponent(), nullptr);
        EXPECT_EQ(Opponent()->Type, c.type);
        EXPECT_EQ(log.contains("#aiType is set to minion, but #aiManaGainPerTurn is not set up for Pirate_1. "
                               "Switching type to Boss"),
                  c.error);
    }
}

TEST_F(LevelFlowTest, AnOpponentsSpellsAreItsSpellColumnsInOrderAndAnUnknownOneIsReportedAndLeftOut) {
    struct Case {
        const char* opponent;
        std::vector<std::string> spells;
        const char* error;
    };
    // The first spell column is left blank and ghostfire stands in the second. The log must
    // therefore name #Spell2, the column itself, and not the spell's place among the filled ones.
    sheets.opponents.push_back(
        {"Smuggler", "1", "90", "100", "100", "20", "20", "20", "20", "boss", "", "", "ghostfire", "mend", ""});
    LoadConfig();
    // Captain has two known spells and keeps both in column order. Smuggler loses ghostfire but
    // keeps mend, so one unknown spell does not cost the opponent the rest.
    for (const Case& c : {Case{"Captain", {"fireball", "mend"}, ""}, Case{"Smuggler", {"mend"}, "Smuggler_1"}}) {
        SCOPED_TRACE(c.opponent);
        Setting("opponentCharacter", c.opponent);
        const engine::LogCapture log;
        LoadAndPlay();
        ASSERT_NE(Opponent(), nullptr);
        std::vector<std::string> ids;
        for (const auto& spell : Opponent()->SpellsForThisCharacter) ids.push_back(spell->ID);
        EXPECT_EQ(ids, c.spells);
        if (*c.error) {
            EXPECT_TRUE(log.contains("ghostfire") && log.contains(c.error) && log.contains("#Spell2"));
        }
    }
}

// Hints switched on show the movable pieces at once only on the player's still board; the turn switch
// shows them otherwise.
TEST_F(LevelFlowTest, SwitchingHintsOnHighlightsTheMovesOnlyDuringThePlayersTurn) {
    Root::ROOT_HintManager* hints = engine::GameObject::create("Hints").addComponent<Root::ROOT_HintManager>();
    engine::GameObject::create("ModeHints").addComponent<M3_HintManager>();
    const auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
    Root::Managers::SetPlayerProfile(profile);
    Root::Managers::MarkPlayerProfileAsInitialized();
    LoadAndPlay();
    ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::MATCH_3);
    struct Case {
        const char* name;
        std::function<void(LevelFlowTest&)> set;
        bool highlighted;
    };
    // The first case is the one that highlights; the others each spoil a single condition of it.
    const std::vector<Case> cases{
        {"the player's turn", [](LevelFlowTest&) {}, true},
        {"a moving board", [](LevelFlowTest& t) { t.movement->IsBoardMoving = true; }, false},
        {"outside the gameplay", [](LevelFlowTest& t) { t.launcher->playingGameplay = false; }, false},
        {"the opponent's turn", [](LevelFlowTest& t) { t.core->SetCurrentPlayer(t.Opponent()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hints go off and the old highlights are cleared, so that moves found afterwards can come
        // only from switching the hints on.
        hints->ToggleHints(false);
        board->HidePotentialMoves();
        c.set(*this);
        hints->ToggleHints(true);
        EXPECT_EQ(!board->PotentialMoves.empty(), c.highlighted);
        // The two flags are put back for the next case, but the current character is not. The
        // opponent's turn must therefore stay the last case, or those after it would run in that
        // turn.
        movement->IsBoardMoving = false;
        launcher->playingGameplay = true;
    }
}

TEST_F(LevelFlowTest, ADebugUnlockScoresTheLevelAsAMediumThreeStarWinAndLeavesNoCoreBehind) {
    M3_DebugManager* debug = engine::GameObject::create("Debug").addComponent<M3_DebugManager>();
    debug->GatherRewardsOnLevelDebugUnlock("3_1");
    EXPECT_EQ(core->CurrentDifficulty, Root::Difficulty::Medium);
    EXPECT_EQ(core->starsReached, 3u);
    // The second unlock has to manage without a core in the scene. From here on the fixture's core
    // pointer is dangling and must not be used.
    engine::destroy(core->gameObject());
    Frames();
    debug->GatherRewardsOnLevelDebugUnlock("3_1");
    Frames();
    EXPECT_EQ(engine::findObjectOfType<M3_GameplayCore>(true), nullptr) << "the borrowed core is removed again";
}

// The connector's registrations are static and outlive a test, so they are reset before, to start
// from nothing, and after, to leave nothing for the next one.
TEST(M3Registration, TheModeMakesItsPlayerControllerAndReadsItsOwnSpreadsheet) {
    ::Mechanics::MechanicsConnector::ResetForTests();
    ::Mechanics::MechanicsConnector::Init();
    const auto* types = ::Mechanics::MechanicsConnector::GetMechanicTypes("M3");
    ASSERT_NE(types, nullptr);
    ASSERT_TRUE(types->playerControllerType);
    EXPECT_NE(dynamic_cast<M3_PlayerController*>(types->playerControllerType().get()), nullptr);
    ASSERT_TRUE(types->configSpreadSheetType);
    // The name is the sheet's own spelling, which differs in case from the id passed in.
    EXPECT_EQ(types->configSpreadSheetType("m3_config")->Name(), "M3_Config");
    ::Mechanics::MechanicsConnector::ResetForTests();
}

TEST(M3ConfigSpreadSheet, AWorksheetThatCannotBeReadIsWarnedAboutAndTheOthersLoad) {
    Root::testing_support::ScopedGameState state{"m3-config"};
    testing_support::M3ConfigFixture fixture;
    M3_ConfigSpreadSheet config("config_test");
    const engine::LogCapture log;
    // Texts stand in the order of the names, so the empty second entry is the Spells worksheet. It
    // has to stay null while the sheets before and after it load.
    config.BuildSheets({"Tiles", "Spells", "Characters", "Objectives", "Opponents", "InventoryItems"},
                       {testing_support::SheetText(fixture.tiles), std::nullopt,
                        testing_support::SheetText(fixture.characters), testing_support::SheetText(fixture.objectives),
                        testing_support::SheetText(fixture.opponents), testing_support::SheetText(fixture.items)});
    EXPECT_TRUE(log.contains("Couldn't load Spells sheet!"));
    EXPECT_EQ(config.SpellsSheet(), nullptr);
    ASSERT_NE(config.TilesSheet(), nullptr);
    EXPECT_EQ(config.TilesSheet()->Rows().size(), 11u);
    ASSERT_NE(config.OpponentsSheet(), nullptr);
    EXPECT_NE(config.OpponentsSheet()->Find("Captain_1"), nullptr);
    EXPECT_NE(config.CharactersSheet(), nullptr);
    EXPECT_NE(config.ObjectiveSheet(), nullptr);
    EXPECT_NE(config.InventoryItemsSheet(), nullptr);
}

TEST(M3MainManager, AManaTypeIsReadByItsNameIgnoringCaseAndAnUnknownOneIsNone) {
    struct Case {
        const char* text;
        std::optional<M3_ManaType> type;
    };
    // Case is ignored but the order of the words is not: manasun is found, ChaosMana is not. An
    // unknown name gives no value and a log line, and the empty string is treated the same way.
    for (const Case& c : {Case{"ManaChaos", M3_ManaType::ManaChaos}, Case{"manasun", M3_ManaType::ManaSun},
                          Case{"MANAMOON", M3_ManaType::ManaMoon}, Case{"ManaStar", M3_ManaType::ManaStar},
                          Case{"ChaosMana", std::nullopt}, Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        const engine::LogCapture log;
        EXPECT_EQ(M3_MainManager::GetManaTypeEnum(c.text), c.type);
        EXPECT_EQ(log.contains("M3_ManaType type not found! Type:" + std::string(c.text)), !c.type.has_value());
    }
}

}  // namespace
}  // namespace Match3
