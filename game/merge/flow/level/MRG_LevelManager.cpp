/*
 * Runs a merge level from its sheets to its end. LoadLevelSheets fetches the settings, board
 * layout and soft-fail sheets; Init prepares the gameplay core and makes it current;
 * LoadMergeManagers starts the scene's managers, the board among the first because its layout must
 * be chosen beforehand. Starting, pausing and finishing then switch the board, flying pieces and
 * input on or off, and EndLevel hands over to the launcher after a delay. MergeSheetLoaded and
 * MergeManagersLoaded record how far loading has come. Managers are looked up when needed, and a
 * missing one is passed over.
 */
#include "game/merge/flow/level/MRG_LevelManager.h"

#include <vector>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/CustomWebRequest.h"
#include "game/data/sheets/SheetReader.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/levels/board/BoardManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_LevelSheets.h"
#include "game/merge/base/MRG_MainConfig.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/base/MRG_ResourcesManager.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/hints/MRG_SoftFailManager.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"
#include "game/merge/board/rule/MRG_MoveOnBoardManager.h"
#include "game/merge/board/rule/MRG_MoveOnScreenManager.h"
#include "game/merge/flow/level/MRG_GameplayCore.h"
#include "game/merge/flow/level/MRG_MainManager.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_LevelManager, ::Mechanics::BaseLevelManager)

MRG_LevelManager* MRG_Managers::LevelManager() { return Find<MRG_LevelManager>(); }

namespace {

constexpr float FADE_IN_SECONDS = 0.5f;

// Falls back to a default-built config when the manager or its main config is absent. The fallback
// is static so that the returned reference outlives the call.
const MRG_MainConfig& MainConfigOrDefaults() {
    static const MRG_MainConfig defaults;
    const MRG_ConfigManager* config = MRG_Managers::ConfigManager();
    const MRG_MainConfig* main = config ? config->MainConfig.get() : nullptr;
    return main ? *main : defaults;
}

// A failed request reads as an empty sheet, with a sheet error under its name.
std::string_view TextOf(const std::shared_ptr<Root::CustomWebRequest>& request, const std::string& sheetName) {
    // The result is a view and not a copy, so a sheet must be built from it before the request is
    // disposed.
    if (request && request->IsSuccess()) return request->Data();
    Root::ROOT_DebugManager::SheetError(sheetName, "Could not load the sheet");
    return "";
}

}  // namespace

::Mechanics::BoardManager* MRG_LevelManager::Board() const {
    ::Mechanics::MechanicsModel* model = Model();
    // Null without a model, and also when the model's board is of another kind.
    return model ? dynamic_cast<::Mechanics::BoardManager*>(model->BoardManager()) : nullptr;
}

MRG_LevelManager::MRG_LevelManager() = default;
MRG_LevelManager::~MRG_LevelManager() = default;

// --- Queries ---

bool MRG_LevelManager::IsLevelCompleted() const {
    // Without an objectives manager the level counts as not completed.
    const MRG_ObjectivesManager* objectives = MRG_Managers::ObjectivesManager();
    return objectives && objectives->IsMainObjectiveCompleted();
}

Root::ROOT_Minigame* MRG_LevelManager::MainGameplay() const { return MRG_MainGameplay(); }

// Looks for the core only while none is held, then keeps it. Each call also activates the core's
// object, so even a plain query switches on a core that was inactive in the scene.
MRG_GameplayCore* MRG_LevelManager::MRG_MainGameplay() const {
    if (!_mainGameplay) _mainGameplay = engine::findObjectOfType<MRG_GameplayCore>(true);
    if (_mainGameplay) _mainGameplay->gameObject().setActive(true);
    return _mainGameplay.get();
}

// The method shares its name with the sheet type. Inside the class that name means the method,
// hence the Merge:: in front of the type in the bodies here.
MRG_LevelDataSheet* MRG_LevelManager::MRG_LevelDataSheet() const {
    return dynamic_cast<Merge::MRG_LevelDataSheet*>(BoardLevelDataSheet());
}

MRG_ConfigSpreadsheet* MRG_LevelManager::MRG_ConfigSpreadsheet() const {
    ::Mechanics::MechanicsModel* model = Model();
    return model ? dynamic_cast<Merge::MRG_ConfigSpreadsheet*>(model->ConfigSpreadsheet()) : nullptr;
}

bool MRG_LevelManager::GameplaySheetValid() const {
    const Merge::MRG_LevelDataSheet* layout = MRG_LevelDataSheet();
    return layout && layout->HasValidBoard();
}

// Gives out the layout only if its board is valid, so callers need to check for null alone and not
// for a half-read board.
const Root::BoardLevelSheetData* MRG_LevelManager::MergeLevelLayout() const {
    const Merge::MRG_LevelDataSheet* layout = MRG_LevelDataSheet();
    return layout && layout->HasValidBoard() ? layout->BoardLevelData.get() : nullptr;
}

bool MRG_LevelManager::IsManagersLoaded() const {
    const MRG_MainManager* main = MRG_Managers::MainManager();
    return main && main->IsManagersLoaded;
}

bool MRG_LevelManager::HasSoftFailItems() const { return MRG_LevelSoftFailsSheet && MRG_LevelSoftFailsSheet->HasAnyRow(); }

// --- Loading ---

engine::Routine MRG_LevelManager::LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                                  bool asStoryLevel) {
    const MRG_MainConfig& config = MainConfigOrDefaults();
    // All three requests are created before the wait, so the sheets load side by side and not one
    // after another. Their order matters: the code below picks them by index as settings, layout
    // and soft fails.
    const std::vector<std::shared_ptr<Root::CustomWebRequest>> requests{
        Root::SheetReader::GetSheet(gameplayDocId, config.LevelSettingsWorksheet),
        Root::SheetReader::GetSheet(gameplayDocId, levelName),
        Root::SheetReader::GetSheet(gameplayDocId, config.SoftFailWorksheet)};
    // These names are built before the wait, so the config is not touched after the routine
    // resumes. The ids came in by value and live in the routine's own frame.
    const std::string settingsName = config.LevelSettingsWorksheet + levelID;
    const std::string softFailsName = config.SoftFailWorksheet + levelID;
    // The routine runs on the launcher: this manager may be gone once the sheets are read.
    const engine::Ptr<MRG_LevelManager> self(this);
    co_await Root::SheetReader::WaitUntilDone(requests);
    if (self) {
        // Must come before the layout sheet, which is given a pointer to these settings.
        LevelSettingsSheet = std::make_unique<Root::ROOT_LevelSettings>(TextOf(requests[0], settingsName), levelName,
                                                                        settingsName);
        const std::string layoutName = MRG_LevelSheetNames::Layout(levelID);
        SetBoardLevelDataSheet(Root::ROOT_Sheet::FromText<Merge::MRG_LevelDataSheet>(
            TextOf(requests[1], layoutName), false, LevelSettingsSheet.get(), layoutName));
        const Merge::MRG_ConfigSpreadsheet* configSheets = Merge::MRG_ConfigSpreadsheet::Current();
        const MRG_PiecesSheet* pieces = configSheets ? configSheets->PiecesSheet() : nullptr;
        // Needs both the layout just stored and the pieces sheet; if either is missing, unknown
        // piece ids go unreported.
        if (const Merge::MRG_LevelDataSheet* layout = MRG_LevelDataSheet(); layout && pieces) {
            layout->ReportUnknownPieces(*pieces);
        }
        MRG_LevelSoftFailsSheet =
            std::make_unique<Merge::MRG_LevelSoftFailsSheet>(TextOf(requests[2], softFailsName), levelName, softFailsName);
        // Says that reading is over, not that it succeeded: a failed request has become an empty
        // sheet, and the flag is set before the board is checked.
        MergeSheetLoaded = true;
        if (!GameplaySheetValid()) {
            Root::ROOT_DebugManager::Error("The merge level " + levelID + " has no usable board in " + layoutName +
                                           "; its gameplay is skipped.");
        }
    }
    // Outside the check on self, so the requests are released even if this manager is gone. By now
    // the sheets have been built from their text.
    for (const auto& request : requests) {
        if (request) request->Dispose();
    }
    // The framework's own loading runs last, when this level's sheets are already in place.
    if (self) co_await BaseLevelManager::LoadLevelSheets(levelID, gameplayDocId, levelName, asStoryLevel);
}

// --- Set-up ---

void MRG_LevelManager::InitGameplayCore() {
    if (MRG_GameplayCore* core = MRG_MainGameplay()) core->Init(Root::ROOT_Minigame::MinigameParameters{});
}

void MRG_LevelManager::Init(const Root::StoryLevelSheetData& /*storyLevel*/) {
    InitGameplayCore();
    // Current also for a story level, so that pausing and the framework's ticks reach the core.
    SetCurrentGameplay(MRG_MainGameplay());
    if (Root::ROOT_UIManager* ui = Root::Managers::UIManager()) ui->FadeIn(FADE_IN_SECONDS);
}

// Unlike a story level, this one is remembered as the last played and has its record marked as
// unlocked.
void MRG_LevelManager::Init(const Root::ROOT_LevelSheetData& /*level*/) {
    InitGameplayCore();
    if (Root::ROOT_UIManager* ui = Root::Managers::UIManager()) ui->FadeIn(FADE_IN_SECONDS);
    if (Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile()) profile->SetLastPlayedLevel(LevelID());
    SetCurrentGameplay(MRG_MainGameplay());
    InitAfterClear();
}

void MRG_LevelManager::InitAfterClear() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // A cutscene played on its own must not unlock the level.
    if (launcher && launcher->IsCutsceneStandalone()) return;
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    Root::ROOT_LevelData* record = profile ? profile->GetLevelData(LevelID()) : nullptr;
    if (!record) return;
    record->unlocked = true;
    // Marked as played together with the unlock, so that the record does not keep an unlock
    // animation pending.
    record->unlockAnimationPlayed = true;
}

void MRG_LevelManager::ChooseBoardLayout(MRG_BoardManager& board) {
    // The in-game menu picks the layout with its HUD; a level without one takes the horizontal layout
    // rather than a board without a size of piece.
    Root::BoardBordersController* borders = board.BoardBordersController();
    // A layout that is already chosen stays; only an empty choice is filled.
    if (borders && !borders->CurrentBoardData()) borders->SetCurrentBoard(Root::BoardType::HORIZONTAL);
}

void MRG_LevelManager::LoadMergeManagers() {
    if (MRG_ResourcesManager* wallet = MRG_Managers::ResourcesManager()) wallet->Init();
    if (MRG_BoardManager* board = MRG_Managers::BoardManager()) {
        // Has to precede the board's Init, which needs a layout to have a size for its pieces.
        ChooseBoardLayout(*board);
        board->Init();
    }
    if (MRG_MoveOnBoardManager* drags = MRG_Managers::MoveOnBoardManager()) drags->Init();
    if (MRG_MoveOnScreenManager* screenDrags = MRG_Managers::MoveOnScreenManager()) screenDrags->Init();
    if (MRG_FlyingManager* flying = MRG_Managers::FlyingManager()) flying->Init();
    if (MRG_ObjectivesManager* objectives = MRG_Managers::ObjectivesManager()) objectives->LoadObjectives();
    if (MRG_SoftFailManager* softFail = MRG_Managers::SoftFailManager()) {
        // Unsubscribing first keeps a repeated load from leaving two subscriptions, which would
        // handle each event twice.
        softFail->UnsubscribeFromEvents();
        softFail->SubscribeToEvents();
    }
    if (MRG_EnergyManager* energy = MRG_Managers::EnergyManager()) energy->Init();
    // Set last, once each manager found has had its turn, and withdrawn by Clear.
    MergeManagersLoaded = true;
}

void MRG_LevelManager::Clear() {
    MergeManagersLoaded = false;
    ClearGameplays();
}

// Waits a frame, clears, and makes a freshly initialised core current again. The merge managers
// are not started here, so LoadMergeManagers has to follow before MergeManagersLoaded is true
// again.
engine::Routine MRG_LevelManager::ReloadData() {
    const engine::Ptr<MRG_LevelManager> self(this);
    co_await engine::NextFrame{};
    // The manager may have been destroyed during that frame, and everything below uses its
    // members.
    if (!self) co_return;
    Clear();
    InitGameplayCore();
    SetCurrentGameplay(MRG_MainGameplay());
}

void MRG_LevelManager::Reset() { CurrentGrindingLevelScoreAnimationData = {}; }

// --- Play ---

void MRG_LevelManager::StartMechanicGameplay() {
    if (::Mechanics::BoardManager* board = Board()) board->ToggleBoard(true);
}

// Stops new flights before ending the running routine, then closes the board. The soft-fail
// subscription goes too, so later events cannot raise a soft fail on a finished level.
void MRG_LevelManager::FinishMechanicGameplay() {
    if (MRG_FlyingManager* flying = MRG_Managers::FlyingManager()) {
        flying->StopNewObjectsFlying();
        flying->StopFlyingRoutine();
    }
    if (::Mechanics::BoardManager* board = Board()) board->ToggleBoard(false);
    if (MRG_SoftFailManager* softFail = MRG_Managers::SoftFailManager()) softFail->UnsubscribeFromEvents();
}

// The flag reads backwards from the name: false pauses, true resumes. That is why the time scale
// gets its negation.
void MRG_LevelManager::PauseGame(bool unpause) {
    BaseLevelManager::PauseGame(unpause);
    if (Root::ROOT_TimeManager* time = Root::Managers::TimeManager()) time->TimeScalePopup(!unpause);
    MRG_FlyingManager* flying = MRG_Managers::FlyingManager();
    Root::ROOT_InputManager* input = Root::Managers::InputManager();
    if (!unpause) {
        if (flying) flying->StopNewObjectsFlying();
        if (input) input->ControlAllowed = false;
        return;
    }
    if (flying) flying->StartNewObjectsFlying();
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Resuming gives control back only while the launcher is playing gameplay; otherwise input
    // stays as it was, so closing a popup cannot unlock it in another phase.
    if (input && launcher && launcher->IsPlayingGameplay()) input->ControlAllowed = true;
}

void MRG_LevelManager::EndLevel() {
    // A second call during the delay is ignored, so the launcher gets one transition and not two.
    if (_endLevel.isRunning()) return;
    _endLevel = startRoutine(EndLevelRoutine());
}

engine::Routine MRG_LevelManager::EndLevelRoutine() {
    co_await engine::WaitSeconds{END_LEVEL_DELAY};
    // The launcher is looked up after the wait, so one that went away during the delay is not
    // used.
    if (Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher()) launcher->OnTransition();
}

}  // namespace Merge
