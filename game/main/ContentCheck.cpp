#include "game/main/ContentCheck.h"

#include <algorithm>
#include <optional>

#include "engine/core/find.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/states/StateManager.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/main/ContentCheckMatch3.h"
#include "game/main/LevelState.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

// Frames a prepared level runs on before the next one starts, five seconds at the default frame time:
// what preparation leaves to later frames is done by then, and the gameplay timeline has made its events,
// whose faults (an actor no template makes, say) are listed too.
constexpr long SettleFrames = 300;

constexpr const char* StartUpPlace = "start-up";

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsStoryLevel(const std::string& id) { return Contains(ROOT_PlayerProfile::StoryLevelIds(), id); }

// Takes the entries of one of the debug manager's lists from seen on; an emptied list (a debug reload)
// is new from its start.
template <typename AddEntry>
void TakeNew(const std::vector<std::string>& entries, size_t& seen, AddEntry add) {
    if (entries.size() < seen) seen = 0;
    for (; seen < entries.size(); ++seen) add(entries[seen]);
}

}  // namespace

ContentCheck::ContentCheck(long framesPerLevel) : _framesPerLevel(framesPerLevel) {}

std::vector<std::string> ContentCheck::LevelsToCheck() {
    std::vector<std::string> levels = ROOT_PlayerProfile::StoryLevelIds();
    using Mechanics::MechanicsConnector;
    for (const Mechanics::MechanicsEnum key : MechanicsConnector::AvailableMechanicsKeys()) {
        const Mechanics::MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(key);
        const Mechanics::IMainManager* mode = model ? model->MainManager() : nullptr;
        if (!mode) continue;
        for (const auto& [location, sheet] : mode->LocationsLevels()) {
            if (!sheet) continue;
            for (const auto& [id, row] : sheet->Rows()) {
                if (!Contains(levels, id)) levels.push_back(id);
            }
        }
    }
    return levels;
}

size_t ContentCheck::ErrorCount() const {
    return static_cast<size_t>(
        std::count_if(_faults.begin(), _faults.end(), [](const Fault& f) { return !f.warning; }));
}

bool ContentCheck::AfterFrame() {
    SwitchDebugModeOn();
    Gather();
    CloseDebugLog();
    ++_frames;
    switch (_step) {
    case Step::StartUp:
        if (const std::optional<std::string>& failure = ROOT_MainManager::BootFailure()) {
            Add(*failure, false);
            _step = Step::Done;
        } else if (StartedUp()) {
            CheckDuelSheets();
            _levels = LevelsToCheck();
            StartLevel();
        } else if (_frames > _framesPerLevel) {
            Add("The game did not reach its main menu within " + std::to_string(_framesPerLevel) + " frames.", false);
            _step = Step::Done;
        }
        break;
    case Step::Loading:
        if (LevelPrepared()) {
            ++_prepared;
            _step = Step::Settling;
            _frames = 0;
        } else if (_frames > _framesPerLevel) {
            Add("The level was not prepared within " + std::to_string(_framesPerLevel) + " frames.", false);
            NextLevel();
        }
        break;
    case Step::Settling:
        if (_frames >= SettleFrames) NextLevel();
        break;
    case Step::Done: break;
    }
    return _step == Step::Done;
}

bool ContentCheck::StartedUp() const {
    const ROOT_MainManager* main = Managers::MainManager();
    return main && main->GameLoaded && main->IsDuringMainMenu() && !main->DuringSetOrPush();
}

// A story level starts as the map's Play starts it; a debug level as a debug start does, since only
// that connects a level the player's record lacks. Either has its intro skipped to its end, so its
// gameplay is prepared at once.
// Listed under the start-up: the duels' sheets are the game's, not one level's.
void ContentCheck::CheckDuelSheets() {
    std::string document;
    const ROOT_MainSpreadSheet* sheets = ROOT_PlayerProfile::MainSpreadSheet();
    if (!sheets || !sheets->TryGetSpreadSheetId(ContentCheckMatch3::CONFIG_KEY, document)) return;
    ContentCheckMatch3::Run(document);
    Gather();
}

void ContentCheck::StartLevel() {
    _frames = 0;
    if (_current >= _levels.size()) {
        _step = Step::Done;
        return;
    }
    _step = Step::Loading;
    ROOT_MainManager* main = Managers::MainManager();
    if (!main) return;
    const std::string& level = _levels[_current];
    ROOT_MainManager::DebugData() = DebugData{};
    if (!IsStoryLevel(level)) {
        ROOT_MainManager::DebugData().Level = level;
        ROOT_MainManager::DebugData().SkipIntro = true;
        main->ReplayDebugLevel();
        return;
    }
    main->TryPlayLevel(level);
    // After the start's first step: leaving the previous level forgets its skips.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->SetSkipIntro(true);
}

bool ContentCheck::LevelPrepared() const {
    const ROOT_MainManager* main = Managers::MainManager();
    const StateManager* states = main ? main->StateManager() : nullptr;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!states || !launcher || main->IsLoadingScene || states->DuringSetOrPush()) return false;
    return dynamic_cast<const LevelState*>(states->Peek()) && launcher->LevelStateManager &&
           launcher->ContentID() == _levels[_current];
}

void ContentCheck::NextLevel() {
    ++_current;
    StartLevel();
}

void ContentCheck::SwitchDebugModeOn() {
    if (_debugModeOn) return;
    ROOT_MainConfig* config = engine::findObjectOfType<ROOT_MainConfig>(true);
    if (!config) return;
    config->debugMode = true;
    _debugModeOn = true;
}

// Debug mode shows each error in the log popup, which pauses the level under it: a level whose loading
// reports a fault would never be prepared. Its lines are gathered already; the popup is closed unanswered.
void ContentCheck::CloseDebugLog() {
    const ROOT_DebugManager* debug = Managers::DebugManager();
    auto* popup = debug ? dynamic_cast<ROOT_Popup*>(debug->debugPopup.get()) : nullptr;
    if (popup && popup->IsOpen()) popup->Close();
}

void ContentCheck::Gather() {
    const ROOT_DebugManager* debug = Managers::DebugManager();
    if (!debug) return;
    const auto error = [this](const std::string& text) { Add(text, false); };
    TakeNew(debug->ErrorLog(), _errorsSeen, error);
    TakeNew(debug->TimelineErrorLog(), _timelineErrorsSeen, error);
    TakeNew(debug->WarningLog(), _warningsSeen, [this](const std::string& text) { Add(text, true); });
}

void ContentCheck::Add(const std::string& text, bool warning) {
    const bool known = std::any_of(_faults.begin(), _faults.end(),
                                   [&text, warning](const Fault& f) { return f.text == text && f.warning == warning; });
    if (known) return;
    const bool atStartUp = _step == Step::StartUp || _current >= _levels.size();
    _faults.push_back({atStartUp ? StartUpPlace : _levels[_current], text, warning});
}

}  // namespace Root
