#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_ConfigManager.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_TilesManager.h"
#include "game/match3/duel/board/tests/M3PiecePrefab.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/duel/level/M3_LevelManager.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_AbyssNodePiece.h"
#include "game/match3/duel/pieces/M3_ChaosManaNodePiece.h"
#include "game/match3/duel/pieces/M3_CoinNode.h"
#include "game/match3/duel/pieces/M3_Destroy24NodePiece.h"
#include "game/match3/duel/pieces/M3_Destroy8NodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyHorizontalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_DestroyVerticalLineNodePiece.h"
#include "game/match3/duel/pieces/M3_DiamondNode.h"
#include "game/match3/duel/pieces/M3_EmptyNodePiece.h"
#include "game/match3/duel/pieces/M3_FireNode.h"
#include "game/match3/duel/pieces/M3_GrowthNodePiece.h"
#include "game/match3/duel/pieces/M3_IceNode.h"
#include "game/match3/duel/pieces/M3_MoonManaNode.h"
#include "game/match3/duel/pieces/M3_ObstacleNodePiece.h"
#include "game/match3/duel/pieces/M3_SkullNode.h"
#include "game/match3/duel/pieces/M3_StarManaNodePiece.h"
#include "game/match3/duel/pieces/M3_SunManaNodePiece.h"
#include "game/match3/duel/spells/M3_SpellsManager.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/M3_TurnCountDownManager.h"
#include "game/match3/duel/turns/tests/BoardFixture.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Match3::testing_support {

// The main manager's part a duel's end reaches: replays and map loads are counted.
class DuelMainManager : public ::testing_support::MainManagerStandIn {
public:
    void ReplayContent() override { ++replays; }
    int replays = 0;
};

// The launcher's transition is what a won duel asks for; counted here instead of moving a level machine.
class DuelLauncher : public Root::ROOT_LevelLauncher {
public:
    void OnTransition() override { ++transitions; }
    bool IsPlayingGameplay() const override { return playingGameplay; }
    int transitions = 0;
    bool playingGameplay = true;
};

// One duel level on its managers, as the harbour scene and the base scene hold them: the hub, the
// countdowns, the piece pool with a template of every kind, the board, the piece movement, the animation
// queue, the level finish and the level manager, the gameplay core, the mode's config with the fixture
// spreadsheet, the UI with its confirmation and settings popups, the game's event bus, a main manager
// and a launcher that record what they are asked. The level's sheets are files of a shipped folder.
class LevelTestScene {
public:
    static constexpr double FRAME = 0.25;
    static constexpr const char* DOCUMENT = "gameplay_test";

    Root::testing_support::ScopedGameState state{"m3-level"};
    Root::testing_support::UILoop loop;
    M3ConfigFixture sheets = Fixture();
    std::optional<Root::testing_support::UITestScene> ui;
    Root::ROOT_EventManager* events = nullptr;
    DuelMainManager* main = nullptr;
    DuelLauncher* launcher = nullptr;
    M3_EventManager* hub = nullptr;
    M3_TilesManager* tiles = nullptr;
    M3_BoardManager* board = nullptr;
    M3_PieceMovementManager* movement = nullptr;
    M3_levelFinishManager* finish = nullptr;
    M3_SpellsManager* spells = nullptr;
    M3_LevelManager* level = nullptr;
    M3_GameplayCore* core = nullptr;
    std::unique_ptr<M3_ConfigSpreadSheet> config;

    LevelTestScene() {
        ::Mechanics::MechanicsConnector::ResetForTests();
        ui.emplace();
        ui->ui->confirmationPopup = ui->AddConfirmationPopup();
        ui->ui->settingsPopup = ui->AddPopup<Root::ROOT_SettingsPopup>("SettingsPopup");
        ui->ui->Init();
        engine::GameObject& game = engine::GameObject::create("Game");
        events = game.addComponent<Root::ROOT_EventManager>();
        main = game.addComponent<DuelMainManager>();
        launcher = game.addComponent<DuelLauncher>();
        engine::GameObject& managers = engine::GameObject::create("Match3");
        hub = managers.addComponent<M3_EventManager>();
        managers.addComponent<M3_TurnCountDownManager>();
        managers.addComponent<M3_ConfigManager>();
        managers.addComponent<M3_MainConfig>();
        tiles = managers.addComponent<M3_TilesManager>();
        board = managers.addComponent<M3_BoardManager>();
        movement = managers.addComponent<M3_PieceMovementManager>();
        managers.addComponent<M3_AnimationManager>();
        finish = managers.addComponent<M3_levelFinishManager>();
        spells = managers.addComponent<M3_SpellsManager>();
        level = managers.addComponent<M3_LevelManager>();
        engine::GameObject& templates = engine::GameObject::create("Templates");
        AddPieceTemplates<M3_EmptyNodePiece, M3_SkullNode, M3_FireNode, M3_IceNode, M3_CoinNode, M3_DiamondNode,
                          M3_ChaosManaNodePiece, M3_SunManaNodePiece, M3_MoonManaNode, M3_StarManaNodePiece,
                          M3_AbyssNodePiece, M3_DestroyHorizontalLineNodePiece, M3_DestroyVerticalLineNodePiece,
                          M3_Destroy8NodePiece, M3_Destroy24NodePiece, M3_ObstacleNodePiece, M3_GrowthNodePiece>(
            *tiles, templates);
        templates.setActive(false);
        core = engine::GameObject::create("Gameplay").addComponent<M3_GameplayCore>();
        LoadConfig();
        Frames();
    }
    ~LevelTestScene() { ::Mechanics::MechanicsConnector::ResetForTests(); }

    // The fixture's spreadsheet, with a plain board of the settings' 7 by 9 cells.
    static M3ConfigFixture Fixture() {
        M3ConfigFixture fixture;
        fixture.board.assign(10, Texts(7, ""));
        fixture.board.front() = {"#A", "#B", "#C", "#D", "#E", "#F", "#G"};
        return fixture;
    }

    // The mode's spreadsheet from the fixture's worksheets; a worksheet left out reads as a failed request.
    void LoadConfig(std::vector<M3_ConfigSpreadSheet::Tab> missing = {}) {
        config = std::make_unique<M3_ConfigSpreadSheet>("config_test");
        M3_ConfigSpreadSheet::Texts texts{SheetText(sheets.tiles),      SheetText(sheets.spells),
                                          SheetText(sheets.characters), SheetText(sheets.objectives),
                                          SheetText(sheets.opponents),  SheetText(sheets.items)};
        for (M3_ConfigSpreadSheet::Tab tab : missing) texts[tab].reset();
        config->BuildSheets({"Tiles", "Spells", "Characters", "Objectives", "Opponents", "InventoryItems"}, texts);
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MATCH_3)
            ->SetConfigSpreadsheet(config.get());
        spells->Init(config->SpellsSheet());
    }

    // The level's settings and layout written as the gameplay document's files, then read by the level
    // manager as the launcher has it read them.
    void LoadLevel() {
        const std::filesystem::path shipped = state.dataFolder() / "shipped";
        std::filesystem::create_directories(shipped / DOCUMENT);
        Write(shipped / DOCUMENT / "LevelSettings.json", SheetText(sheets.levelSettings));
        Write(shipped / DOCUMENT / "1.json", SheetText(sheets.board));
        engine::Paths::setShipped(shipped);
        const engine::RoutineHandle loading = level->startRoutine(level->LoadLevelSheets("3_1", DOCUMENT, "1", false));
        for (int frame = 0; frame < 40 && loading.isRunning(); ++frame) Frames();
    }

    // The gameplay as the level states run it: init, prepare, the core's start, the gameplay's start;
    // then the player's first turn begins.
    void Play() {
        level->Init(Root::ROOT_LevelSheetData{});
        level->PrepareGameplay();
        if (Root::ROOT_Minigame* gameplay = level->MainGameplay()) gameplay->OnStart();
        level->StartGameplay();
        if (events) events->OnGamePlayStarted("3_1");
        for (int frame = 0; frame < 20 && core->IsSwitchingTurn(); ++frame) Frames();
    }

    void LoadAndPlay() {
        LoadLevel();
        Play();
    }

    // Rows of letters (BoardFixture.h) laid over the live board.
    void SetBoard(const std::vector<std::string>& rows) {
        for (int y = 0; y < board->boardSizeVertically; ++y) {
            for (int x = 0; x < board->boardSizeHorizontally; ++x) {
                board->ForceChangeValueAtPoint({x, y}, KindOfLetter(rows[y][x]));
            }
        }
    }

    // A board without a run whose swap of (2, 7) and (2, 8) lines up three skulls in the bottom row.
    void SetSkullSwapBoard() {
        std::vector<std::string> rows;
        const std::string kinds = "csmt";
        for (int y = 0; y < 9; ++y) {
            std::string row;
            for (int x = 0; x < 7; ++x) row += kinds[static_cast<size_t>((x + 2 * y) % 4)];
            rows.push_back(row);
        }
        rows[8][0] = rows[8][1] = rows[7][2] = 'S';
        SetBoard(rows);
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) loop.tick(FRAME);
    }

    // Runs frames while the board moves (at most 200).
    void Settle() {
        Frames();
        for (int i = 0; i < 200 && movement->IsBoardMoving; ++i) Frames();
    }

    M3_Character* Player() const { return level->PlayerCharacter(); }
    M3_Character* Opponent() const { return level->OpponentCharacter(); }

private:
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
};

}  // namespace Match3::testing_support
