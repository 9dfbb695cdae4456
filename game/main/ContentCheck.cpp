#include "game/main/ContentCheck.h"

#include <algorithm>
#include <optional>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/states/StateManager.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/main/LevelState.h"
#include "game/main/ROOT_MainManager.h"

namespace Root {
namespace {

// Frames a prepared level runs on before the next one starts: what preparation leaves to the next frame
// (actor names, say) is done by then.
constexpr long SettleFrames = 2;

constexpr const char* StartUpPlace = "start-up";

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsStoryLevel(const std::string& id) { return Contains(ROOT_PlayerProfile::StoryLevelIds(), id); }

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
    Gather();
    ++_frames;
    switch (_step) {
    case Step::StartUp:
        if (const std::optional<std::string>& failure = ROOT_MainManager::BootFailure()) {
            Add(*failure, false);
            _step = Step::Done;
        } else if (StartedUp()) {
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

void ContentCheck::Gather() {
    const ROOT_DebugManager* debug = Managers::DebugManager();
    if (!debug) return;
    const std::vector<std::string>& errors = debug->ErrorLog();
    const std::vector<std::string>& warnings = debug->WarningLog();
    // Emptied meanwhile (a debug reload): everything there is new.
    if (errors.size() < _errorsSeen) _errorsSeen = 0;
    if (warnings.size() < _warningsSeen) _warningsSeen = 0;
    for (; _errorsSeen < errors.size(); ++_errorsSeen) Add(errors[_errorsSeen], false);
    for (; _warningsSeen < warnings.size(); ++_warningsSeen) Add(warnings[_warningsSeen], true);
}

void ContentCheck::Add(const std::string& text, bool warning) {
    const bool known = std::any_of(_faults.begin(), _faults.end(),
                                   [&text, warning](const Fault& f) { return f.text == text && f.warning == warning; });
    if (known) return;
    const bool atStartUp = _step == Step::StartUp || _current >= _levels.size();
    _faults.push_back({atStartUp ? StartUpPlace : _levels[_current], text, warning});
}

}  // namespace Root
