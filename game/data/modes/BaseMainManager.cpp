/*
 * Starts a mode and loads its documents in routines that wait for the registry and the main
 * spreadsheet. start() launches two independent routines: one makes the player controller and
 * profile, the other loads the configuration spreadsheet and then the levels of the locations it
 * lists. The manager owns the results, while the model and _locationsLevels hold plain pointers to
 * them. Replacements therefore follow one order: point the readers at the new object first, then
 * free the old one.
 */
#include "game/data/modes/BaseMainManager.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/sheets/SheetReader.h"

namespace Mechanics {

namespace {

const std::string LevelsTab = "Levels";
using Requests = std::vector<std::shared_ptr<Root::CustomWebRequest>>;

// What the factory makes; none for a mode without that class.
template <class T>
std::unique_ptr<T> make(const std::function<std::unique_ptr<T>()>& factory) {
    return factory ? factory() : nullptr;
}

// Polled by InitConfigSheet; the main spreadsheet may not exist yet, so null counts as not loaded.
bool mainSpreadSheetLoaded() {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    return main && main->IsLoaded();
}

std::string modeNamespace(const std::string& key) {
    const auto& table = MechanicsConnector::MechanicKeyToMetaData();
    const auto found = table.find(key);
    return found == table.end() ? "" : found->second.mechanicNamespace;
}

}  // namespace

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseMainManager, Mechanics::MechanicComponent)

void BaseMainManager::start() {
    MechanicsModel* model = Model();
    if (!model) return;
    // The slot is taken before the routines and Init() run, so they already find this manager in
    // the model.
    model->SetMainManager(this);
    startRoutine(ConnectNonComponentsToMechanic());
    Init();
    startRoutine(InitSpreadSheets());
}

void BaseMainManager::onDestroy() {
    MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(MechanicKey());
    if (!model) return;
    // A slot is cleared only while it still holds this manager's object; one filled by another
    // owner since then is left alone. The objects themselves are still alive here, as the members
    // are freed later by the destructor.
    if (model->PlayerController() == _playerController.get()) model->SetPlayerController(nullptr);
    if (model->PlayerProfile() == _playerProfile.get()) model->SetPlayerProfile(nullptr);
    if (model->ConfigSpreadsheet() == _configSpreadsheet.get()) model->SetConfigSpreadsheet(nullptr);
}

engine::Routine BaseMainManager::ReloadSheets() {
    // On this manager, so the loading ends with it rather than outliving it on the caller's host.
    co_await startRoutine(InitSpreadSheets());
}

engine::Routine BaseMainManager::InitSpreadSheets() {
    co_await InitConfigSheet();
    // The levels come second because the list of locations is read from the configuration
    // spreadsheet. The flag is set last, even when no spreadsheet was found or some locations
    // failed to load.
    co_await LoadLocationsLevels();
    _areSheetsLoaded = true;
}

engine::Routine BaseMainManager::ConnectNonComponentsToMechanic() {
    co_await engine::WaitUntil{[] { return MechanicsConnector::IsInitialized(); }};
    const MechanicsConnector::MechanicsTypes* types = MechanicsConnector::GetMechanicTypes(MechanicKey());
    std::unique_ptr<IPlayerController> controller = types ? make(types->playerControllerType) : nullptr;
    std::unique_ptr<IPlayerProfile> profile = types ? make(types->playerProfileType) : nullptr;
    if (MechanicsModel* model = Model()) {
        // The model gets the new pointers before the members take ownership, since those
        // assignments free any previous objects. A mode with no registered types puts null in both
        // slots.
        model->SetPlayerController(controller.get());
        model->SetPlayerProfile(profile.get());
    }
    _playerController = std::move(controller);
    _playerProfile = std::move(profile);
}

engine::Routine BaseMainManager::InitConfigSheet() {
    co_await engine::WaitUntil{mainSpreadSheetLoaded};
    const std::string key = ModeKey();
    const MechanicsConnector::MechanicsTypes* types = MechanicsConnector::GetMechanicTypes(key);
    std::string spreadsheetId;
    // An empty key ends the test before the main spreadsheet is asked for an id.
    const bool listed = !key.empty() && Root::ROOT_PlayerProfile::MainSpreadSheet()->TryGetSpreadSheetId(
                                            MechanicConfigSpreadsheet::GetSheetsKey(key), spreadsheetId);
    // A mode that registered no kind of its own cannot read its document: the same as none listed.
    if (!listed || !types || !types->configSpreadSheetType) {
        DropConfigSpreadsheet();
        co_return;
    }
    // Loaded aside: the model and the registry keep reading the previous one meanwhile.
    std::unique_ptr<MechanicConfigSpreadsheet> loading = types->configSpreadSheetType(spreadsheetId);
    co_await loading->Load();
    // The swap leaves the previous spreadsheet in loading, which lives until the routine ends. The
    // model is thus given the new pointer before the old object is freed; a plain move assignment
    // would free it first.
    _configSpreadsheet.swap(loading);
    if (MechanicsModel* model = Model()) model->SetConfigSpreadsheet(_configSpreadsheet.get());
}

engine::Routine BaseMainManager::LoadLocationsLevels() {
    std::map<std::string, std::unique_ptr<Root::ROOT_LevelsSheet>> loaded;
    if (!_configSpreadsheet) {
        Root::ROOT_DebugManager::Warn("There is no MechanicConfigSpreadsheet for " + modeNamespace(ModeKey()));
        // Swapping in the empty map also removes levels left from an earlier load.
        SwapLocationsLevels(std::move(loaded));
        co_return;
    }
    // Location name and gameplay document, taken before the first wait.
    std::vector<std::pair<std::string, std::string>> locations;
    // The strings are copied because another load may replace the spreadsheet during a wait below,
    // which would leave references into its rows dangling.
    if (const Root::LocationsSheet* sheet = _configSpreadsheet->LocationsSheet()) {
        for (const auto& row : sheet->Rows()) locations.emplace_back(row.first, row.second.gameplayDocument);
    }
    for (const auto& location : locations) {
        // A named vector: a braced list inside the awaited call does not compile with GCC.
        const Requests requests(1, Root::SheetReader::GetSheet(location.second, LevelsTab));
        const std::shared_ptr<Root::CustomWebRequest>& request = requests.front();
        co_await Root::SheetReader::WaitUntilDone(requests);
        // A failed request leaves its location out of the new map and the loop goes on. After a
        // reload, that location no longer has the levels it had before.
        if (request->IsSuccess()) {
            loaded[location.first] = std::make_unique<Root::ROOT_LevelsSheet>(request->Data(), location.first);
        }
        // Disposed on success and failure alike, after the sheet has been built from the request's
        // data.
        request->Dispose();
    }
    SwapLocationsLevels(std::move(loaded));
}

std::string BaseMainManager::ModeKey() const {
    const auto& keys = MechanicsConnector::MechanicTypeToKey();
    const auto found = keys.find(MechanicKey());
    return found == keys.end() ? "" : found->second;
}

void BaseMainManager::DropConfigSpreadsheet() {
    MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(MechanicKey());
    // The slot is compared first, so a spreadsheet that someone else put in the model stays there.
    if (model && _configSpreadsheet && model->ConfigSpreadsheet() == _configSpreadsheet.get()) {
        model->SetConfigSpreadsheet(nullptr);
    }
    _configSpreadsheet.reset();
}

void BaseMainManager::SwapLocationsLevels(std::map<std::string, std::unique_ptr<Root::ROOT_LevelsSheet>> levels) {
    std::map<std::string, Root::ROOT_LevelsSheet*> view;
    for (const auto& [location, sheet] : levels) view.emplace(location, sheet.get());
    // The view moves to the new sheets before ownership is swapped. The old sheets then sit in the
    // levels parameter and are freed with it, when nothing in _locationsLevels points to them.
    _locationsLevels = std::move(view);
    _ownedLevels.swap(levels);
}

}  // namespace Mechanics
