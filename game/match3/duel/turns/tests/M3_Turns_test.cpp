/*
 * Runs whole duels between a player and a computer opponent, frame by frame, and checks the order
 * in which turns begin, end and pass over. The fixture writes the hub's turn events into a
 * journal, so most checks compare that list after a known number of ticks. A test sets the board,
 * starts the duel, then alternates EndTurn with Tick, because a hand-over takes at least one frame
 * to complete. Further fixtures add the in-game menu, whose text delays the turn, and the battle
 * screen, whose buttons follow it. Some tests use a turn manager of their own to watch the routing
 * without the core.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/hud/tests/M3HudTestKit.h"
#include "game/match3/duel/spells/tests/SpellsTestScene.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/M3_TurnManager.h"
#include "game/match3/duel/turns/tests/BoardFixture.h"
#include "game/match3/duel/tutorial/M3_UIManager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/event_system.h"
#include "game/match3/duel/pieces/M3_SkullNode.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/skins/SkinableText.h"

namespace Match3 {
namespace {

// The board's kinds are the test's own: the battle's start leaves them as they are.
class FixtureBoard : public M3_BoardManager {
public:
    void InstantiateBoard() override {}
};

// A duel on a board of kinds only (no pieces), without the in-game menu: the start-of-turn text passes at
// once, as its end hook would call it.
class TurnsTest : public testing::Test, protected testing_support::DuelTestScene {
protected:
    M3_BoardManager* board = managers.addComponent<FixtureBoard>();
    M3_GameplayCore* core = engine::GameObject::create("Core").addComponent<M3_GameplayCore>();
    std::vector<std::string> journal;
    // Holds the subscriptions for the fixture's lifetime; tests that listen to more events append
    // theirs here too.
    std::vector<engine::Subscription> heard;

    // The journal shows names without their suffix: "Hero_1" is written as "Hero". The core
    // already exists here, since members are initialised before this body runs.
    TurnsTest() {
        InitCharacter(*player, "Hero_1", M3_CharacterType::PlayerOne, *opponent, {}, core);
        InitCharacter(*opponent, "Foe_1", M3_CharacterType::AI_boss, *player, {}, core);
        heard.push_back(
            hub->TurnStarted.subscribe([this](M3_Character* c) { journal.push_back("start " + c->CharacterName); }));
        heard.push_back(
            hub->TurnEnded.subscribe([this](M3_Character* c) { journal.push_back("end " + c->CharacterName); }));
        heard.push_back(hub->TurnStart.subscribe([this] { journal.push_back("play"); }));
    }

    // Two rows of four letters give a board 4 wide and 2 high. The sizes are set before InitBoard
    // and the kinds are written after it, so they land on a board of the right size.
    void SetBoard(const std::vector<std::string>& rows) {
        const M3_BoardSnapshot kinds = testing_support::BoardOf(rows);
        board->boardSizeHorizontally = kinds.Width();
        board->boardSizeVertically = kinds.Height();
        board->InitBoard();
        for (int y = 0; y < kinds.Height(); ++y) {
            for (int x = 0; x < kinds.Width(); ++x) board->SetValueAtPoint({x, y}, kinds.Get({x, y}));
        }
    }

    // Leaves the core switching towards the player's first turn, which begins on a later tick.
    // Callers set the board first, because a turn is played only on a board that offers a move.
    void StartDuel() {
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
        core->SetPlayers(player.get(), opponent.get());
        core->OnStart();
    }

    // Each frame lasts a quarter of a second, so four ticks make one second of game time.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
};

TEST_F(TurnsTest, TheFirstTurnIsThePlayersAndEachEndHandsTheTurnToTheOtherSideOnce) {
    SetBoard({"SSFS", "FICD"});
    StartDuel();
    EXPECT_TRUE(core->IsSwitchingTurn());
    EXPECT_TRUE(core->BlockPlayerGameplayInput());
    EXPECT_TRUE(journal.empty()) << "the turn begins a frame later, with its text";
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"start Hero", "play"}));
    EXPECT_EQ(core->CurrentCharacter(), player.get());
    EXPECT_TRUE(player->IsCurrentTurn);
    EXPECT_FALSE(core->BlockPlayerGameplayInput());

    journal.clear();
    core->EndTurn();
    // Comes while the turn is already changing, so it must add neither a second "end Hero" nor a
    // second hand-over.
    core->EndTurn();
    EXPECT_EQ(journal, (std::vector<std::string>{"end Hero"})) << "a turn ends once";
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"end Hero", "start Foe", "play"}));
    EXPECT_FALSE(player->IsCurrentTurn);
    EXPECT_TRUE(core->BlockPlayerGameplayInput()) << "the computer's turn";
    // Its first possible move is made; without the piece movement nothing swaps, as when a move is
    // refused, and its turn ends through its own callback.
    Tick();
    EXPECT_EQ(journal.back(), "end Foe");
    Tick();
    EXPECT_EQ(journal.back(), "play");
    EXPECT_EQ(core->CurrentCharacter(), player.get());
    EXPECT_FALSE(opponent->IsCurrentTurn);
    // One end for each side: the player's forced one and the computer's own.
    EXPECT_EQ(core->TurnsEnded(), 2u);
}

TEST_F(TurnsTest, ThePassiveSpellsOfThePlayerThenOfTheOpponentAreCastOnceBeforeThePlayersFirstTurn) {
    using Scene = testing_support::SpellsTestScene;
    heard.push_back(hub->SpellCasted.subscribe(
        [this](M3_Character* c, M3_SpellTypeEnum) { journal.push_back("cast " + c->CharacterName); }));
    // Initialises a character again, now with spells, in place of the setup made by the fixture's
    // constructor. It has to run before StartDuel, as passive spells are cast on the way to the
    // first turn.
    const auto withSpells = [this](M3_Character& character, const std::string& name, M3_CharacterType type,
                                   M3_Character& foe, const std::vector<M3_SpellsSheetData>& rows) {
        std::vector<std::shared_ptr<M3_Spell>> spells;
        for (const M3_SpellsSheetData& row : rows) spells.push_back(Scene::Make(row, character));
        character.Init(nullptr, name, 100, 50, 100, 100, 50, 50, 50, 50, &foe, core, spells, type, {});
    };
    // The fourth argument of Row marks a passive spell, so the player gets a passive heal and an
    // active damage spell. Starting at 50 health, the heal of 5 leaves 55, while the opponent's
    // untouched 50 shows that the damage spell stayed unused.
    withSpells(*player, "Hero_1", M3_CharacterType::PlayerOne, *opponent,
               {Scene::Row("HEAL", {"5"}, {}, true), Scene::Row("DAMAGE", {"5"})});
    withSpells(*opponent, "Foe_1", M3_CharacterType::AI_boss, *player, {Scene::Row("DEFENSE", {"50", "-1"}, {}, true)});
    SetBoard({"SSFS", "FICD"});
    StartDuel();
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"cast Hero", "cast Foe", "start Hero", "play"}));
    EXPECT_EQ(player->CurrentHp, 55);
    EXPECT_EQ(opponent->CurrentHp, 50) << "the active spell was not cast";
    EXPECT_TRUE(opponent->IsHaveModifiers());
}

TEST_F(TurnsTest, AMirrorDuelOfOneNameStillAlternates) {
    // Both sides now carry the name "Hero", so the journal could not tell them apart; the test
    // records character pointers instead.
    InitCharacter(*opponent, "Hero_2", M3_CharacterType::AI_minion, *player, {"1*ManaSun"}, core);
    std::vector<M3_Character*> starts;
    heard.push_back(hub->TurnStarted.subscribe([&](M3_Character* c) { starts.push_back(c); }));
    SetBoard({"SSFS", "FICD"});
    StartDuel();
    Tick();
    core->EndTurn();
    // The minion's whole turn fits in this tick: it starts, gains its one sun mana and ends. The
    // player is then already the current character, but his own start is heard only on the next
    // tick.
    Tick();
    EXPECT_EQ(opponent->SunMana, 1) << "a minion's mana per turn";
    EXPECT_EQ(core->CurrentCharacter(), player.get()) << "the minion without spells ended its turn at once";
    Tick();
    EXPECT_EQ(starts, (std::vector<M3_Character*>{player.get(), opponent.get(), player.get()}));
}

TEST_F(TurnsTest, NoHandOverToADeadSideAndNoPlayerInputOnceTheDuelsEndIsReported) {
    auto* finish = managers.addComponent<testing_support::SpyLevelFinish>();
    SetBoard({"SSFS", "FICD"});
    StartDuel();
    Tick();
    EXPECT_FALSE(core->BlockPlayerGameplayInput());
    // Kills the opponent during the player's turn. Input is blocked at once, without waiting for
    // EndTurn or a frame.
    opponent->TakeDamage(500, {}, false);
    EXPECT_TRUE(core->BlockPlayerGameplayInput());
    journal.clear();
    core->EndTurn();
    // One tick is enough for an ordinary hand-over, so three would reveal a late one to the dead
    // side.
    Tick(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"end Hero"}));
    EXPECT_EQ(core->CurrentCharacter(), player.get());
    EXPECT_EQ(finish->reports.size(), 2u) << "the kill's and the turn's end: the finish keeps the first";
}

TEST_F(TurnsTest, EndingATurnWhileTheOtherSideIsDeadAsksOnceForTheEnderToWinAfterASecond) {
    auto* finish = managers.addComponent<testing_support::SpyLevelFinish>();
    // Separate from the core's manager: the hand-over shows only as an event collected in next,
    // and no duel has to run.
    M3_TurnManager turns(player.get(), opponent.get());
    std::vector<M3_Character*> next;
    const engine::Subscription listen =
        turns.setCurrentCharacterEvent.subscribe([&](M3_Character* c) { next.push_back(c); });
    struct Case {
        M3_Character* ender;
        M3_Character* dead;
    };
    for (const Case& c : {Case{player.get(), opponent.get()}, Case{opponent.get(), player.get()}}) {
        SCOPED_TRACE(c.ender->name());
        finish->reports.clear();
        next.clear();
        // Both sides are revived first, as the previous case left one of them at zero health;
        // otherwise the second case would begin with two dead characters.
        player->SetCurrentHp(100);
        opponent->SetCurrentHp(100);
        c.dead->SetCurrentHp(0);
        turns.CurrentCharacterEndTurnHandler(c.ender);
        ASSERT_EQ(finish->reports.size(), 1u);
        EXPECT_EQ(finish->reports[0].winner, c.ender);
        EXPECT_FLOAT_EQ(finish->reports[0].delay, 1.f);
        EXPECT_TRUE(next.empty()) << "nobody gets another turn";
        ASSERT_TRUE(finish->continueAction);
        // Run by hand, since the spy only stores the action. It shows that the hand-over is
        // postponed into the action rather than lost.
        finish->continueAction();
        EXPECT_EQ(next, std::vector<M3_Character*>{c.dead}) << "the continue action is the hand-over";
    }
}

TEST_F(TurnsTest, OnlyTheSideWhoseTurnHasBegunShowsItsTurnIndicator) {
    // Gives a character a stats panel with nothing but an indicator and returns that indicator, so
    // each side can be watched separately.
    const auto panel = [](M3_Character& character) {
        auto* stats = engine::GameObject::create("Stats").addComponent<M3_CharacterStatsUI>();
        stats->turnIndicator = &engine::GameObject::create("Indicator");
        character.CharacterStatsUI = stats;
        return stats->turnIndicator.get();
    };
    const engine::GameObject* mine = panel(*player);
    const engine::GameObject* theirs = panel(*opponent);
    SetBoard({"SSFS", "FICD"});
    StartDuel();
    // The duel has started but no turn has begun, so both indicators are off, the player's
    // included.
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_FALSE(theirs->activeSelf());
    Tick();
    EXPECT_TRUE(mine->activeSelf());
    EXPECT_FALSE(theirs->activeSelf());
    core->EndTurn();
    EXPECT_FALSE(mine->activeSelf()) << "off while the turn changes";
    Tick();
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_TRUE(theirs->activeSelf());
}

TEST_F(TurnsTest, ABoardThatNeverOffersAMoveIsReshuffledThenTheTurnIsHandedOverRatherThanStalling) {
    SetBoard({"SF"});  // too small for a run, however it is refilled
    engine::LogCapture log;
    StartDuel();
    // Two seconds of frames, enough for the reshuffles to give up and for at least one turn to be
    // handed over.
    Tick(8);
    EXPECT_TRUE(log.contains("Issue with Reseting board! No potential moves found!"));
    const uint64_t ended = core->TurnsEnded();
    EXPECT_GE(ended, 1u);
    Tick(8);
    // The count is compared with its earlier value, not with a fixed number: what matters is that
    // it keeps growing.
    EXPECT_GT(core->TurnsEnded(), ended) << "the turns go on, unplayed: neither side waits forever";
    EXPECT_TRUE(journal.empty()) << "no turn was played";
}

// With the in-game menu, the turn passes only when the start-of-turn text's end hook calls back.
class TurnTextTest : public TurnsTest {
protected:
    Root::testing_support::UITestScene scene;
    Root::ROOT_IngameMenu* menu = nullptr;
    Root::SkinableText* text = nullptr;

    TurnTextTest() {
        scene.ui->Init();
        menu = Root::testing_support::UITestScene::AddRect("Ingame", scene.mainCanvas)
                   .addComponent<Root::ROOT_IngameMenu>();
        // The menu has to be in place before the duel starts, for it is what makes the turn wait
        // for its text.
        scene.ui->gamePlayMenu = menu;
        engine::GameObject& shown = Root::testing_support::UITestScene::AddRect("GameplayText", &menu->gameObject());
        menu->gameplayTextInfo = &shown;
        text = shown.addComponent<Root::SkinableText>();
        menu->GameplayTextInfoText = text;
        Tick();
    }
};

TEST_F(TurnTextTest, TheTurnPassesWhenItsTextHasFlownHeadless) {
    SetBoard({"SSFS", "FICD"});
    StartDuel();
    // This tick puts the text up but does not begin the turn; the journal stays empty until the
    // flight is over.
    Tick();
    EXPECT_EQ(text->text(), "ui_your_turn ");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(core->BlockPlayerGameplayInput()) << "while the turn changes";
    // One tick covers only 0.25 s and would fall short; two cover 0.5 s.
    Tick(2);  // the text's flight calls back 0.3 s after it starts
    EXPECT_EQ(journal, (std::vector<std::string>{"start Hero", "play"}));
    core->EndTurn();
    Tick();
    EXPECT_EQ(text->text(), "ui_enemys_turn");
    Tick(2);
    EXPECT_EQ(journal.back(), "play");
    EXPECT_EQ(core->CurrentCharacter(), opponent.get());
}

TEST_F(TurnsTest, ABoardWithoutMovesIsReshuffledAndTheTurnBeginsOnceTheRefillOffersOne) {
    // Four different kinds in one row: no swap can line up three alike, so the duel opens on a
    // board without a move.
    SetBoard({"SFIC"});
    using Kind = M3_NodeTypeEnum;
    // The refill reads Skull, Skull, Fire, Skull. Swapping the last two gives three skulls in a
    // row, so this board offers a move. The last cell held another kind before, which is why it
    // proves the refill.
    board->_predeterminedSpawnValues = {Kind::Skull, Kind::Skull, Kind::Fire, Kind::Skull};
    engine::LogCapture log;
    StartDuel();
    Tick(6);
    EXPECT_EQ(board->GetValueAtPoint({3, 0}), Kind::Skull) << "refilled";
    EXPECT_EQ(journal, (std::vector<std::string>{"start Hero", "play"}));
    EXPECT_FALSE(log.contains("Issue with Reseting board!"));
}

TEST_F(TurnsTest, InNodeSelectionAPressOnABoardPieceKeepsTheModeAndAPressElsewhereEndsIt) {
    engine::ScriptedInput pointer;
    engine::InputSystem sampling;
    // The backend is global and the sampling system is a local of this test, while the loop
    // belongs to the fixture. Both are detached at the end, before the locals are destroyed, or
    // later frames would use dangling objects.
    engine::Input::setBackend(&pointer);
    loop.loop.addSystem(sampling);
    engine::EventSystem* events = engine::GameObject::create("EventSystem").addComponent<engine::EventSystem>();
    engine::GameObject& piece = engine::GameObject::create("Piece");
    piece.addComponent<M3_SkullNode>();
    int called = 0;
    // The selected object is set before the button goes down, because it decides whether the press
    // counts as one on a piece. Press and release get a frame each, so that both are sampled.
    const auto press = [&](engine::GameObject* selected) {
        events->setSelectedGameObject(selected);
        pointer.mouseDown(0);
        Tick();
        pointer.mouseUp(0);
        Tick();
    };
    core->SwitchIntoNodeSelectionMode([&](M3_NodeTypeEnum) { ++called; });
    press(&piece);
    EXPECT_TRUE(core->InSelectionMode) << "the piece's own press passes its kind";
    press(nullptr);
    EXPECT_FALSE(core->InSelectionMode);
    // The mode has already ended, so this choice must not reach the callback given to
    // SwitchIntoNodeSelectionMode.
    core->SelectBoardPieceType(M3_NodeTypeEnum::Skull);
    EXPECT_EQ(called, 0) << "the spell was dropped";
    loop.loop.removeSystem(sampling);
    engine::Input::reset();
}

// Counts its initialisations.
class SpyObjective : public Root::ROOT_Objective {
public:
    int inits = 0;
    void Init() override {
        // Counts the call and still runs the real initialisation, so the objective behaves as in a
        // level.
        ++inits;
        ROOT_Objective::Init();
    }
};

TEST_F(TurnsTest, TheLevelsSideObjectiveIsInitialisedOnceAtTheBattlesStart) {
    SetBoard({"SSFS", "FICD"});
    // The steps of StartDuel are written out so that the objective can be put in after Init and
    // before OnStart.
    core->Init(Root::ROOT_Minigame::MinigameParameters{});
    EXPECT_EQ(core->currentSideObjective, nullptr) << "no level content, no objective";
    SpyObjective* objective = engine::GameObject::create("Objective").addComponent<SpyObjective>();
    core->currentSideObjective = objective;
    core->SetPlayers(player.get(), opponent.get());
    core->OnStart();
    Tick();
    // A hand-over follows the start, to show that later turns do not initialise the objective
    // again.
    core->EndTurn();
    Tick(2);
    EXPECT_EQ(objective->inits, 1);
}

TEST_F(TurnsTest, TheDifficultyIsKeptWithinItsBounds) {
    // The bounds are 0 and 100: -20 is raised to 0, 250 is lowered to 100, and 35 passes
    // unchanged.
    for (const auto& [given, kept] : {std::pair{35.f, 35.f}, {-20.f, 0.f}, {250.f, 100.f}}) {
        core->SetGameDifficulty(given);
        EXPECT_EQ(core->GameDifficulty, kept);
    }
}

TEST_F(TurnsTest, TheTurnManagerRoutesByIdentityAndLogsAStranger) {
    M3_TurnManager turns(player.get(), opponent.get());
    std::vector<M3_Character*> next;
    const engine::Subscription listen =
        turns.setCurrentCharacterEvent.subscribe([&](M3_Character* c) { next.push_back(c); });
    // Neither of the two characters the manager was built with, so its end of turn is logged and
    // hands the turn to nobody: next holds two entries after three calls.
    M3_Character stranger;
    engine::LogCapture log;
    turns.CurrentCharacterEndTurnHandler(player.get());
    turns.CurrentCharacterEndTurnHandler(opponent.get());
    turns.CurrentCharacterEndTurnHandler(&stranger);
    EXPECT_EQ(next, (std::vector<M3_Character*>{opponent.get(), player.get()}));
    EXPECT_TRUE(log.contains("No such character"));
}

// The battle screen over a real board.
class TurnsOnScreenTest : public testing::Test,
                          protected testing_support::HudTestSceneOn<testing_support::BoardTestScene> {
protected:
    M3_UIManager* ui = managers.addComponent<M3_UIManager>();
};

TEST_F(TurnsOnScreenTest, AtTheHandOverTheSpellButtonsFollowTheManaOfTheSideWhoseTurnBegins) {
    // The spell costs 5 sun mana, which the player does not have yet, so its button starts
    // disabled.
    AddSpell(*player, "Heal", {{M3_ManaType::ManaSun, 5}});
    PlayerPanel().SetCharacterToRead(player.get(), false);
    OpponentPanel().SetCharacterToRead(opponent.get(), true);
    const M3_SpellButtonUI& heal = *PlayerPanel().ActiveSpellButtons().at(0);
    ASSERT_FALSE(heal.Button()->interactable());
    player->SunMana = 5;  // without a state event: only the hand-over shows it
    SetBoard({"SSFS", "FICD"});
    core->Init(Root::ROOT_Minigame::MinigameParameters{});
    core->SetPlayers(player.get(), opponent.get());
    core->SetCurrentPlayer(player.get());
    // Waits at most four frames for the turn to begin; the assertion after the loop stops the test
    // if it never does.
    for (int frame = 0; frame < 4 && !player->IsCurrentTurn; ++frame) loop.tick(0.25);
    ASSERT_TRUE(player->IsCurrentTurn);
    EXPECT_TRUE(heal.Button()->interactable());
}

}  // namespace
}  // namespace Match3
