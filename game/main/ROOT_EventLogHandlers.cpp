/*
 * Connects the event bus to the event log, and a few events also to the music themes and the UI
 * refresh. A static initializer registers Subscribe with the bus class, and each bus then runs it
 * at its Init. LogOn ties an event to one log line made of a message, the value names and a
 * function that turns the event's arguments into texts; the bus keeps the resulting subscriptions.
 * For a content load, ContentThemeFor decides whether and with what the theme changes, and
 * ApplyContentTheme carries it out.
 */
#include "game/main/ROOT_EventLogHandlers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/skeleton_state.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/data/enums.h"
#include "game/content/ROOT_ThemeManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/services/TimelinePlayer.h"
#include "game/guidance/Collectible.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/timeline/TimelineEvent.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/ui/controls/Button.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/menus/ROOT_View.h"
#include "game/ui/navigation/SelectableMap.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

using Values = std::vector<std::string>;
using LogFunction = void (ROOT_EventManager::*)(const std::string&, const std::string&, const Values&);

// The text forms of logged values. A none object gives the empty text: a line is never refused.
std::string LogValue(const std::string& text) { return text; }
// Pointers can convert to bool, so this overload can catch arguments meant for another. A string
// literal would land here and not in the std::string form. An object pointer picks the
// engine::Object overload only if its class is fully defined; with a mere forward declaration it
// would be logged as a bool, so keep the includes of the logged classes.
std::string LogValue(bool value) { return engine::formatBool(value); }
// An unsigned int, a long or a floating value fits bool and int equally badly, and the call does
// not compile; cast it or add an overload. New overloads for built-in types must stand above
// AllArgs, since its calls find only those declared before it.
std::string LogValue(int value) { return std::to_string(value); }
// For an enum this is an exact match and beats the promotion to int, so unscoped enums are logged
// by name too.
template <class E>
requires std::is_enum_v<E> std::string LogValue(E value) { return engine::enumToName(value); }
// The name of the scene object (a component answers with its object's name).
std::string LogValue(const engine::Object* object) { return object ? object->name() : ""; }

// AllArgs logs an object by its name. Events that need the id, the class or another text form call
// one of these helpers from a lambda of their own.
std::string InstanceId(const engine::Object* object) { return FUNCTIONS::GetID(object); }
std::string ClassName(const engine::Object* object) { return object ? object->typeName() : ""; }
std::string TextForm(const engine::Object* object) { return object ? object->toString() : ""; }
std::string AnimationName(const TrackEntry* trackEntry) { return trackEntry ? trackEntry->animationName() : ""; }
// The null check comes before the member is read; the type then goes through whichever LogValue
// overload fits it.
std::string TimelineType(const TimelinePlayer* timeline) { return timeline ? LogValue(timeline->type) : ""; }
std::string MarkerState(const ROOT_LocationMarker* marker) { return marker ? LogValue(marker->State()) : ""; }

// Every argument, in order.
constexpr auto AllArgs = [](const auto&... args) { return Values{LogValue(args)...}; };
// Accepts and drops any arguments, so it suits events without parameters as well as those whose
// arguments are not logged.
constexpr auto NoValues = [](const auto&...) { return Values{}; };

// Subscribes a handler that writes one event-log line on the bus: the message, the value names and the
// texts that `values` makes of the event's arguments.
template <class... Args, class MakeValues>
void LogOn(ROOT_EventManager& bus, engine::Event<Args...>& event, LogFunction log, const char* msg,
           const char* paramsNames, MakeValues values) {
    // The handler keeps `msg` and `paramsNames` as bare pointers, so pass string literals or other
    // text that outlives the bus. It also holds the bus by reference, while the bus holds the
    // subscription. `values` is copied into the handler and must accept every argument of the
    // event, even those it ignores.
    bus.KeepOwnHandler(event.subscribe(std::function<void(Args...)>([&bus, log, msg, paramsNames, values](Args... args) {
        (bus.*log)(msg, paramsNames, values(args...));
    })));
}

// The menus keep the default cross-fade.
void SetMainMenuTheme() {
    // The member pointer only names which configured theme is wanted; the theme manager resolves
    // it. Without a manager the event has no effect on the theme.
    if (ROOT_ThemeManager* themes = Managers::ThemeManager()) themes->SetConfiguredTheme(&ThemeConfig::MainMenuTheme);
}

void SetMapTheme() {
    if (ROOT_ThemeManager* themes = Managers::ThemeManager()) themes->SetConfiguredTheme(&ThemeConfig::MapMenuTheme);
}

// ContentThemeFor does not set the duration, so for a content load the value that the request type
// starts with is passed on.
void ApplyContentTheme(const ROOT_EventLogHandlers::ContentThemeRequest& request) {
    ROOT_ThemeManager* themes = Managers::ThemeManager();
    if (themes) themes->SetContentTheme(request.contentID, request.locationNo, request.levelName, request.duration);
}

// No request means that the current theme stays as it is; it is not stopped or reset.
void SetContentTheme(const std::string& contentID) {
    if (const auto request = ROOT_EventLogHandlers::ContentThemeFor(contentID)) ApplyContentTheme(*request);
}

// Every bus subscribes these at its Init in a program built with this library.
[[maybe_unused]] const bool installed = (ROOT_EventManager::SetOwnHandlers(&ROOT_EventLogHandlers::Subscribe), true);

}  // namespace

// The order matters within an event: a content load writes its line, then refreshes the UI, then sets
// the theme. Messages and value names are the event log's own texts, kept letter for letter.
void ROOT_EventLogHandlers::Subscribe(ROOT_EventManager& bus) {
    // The three targets share one signature, so LogOn can take any of them. The choice decides
    // which of the bus's log functions writes the line.
    const LogFunction rootLog = &ROOT_EventManager::LogRootEvent;
    const LogFunction levelLog = &ROOT_EventManager::LogLevelEvent;
    const LogFunction defaultLog = &ROOT_EventManager::LogDefaultEvent;

    LogOn(bus, bus.TutorialEventFinished, levelLog, "Tutorial event finished.", "TutorialId",
          [](const ROOT_Tutorial* tutorial) { return Values{tutorial ? tutorial->ID() : ""}; });
    bus.KeepOwnHandler(bus.MainMenuLoaded.subscribe(SetMainMenuTheme));
    bus.KeepOwnHandler(bus.MainMapLoaded.subscribe(SetMapTheme));
    LogOn(bus, bus.AnimationEnded, defaultLog, "Actor ended playing animation:.", "Actor / Animation",
          [](const ROOT_Actor* actor, const TrackEntry* entry) {
              return Values{LogValue(actor), AnimationName(entry)};
          });
    // LogOn does not fit here, as its value names are fixed text: this line passes the object's
    // name in that place and no values. LevelRestarted below does the same with the level id.
    bus.KeepOwnHandler(bus.TogglableEnabled.subscribe(
        [&bus](engine::GameObject* obj) { bus.LogLevelEvent("Item enabled: ", LogValue(obj), {}); }));
    LogOn(bus, bus.GameplayStarted, levelLog, "GameplayStarted", "LevelID", AllArgs);
    LogOn(bus, bus.GameplayFinished, levelLog, "GameplayFinished", "LevelID", AllArgs);
    LogOn(bus, bus.CutsceneStarted, levelLog, "CutsceneStarted", "ContentID", AllArgs);
    LogOn(bus, bus.CutsceneFinished, levelLog, "CutsceneFinished", "ContentID", AllArgs);
    LogOn(bus, bus.BoosterActivated, levelLog, "BoosterActivated", "boosterName", AllArgs);
    // AllArgs writes the values in the order of the event's parameters, so the names between the
    // slashes must follow that order. Changing an event's parameters changes its line without any
    // error here.
    LogOn(bus, bus.BoosterClaimed, levelLog, "BoosterClaimed", "boosterName / source", AllArgs);
    bus.KeepOwnHandler(bus.ScoreAdded.subscribe([](std::uint32_t) {}));
    LogOn(bus, bus.TimelineStarted, rootLog, "Timeline started.", "TimelineID",
          [](const TimelinePlayer* tl) { return Values{InstanceId(tl)}; });
    LogOn(bus, bus.TimelineFinished, rootLog, "Timeline finished.", "TimelineID/ Last step skipped",
          [](const TimelinePlayer* tl, bool lastStepSkipped) {
              return Values{InstanceId(tl), LogValue(lastStepSkipped)};
          });
    LogOn(bus, bus.LevelStateSkipped, rootLog, "Timeline skipped.", "IsGameplay / Level With Cutscenes", AllArgs);
    LogOn(bus, bus.ContentLoaded, rootLog, "Content loaded.", "Level ID", AllArgs);
    bus.KeepOwnHandler(bus.ContentLoaded.subscribe([&bus](const std::string& /*contentID*/) { bus.OnRefreshUI(); }));
    // The line and the UI refresh above happen for each content load, while this handler does
    // nothing when ContentThemeFor gives no request.
    bus.KeepOwnHandler(bus.ContentLoaded.subscribe(SetContentTheme));
    // Carries the actor's id besides its name, so two actors with the same name can be told apart;
    // the line for an ended animation has the name only.
    LogOn(bus, bus.AnimationStarted, defaultLog, "Actor started playing animation.", "Actor / Actor ID / Animation",
          [](const ROOT_Actor* actor, const TrackEntry* entry) {
              return Values{LogValue(actor), InstanceId(actor), AnimationName(entry)};
          });
    LogOn(bus, bus.ButtonClick, rootLog, "Button clicked", "Button", AllArgs);
    LogOn(bus, bus.PopupShow, rootLog, "Popup show.", "Popup", AllArgs);
    LogOn(bus, bus.PopupHide, rootLog, "Popup hide.", "Popup", AllArgs);
    LogOn(bus, bus.ReturnToPopupView, rootLog, "Return to popup view", "Popup", AllArgs);
    // The event type is the object's class name and not its scene name, which AllArgs would have
    // written.
    LogOn(bus, bus.TimelineEventStarted, rootLog, "Timeline event started.", "Timeline Event Type / Timeline Event ID",
          [](const TimelineEvent* te) {
              return Values{ClassName(te), InstanceId(te)};
          });
    // Only the numbers are logged: progress 3 of 5 gives "3" and "5". The objective parameter
    // stays in the lambda because LogOn passes every argument of the event.
    LogOn(bus, bus.SideObjectiveProgress, levelLog, "Side objective progress changed.", "Current / Target",
          [](const ROOT_Objective*, int current, int target) {
              return Values{LogValue(current), LogValue(target)};
          });
    LogOn(bus, bus.SideObjectiveComplete, levelLog, "Side objective complete.", "Success",
          [](const ROOT_Objective*, bool success) { return Values{LogValue(success)}; });
    LogOn(bus, bus.PathWalkerReachedTarget, levelLog, "Path Walker reached target: ", "Path Walker / Path Target",
          AllArgs);
    LogOn(bus, bus.ObjectiveOpened, levelLog, "Objective opened", "", NoValues);
    LogOn(bus, bus.CollectiblePurchased, levelLog, "Collectible purchased", "Name / All collectibles purchased",
          [](const Collectible* collectible, bool allPurchased, const std::string& locationName) {
              return Values{collectible ? collectible->collectibleName : "", LogValue(allPurchased), locationName};
          });
    LogOn(bus, bus.CollectibleUnlocked, levelLog, "Collectible unoked", "Collectible", AllArgs);
    LogOn(bus, bus.MinigameStarted, levelLog, "MinigameStarted", "Minigame", AllArgs);
    LogOn(bus, bus.MinigameFinished, levelLog, "MinigameFinished", "Minigame / Success / Stars",
          [](const ROOT_Minigame* minigame) {
              // Without a minigame the line gets a single empty text, and its result and stars are
              // not read.
              if (!minigame) return Values{LogValue(minigame)};
              // The cast makes the stars a number in the log, whatever integer or enum type
              // StarsReached returns.
              return Values{LogValue(minigame), LogValue(minigame->MinigameSuccess()),
                            LogValue(static_cast<int>(minigame->StarsReached()))};
          });
    // CompleteLevelByDebug raises this too, once for each level that was not completed before, so
    // a debug unlock can write many of these lines. The level type is empty when the level has
    // none.
    LogOn(bus, bus.CutsceneWatchedFirstTime, levelLog, "Cutscene watched for the first time without skipping",
          "Level / Level type", AllArgs);
    LogOn(bus, bus.GameCutsceneWatchedFirstTime, levelLog, "Game cutscene watched for the first time without skipping",
          "Which one", AllArgs);
    LogOn(bus, bus.MenuShown, rootLog, "Menu shown", "Menu", AllArgs);
    LogOn(bus, bus.SceneTransitionEnded, rootLog, "Menu Transition ended", "", NoValues);
    LogOn(bus, bus.ViewShown, rootLog, "Menu shown", "Beckground", AllArgs);
    // A none marker gives two empty texts, so the number of values stays the same as the number of
    // names.
    LogOn(bus, bus.LocationMarkerStateShown, levelLog, "Menu shown", "Marker name / State",
          [](const ROOT_LocationMarker* marker) {
              return Values{LogValue(marker), MarkerState(marker)};
          });
    LogOn(bus, bus.UITutorialSequenceFinished, defaultLog, "UI tutorial sequence finished", "sequence ID", AllArgs);
    LogOn(bus, bus.LevelStarted, defaultLog, "Level started", "Level Name", AllArgs);
    bus.KeepOwnHandler(bus.LevelRestarted.subscribe(
        [&bus](const std::string& levelID) { bus.LogDefaultEvent("Level restarted", levelID, {}); }));
    LogOn(bus, bus.LevelKeepPlayingAfterFail, defaultLog, "Level keep playing after fail", "Level Name", AllArgs);
    // A debug unlock writes this line for every level it completes; the second value is false for
    // a level that was already completed.
    LogOn(bus, bus.LevelComplete, rootLog, "Level complete.", "Level name / First complete", AllArgs);
    LogOn(bus, bus.LevelFailed, defaultLog, "Level failed", "Level Name", AllArgs);
    LogOn(bus, bus.TutorialFinished, defaultLog, "Tutorial finished", "Skipped", AllArgs);
    // The event passes the achievement object, whose trimmed title is logged. The story
    // achievement event below goes through AllArgs instead.
    LogOn(bus, bus.AchievementUnlocked, defaultLog, "Achievement unlocked", "Title",
          [](const ROOT_Achievement* achievement) { return Values{achievement ? achievement->TrimmedTitle() : ""}; });
    LogOn(bus, bus.StoryAchievementUnlocked, defaultLog, "Story achievement unlocked", "Title", AllArgs);
    LogOn(bus, bus.CreditsStarted, rootLog, "Credits Started", "", NoValues);
    LogOn(bus, bus.CreditsFinished, rootLog, "Credits Finished", "", NoValues);
    LogOn(bus, bus.ApplicationStarted, rootLog, "Application started", "", NoValues);
    LogOn(bus, bus.PlayerProfileSelected, rootLog, "Player Profile selected", "Name", AllArgs);
    // The timeline is left out on purpose of the line's names: just the level name is listed, so
    // the lambda returns one value for two arguments.
    LogOn(bus, bus.PlayingCutsceneIsolated, defaultLog, "Scene played from Scene Preview Popup", "Level Name",
          [](const std::string& levelName, const TimelinePlayer*) { return Values{levelName}; });
    // For level "2_7" in state 1 with last step 14 the values are "2_7", the timeline's type, "1"
    // and "14". Without a timeline the type is empty, and the later values keep their places.
    LogOn(bus, bus.CutsceneWatched, defaultLog, "Scene watched", "Level name / timeline type / state / last step",
          [](const std::string& levelName, const TimelinePlayer* timeline, int state, int lastStepNumber) {
              return Values{levelName, TimelineType(timeline), LogValue(state), LogValue(lastStepNumber)};
          });
    LogOn(bus, bus.LanguageChanged, rootLog, "Language changed", "Old / New", AllArgs);
    LogOn(bus, bus.HowToPlayClicked, rootLog, "How To Play button clikced", "", NoValues);
    LogOn(bus, bus.LanguageSpritesLoaded, rootLog, "LanguageSpritesLoaded", "", NoValues);
    LogOn(bus, bus.LevelFinished, defaultLog, "Level Finished", "Level name", AllArgs);
    LogOn(bus, bus.LevelEnded, defaultLog, "Level Ended", "Level ID", AllArgs);
    LogOn(bus, bus.DownloadPopupClosed, rootLog, "Download popup closed", "Type / Connection / Canceled", AllArgs);
    LogOn(bus, bus.SelectableMapEnabled, defaultLog, "Selectable map enabled", "Name", AllArgs);
    LogOn(bus, bus.SelectableMapDisabled, defaultLog, "Selectable map disabled", "Name", AllArgs);
    LogOn(bus, bus.SelectableMapActivated, defaultLog, "Selectable map activated", "Name", AllArgs);
    LogOn(bus, bus.SelectableMapDeactivated, defaultLog, "Selectable map deactivated", "Name", AllArgs);
    LogOn(bus, bus.AutoplayTargetFound, levelLog, "Autplay target found", "Name", AllArgs);
    LogOn(bus, bus.TutorialClickForced, levelLog, "Tutorial click forced", "Name", AllArgs);
    LogOn(bus, bus.ControlsUpdated, rootLog, "Controls Updated", "", NoValues);
    // Logs the object's toString text, where AllArgs would have given its scene name.
    LogOn(bus, bus.HiddenObjectFound, levelLog, "Hidden object found.", "Object",
          [](const HiddenObject* ho) { return Values{TextForm(ho)}; });
}

// Only decides and changes no theme itself, so the rules can be checked apart from the theme
// manager. An empty result means that the current theme is kept.
std::optional<ROOT_EventLogHandlers::ContentThemeRequest> ROOT_EventLogHandlers::ContentThemeFor(
    const std::string& contentID) {
    if (ROOT_MainManager::DebugData().IsDebug()) return std::nullopt;
    // Trimming serves this test alone: an id of nothing but whitespace is refused, while any other
    // id goes into the request exactly as it came.
    if (engine::trim(contentID).empty()) return std::nullopt;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // A cutscene keeps the theme that is already set. The launcher is also needed below to split
    // the id, so without one there is no request.
    if (!launcher || launcher->IsCurrentContentCutscene()) return std::nullopt;
    ContentThemeRequest request;
    request.contentID = contentID;
    std::string levelNo;
    std::string flags;
    // The launcher fills the location number, level number and flags through its reference
    // parameters. The location stays separate, and the other two are joined without a separator:
    // "7" and "b" give the level name "7b".
    launcher->SplitLevelID(contentID, request.locationNo, levelNo, flags);
    request.levelName = levelNo + flags;
    return request;
}

}  // namespace Root
