/*
 * Subscribes the event manager's handlers to the game's events, so that raising an event leaves a
 * line in the debug log. Init makes all the subscriptions, and an event raised before it reaches
 * none of these handlers. For most events LogOn ties together the event, one of three log methods,
 * a message, the value names and a formatter that turns the arguments into text; the line then
 * goes through SaveLogLine to the debug manager. Content loading does more: its ID is also checked
 * and split into a theme request.
 */
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/data/enums.h"
#include "game/core/FUNCTIONS.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/guidance/Collectible.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/levels/ROOT_LevelLauncher.h"
#include "game/data/ROOT_Minigame.h"
#include "game/meta/ROOT_LocationMarker.h"
#include "game/story/ROOT_Actor.h"
#include "game/story/ROOT_PathTarget.h"
#include "game/story/ROOT_PathWalker.h"
#include "game/data/ROOT_Timeline.h"
#include "game/story/TimelineEvent.h"
#include "game/story/TrackEntry.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/ui/Button.h"
#include "game/ui/Menu.h"
#include "game/ui/ROOT_Popup.h"
#include "game/ui/ROOT_View.h"
#include "game/ui/SelectableMap.h"

namespace Root {
namespace {

using Values = std::vector<std::string>;
using LogType = ROOT_DebugManager::LogType;

// The text forms of logged values. A none object gives the empty text: a line is never refused.
std::string LogValue(const std::string& text) { return text; }
// An object pointer prefers the conversion to engine::Object over this one, but only where its
// class is complete. With a mere forward declaration the pointer would turn into a bool and log
// "True", so the headers of the logged types must stay included. A string literal lands here too,
// not in the std::string form; wrap it in std::string first.
std::string LogValue(bool value) { return value ? "True" : "False"; }
// An overload for a plain type must stand above AllArgs. The generic lambda looks names up where
// it is written, and the later lookup by argument type searches no namespace of ours for an int or
// a std::string.
std::string LogValue(int value) { return std::to_string(value); }
// Scoped and unscoped enums both match this form exactly, so an unscoped one logs its name too
// instead of being promoted to the int form and logging a number.
template <class E>
requires std::is_enum_v<E> std::string LogValue(E value) { return engine::enumToName(value); }
// The name of the scene object (a component answers with its object's name).
std::string LogValue(const engine::Object* object) { return object ? object->name() : ""; }

std::string InstanceId(const engine::Object* object) { return FUNCTIONS::GetID(object); }
// For events where the kind of object matters more than its name: LogValue on the same pointer
// would give the object's name.
std::string ClassName(const engine::Object* object) { return object ? object->typeName() : ""; }
std::string TextForm(const engine::Object* object) { return object ? object->toString() : ""; }
// A none entry still gives a value, so the later values keep their positions: an actor named
// "Guide" without a track entry logs "Guide" and an empty second value.
std::string AnimationName(const TrackEntry* trackEntry) { return trackEntry ? trackEntry->animationName : ""; }
std::string TimelineType(const ROOT_Timeline* timeline) { return timeline ? LogValue(timeline->type) : ""; }
std::string MarkerState(const ROOT_LocationMarker* marker) { return marker ? LogValue(marker->State()) : ""; }

// Every argument, in order.
constexpr auto AllArgs = [](const auto&... args) { return Values{LogValue(args)...}; };
// Takes whatever arguments the event carries and drops them, so one formatter serves events of any
// signature whose message says enough.
constexpr auto NoValues = [](const auto&...) { return Values{}; };

// The debug manager is looked up for each line, not kept, so nothing here dangles when it goes
// away. While there is none the line is dropped without notice, and the event's other subscribers
// are unaffected.
void SaveLogLine(LogType type, const std::string& msg, const std::string& paramsNames, const Values& values) {
    if (auto* debug = Managers::DebugManager()) debug->SaveLogFile(type, msg, paramsNames, values);
}

}  // namespace

void ROOT_EventManager::LogDefaultEvent(const std::string& msg, const std::string& paramsNames, const Values& values) {
    SaveLogLine(LogType::Default, msg, paramsNames, values);
}

void ROOT_EventManager::LogRootEvent(const std::string& msg, const std::string& paramsNames, const Values& values) {
    SaveLogLine(LogType::Root, msg, paramsNames, values);
}

// Level events are saved under the Gameplay log type; the method's name and the type's name
// differ.
void ROOT_EventManager::LogLevelEvent(const std::string& msg, const std::string& paramsNames, const Values& values) {
    SaveLogLine(LogType::Gameplay, msg, paramsNames, values);
}

// The order matters within an event: a content load writes its line, then refreshes the UI, then sets
// the theme. Messages and value names are the event log's own texts, kept letter for letter.
void ROOT_EventManager::Init() {
    // The three log methods differ only in the log type they pass on, so the pointer handed to
    // LogOn decides under which type an event's line is saved.
    const LogFunction rootLog = &ROOT_EventManager::LogRootEvent;
    const LogFunction levelLog = &ROOT_EventManager::LogLevelEvent;
    const LogFunction defaultLog = &ROOT_EventManager::LogDefaultEvent;

    // A none tutorial logs one empty value, not an empty list, so the line still has a value for
    // its single name.
    LogOn(TutorialEventFinished, levelLog, "Tutorial event finished.", "TutorialId",
          [](const ROOT_Tutorial* tutorial) { return Values{tutorial ? tutorial->ID() : ""}; });
    // The two theme handlers take no arguments and write no log line.
    MainMenuLoaded.subscribe(this, &ROOT_EventManager::SetMainMenuTheme);
    MainMapLoaded.subscribe(this, &ROOT_EventManager::SetMapTheme);
    // Logs the actor's name and the animation only; the matching start event further down also
    // logs the actor's ID between the two, so the values of the two lines do not line up by
    // position.
    LogOn(AnimationEnded, defaultLog, "Actor ended playing animation:.", "Actor / Animation",
          [](const ROOT_Actor* actor, const TrackEntry* entry) {
              return Values{LogValue(actor), AnimationName(entry)};
          });
    TogglableEnabled.subscribe([this](engine::GameObject* obj) { LogLevelEvent("Item enabled: ", LogValue(obj), {}); });
    // AllArgs makes one value of each argument, in the order the event declares them. The names
    // text is not checked against that, so a change to an event's arguments needs the same change
    // in its names.
    LogOn(GameplayStarted, levelLog, "GameplayStarted", "LevelID", AllArgs);
    LogOn(GameplayFinished, levelLog, "GameplayFinished", "LevelID", AllArgs);
    LogOn(CutsceneStarted, levelLog, "CutsceneStarted", "ContentID", AllArgs);
    LogOn(CutsceneFinished, levelLog, "CutsceneFinished", "ContentID", AllArgs);
    LogOn(BoosterActivated, levelLog, "BoosterActivated", "boosterName", AllArgs);
    LogOn(BoosterClaimed, levelLog, "BoosterClaimed", "boosterName / source", AllArgs);
    ScoreAdded.subscribe([](std::uint32_t) {});
    LogOn(TimelineStarted, rootLog, "Timeline started.", "TimelineID",
          [](const ROOT_Timeline* tl) { return Values{InstanceId(tl)}; });
    // The flag is logged as a word: a timeline whose last step was skipped gives its ID and
    // "True", one played to the end gives its ID and "False".
    LogOn(TimelineFinished, rootLog, "Timeline finished.", "TimelineID/ Last step skipped",
          [](const ROOT_Timeline* tl, bool lastStepSkipped) {
              return Values{InstanceId(tl), LogValue(lastStepSkipped)};
          });
    LogOn(LevelStateSkipped, rootLog, "Timeline skipped.", "IsGameplay / Level With Cutscenes", AllArgs);
    LogOn(ContentLoaded, rootLog, "Content loaded.", "Level ID", AllArgs);
    ContentLoaded.subscribe(this, &ROOT_EventManager::RelayRefreshUI);
    ContentLoaded.subscribe(this, &ROOT_EventManager::SetContentTheme);
    LogOn(AnimationStarted, defaultLog, "Actor started playing animation.", "Actor / Actor ID / Animation",
          [](const ROOT_Actor* actor, const TrackEntry* entry) {
              return Values{LogValue(actor), InstanceId(actor), AnimationName(entry)};
          });
    LogOn(ButtonClick, rootLog, "Button clicked", "Button", AllArgs);
    LogOn(PopupShow, rootLog, "Popup show.", "Popup", AllArgs);
    LogOn(PopupHide, rootLog, "Popup hide.", "Popup", AllArgs);
    LogOn(ReturnToPopupView, rootLog, "Return to popup view", "Popup", AllArgs);
    // A timeline event is logged by its class and ID, which need a formatter of their own: AllArgs
    // would log the object's name.
    LogOn(TimelineEventStarted, rootLog, "Timeline event started.", "Timeline Event Type / Timeline Event ID",
          [](const TimelineEvent* te) {
              return Values{ClassName(te), InstanceId(te)};
          });
    // The objective itself is left out and only the numbers are logged: progress to 3 out of 5
    // gives "3" and "5".
    LogOn(SideObjectiveProgress, levelLog, "Side objective progress changed.", "Current / Target",
          [](const ROOT_Objective*, int current, int target) {
              return Values{LogValue(current), LogValue(target)};
          });
    LogOn(SideObjectiveComplete, levelLog, "Side objective complete.", "Success",
          [](const ROOT_Objective*, bool success) { return Values{LogValue(success)}; });
    LogOn(PathWalkerReachedTarget, levelLog, "Path Walker reached target: ", "Path Walker / Path Target", AllArgs);
    LogOn(ObjectiveOpened, levelLog, "Objective opened", "", NoValues);
    LogOn(CollectiblePurchased, levelLog, "Collectible purchased", "Name / All collectibles purchased",
          [](const Collectible* collectible, bool allPurchased, const std::string& locationName) {
              return Values{collectible ? collectible->collectibleName : "", LogValue(allPurchased), locationName};
          });
    LogOn(CollectibleUnlocked, levelLog, "Collectible unoked", "Collectible", AllArgs);
    LogOn(MinigameStarted, levelLog, "MinigameStarted", "Minigame", AllArgs);
    LogOn(CutsceneWatchedFirstTime, levelLog, "Cutscene watched for the first time without skipping",
          "Level / Level type", AllArgs);
    LogOn(GameCutsceneWatchedFirstTime, levelLog, "Game cutscene watched for the first time without skipping",
          "Which one", AllArgs);
    LogOn(MenuShown, rootLog, "Menu shown", "Menu", AllArgs);
    LogOn(SceneTransitionEnded, rootLog, "Menu Transition ended", "", NoValues);
    // This line and the marker's line below carry the same message as the menu event above, so
    // only the value names tell the three apart in the log.
    LogOn(ViewShown, rootLog, "Menu shown", "Beckground", AllArgs);
    LogOn(LocationMarkerStateShown, levelLog, "Menu shown", "Marker name / State",
          [](const ROOT_LocationMarker* marker) {
              return Values{LogValue(marker), MarkerState(marker)};
          });
    LogOn(UITutorialSequenceFinished, defaultLog, "UI tutorial sequence finished", "sequence ID", AllArgs);
    LogOn(LevelStarted, defaultLog, "Level started", "Level Name", AllArgs);
    LevelRestarted.subscribe([this](const std::string& levelID) { LogDefaultEvent("Level restarted", levelID, {}); });
    LogOn(LevelKeepPlayingAfterFail, defaultLog, "Level keep playing after fail", "Level Name", AllArgs);
    LogOn(LevelComplete, rootLog, "Level complete.", "Level name / First complete", AllArgs);
    LogOn(LevelFailed, defaultLog, "Level failed", "Level Name", AllArgs);
    LogOn(TutorialFinished, defaultLog, "Tutorial finished", "Skipped", AllArgs);
    // The title is logged in its trimmed form, and a none achievement gives an empty title.
    LogOn(AchievementUnlocked, defaultLog, "Achievement unlocked", "Title",
          [](const ROOT_Achievement* achievement) { return Values{achievement ? achievement->TrimmedTitle() : ""}; });
    LogOn(StoryAchievementUnlocked, defaultLog, "Story achievement unlocked", "Title", AllArgs);
    LogOn(CreditsStarted, rootLog, "Credits Started", "", NoValues);
    LogOn(CreditsFinished, rootLog, "Credits Finished", "", NoValues);
    LogOn(ApplicationStarted, rootLog, "Application started", "", NoValues);
    LogOn(PlayerProfileSelected, rootLog, "Player Profile selected", "Name", AllArgs);
    // The formatter must accept the timeline because the event carries it, but only the level name
    // is logged.
    LogOn(PlayingCutsceneIsolated, defaultLog, "Scene played from Scene Preview Popup", "Level Name",
          [](const std::string& levelName, const ROOT_Timeline*) { return Values{levelName}; });
    // The state arrives as an int and is logged as a number, unlike the timeline's type, which is
    // logged by name. State 2 with last step 7 ends the line with "2" and "7"; a none timeline
    // leaves the second value empty and the others in place.
    LogOn(CutsceneWatched, defaultLog, "Scene watched", "Level name / timeline type / state / last step",
          [](const std::string& levelName, const ROOT_Timeline* timeline, int state, int lastStepNumber) {
              return Values{levelName, TimelineType(timeline), LogValue(state), LogValue(lastStepNumber)};
          });
    LogOn(LanguageChanged, rootLog, "Language changed", "Old / New", AllArgs);
    LogOn(HowToPlayClicked, rootLog, "How To Play button clikced", "", NoValues);
    LogOn(LanguageSpritesLoaded, rootLog, "LanguageSpritesLoaded", "", NoValues);
    LogOn(LevelFinished, defaultLog, "Level Finished", "Level name", AllArgs);
    LogOn(LevelEnded, defaultLog, "Level Ended", "Level ID", AllArgs);
    LogOn(DownloadPopupClosed, rootLog, "Download popup closed", "Type / Connection / Canceled", AllArgs);
    LogOn(SelectableMapEnabled, defaultLog, "Selectable map enabled", "Name", AllArgs);
    LogOn(SelectableMapDisabled, defaultLog, "Selectable map disabled", "Name", AllArgs);
    LogOn(SelectableMapActivated, defaultLog, "Selectable map activated", "Name", AllArgs);
    LogOn(SelectableMapDeactivated, defaultLog, "Selectable map deactivated", "Name", AllArgs);
    LogOn(AutoplayTargetFound, levelLog, "Autplay target found", "Name", AllArgs);
    LogOn(TutorialClickForced, levelLog, "Tutorial click forced", "Name", AllArgs);
    LogOn(ControlsUpdated, rootLog, "Controls Updated", "", NoValues);
    // Uses the object's toString text, where AllArgs would give only its name.
    LogOn(HiddenObjectFound, levelLog, "Hidden object found.", "Object",
          [](const HiddenObject* ho) { return Values{TextForm(ho)}; });
}

// Turns a content load into a refresh without arguments. The ID is accepted only so that the
// method fits the ContentLoaded event.
void ROOT_EventManager::RelayRefreshUI(const std::string& /*contentID*/) { OnRefreshUI(); }

// The theme manager offers no theme calls yet: the menus' and the content's themes are set once it does.
void ROOT_EventManager::SetMainMenuTheme() {}

void ROOT_EventManager::SetMapTheme() {}

// Decides whether loaded content gets a theme of its own and builds the request without applying
// it. Any failed check gives no request, which the caller takes as nothing to do.
std::optional<ROOT_EventManager::ContentThemeRequest> ROOT_EventManager::ContentThemeFor(
    const std::string& contentID) {
    if (ROOT_MainManager::DebugData().IsDebug()) return std::nullopt;
    // Trimming serves this test only: an ID of blanks gives no request, while any other ID goes on
    // with its surrounding blanks kept.
    if (engine::trim(contentID).empty()) return std::nullopt;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // The launcher is asked about its current content, not about contentID, so the answer fits
    // only if the launcher has already moved on to the content being loaded. The null test must
    // come first, as the launcher is used again below.
    if (!launcher || launcher->IsCurrentContentCutscene()) return std::nullopt;
    ContentThemeRequest request;
    request.contentID = contentID;
    std::string levelNo;
    std::string flags;
    // Fills its last three arguments: the location goes straight into the request, the level
    // number and flags into locals that are joined next.
    launcher->SplitLevelID(contentID, request.locationNo, levelNo, flags);
    // The flags follow the number with nothing between them: number "7" and flags "b" give the
    // level name "7b".
    request.levelName = levelNo + flags;
    return request;
}

// Keeps the decision apart from its effect: ApplyContentTheme is reached only with a request that
// passed every check.
void ROOT_EventManager::SetContentTheme(const std::string& contentID) {
    if (const auto request = ContentThemeFor(contentID)) ApplyContentTheme(*request);
}

void ROOT_EventManager::ApplyContentTheme(const ContentThemeRequest& /*request*/) {}

}  // namespace Root
