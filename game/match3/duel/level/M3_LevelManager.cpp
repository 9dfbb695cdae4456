/*
 * Takes a match-3 level from its worksheets to a running duel and clears up after it.
 * LoadLevelSheets reads the settings and the layout, Init readies the gameplay core, and
 * PrepareGameplay checks the data before it builds the board and the two characters. A problem in
 * the data is kept in _unplayableReason: until the next InitGameplayCore clears it,
 * M3_MainGameplay returns none and the start does nothing, while a routine leaves for the map. The
 * level finish event records the result and moves the launcher on.
 */
#include "game/match3/duel/level/M3_LevelManager.h"

#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/regex.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/CustomWebRequest.h"
#include "game/data/sheets/SheetReader.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_CONSTANTS.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_LevelDataSheet.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_ManaStrings.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/hud/M3_HUD.h"
#include "game/match3/duel/hud/M3_MovesHint.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/duel/level/M3_MainManager.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"
#include "game/match3/duel/spells/M3_SpellsManager.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/match3/duel/turns/M3_TurnCountDownManager.h"
#include "game/match3/duel/tutorial/M3_UIManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_LevelManager, ::Mechanics::BaseLevelManager)

M3_LevelManager* M3_Managers::LevelManager() { return Find<M3_LevelManager>(); }

namespace {

const std::string kLevelSettingsWorksheet = "LevelSettings";

// The main config may not be there yet or any more, in which case the default worksheet name
// serves.
std::string LevelSettingsWorksheet() {
    const M3_MainConfig* config = M3_MainConfig::Current();
    return config ? config->LevelSettingsWorksheet : kLevelSettingsWorksheet;
}

// A failed request reads as an empty sheet, with a sheet error under its name.
std::string_view LevelTextOf(const std::shared_ptr<Root::CustomWebRequest>& request, const std::string& sheetName) {
    if (request && request->IsSuccess()) return request->Data();
    Root::ROOT_DebugManager::SheetError(sheetName, "Could not load the sheet");
    return "";
}

// The settings' value under key, trimmed by the sheet; none when missing or blank.
const std::string* LevelSetting(const Root::ROOT_LevelSettings* settings, const std::string& key) {
    if (!settings) return nullptr;
    // The pointer returned leads into the settings' own rows, so it must not be kept beyond the
    // life of the settings sheet.
    const auto found = settings->Rows().find(key);
    return found == settings->Rows().end() || found->second.empty() ? nullptr : &found->second;
}

std::string LevelSettingOrEmpty(const Root::ROOT_LevelSettings* settings, const std::string& key) {
    const std::string* value = LevelSetting(settings, key);
    return value ? *value : "";
}

// "Hero_3": the characters sheets' key of a name and a level.
std::string LevelRowKey(const std::string& name, const std::string& level) { return name + "_" + level; }

// Text that does not parse, such as a blank cell, counts as 0.
uint32_t LevelUnsigned(const std::string& text) { return engine::parseUInt32Or0(text); }

// The Tiles sheet's kinds in sheet order, each once.
std::vector<M3_NodeTypeEnum> LevelTileKinds(const M3_ConfigSpreadSheet* config) {
    std::vector<M3_NodeTypeEnum> kinds;
    const M3_TilesSheet* tiles = config ? config->TilesSheet() : nullptr;
    if (!tiles) return kinds;
    // Rows whose type is None are left out, so the result can be shorter than the sheet.
    for (const M3_TilesSheetData& row : tiles->Rows()) {
        if (row.type != M3_NodeTypeEnum::None) kinds.push_back(row.type);
    }
    return kinds;
}

}  // namespace

// Defaulted here, where M3_Character is a complete type, as destroying the owned characters
// requires.
M3_LevelManager::M3_LevelManager() = default;
M3_LevelManager::~M3_LevelManager() = default;

// Without an event hub there is no subscription, and OnLevelFinish is then not called through it.
// The moves hint is initialised either way.
void M3_LevelManager::start() {
    BaseLevelManager::start();
    if (M3_EventManager* hub = M3_Managers::EventManager()) {
        _levelFinish = hub->Match3LevelFinish.subscribe([this](bool success) { OnLevelFinish(success); });
    }
    M3_MovesHint::Init();
}

// --- Queries ---

Root::ROOT_Minigame* M3_LevelManager::MainGameplay() const { return M3_MainGameplay(); }

// More than a getter: it looks the core up once and remembers it, searches again if the remembered
// one is gone, and activates the core's game object on each successful call. While the level is
// marked unplayable it returns none, so callers have to test the result.
M3_GameplayCore* M3_LevelManager::M3_MainGameplay() const {
    if (!_unplayableReason.empty()) return nullptr;
    if (!_mainGameplay) _mainGameplay = engine::findObjectOfType<M3_GameplayCore>(true);
    if (_mainGameplay) _mainGameplay->gameObject().setActive(true);
    return _mainGameplay.get();
}

// Gives none both when no layout is loaded and when the loaded one is of another type;
// GameplaySheetValid rests on this.
M3_LevelDataSheet* M3_LevelManager::Match3LevelDataSheet() const {
    return dynamic_cast<M3_LevelDataSheet*>(BoardLevelDataSheet());
}

M3_ConfigSpreadSheet* M3_LevelManager::ConfigSpreadSheet() const {
    ::Mechanics::MechanicsModel* model = Model();
    return model ? dynamic_cast<M3_ConfigSpreadSheet*>(model->ConfigSpreadsheet()) : nullptr;
}

bool M3_LevelManager::GameplaySheetValid() const { return Match3LevelDataSheet() != nullptr; }

std::shared_ptr<M3_Spell> M3_LevelManager::GetSpellById(const std::string& id) const {
    const M3_SpellsManager* spells = M3_Managers::SpellsManager();
    return spells ? spells->GetSpellByID(id) : nullptr;
}

std::optional<M3_ManaType> M3_LevelManager::GetManaTypeEnum(std::string_view type) {
    return M3_MainManager::GetManaTypeEnum(type);
}

// --- Loading ---

engine::Routine M3_LevelManager::LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                                 bool asStoryLevel) {
    const std::string settingsWorksheet = LevelSettingsWorksheet();
    // Both requests are made before the wait, so they can run side by side. Index 0 is the
    // settings and index 1 the layout, as used below.
    const std::vector<std::shared_ptr<Root::CustomWebRequest>> requests{
        Root::SheetReader::GetSheet(gameplayDocId, settingsWorksheet),
        Root::SheetReader::GetSheet(gameplayDocId, levelName)};
    // The routine runs on the launcher: this manager may be gone once the sheets are read.
    const engine::Ptr<M3_LevelManager> self(this);
    co_await Root::SheetReader::WaitUntilDone(requests);
    if (self) {
        // The layout's size comes from the settings: they are read first and live as long as it.
        SetBoardLevelDataSheet(nullptr);
        // The level's column in the settings worksheet, kept for the messages of CheckLevelData: a
        // level named 5 gives "#5".
        _levelColumn = "#" + levelName;
        const std::string settingsName = settingsWorksheet + levelID;
        // LevelTextOf returns views, not copies, so the requests may be disposed of only after
        // Read has built the sheets.
        M3_LevelSheets sheets = M3_LevelSheets::Read(LevelTextOf(requests[0], settingsName),
                                                     LevelTextOf(requests[1], M3_LevelDataSheet::SheetNameFor(levelID)),
                                                     levelID, levelName, settingsWorksheet);
        // The previous layout was dropped above, so the settings it depended on can now be
        // replaced; the new layout goes in after them.
        BoardLevelSettings = std::move(sheets.BoardLevelSettings);
        SetBoardLevelDataSheet(std::move(sheets.LevelDataSheet));
    }
    // Runs even when the manager has gone in the meantime, so the requests are released in either
    // case.
    for (const auto& request : requests) {
        if (request) request->Dispose();
    }
    // The strings are parameters taken by value, so they live in the routine and are still valid
    // after the wait.
    if (self) co_await BaseLevelManager::LoadLevelSheets(levelID, gameplayDocId, levelName, asStoryLevel);
}

// --- Set-up ---

void M3_LevelManager::InitGameplayCore() {
    _playerWon = false;
    // Must come before the call below: with a reason left over from an earlier level,
    // M3_MainGameplay would return none and the core would not be initialised.
    _unplayableReason.clear();
    if (M3_GameplayCore* core = M3_MainGameplay()) core->Init(Root::ROOT_Minigame::MinigameParameters{});
    if (Root::ROOT_UIManager* ui = Root::Managers::UIManager()) ui->FadeIn(FADE_IN_SECONDS);
    if (Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile()) profile->SetLastPlayedLevel(LevelID());
    SetCurrentGameplay(M3_MainGameplay());
}

void M3_LevelManager::Init(const Root::StoryLevelSheetData& /*storyLevel*/) { InitGameplayCore(); }

void M3_LevelManager::Init(const Root::ROOT_LevelSheetData& /*level*/) { InitGameplayCore(); }

// "<sheet> : <error> \"<value>\"", as sheet errors read.
std::string M3_LevelManager::DataProblem(const std::string& sheet, const std::string& error, const std::string& value) {
    // For example, sheet "Characters", error "no row" and value "Hero_3" give: Characters : no row
    // "Hero_3". An empty value leaves out the quotes as well.
    return sheet + " : " + error + (value.empty() ? "" : " \"" + value + "\"");
}

// Gathers the problems it finds instead of stopping at the first, so one message can list several.
// An empty result means the level can be played, and PrepareMatchPlayers relies on that for its
// lookups.
std::string M3_LevelManager::CheckLevelData() const {
    std::vector<std::string> problems;
    const M3_LevelDataSheet* layout = Match3LevelDataSheet();
    const std::string settingsName = BoardLevelSettings ? BoardLevelSettings->sheetName() : "LevelSettings";
    if (!layout || !layout->HasValidBoard()) {
        problems.push_back(DataProblem(layout ? layout->sheetName() : M3_LevelDataSheet::SheetNameFor(LevelID()),
                                       "no board: check boardWidth and boardHeight in " + settingsName + ", column",
                                       _levelColumn));
    }
    // Returns the cell, or reports the missing row and returns null. The four results decide below
    // which character rows can be looked up at all.
    const auto require = [&](const char* key) {
        const std::string* value = LevelSetting(BoardLevelSettings.get(), key);
        if (!value) {
            problems.push_back(
                DataProblem(settingsName, std::string("missing row ") + key + " in column", _levelColumn));
        }
        return value;
    };
    const std::string* player = require(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY);
    const std::string* playerLevel = require(M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_LEVEL_KEY);
    const std::string* opponent = require(M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY);
    const std::string* opponentLevel = require(M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_LEVEL_KEY);
    const M3_ConfigSpreadSheet* config = ConfigSpreadSheet();
    if (!config) problems.push_back(DataProblem(M3_ConfigSpreadSheet::NAME, "the spreadsheet is not loaded"));
    // Generic over the sheet type, because players and opponents come from two different classes
    // that share Find and sheetName.
    const auto findRow = [&](const auto* sheet, const char* worksheet, const std::string& key) {
        if (!sheet) {
            if (config) {
                problems.push_back(
                    DataProblem(std::string(M3_ConfigSpreadSheet::NAME) + "/" + worksheet, "the sheet is not loaded"));
            }
            return;
        }
        if (!sheet->Find(key)) {
            problems.push_back(DataProblem(sheet->sheetName(), "no row with #id and #Level", key));
        }
    };
    // Looked up only when the name and the level were both found, so a missing setting is not
    // reported a second time as a missing character row.
    if (config && player && playerLevel) findRow(config->CharactersSheet(), "Characters", PlayerRowKey());
    if (config && opponent && opponentLevel) findRow(config->OpponentsSheet(), "Opponents", OpponentRowKey());
    std::string joined;
    // Two problems a and b are joined as "a; b", with no separator before the first.
    for (const std::string& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
    return joined;
}

// The player's name goes through TryReplaceActorName before the key is made, whereas the
// opponent's is used as written. The check and the set-up both call this method, so the row that
// was checked is the row that gets used.
std::string M3_LevelManager::PlayerRowKey() const {
    const Root::ROOT_LevelSettings* settings = BoardLevelSettings.get();
    return LevelRowKey(Root::FUNCTIONS::TryReplaceActorName(
                           LevelSettingOrEmpty(settings, M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_NAME_KEY)),
                       LevelSettingOrEmpty(settings, M3_CONSTANTS::LEVEL_SETTINGS_PLAYER_LEVEL_KEY));
}

std::string M3_LevelManager::OpponentRowKey() const {
    const Root::ROOT_LevelSettings* settings = BoardLevelSettings.get();
    return LevelRowKey(LevelSettingOrEmpty(settings, M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_NAME_KEY),
                       LevelSettingOrEmpty(settings, M3_CONSTANTS::LEVEL_SETTINGS_OPPONENT_LEVEL_KEY));
}

// The board, the UI and the countdowns are cleared before the data is checked, so what an earlier
// duel left is removed even if this level turns out to be unplayable.
void M3_LevelManager::PrepareGameplay() {
    if (M3_BoardManager* board = M3_Managers::BoardManager()) board->ClearBoard();
    if (M3_UIManager* ui = M3_Managers::UIManager()) ui->ClearUI();
    if (M3_TurnCountDownManager* countDowns = M3_Managers::TurnCountDownManager()) countDowns->ResetTurnCountDownList();
    if (std::string problems = CheckLevelData(); !problems.empty()) {
        // Leaves before anything is built: the steps below count on the rows that the check has
        // found.
        LeaveUnplayableLevel(std::move(problems));
        return;
    }
    M3_GameplayCore* core = M3_MainGameplay();
    if (!core) return;
    PrepareBoard(*core);
    PrepareMatchPlayers(*core);
    PrepareGameplayParameters();
    if (M3_HUD* hud = M3_HUD::Current()) hud->Init();
    // The core gets plain pointers, while this manager keeps the ownership of both characters.
    core->SetPlayers(_playerOneMatch3Character.get(), _playerTwoMatch3Character.get());
}

void M3_LevelManager::PrepareBoard(M3_GameplayCore& core) {
    M3_BoardManager* board = M3_Managers::BoardManager();
    const M3_LevelDataSheet* layout = Match3LevelDataSheet();
    if (!board || !layout) return;
    // The in-game menu picks the layout with its HUD; without one the horizontal layout serves.
    Root::BoardBordersController* borders = board->BoardBordersController();
    if (borders && !borders->CurrentBoardData()) borders->SetCurrentBoard(Root::BoardType::HORIZONTAL);
    board->Init(&core, layout);
    // The size and the spawn chances are set before InitBoard, which comes last.
    board->boardSizeVertically = layout->Height();
    board->boardSizeHorizontally = layout->Width();
    if (BoardLevelSettings) {
        board->UpdatePiecesSpawnProbability(*BoardLevelSettings, LevelTileKinds(ConfigSpreadSheet()));
    }
    board->InitBoard();
}

// CheckLevelData has found both rows.
void M3_LevelManager::PrepareMatchPlayers(M3_GameplayCore& core) {
    // Nothing is tested for null here, so this must run only after CheckLevelData has returned an
    // empty string for the same sheets.
    const M3_ConfigSpreadSheet* config = ConfigSpreadSheet();
    const M3_CharactersSheetData* playerRow = config->CharactersSheet()->Find(PlayerRowKey());
    const M3_OpponentsSheetData* opponentRow = config->OpponentsSheet()->Find(OpponentRowKey());
    // Both characters are created before either is initialised, because each Init takes the other
    // one as its foe. The assignments also destroy the characters of an earlier duel.
    _playerOneMatch3Character = std::make_unique<M3_Character>();
    _playerTwoMatch3Character = std::make_unique<M3_Character>();
    M3_Character& player = *_playerOneMatch3Character;
    M3_Character& opponent = *_playerTwoMatch3Character;
    const M3_HUD* hud = M3_HUD::Current();
    // Without a HUD both panels are null; the characters are still set up, and only the binding at
    // the end is skipped.
    M3_CharacterStatsUI* playerPanel = hud ? hud->CharacterStatsUI() : nullptr;
    M3_CharacterStatsUI* opponentPanel = hud ? hud->OpponentStatsIU() : nullptr;
    // The player starts with an empty spell list and no mana gain per turn; only the opponent
    // takes these from its row.
    InitCharacter(player, playerPanel, *playerRow, opponent, core, {}, M3_CharacterType::PlayerOne, {});
    InitCharacter(opponent, opponentPanel, *opponentRow, player, core, OpponentSpells(*opponentRow),
                  OpponentType(*opponentRow), opponentRow->aiManaGainPerTurn);
    if (playerPanel) playerPanel->SetCharacterToRead(&player, false);
    if (opponentPanel) opponentPanel->SetCharacterToRead(&opponent, true);
}

void M3_LevelManager::InitCharacter(M3_Character& character, M3_CharacterStatsUI* panel,
                                    const M3_CharactersSheetData& row, M3_Character& foe, M3_GameplayCore& core,
                                    std::vector<std::shared_ptr<M3_Spell>> spells, M3_CharacterType type,
                                    const std::vector<std::string>& manaGainPerTurn) {
    // The row's hp is passed twice, so "30" gives 30 for both arguments. The mana maxima follow as
    // plain numbers in the order fire, ice, chaos, sun, moon, star; exchanging two would still
    // compile.
    const int32_t hp = engine::parseIntOr0(row.hp);
    character.Init(panel, row.id, hp, hp, LevelUnsigned(row.fireMaxValue), LevelUnsigned(row.iceMaxValue),
                   LevelUnsigned(row.maxChaos), LevelUnsigned(row.maxSun), LevelUnsigned(row.maxMoon),
                   LevelUnsigned(row.maxStar), &foe, &core, std::move(spells), type, manaGainPerTurn);
}

std::vector<std::shared_ptr<M3_Spell>> M3_LevelManager::OpponentSpells(const M3_OpponentsSheetData& row) const {
    std::vector<std::shared_ptr<M3_Spell>> spells;
    const M3_SpellsManager* manager = M3_Managers::SpellsManager();
    const M3_ConfigSpreadSheet* config = ConfigSpreadSheet();
    const std::string sheet = config && config->OpponentsSheet() ? config->OpponentsSheet()->sheetName() : "Opponents";
    // Each cell is paired with its column name, so that an unknown id can be reported with the
    // exact place it came from.
    const std::pair<const std::string*, const char*> cells[] = {
        {&row.spell1, "#Spell1"}, {&row.spell2, "#Spell2"}, {&row.spell3, "#Spell3"}, {&row.spell4, "#Spell4"}};
    for (const auto& [id, column] : cells) {
        // Blank cells are skipped, so the result holds from none to four spells, in column order
        // and without gaps.
        if (id->empty() || !manager) continue;
        // An id the Spells sheet lacks is reported with this cell and left out.
        if (std::shared_ptr<M3_Spell> spell = manager->GetSpellByID(*id, {sheet, row.id, column})) {
            spells.push_back(std::move(spell));
        }
    }
    return spells;
}

// The comparison is exact, so "Minion" or a blank cell also makes a boss. A minion needs its mana
// gain per turn; without it the error is logged and the opponent becomes a boss instead of
// stopping the level.
M3_CharacterType M3_LevelManager::OpponentType(const M3_OpponentsSheetData& row) {
    if (row.aiType != "minion") return M3_CharacterType::AI_boss;
    if (!row.aiManaGainPerTurn.empty()) return M3_CharacterType::AI_minion;
    Root::ROOT_DebugManager::Error(
        "Match3 config sheet: #aiType is set to minion, but #aiManaGainPerTurn is not set up for " + row.id +
        ". Switching type to Boss");
    return M3_CharacterType::AI_boss;
}

// A missing difficulty is no reason to refuse the level: it is passed on as an empty string, and
// SetGameDifficulty then falls back to the default.
void M3_LevelManager::PrepareGameplayParameters() {
    SetGameDifficulty(LevelSettingOrEmpty(BoardLevelSettings.get(), M3_CONSTANTS::LEVEL_DIFFICULTY_KEY));
}

std::string M3_LevelManager::ExtractFirstNumberGroupFromString(const std::string& targetStr) {
    static const engine::Regex firstNumberGroup(EXTRACT_FIRST_NUMBER_GROUP_REGEX_PATTERN);
    const std::optional<engine::RegexMatch> found = firstNumberGroup.search(targetStr);
    // With no match the whole text is returned, which leaves it to the caller's parse to accept or
    // reject it.
    return found ? found->text() : targetStr;
}

void M3_LevelManager::SetGameDifficulty(const std::string& gameDifficultyStr) {
    // The fixed en-GB format keeps the decimal point independent of the machine's locale.
    std::optional<float> difficulty = engine::parseFloat32EnGb(ExtractFirstNumberGroupFromString(gameDifficultyStr));
    if (!difficulty) {
        Root::ROOT_DebugManager::Error(
            "Couldn't parse game difficult value to float! Setting default value from Match3 config.");
        const M3_MainConfig* config = M3_MainConfig::Current();
        // With no config current, a freshly constructed one supplies its built-in default, so
        // difficulty holds a value from here on.
        difficulty = config ? config->DefaultGameDifficulty() : M3_MainConfig().DefaultGameDifficulty();
    }
    if (M3_GameplayCore* core = M3_MainGameplay()) core->SetGameDifficulty(*difficulty);
}

void M3_LevelManager::LeaveUnplayableLevel(std::string reason) {
    // Set before the routine starts, so that from now on M3_MainGameplay returns none and
    // StartMechanicGameplay leaves the board off.
    _unplayableReason = std::move(reason);
    Root::ROOT_DebugManager::ErrorPrompt("The match-3 level " + LevelID() + " cannot be played: " + _unplayableReason);
    startRoutine(LeaveToMapRoutine());
}

engine::Routine M3_LevelManager::LeaveToMapRoutine() {
    // A frame later, so that the launcher has finished starting the gameplay it is in.
    co_await engine::NextFrame{};
    M3_levelFinishManager::LeaveUnfinishedLevelToMap();
}

// --- Play ---

void M3_LevelManager::StartMechanicGameplay() {
    if (!_unplayableReason.empty()) return;
    if (M3_BoardManager* board = M3_Managers::BoardManager()) board->ToggleBoard(true);
}

void M3_LevelManager::FinishMechanicGameplay() {
    if (M3_BoardManager* board = M3_Managers::BoardManager()) board->ToggleBoard(false);
}

void M3_LevelManager::OnLevelFinish(bool success) {
    // The result and the stars are stored before OnTransition, so they are already in place when
    // the launcher moves on.
    _playerWon = success;
    // A won duel earns the level's one star; the summary's title reads it.
    if (M3_GameplayCore* core = M3_MainGameplay()) core->starsReached = success ? 1 : 0;
    if (Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher()) launcher->OnTransition();
}

// --- Clearing ---

void M3_LevelManager::CancelEndOfDuel() const {
    // Shared by the three clearing methods below. An end of duel can be waiting out its delay, and
    // it must not go off once the duel has been cleared.
    if (M3_levelFinishManager* finish = M3_Managers::LevelFinishManager()) finish->CancelEndGame();
}

void M3_LevelManager::ClearAfterGameplay() {
    CancelEndOfDuel();
    if (M3_AnimationManager* animations = M3_Managers::AnimationManager()) animations->Clear();
}

void M3_LevelManager::ClearCurrentGameplay() {
    // Cancelled before the base class clears the gameplay, while the duel it belongs to is still
    // there.
    CancelEndOfDuel();
    BaseLevelManager::ClearCurrentGameplay();
}

void M3_LevelManager::Clear() {
    CancelEndOfDuel();
    ClearGameplays();
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    // Both the UI manager and its navbar may be missing; the score animation is then left as it
    // is.
    if (Root::ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr) navbar->SetScoreAnimated(false);
}

// Reloads nothing and just lets one frame pass; the co_await is also what makes this body a
// coroutine.
engine::Routine M3_LevelManager::ReloadData() { co_await engine::NextFrame{}; }

}  // namespace Match3
