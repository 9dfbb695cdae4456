#include "game/story/timeline/ROOT_Timeline.h"

#include <string>

#include "engine/data/type_registry.h"
#include "game/core/CONSTANTS.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"
#include "game/data/ILevelLauncher.h"
#include "game/data/IScreenCurtain.h"
#include "game/data/ROOT_LevelData.h"
#include "game/data/ROOT_PlayerProfile.h"
#include "game/data/ROOT_Slot.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Timeline, Root::TimelinePlayer)

namespace {

// The watch record of one of the game's own cutscenes, by its content id.
struct GameCutsceneRecord {
    const char* contentID;
    int ROOT_Slot::*watched;
    void (ROOT_PlayerProfile::*record)(int state);
};

constexpr GameCutsceneRecord GameCutsceneRecords[] = {
    {"Intro", &ROOT_Slot::isIntroWatched, &ROOT_PlayerProfile::SetGameIntroCutsceneAsWatched},
    {"Outro", &ROOT_Slot::isOutroWatched, &ROOT_PlayerProfile::SetGameOutroCutsceneAsWatched},
};

void RaiseWatchedFirstTime(const std::string& name, const std::string& type) {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnCutsceneWatchedFirstTime(name, type);
}

}  // namespace


void ROOT_Timeline::Init(const ROOT_TimelineSheet* sheet) {
    _sheet = sheet;
    _finished = false;
}

bool ROOT_Timeline::IsPlaying() const { return _playing.isRunning(); }

void ROOT_Timeline::Play(bool onCutsceneSkipped) {
    if (_finished || IsPlaying()) return;
    _playing = startRoutine(Playing(onCutsceneSkipped));
}

engine::Routine ROOT_Timeline::Playing(bool onCutsceneSkipped) {
    if (onCutsceneSkipped) co_await engine::WaitRealSeconds{SkippedCutsceneFadeDelaySeconds};
    if (IScreenCurtain* curtain = Managers::Lookup<IScreenCurtain>()) curtain->SheetFadeIn(FadeInSeconds);
    co_await engine::WaitFrames{PlayFrames};
    Finish(true);
}

void ROOT_Timeline::SkipToBreak(bool /*startNextTimeline*/, bool /*ignoreBreaks*/) { Finish(true); }
void ROOT_Timeline::SkipToEnd() { Finish(true); }
void ROOT_Timeline::ForceFinish() { Finish(false); }
void ROOT_Timeline::Clear() { stopRoutine(_playing); }

void ROOT_Timeline::Finish(bool transition) {
    if (_finished) return;
    _finished = true;
    stopRoutine(_playing);
    if (!transition) return;
    if (ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>()) launcher->OnTransition();
}

void ROOT_Timeline::SetCutsceneAsWatched(bool skipped) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    if (!profile || !launcher) return;
    const int state = skipped ? CONSTANTS::CUTSCENE_SKIPPED : CONSTANTS::CUTSCENE_WATCHED;
    const std::string& levelID = launcher->CurrentLevelID();
    if (const ROOT_LevelData* level = levelID.empty() ? nullptr : profile->GetLevelData(levelID)) {
        if (!IsCutscene() || (IsIntro() ? level->introWatched : level->outroWatched) >= state) return;
        if (!skipped) RaiseWatchedFirstTime(levelID, ROOT_PlayerProfile::GetLevelType(levelID, true));
        profile->SetCutsceneAsWatched(levelID, this, state, _currentBlockIndex);
        return;
    }
    const ROOT_Slot* slot = profile->SelectedSlot();
    for (const GameCutsceneRecord& cutscene : GameCutsceneRecords) {
        if (!slot || launcher->ContentID() != cutscene.contentID || slot->*cutscene.watched >= state) continue;
        if (!skipped) RaiseWatchedFirstTime(cutscene.contentID, cutscene.contentID);
        (profile->*cutscene.record)(state);
    }
}

}  // namespace Root
