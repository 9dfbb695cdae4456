#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/camera.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/level/M3_LevelManager.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace {

using engine::Vector2Int;
using Match3::M3_Managers;

// Plays the player's side of a duel: at each of the player's turns, once the board takes input, it
// clicks the two pieces of the first possible move through the scripted pointer (the path a press
// takes). It writes one line per ended turn (whose turn, the move, both health values and a digest of
// the board) and one for the end: the win once the summary opens, or the loss with the retry question's
// title. Then it asks the game to quit.
class DuelDriver : public engine::Component {
public:
    static inline std::vector<std::string>* lines = nullptr;

protected:
    void update() override {
        if (_ended) return;
        Match3::M3_GameplayCore* core = M3_Managers::GameplayCore();
        if (!core || !core->Player()) return;
        Hook();
        if (EndOfDuel()) return;
        if (_clicks.empty() && core->IsPlayerTurn() && !core->BlockPlayerGameplayInput() && !EndInProgress() &&
            !_moved) {
            PlanFirstMove(*core);
        }
        ClickNext();
    }

private:
    void Hook() {
        if (_hooked) return;
        Match3::M3_EventManager* hub = M3_Managers::EventManager();
        if (!hub) return;
        _hooked = true;
        _turnEnded = hub->TurnEnded.subscribe([this](Match3::M3_Character* character) { OnTurnEnded(character); });
        _finish = hub->Match3LevelFinish.subscribe([this](bool won) { _won = won; });
    }

    static bool EndInProgress() {
        const Match3::M3_levelFinishManager* finish = M3_Managers::LevelFinishManager();
        return finish && finish->IsGameEndInProgress();
    }

    void OnTurnEnded(Match3::M3_Character* character) {
        ++_turnsSeen;
        WriteTurn(character);
    }

    // The turn's line; a kill ends the level instead of its turn, so the last turn is written at the end.
    void WriteTurn(const Match3::M3_Character* character) {
        const Match3::M3_GameplayCore* core = M3_Managers::GameplayCore();
        std::ostringstream line;
        line << "turn " << _turnsSeen << " " << (character ? character->CharacterName : "?");
        if (character && !character->IsAIcontrolled()) line << " " << _move;
        if (core && core->Player() && core->AI()) {
            line << " hp " << core->Player()->CurrentHp << " " << core->AI()->CurrentHp;
        }
        line << " board " << BoardDigest();
        lines->push_back(line.str());
        _moved = false;
        _move.clear();
    }

    // FNV-1a over the kinds of the board, row by row.
    static std::string BoardDigest() {
        const Match3::M3_BoardManager* board = M3_Managers::BoardManager();
        uint32_t hash = 2166136261u;
        for (int y = 0; board && y < board->boardSizeVertically; ++y) {
            for (int x = 0; x < board->boardSizeHorizontally; ++x) {
                hash = (hash ^ static_cast<uint32_t>(board->GetValueAtPoint({x, y}))) * 16777619u;
            }
        }
        std::ostringstream hex;
        hex << std::hex << hash;
        return hex.str();
    }

    void PlanFirstMove(Match3::M3_GameplayCore& core) {
        const std::vector<Match3::CharacterMove>& moves = core.FindAllPossibleMoves();
        if (moves.empty() || !moves.front().PieceToMove || !moves.front().DirectionToMove) return;
        const Vector2Int from = *moves.front().PieceToMove;
        const Vector2Int step = *moves.front().DirectionToMove;
        const Vector2Int to{from.x + step.x, from.y + step.y};
        _clicks = {from, to};
        _wait = 0;
        _moved = true;
        std::ostringstream move;
        move << from.x << "," << from.y << ">" << to.x << "," << to.y;
        _move = move.str();
    }

    // One click every few frames: down, up, then the next.
    void ClickNext() {
        if (_clicks.empty() || _wait-- > 0) return;
        auto* script = dynamic_cast<engine::ScriptedInput*>(engine::Input::backend());
        const Match3::M3_BoardManager* board = M3_Managers::BoardManager();
        const Match3::M3_Node* node = board ? board->GetMatch3NodeAtPoint(_clicks.front()) : nullptr;
        const Match3::M3_NodePiece* piece = node ? node->GetPiece() : nullptr;
        const engine::Camera* camera = engine::Camera::main();
        _clicks.erase(_clicks.begin());
        _wait = 6;
        if (!script || !piece || !camera) return;
        const engine::Vector3 screen = camera->worldToScreenPoint(piece->transform().position());
        script->click({screen.x, screen.y});
    }

    bool EndOfDuel() {
        const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
        const Root::ROOT_Popup* summary = ui ? ui->SummaryPopup() : nullptr;
        const Match3::M3_LevelManager* level = M3_Managers::LevelManager();
        if (_won && summary && summary->IsOpen()) {
            End(std::string("win, level completed ") + (level && level->IsLevelCompleted() ? "yes" : "no"));
            return true;
        }
        const Root::ROOT_ConfirmationPopup* question = ui ? ui->ConfirmationPopup() : nullptr;
        if (!_won && EndInProgress() && question && question->IsOpen() && question->titleText) {
            End("loss, asked: " + question->titleText->text());
            return true;
        }
        return false;
    }

    void End(const std::string& line) {
        const Match3::M3_GameplayCore* core = M3_Managers::GameplayCore();
        if (core && core->CurrentCharacter()) {
            ++_turnsSeen;
            WriteTurn(core->CurrentCharacter());
        }
        lines->push_back(line);
        _ended = true;
        engine::app::requestQuit();
    }

    bool _hooked = false;
    bool _ended = false;
    bool _won = false;
    bool _moved = false;
    uint64_t _turnsSeen = 0;
    std::vector<Vector2Int> _clicks;
    int _wait = 0;
    std::string _move;
    engine::Subscription _turnEnded;
    engine::Subscription _finish;
};

// The harbour's first duel from a debug start with seed 7, the player's side played by the driver.
class DuelRun : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        // The harbour scene as shipped, with the driver beside its duel.
        engine::SceneManager::registerBuilder("3_harbour", [](engine::Scene& scene) {
            const std::filesystem::path file = std::filesystem::path(GAME_SOURCE_DIR) / "assets/scenes/3_harbour.json";
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            engine::SceneFile::build(scene, text.str(), file.string());
            engine::GameObject::create("DuelDriver", scene).addComponent<DuelDriver>();
        });
        script = m_data.string() + "_no_events.json";
        std::ofstream(script) << R"({"events": []})";
    }
    void TearDown() override {
        engine::SceneManager::unregisterBuilder("3_harbour");
        std::filesystem::remove(script);
        FreshRun::TearDown();
    }

    // The lines of one run to its end.
    std::vector<std::string> Play() {
        std::vector<std::string> played;
        DuelDriver::lines = &played;
        app::Options options = onTheDemo();
        options.headless = true;
        options.debugLevel = "3_1";
        options.seed = 7;
        options.inputScript = script;
        options.frames = 60 * 60 * 15;
        std::ostringstream out;
        EXPECT_EQ(app::runGame(options, out, out), 0) << out.str();
        DuelDriver::lines = nullptr;
        std::filesystem::remove_all(m_data);
        app::test::resetGame();
        return played;
    }

    std::string script;
};

TEST_F(DuelRun, TheFirstDuelPlayedByTheFirstPossibleMoveEndsTheSameWayTwice) {
    const std::vector<std::string> first = Play();
    ASSERT_GE(first.size(), 2u);
    for (const std::string& line : first) std::cout << line << "\n";
    const std::string& end = first.back();
    EXPECT_TRUE(end == "win, level completed yes" || end.starts_with("loss, asked: ")) << end;
    EXPECT_EQ(Play(), first);
}

}  // namespace

namespace {

class DuelAutoplayRun : public app::test::FreshRun {};

// The debug autoplay takes the duel to its end: the win, the summary, and the level saved completed.
TEST_F(DuelAutoplayRun, TheAutoplayWinsTheFirstDuelToItsSummaryAndSavesItCompleted) {
    app::Options options = onTheDemo();
    options.headless = true;
    options.debugLevel = "3_1";
    options.autoplay = true;
    options.seed = 7;
    options.printPrefs = true;
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();
    const engine::Json level = app::test::printedSlot(out.str())["levelsDatas"]["3_1"]["_levelData"]["Item1"];
    EXPECT_TRUE(level["completed"].get<bool>()) << level.dump();
    EXPECT_EQ(level["levelType"].get<std::string>(), "M3");
    app::test::expectLinesInOrder(
        app::test::csvEventsOf(m_data),
        {"GameplayStarted;LevelID;3_1", "GameplayFinished;LevelID;3_1", "Popup show.;Popup;SummaryPopup"});
}

}  // namespace

namespace {

// The shipped inputs of the harbour's duels from a debug start with seed 7: each waits for the gameplay, swaps
// pieces by presses on a piece and its neighbour (3_2's first swap is the drag its tutorial asks for) and wins
// its duel; the run ends with the summary open and the slot holds the level completed with its star.
class HarbourDuelInputRun : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        use("3_1", "harbour_first_duel.json");
    }

    void use(const std::string& level, const std::string& file) {
        options = onTheDemo();
        options.debugLevel = level;
        options.seed = 7;
        options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/") + file;
    }

    int run() { return app::runGame(options, out, out); }

    app::Options options;
    std::ostringstream out;
};

TEST_F(HarbourDuelInputRun, EachShippedDuelInputWinsItsDuelToItsSummaryAndTheSlotHoldsItCompletedWithItsStar) {
    struct Case {
        const char* level;
        const char* file;
        bool sideObjective;  // won on the way
    };
    const Case cases[] = {
        {"3_1", "harbour_first_duel.json", true},
        {"3_2", "harbour_3_2.json", false},
        {"3_3", "harbour_3_3.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        out.str("");
        use(c.level, c.file);
        options.headless = true;
        options.printPrefs = true;
        const engine::LogCapture log;
        ASSERT_EQ(run(), 0) << out.str();

        const std::string id = c.level;
        const std::vector<std::string> events = app::test::csvEventsOf(m_data);
        app::test::expectLinesInOrder(events, {"GameplayStarted;LevelID;" + id, "GameplayFinished;LevelID;" + id,
                                               "Level complete.;Level name / First complete;" + id + ";True",
                                               "Popup show.;Popup;SummaryPopup"});
        EXPECT_EQ(std::find(events.begin(), events.end(), "Side objective complete.;Success;True") != events.end(),
                  c.sideObjective);
        // No loss asked to try again, and nothing went wrong on the way.
        EXPECT_EQ(std::find(events.begin(), events.end(), "Popup show.;Popup;ConfirmationPopup"), events.end());
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
        const engine::Json level = app::test::printedSlot(out.str())["levelsDatas"][id]["_levelData"]["Item1"];
        EXPECT_TRUE(level["completed"].get<bool>()) << level.dump();
        EXPECT_EQ(level["levelType"].get<std::string>(), "M3");
        // The story star, earned at Easy; a duel has no other.
        EXPECT_EQ(level["stars"], engine::Json::parse("[0, -1, -1]")) << level.dump();
    }
}

// The same play in the in-memory window: the board and both full health bars as the first turn begins, the
// opponent's bar emptied by the one swap, and the summary with its one star.
TEST_F(HarbourDuelInputRun, TheWindowShowsTheBoardBothHealthBarsAndTheSummary) {
    options.headless = false;
    const app::test::ScreenChecks screens(options, {
        {1100, "the fire piece on cell (0, 0)", {735, 735}, {180, 40, 10}},
        {1100, "the player's full health bar", {300, 952}, {200, 50, 50}},
        {1100, "the opponent's full health bar", {1808, 952}, {200, 50, 50}},
        {1250, "the player's health bar still full", {300, 952}, {200, 50, 50}},
        {1250, "the opponent's bar has lost its left part", {1600, 952}, {44, 40, 43}},
        {1250, "and its right part", {1808, 952}, {44, 40, 43}},
        {1450, "the summary's gold panel", {923, 487}, {217, 166, 38}},
        {1450, "the summary's one star", {779, 711}, {235, 240, 250}},
        {1450, "no second star beside it", {1100, 711}, {217, 166, 38}},
    });
    ASSERT_EQ(run(), 0) << out.str();
    screens.check();
}

}  // namespace
