/*
 * Drives the game through levels without a player, partly by reacting to events and partly by work
 * done each frame. A command or start call sets the counters and raises two flags: _isOn, which
 * the per-frame work checks, and _running, which the event handlers also need before they skip a
 * cutscene, close a summary or start a level. A closed summary leads to GoOnAfterLevel, which
 * chooses between the next level, a repeat and the map. SetAutoplaySettings has to come before the
 * numbered start calls, since those leave its repeat count and play-next flag as they are.
 */
#include "game/meta/ROOT_Autoplay.h"

#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/data/enums.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/modes/IAutoplay.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/TimelinePlayer.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Autoplay, engine::Component)

namespace {

const std::string LogPrefix = "<color=orange>Autoplay: </color>";
// Long enough for the cutscene's first frames to show before it is skipped.
constexpr double SkipCutsceneAfterSeconds = 1;
// A level without autoplay is passed over once its load and level state have settled.
constexpr double SkipLevelAfterSeconds = 1;

// The step lives in a function-local static, so it is constructed at the first call and can be
// installed from another translation unit's start-up code whatever the initialisation order.
std::function<void()>& minigameAutoplay() {
    static std::function<void()> step;
    return step;
}

// error is written only when the parse fails, so it has meaning only after an empty result.
std::optional<int> readNumber(const std::string& part, std::string& error) {
    const std::optional<int> number = engine::parseInt(part);
    if (!number) error = "\"" + part + "\" is not a whole number";
    return number;
}

ILevelLauncher* levelLauncher() { return Managers::Lookup<ILevelLauncher>(); }

bool summaryShown() {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_Popup* summary = ui ? ui->SummaryPopup() : nullptr;
    return summary && summary->IsOpen();
}

}  // namespace

ROOT_Autoplay* Managers::Autoplay() {
    return Managers::LookupAndInit<ROOT_Autoplay>();
}

bool ROOT_Autoplay::IsAutoplayEnabled() {
    const ROOT_Autoplay* autoplay = Managers::Autoplay();
    return autoplay && autoplay->IsOn();
}

void ROOT_Autoplay::SetMinigameAutoplay(std::function<void()> step) { minigameAutoplay() = std::move(step); }

// A dash anywhere in the text selects the range form: "3-7" gives begin 3 and end 7, while "5"
// gives begin 5 and an empty end. The order of the two ends is not checked here; AutoplayLevels
// ignores a reversed pair.
std::optional<ROOT_Autoplay::Target> ROOT_Autoplay::ReadTarget(const std::string& text, std::string& error) {
    if (text.find('-') == std::string::npos) {
        const std::optional<int> level = readNumber(text, error);
        if (!level) return std::nullopt;
        return Target{*level, std::nullopt};
    }
    const std::vector<std::string> parts = engine::split(text, '-');
    const std::optional<int> begin = readNumber(parts[0], error);
    if (!begin) return std::nullopt;
    const std::optional<int> end = readNumber(parts[1], error);
    if (!end) return std::nullopt;
    return Target{*begin, *end};
}

// The settings are written before the text is parsed, so a text that cannot be read still leaves 0
// repeats, speed 1 and play-next off, while the on and running flags keep their values.
void ROOT_Autoplay::AutoplayCommand(const std::string& target) {
    ROOT_Autoplay* autoplay = Managers::Autoplay();
    if (!autoplay) return;
    autoplay->SetAutoplaySettings(0, 1, target.empty());
    if (target.empty()) {
        autoplay->Autoplay();
        return;
    }
    std::string error;
    const std::optional<Target> levels = ReadTarget(target, error);
    if (!levels) {
        ROOT_DebugManager::Warn(LogPrefix + " <color=red>" + error + " </color>");
        return;
    }
    if (levels->end) {
        autoplay->AutoplayLevels(levels->begin, *levels->end);
    } else {
        autoplay->Autoplay(levels->begin);
    }
}

// repeatTimes counts the extra passes after the first: with 2, GoOnAfterLevel lowers it to 1, then
// 0, then -1, so a range is played three times before the map is loaded.
void ROOT_Autoplay::SetAutoplaySettings(int repeatTimes, float gameSpeed, bool playNextLevels) {
    _autoplayRepeats = repeatTimes;
    autoplayGameSpeed = gameSpeed;
    _playNextLevels = playNextLevels;
}

// Clearing _autoplayLevel lets OnContentLoaded launch the profile's current level again even if it
// is the one the previous run launched last. The counter set here is a default that the start
// calls replace right after.
void ROOT_Autoplay::PrepareAutoplay() {
    _autoplayLevelsToPlay = -1;
    _autoplayLevel.clear();
    _isOn = true;
    _running = true;
    // Nobody is left to type the first profile's name.
    AnswerNewProfilePopup();
}

// Joins whatever is going on. With no content playing it loads the current level; a running
// cutscene is skipped unless it is an outro; a level in progress is left to update. A summary that
// is already open needs its own check, because its PopupShow event was raised before the run
// started.
void ROOT_Autoplay::Autoplay() {
    PrepareAutoplay();
    _autoplayLevelsToPlay = -1;
    _autoplayLevelsRange = -1;
    _playNextLevels = true;
    ILevelLauncher* launcher = levelLauncher();
    if (!launcher || !launcher->IsPlayingContent()) {
        AutoplayLoadCurrentLevel();
        return;
    }
    if (const TimelinePlayer* timeline = launcher->CurrentTimeline()) {
        if (timeline->type != TimelinePlayer::TimelineType::Outro) launcher->SkipCurrentTimeline(true, true);
        return;
    }
    if (summaryShown()) AutoplayLoadCurrentLevel();
}

// With play-next off and 0 levels left, the first finished level takes the counter to -1 and
// GoOnAfterLevel moves on to the repeats. The range of -1 marks a single level, which is repeated
// by a restart.
void ROOT_Autoplay::Autoplay(int levelNumber) {
    PrepareAutoplay();
    _autoplayLevelsToPlay = 0;
    _autoplayLevelsRange = -1;
    PlayLevelNumber(levelNumber);
}

// The counter holds the levels still to come after the first: for 3 to 5 it starts at 2, drops to
// 1 when 3 ends and to 0 when 4 ends, and reaches -1 after 5. A reversed pair returns before
// PrepareAutoplay, so the flags and counters stay untouched.
void ROOT_Autoplay::AutoplayLevels(int beginLevelNumber, int endLevelNumber) {
    if (endLevelNumber < beginLevelNumber) return;
    PrepareAutoplay();
    _autoplayLevelsToPlay = endLevelNumber - beginLevelNumber;
    _autoplayLevelsRange = endLevelNumber - beginLevelNumber;
    PlayLevelNumber(beginLevelNumber);
}

// Only _isOn changes. A run switched off and on again therefore resumes with its counters, whereas
// switching on without a start call gives the per-frame play alone, with no cutscenes skipped or
// summaries closed.
void ROOT_Autoplay::ToggleAutoplay() {
    _isOn = !_isOn;
    ROOT_DebugManager::Info(std::string("AUTOPLAY ") + (_isOn ? "ON" : "OFF"));
}

// Without a profile, or with an empty current level, PlayLevel gets an empty id and ends the run.
void ROOT_Autoplay::AutoplayLoadCurrentLevel() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    PlayLevel(profile ? profile->CurrentLevel() : "");
}

void ROOT_Autoplay::AutoplaySkipTimeline() {
    if (!_isOn) return;
    if (ILevelLauncher* launcher = levelLauncher()) launcher->SkipCurrentTimeline(true, true);
}

void ROOT_Autoplay::BackToMenu() {
    if (ROOT_TimeManager* time = Managers::TimeManager()) time->TimeScaleDebugSet(1);
    // Both flags go down before the map is loaded, so events raised by that load find the autoplay
    // off and start no level.
    _isOn = false;
    _running = false;
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->LoadMap();
    const ROOT_UIManager* ui = Managers::UIManager();
    if (engine::GameObject* dim = ui ? ui->PopupDim() : nullptr) dim->setActive(false);
    ROOT_DebugManager::Info(LogPrefix + " finished last level from range.");
}

void ROOT_Autoplay::start() {
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) return;
    _subscriptions.push_back(events->TimelineStarted.subscribe(this, &ROOT_Autoplay::OnTimelineStarted));
    _subscriptions.push_back(events->LevelComplete.subscribe(this, &ROOT_Autoplay::OnLevelComplete));
    _subscriptions.push_back(events->ContentLoaded.subscribe(this, &ROOT_Autoplay::OnContentLoaded));
    _subscriptions.push_back(events->PopupShow.subscribe(this, &ROOT_Autoplay::OnPopupShow));
}

// Needs _isOn but not _running, so a mode plays itself and popups are answered also when the
// autoplay was merely toggled on.
void ROOT_Autoplay::update() {
    if (!_isOn) return;
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::IAutoplay* modeAutoplay = model ? model->Autoplay() : nullptr) modeAutoplay->OnUpdate();
    // A copy: the step may install another.
    if (const std::function<void()> step = minigameAutoplay()) step();
    AnswerRewardPopup();
    AnswerNewProfilePopup();
}

void ROOT_Autoplay::OnTimelineStarted(TimelinePlayer* timeline) {
    if (!_isOn || !_running || !timeline || timeline->type == TimelinePlayer::TimelineType::Gameplay) return;
    ROOT_DebugManager::Info(LogPrefix + "skip timeline " + engine::enumToName(timeline->type));
    startRoutine(SkipTimelineLater(timeline));
}

// After the wait the timeline pointer is only compared with the launcher's current one, not
// dereferenced, so the timeline may have been destroyed in the meantime. AutoplaySkipTimeline
// checks _isOn again.
engine::Routine ROOT_Autoplay::SkipTimelineLater(TimelinePlayer* timeline) {
    co_await engine::WaitSeconds{SkipCutsceneAfterSeconds};
    // A cutscene that ended by itself meanwhile is not mistaken for what plays after it.
    const ILevelLauncher* launcher = levelLauncher();
    if (launcher && launcher->CurrentTimeline() == timeline) AutoplaySkipTimeline();
}

void ROOT_Autoplay::OnLevelComplete(const std::string& /*levelID*/, bool /*firstComplete*/) {}

// Content with a mechanic is a level to play: its mode's autoplay is looked up, and a mode without
// one is passed over. Content without a mechanic leads to launching the profile's current level.
void ROOT_Autoplay::OnContentLoaded(const std::string& levelID) {
    if (Mechanics::MechanicsConnector::CurrentMechanicsType() != Mechanics::MechanicsEnum::NONE) {
        const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
        _currentMechanicAutoplay = model ? model->Autoplay() : nullptr;
        if (_isOn && _running && !_currentMechanicAutoplay) startRoutine(SkipLevelWithoutAutoplay(levelID));
        return;
    }
    const ILevelLauncher* launcher = levelLauncher();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!_isOn || !_running || levelID.empty() || !profile || (launcher && launcher->CutsceneRunning())) return;
    // Remembers the last id launched from here; a second load event with the same current level
    // would otherwise start it again.
    if (profile->CurrentLevel() == _autoplayLevel) return;
    _autoplayLevel = profile->CurrentLevel();
    PlayLevel(_autoplayLevel);
}

// levelID is taken by value, so the coroutine holds its own copy rather than a reference to the
// event's string. The flags are checked again after the wait, as the autoplay can be switched off
// during it.
engine::Routine ROOT_Autoplay::SkipLevelWithoutAutoplay(std::string levelID) {
    ROOT_DebugManager::Warn(LogPrefix + "level " + levelID + " has no autoplay for its mode; it is skipped.");
    co_await engine::WaitSeconds{SkipLevelAfterSeconds};
    if (_isOn && _running) GoOnAfterLevel();
}

void ROOT_Autoplay::OnPopupShow(ROOT_Popup* popup) {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!_isOn || !_running || !popup || !ui || popup != ui->SummaryPopup()) return;
    popup->Close();
    GoOnAfterLevel();
}

// Play-next wins over the counters, which then stay untouched. Otherwise the levels left in the
// range are used up first, then the repeats, and last comes the map. An empty id from GetNextLevel
// ends the run in PlayLevel.
void ROOT_Autoplay::GoOnAfterLevel() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    const std::string finished = FinishedLevel();
    if (_playNextLevels) {
        PlayLevel(profile->GetNextLevel(finished));
        return;
    }
    if (--_autoplayLevelsToPlay >= 0) {
        PlayLevel(profile->GetNextLevel(finished));
        return;
    }
    if (--_autoplayRepeats < 0) {
        BackToMenu();
        return;
    }
    // The range is counted back from the level just finished; the profile's current level has already
    // moved past it on a first completion.
    const int number = profile->GetLevelNumber(finished, false);
    // For a single level this sets -1, so the next finish goes straight to the repeat check. For a
    // range, AutoplayLevels sets the same value again.
    _autoplayLevelsToPlay = _autoplayLevelsRange;
    if (_autoplayLevelsRange == -1) {
        if (ILevelLauncher* launcher = levelLauncher()) launcher->Restart();
    } else {
        // For levels 3 to 5 the range is 2, so finishing 5 gives AutoplayLevels(3, 5).
        AutoplayLevels(number - _autoplayLevelsRange, number);
    }
    ROOT_DebugManager::Info(LogPrefix + " finished one repeat.");
}

std::string ROOT_Autoplay::FinishedLevel() {
    const ILevelLauncher* launcher = levelLauncher();
    if (launcher && !launcher->CurrentLevelID().empty()) return launcher->CurrentLevelID();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile ? profile->LastPlayedLevel() : "";
}

// An unknown number clears both flags that PrepareAutoplay has raised, but unlike an empty id in
// PlayLevel it does not load the map.
void ROOT_Autoplay::PlayLevelNumber(int levelNumber) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::string levelID = profile ? profile->GetLevelByNumber(levelNumber) : "";
    if (levelID.empty()) {
        ROOT_DebugManager::Warn(LogPrefix + " <color=red>there is no level number " + std::to_string(levelNumber) +
                                "; autoplay stops. </color>");
        AutoplayOff();
        _running = false;
        return;
    }
    PlayLevel(levelID);
}

void ROOT_Autoplay::PlayLevel(const std::string& levelID) {
    if (levelID.empty()) {
        // Past the last level: there is nothing left to play.
        ROOT_DebugManager::Warn(LogPrefix + " <color=red>no level follows; autoplay stops. </color>");
        BackToMenu();
        return;
    }
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->TryPlayLevel(levelID);
}

// Runs every frame while the autoplay is on, so a popup that appears later is caught too. A
// non-null reward implies a non-null ui, which is why ui is used below without a check of its own.
void ROOT_Autoplay::AnswerRewardPopup() {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_TimelineRewardPopup* reward = ui ? ui->timelineRewardPopup.get() : nullptr;
    // Listed as open until its close starts, so its closing animation does not get a second press.
    if (!reward || !reward->closeButton || !ui->IsPopupOpened(reward->name())) return;
    reward->closeButton->press();
}

// EditingFirstProfile limits the press to the first profile; the same popup opened for another one
// is left to the user.
bool ROOT_Autoplay::AnswerNewProfilePopup() {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_NewProfilePopup* popup = ui ? ui->NewProfilePopup() : nullptr;
    if (!popup || !popup->EditingFirstProfile() || !popup->acceptButton || !ui->IsPopupOpened(popup->name())) {
        return false;
    }
    popup->acceptButton->press();
    return true;
}

}  // namespace Root
