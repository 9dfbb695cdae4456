// Least forms of the timeline's event creation and ending, until their own files define them; each
// is weak, so the full definition wins wherever both are linked.
#include <string>

#include "game/core/CONSTANTS.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"
#include "game/data/ILevelLauncher.h"
#include "game/data/ROOT_LevelData.h"
#include "game/data/ROOT_PlayerProfile.h"
#include "game/data/ROOT_Slot.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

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

// No row makes an event yet: only the dots and breaks of the rows count.
[[gnu::weak]] TimelineEvent* ROOT_Timeline::CreateEvent(TimelineSheetData& row, BlockType& eventType, int index,
                                                        bool& allowToContinueBlock) {
    PrepareCreateEvent(row, eventType, allowToContinueBlock);
    if (row.EventName() == "BREAK") AddBreak(index);
    return nullptr;
}

[[gnu::weak]] void ROOT_Timeline::FinishTimeline() {
    SetCutsceneAsWatched(SkippedEvents());
    ForceFinish();
    if (ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>()) launcher->OnTransition();
}

[[gnu::weak]] void ROOT_Timeline::SetCutsceneAsWatched(bool skipped) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    if (!profile || !launcher) return;
    const int state = skipped ? CONSTANTS::CUTSCENE_SKIPPED : CONSTANTS::CUTSCENE_WATCHED;
    const std::string& levelID = launcher->CurrentLevelID();
    if (const ROOT_LevelData* level = levelID.empty() ? nullptr : profile->GetLevelData(levelID)) {
        if (!IsCutscene() || (IsIntro() ? level->introWatched : level->outroWatched) >= state) return;
        if (!skipped) RaiseWatchedFirstTime(levelID, ROOT_PlayerProfile::GetLevelType(levelID, true));
        profile->SetCutsceneAsWatched(levelID, this, state, CurrentStepNumber());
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
