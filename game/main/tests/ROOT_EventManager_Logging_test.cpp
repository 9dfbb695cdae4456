/*
 * Raises events on a test event bus and compares what the logging handlers append to the event log
 * with the exact lines expected. The fixture sets up a temporary game state, an engine loop, a
 * debug manager and the bus for each test. The two large tests are tables: each row pairs a
 * closure that raises an event with the lines it must add, and one loop runs the whole table. The
 * other tests cover handler counts, the order of logging and UI refresh, the theme chosen when
 * content loads, the direct logging operations, and the bus once the debug manager is gone. Object
 * names matter throughout, because many of them reappear in the expected lines.
 */
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_state.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_ThemeManager.h"
#include "game/core/config/Theme.h"
#include "game/core/config/ThemeConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/EventBusTable.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/guidance/Collectible.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/main/ROOT_EventLogHandlers.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/story/timeline/TimelineEvent.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/ui/controls/Button.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/menus/ROOT_MainMapView.h"
#include "game/ui/navigation/SelectableMap.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

// A minimal concrete timeline event, so that one can sit on a game object and be handed to the
// bus. Neither override does any work, which leaves the log line as the only effect to look at.
class TestTimelineEvent : public TimelineEvent {
protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
};
// The two names given here come back joined as Root.TestTimelineEvent in the expected
// TimelineEventStarted line, so renaming the class means changing that row too.
ENGINE_REGISTER(Root, TestTimelineEvent, engine::Component)

using Lines = std::vector<std::string>;
using testing_support::EventRow;
using testing_support::EventTable;
using testing_support::Journal;
using testing_support::TestBus;
using Language = CONSTANTS::SupportedLanguages;
using MarkerState = ROOT_LocationMarker::LocationMarkerState;

// The bus after Init, with this library's handlers and a debug manager writing the event log into a
// temporary data folder.
class EventLoggingTest : public testing::Test {
protected:
    // The file name is set before Init, so it is in place before a handler can run. The last test
    // looks for the same name under the log folder, so the two must change together.
    void SetUp() override {
        CONSTANTS::LOG_FILE_NAME = "events.csv";
        bus.Init();
    }

    // Creates a new object on each call, even for a name already used, and hands back the
    // component rather than the object. The result of addComponent is dereferenced unchecked, so T
    // has to be a type that the engine can really add.
    template <class T>
    static T& Add(const std::string& objectName) {
        return *engine::GameObject::create(objectName).addComponent<T>();
    }

    // The log's lines after its two header lines, each without its time field.
    static Lines LoggedLines() { return testing_support::EventLogEntries(); }

    // Members are built in this order and torn down in reverse, so the temporary state and then
    // the loop exist before the first object is created. The two components are held by reference
    // only, so the fixture's destructor does not delete them itself.
    testing_support::ScopedGameState state{"event-logging"};
    engine::Loop loop;
    // The debug manager comes before the bus, and both exist by the time SetUp calls Init.
    ROOT_DebugManager& debug = Add<ROOT_DebugManager>("Debug");
    TestBus& bus = Add<TestBus>("EventManager");
};

// Checks the subscriptions twice. The row check names the event whose handler count differs, and
// the fixed total still fails when a handler and its table row were changed together. Moving a
// handler from one event to another keeps the total at 67 but fails two rows. An event that is
// absent from the table is seen by neither check.
TEST_F(EventLoggingTest, InitSubscribesTheBussOwnSixtySevenHandlers) {
    size_t total = 0;
    for (const EventRow& row : EventTable()) {
        EXPECT_EQ(row.count(bus), row.initHandlers) << row.name;
        total += row.count(bus);
    }
    EXPECT_EQ(total, 67u);
    // This event is reached through the class and not through the bus object, so it is checked by
    // itself; Init must leave it without handlers.
    EXPECT_EQ(ROOT_EventManager::UISkinChanged.count(), 0u);
}

// Uses the refresh as a marker for the bus's own work: loading content with an empty id raises
// RefreshUI on the way, so "refresh" standing before "later" shows that the bus's handler ran
// ahead of the one subscribed here.
TEST_F(EventLoggingTest, HandlersSubscribedAfterInitRunAfterTheBussOwn) {
    // Declared before the subscriptions, whose callbacks hold it by reference, so it outlives
    // them.
    Journal journal;
    const engine::Subscription refreshUI = bus.RefreshUI.subscribe([&] { journal.push_back("refresh"); });
    const engine::Subscription contentLoaded = bus.ContentLoaded.subscribe([&](const std::string&) { journal.push_back("later"); });
    bus.OnContentLoaded("");
    EXPECT_EQ(journal, (Journal{"refresh", "later"}));
}

// Expected lines read category, message, value names and then the values, with a semicolon between
// fields. OnBoosterClaimed("freeze", "shop") thus gives "Gameplay;BoosterClaimed;boosterName /
// source;freeze;shop". An event without values ends right after the empty value-names field, as in
// "Root;Application started;".
TEST_F(EventLoggingTest, EachLoggedEventWritesItsLine) {
    auto& button = Add<Button>("PlayButton");
    auto& popup = Add<ROOT_Popup>("SettingsPopup");
    auto& menu = Add<Menu>("MainMenu");
    // Kept asleep: a view opened without the base scene would open it.
    engine::GameObject& viewObject = engine::GameObject::create("MapView");
    // This has to come before addComponent, so that the view never sits on an active object.
    viewObject.setActive(false);
    auto& view = *viewObject.addComponent<ROOT_MainMapView>();
    auto& map = Add<SelectableMap>("WorldMap");
    auto& marker = Add<ROOT_LocationMarker>("Marker_3");
    // Set through SetState before the table runs; the marker's row expects the state's name,
    // Visited, and not its number.
    marker.SetState(MarkerState::Visited);
    auto& minigame = Add<ROOT_Minigame>("GearsMinigame");
    auto& hidden = Add<HiddenObject>("Teapot");
    auto& timeline = Add<ROOT_Timeline>("Timeline");
    // The CutsceneWatched row prints this type by name, so its third value from the end is Outro.
    timeline.type = ROOT_Timeline::TimelineType::Outro;
    auto& timelineEvent = Add<TestTimelineEvent>("SpawnEvent");
    auto& actor = Add<ROOT_Actor>("Anna");
    auto& walker = Add<ROOT_PathWalker>("Walker");
    auto& target = Add<ROOT_PathTarget>("Door");
    auto& achievement = Add<ROOT_Achievement>("Achievement");
    // The blanks at both ends are deliberate: the expected line has "First steps", so the handler
    // must trim the title while keeping the space inside it.
    achievement.title = "  First steps \t";
    auto& collectible = Add<Collectible>("Vase");
    // The purchase line shows this field and not the object's name, which is why the two differ
    // here.
    collectible.collectibleName = "collectible_vase";
    // A plain local and not a component on an object. The table's closure takes its address, so it
    // must stay in scope until the loop at the end has run.
    ROOT_Tutorial tutorial("tut_ShowUIElement");
    // An entry of the animation walk, as an actor's skeleton reports it.
    engine::AnimationState walkState{
        engine::SkeletonData::parse(R"({"animations": [{"name": "walk", "duration": 1}]})", "walker")};
    // The closures pass this entry by address, so walkState has to stay alive as long as the table
    // is used. The expected lines take only the animation's name from it.
    TrackEntry& walk = *walkState.setAnimation(0, "walk", true);
    engine::GameObject& lamp = engine::GameObject::create("Lamp");
    engine::GameObject& chest = engine::GameObject::create("Chest");
    engine::GameObject& okButton = engine::GameObject::create("OkButton");
    // Ids are read from the live objects, because the expected lines cannot spell them out in
    // advance.
    const std::string timelineId = std::to_string(timeline.instanceId());
    const std::string actorId = std::to_string(actor.instanceId());
    const std::string eventId = std::to_string(timelineEvent.instanceId());
    // An id with three parts, to show that the log carries level ids whole and does not split them
    // as the theme request does.
    const std::string level = "2_7_b";

    // The event field only labels a failure. An empty expected list is a check of its own: raising
    // the event must add no line.
    struct Case {
        const char* event;
        std::function<void()> raise;
        Lines expected;
    };
    // Rows run from top to bottom on one bus and one log. The closures hold the locals above by
    // reference, so the table must not outlive this test. Booleans are expected as True and False,
    // numbers in plain decimal, so OnSideObjectiveProgress(nullptr, 3, -10) ends in "3;-10" and
    // its null first argument leaves no trace. Messages are compared character by character, so a
    // change of wording in a handler needs the same change here.
    const std::vector<Case> cases = {
        {"TutorialEventFinished",
         [&] { bus.OnTutorialEventFinished(&tutorial); },
         {"Gameplay;Tutorial event finished.;TutorialId;tut_ShowUIElement"}},
        {"AnimationEnded",
         [&] { bus.OnAnimationEnded(&actor, &walk); },
         {"Default;Actor ended playing animation:.;Actor / Animation;Anna;walk"}},
        // The object's name goes into the value-names field.
        {"TogglableEnabled", [&] { bus.OnTogglableEnabled(&lamp); }, {"Gameplay;Item enabled: ;Lamp"}},
        {"GameplayStarted", [&] { bus.OnGamePlayStarted(level); }, {"Gameplay;GameplayStarted;LevelID;2_7_b"}},
        {"GameplayFinished", [&] { bus.OnGameplayFinished(level); }, {"Gameplay;GameplayFinished;LevelID;2_7_b"}},
        {"CutsceneStarted", [&] { bus.OnCutsceneStarted("Intro"); }, {"Gameplay;CutsceneStarted;ContentID;Intro"}},
        {"CutsceneFinished", [&] { bus.OnCutsceneFinished("Outro"); }, {"Gameplay;CutsceneFinished;ContentID;Outro"}},
        {"BoosterActivated",
         [&] { bus.OnBoosterActivated("freeze"); },
         {"Gameplay;BoosterActivated;boosterName;freeze"}},
        {"BoosterClaimed",
         [&] { bus.OnBoosterClaimed("freeze", "shop"); },
         {"Gameplay;BoosterClaimed;boosterName / source;freeze;shop"}},
        {"ScoreAdded", [&] { bus.OnScoreAdded(250); }, {}},
        {"TimelineStarted",
         [&] { bus.OnTimelineStarted(&timeline); },
         {"Root;Timeline started.;TimelineID;" + timelineId}},
        {"TimelineFinished",
         [&] { bus.OnTimelineFinished(&timeline, true); },
         {"Root;Timeline finished.;TimelineID/ Last step skipped;" + timelineId + ";True"}},
        {"LevelStateSkipped",
         [&] { bus.OnLevelStateSkipped(false, true); },
         {"Root;Timeline skipped.;IsGameplay / Level With Cutscenes;False;True"}},
        {"ContentLoaded", [&] { bus.OnContentLoaded(level); }, {"Root;Content loaded.;Level ID;2_7_b"}},
        {"AnimationStarted",
         [&] { bus.OnAnimationStarted(&actor, &walk); },
         {"Default;Actor started playing animation.;Actor / Actor ID / Animation;Anna;" + actorId + ";walk"}},
        {"ButtonClick", [&] { bus.OnButtonClicked(&button); }, {"Root;Button clicked;Button;PlayButton"}},
        {"PopupShow", [&] { bus.OnPopupShow(&popup); }, {"Root;Popup show.;Popup;SettingsPopup"}},
        {"PopupHide", [&] { bus.OnPopupHide(&popup); }, {"Root;Popup hide.;Popup;SettingsPopup"}},
        {"ReturnToPopupView", [&] { bus.OnReturnView(&popup); }, {"Root;Return to popup view;Popup;SettingsPopup"}},
        {"TimelineEventStarted",
         [&] { bus.OnTimelineEventStarted(&timelineEvent); },
         {"Root;Timeline event started.;Timeline Event Type / Timeline Event ID;Root.TestTimelineEvent;" + eventId}},
        {"SideObjectiveProgress",
         [&] { bus.OnSideObjectiveProgress(nullptr, 3, -10); },
         {"Gameplay;Side objective progress changed.;Current / Target;3;-10"}},
        {"SideObjectiveComplete",
         [&] { bus.OnSideObjectiveComplete(nullptr, false); },
         {"Gameplay;Side objective complete.;Success;False"}},
        {"PathWalkerReachedTarget",
         [&] { bus.OnPathWalkerReachedTarget(&walker, &target); },
         {"Gameplay;Path Walker reached target: ;Path Walker / Path Target;Walker;Door"}},
        {"ObjectiveOpened", [&] { bus.OnObjectiveOpen(); }, {"Gameplay;Objective opened;"}},
        // Three values under two value names.
        {"CollectiblePurchased",
         [&] { bus.OnCollectiblePurchased(&collectible, true, "3_Harbour"); },
         {"Gameplay;Collectible purchased;Name / All collectibles purchased;collectible_vase;True;3_Harbour"}},
        {"CollectibleUnlocked",
         [&] { bus.OnCollectibleUnlocked("collectible_vase"); },
         {"Gameplay;Collectible unoked;Collectible;collectible_vase"}},
        {"MinigameStarted",
         [&] { bus.OnMinigameStart(&minigame); },
         {"Gameplay;MinigameStarted;Minigame;GearsMinigame"}},
        {"CutsceneWatchedFirstTime",
         [&] { bus.OnCutsceneWatchedFirstTime(level, "Intro"); },
         {"Gameplay;Cutscene watched for the first time without skipping;Level / Level type;2_7_b;Intro"}},
        {"GameCutsceneWatchedFirstTime",
         [&] { bus.OnCutsceneWatchedFirstTime("Credits"); },
         {"Gameplay;Game cutscene watched for the first time without skipping;Which one;Credits"}},
        // Three events share "Menu shown", told apart by their value names.
        {"MenuShown", [&] { bus.OnMenuShown(&menu); }, {"Root;Menu shown;Menu;MainMenu"}},
        {"SceneTransitionEnded", [&] { bus.OnSceneTransitionEnded(); }, {"Root;Menu Transition ended;"}},
        {"ViewShown", [&] { bus.OnViewShown(&view); }, {"Root;Menu shown;Beckground;MapView"}},
        {"LocationMarkerStateShown",
         [&] { bus.OnLocationMarkerStateShown(&marker); },
         {"Gameplay;Menu shown;Marker name / State;Marker_3;Visited"}},
        {"UITutorialSequenceFinished",
         [&] { bus.OnUITutorialSequenceFinished("seq_2"); },
         {"Default;UI tutorial sequence finished;sequence ID;seq_2"}},
        {"LevelStarted", [&] { bus.OnLevelStarted(level); }, {"Default;Level started;Level Name;2_7_b"}},
        // The level id goes into the value-names field.
        {"LevelRestarted", [&] { bus.OnLevelRestarted(level); }, {"Default;Level restarted;2_7_b"}},
        {"LevelKeepPlayingAfterFail",
         [&] { bus.OnLevelKeepPlayingAfterFail(level); },
         {"Default;Level keep playing after fail;Level Name;2_7_b"}},
        {"LevelComplete",
         [&] { bus.OnLevelComplete(level, true); },
         {"Root;Level complete.;Level name / First complete;2_7_b;True"}},
        {"LevelFailed", [&] { bus.OnLevelFailed(level); }, {"Default;Level failed;Level Name;2_7_b"}},
        {"TutorialFinished", [&] { bus.OnTutorialFinished(true); }, {"Default;Tutorial finished;Skipped;True"}},
        {"AchievementUnlocked",
         [&] { bus.OnAchievementUnlocked(&achievement); },
         {"Default;Achievement unlocked;Title;First steps"}},
        {"StoryAchievementUnlocked",
         [&] { bus.OnStoryAchievementUnlocked("story_end"); },
         {"Default;Story achievement unlocked;Title;story_end"}},
        // Arguments that the line leaves out.
        {"CreditsStarted", [&] { bus.OnCreditsStarted(true, false); }, {"Root;Credits Started;"}},
        {"CreditsFinished", [&] { bus.OnCreditsFinished(true); }, {"Root;Credits Finished;"}},
        {"ApplicationStarted", [&] { bus.OnApplicationStarted(); }, {"Root;Application started;"}},
        {"PlayerProfileSelected",
         [&] { bus.OnPlayerProfileSelected("Slot 2"); },
         {"Root;Player Profile selected;Name;Slot 2"}},
        {"PlayingCutsceneIsolated",
         [&] { bus.OnPlayingCutsceneIsolated(level, &timeline); },
         {"Default;Scene played from Scene Preview Popup;Level Name;2_7_b"}},
        {"CutsceneWatched",
         [&] { bus.OnCutsceneWatched(level, &timeline, 1, 12); },
         {"Default;Scene watched;Level name / timeline type / state / last step;2_7_b;Outro;1;12"}},
        {"LanguageChanged",
         [&] { bus.OnLanguageChanged(Language::en, Language::zhHant); },
         {"Root;Language changed;Old / New;en;zhHant"}},
        {"HowToPlayClicked", [&] { bus.OnHowToPlayClicked(); }, {"Root;How To Play button clikced;"}},
        {"LanguageSpritesLoaded", [&] { bus.OnLanguageSpritesLoaded(); }, {"Root;LanguageSpritesLoaded;"}},
        {"LevelFinished", [&] { bus.OnLevelFinished(level); }, {"Default;Level Finished;Level name;2_7_b"}},
        {"LevelEnded", [&] { bus.OnLevelEnded(level); }, {"Default;Level Ended;Level ID;2_7_b"}},
        {"DownloadPopupClosed",
         [&] { bus.OnDownloadPopupClosed("bundles", "wifi", false); },
         {"Root;Download popup closed;Type / Connection / Canceled;bundles;wifi;False"}},
        {"SelectableMapEnabled",
         [&] { bus.OnSelectableMapEnabled(&map); },
         {"Default;Selectable map enabled;Name;WorldMap"}},
        {"SelectableMapDisabled",
         [&] { bus.OnSelectableMapDisabled(&map); },
         {"Default;Selectable map disabled;Name;WorldMap"}},
        {"SelectableMapActivated",
         [&] { bus.OnSelectableMapActivated(&map); },
         {"Default;Selectable map activated;Name;WorldMap"}},
        {"SelectableMapDeactivated",
         [&] { bus.OnSelectableMapDeactivated(&map); },
         {"Default;Selectable map deactivated;Name;WorldMap"}},
        {"AutoplayTargetFound",
         [&] { bus.OnAutoplayTargetFound(&chest); },
         {"Gameplay;Autplay target found;Name;Chest"}},
        {"TutorialClickForced",
         [&] { bus.OnTutorialClickForced(&okButton); },
         {"Gameplay;Tutorial click forced;Name;OkButton"}},
        {"ControlsUpdated", [&] { bus.OnControlsUpdated(); }, {"Root;Controls Updated;"}},
        {"HiddenObjectFound",
         [&] { bus.OnHiddenObjectFound(&hidden); },
         {"Gameplay;Hidden object found.;Object;Teapot (HiddenObject)"}},
        // The theme handlers write nothing.
        {"MainMenuLoaded", [&] { bus.OnMainMenuLoaded(); }, {}},
        {"MainMapLoaded", [&] { bus.OnMainMapLoaded(); }, {}},
    };
    // Only lines added while the closure runs are compared, so earlier rows do not disturb later
    // ones. A mismatch is reported with the event's label, and the loop carries on with the
    // remaining rows.
    for (const Case& c : cases) {
        EXPECT_EQ(testing_support::EventLogEntriesAddedBy(c.raise), c.expected) << c.event;
    }
}

// A raiser may hand over none where an object is expected: the line is written with empty fields.
TEST_F(EventLoggingTest, NoneObjectsAndUnnamedValuesStillWriteTheirLines) {
    auto& marker = Add<ROOT_LocationMarker>("Marker_9");
    // The cast forces in a value for which the enumeration has no name; the last row of the table
    // depends on it.
    marker.SetState(static_cast<MarkerState>(9));
    struct Case {
        const char* event;
        std::function<void()> raise;
        Lines expected;
    };
    // A missing object leaves its fields empty but keeps their semicolons, so the columns stay in
    // place. OnAnimationStarted(nullptr, nullptr) has three values, hence the three semicolons
    // after "Animation". OnTimelineFinished(nullptr, false) gives an empty id and then False, so
    // its line ends in ";;False". OnTogglableEnabled ends in a single semicolon, because the name
    // it lacks would have filled the value-names field.
    const std::vector<Case> cases = {
        {"ButtonClick", [&] { bus.OnButtonClicked(nullptr); }, {"Root;Button clicked;Button;"}},
        {"TogglableEnabled", [&] { bus.OnTogglableEnabled(nullptr); }, {"Gameplay;Item enabled: ;"}},
        {"TimelineFinished",
         [&] { bus.OnTimelineFinished(nullptr, false); },
         {"Root;Timeline finished.;TimelineID/ Last step skipped;;False"}},
        {"AnimationStarted",
         [&] { bus.OnAnimationStarted(nullptr, nullptr); },
         {"Default;Actor started playing animation.;Actor / Actor ID / Animation;;;"}},
        {"TimelineEventStarted",
         [&] { bus.OnTimelineEventStarted(nullptr); },
         {"Root;Timeline event started.;Timeline Event Type / Timeline Event ID;;"}},
        {"CutsceneWatched",
         [&] { bus.OnCutsceneWatched("", nullptr, 0, 0); },
         {"Default;Scene watched;Level name / timeline type / state / last step;;;0;0"}},
        {"CollectiblePurchased",
         [&] { bus.OnCollectiblePurchased(nullptr, false, ""); },
         {"Gameplay;Collectible purchased;Name / All collectibles purchased;;False;"}},
        {"TutorialEventFinished",
         [&] { bus.OnTutorialEventFinished(nullptr); },
         {"Gameplay;Tutorial event finished.;TutorialId;"}},
        {"AchievementUnlocked", [&] { bus.OnAchievementUnlocked(nullptr); }, {"Default;Achievement unlocked;Title;"}},
        {"HiddenObjectFound", [&] { bus.OnHiddenObjectFound(nullptr); }, {"Gameplay;Hidden object found.;Object;"}},
        {"LocationMarkerStateShown (none)",
         [&] { bus.OnLocationMarkerStateShown(nullptr); },
         {"Gameplay;Menu shown;Marker name / State;;"}},
        // A state without a name is written as its number.
        {"LocationMarkerStateShown (unnamed state)",
         [&] { bus.OnLocationMarkerStateShown(&marker); },
         {"Gameplay;Menu shown;Marker name / State;Marker_9;9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing_support::EventLogEntriesAddedBy(c.raise), c.expected) << c.event;
    }
}

// Fixes the order of two effects of one event by copying the log from inside the refresh callback.
// If the refresh came first, the copy would be empty.
TEST_F(EventLoggingTest, AMenuContentLoadWritesItsLineThenRefreshesTheUI) {
    std::vector<Lines> linesAtRefresh;
    const engine::Subscription refreshUI = bus.RefreshUI.subscribe([&] { linesAtRefresh.push_back(LoggedLines()); });
    bus.OnContentLoaded("");
    // The outer list has one element, so exactly one refresh happened; the inner list shows that
    // the line was already written by then.
    EXPECT_EQ(linesAtRefresh, (std::vector<Lines>{{"Root;Content loaded.;Level ID;"}}));
    // Reading the log again afterwards makes sure that nothing more was written after the refresh.
    EXPECT_EQ(LoggedLines(), (Lines{"Root;Content loaded.;Level ID;"}));
}

// Asks ContentThemeFor directly for its decision and then raises the real event with the same id.
// A request holds the full id, the number before the first underscore and the rest: "2_7_b" gives
// 2 and "7_b", "1_3" gives 1 and "3". An id that does not start that way, such as "garden", still
// makes a request, with -1 and an empty rest.
TEST_F(EventLoggingTest, AContentLoadAsksForTheContentThemeOnlyForAPlayedLevelOutsideADebugStart) {
    using Request = ROOT_EventLogHandlers::ContentThemeRequest;
    // The launcher's content is kept apart from the loaded id because the two can differ: a level
    // may be loaded while the launcher is on its intro. An empty expected value means that no
    // theme is asked for.
    struct Case {
        const char* name;
        std::string contentID;
        std::string launcherContent;
        std::string debugLevel;
        std::optional<Request> expected;
    };
    // The rows that end in nullopt each isolate one reason. An empty id and one made only of
    // blanks are treated alike. The debug row repeats the first row with only the debug level
    // filled in, and the last three repeat it with only the launcher's content changed.
    const std::vector<Case> cases{
        {"a level with flags", "2_7_b", "2_7_b", "", Request{"2_7_b", 2, "7_b", 0.5f}},
        {"a plain level", "1_3", "1_3", "", Request{"1_3", 1, "3", 0.5f}},
        {"not a level id", "garden", "garden", "", Request{"garden", -1, "", 0.5f}},
        {"a menu", "", "", "", std::nullopt},
        {"a blank id", " \t", "", "", std::nullopt},
        {"during a debug start", "2_7_b", "2_7_b", "2_7_b", std::nullopt},
        {"the intro playing", "2_7_b", "Intro", "", std::nullopt},
        {"the outro playing", "2_7_b", "Outro", "", std::nullopt},
        {"the credits playing", "2_7_b", "Credits", "", std::nullopt},
    };
    // Must stay above the line that adds the launcher. It uses the id of the first row, so the
    // missing launcher is the only difference between no request here and a full request there.
    EXPECT_EQ(ROOT_EventLogHandlers::ContentThemeFor("2_7_b"), std::nullopt) << "no level launcher to split the id";
    auto& launcher = Add<ROOT_LevelLauncher>("LevelLauncher");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the launcher's content and the debug level are set anew for each row before the
        // question is asked, so no row inherits them from the one before.
        launcher.SetContentID(c.launcherContent);
        ROOT_MainManager::DebugData().Level = c.debugLevel;
        EXPECT_EQ(ROOT_EventLogHandlers::ContentThemeFor(c.contentID), c.expected);
        // This test adds no theme manager, so the handler has to get through a theme request with
        // nobody to receive it.
        EXPECT_NO_THROW(bus.OnContentLoaded(c.contentID));
    }
    // The debug data is reached through a static call and is not part of the fixture. The last row
    // already leaves the level empty; clearing it here keeps that true if rows are added or
    // reordered.
    ROOT_MainManager::DebugData().Level.clear();
}

// Follows the current theme through a sequence of events on one theme manager. Each step starts
// from the theme the previous step left, so the order of the calls is part of the test.
TEST_F(EventLoggingTest, TheMenusAndAPlayedLevelSetTheirMusicThemes) {
    // Names each theme through its object, which lets the checks compare readable names instead of
    // pointers.
    const auto theme = [](const std::string& name) { return &Add<Theme>(name); };
    auto& config = Add<ThemeConfig>("Themes");
    config.defaultTheme = theme("Default");
    config.mainMenuTheme = theme("Menu");
    ThemeConfig::ThemeConfigItem garden;
    // Matches the leading number of the level id: "2_7_b" belongs to 2, so loading it selects
    // Garden.
    garden.levelOrLocationID = "2";
    garden.theme = theme("Garden");
    config.gameplayThemes = {garden};
    // Called once the default, menu and gameplay themes are all filled in, so that Init sees the
    // complete configuration.
    config.Init();
    auto& themes = Add<ROOT_ThemeManager>("ThemeManager");
    themes.themeConfig = &config;
    auto& launcher = Add<ROOT_LevelLauncher>("LevelLauncher");
    // The launcher must be on the level itself. With Intro, Outro or Credits here, the content
    // load below would ask for no theme, as the test above shows.
    launcher.SetContentID("2_7_b");
    // Gives an empty name while no theme is set, so a check then fails with a readable difference
    // instead of following a null pointer.
    const auto current = [&themes] { return themes.CurrentTheme() ? themes.CurrentTheme()->name() : ""; };

    bus.OnMainMenuLoaded();
    EXPECT_EQ(current(), "Menu");
    bus.OnMainMapLoaded();
    EXPECT_EQ(current(), "Default") << "the map has no theme of its own";
    // Here the request and the configuration meet: the id is split, 2 finds the garden entry, and
    // Garden replaces Default.
    bus.OnContentLoaded("2_7_b");
    EXPECT_EQ(current(), "Garden");
    // Puts Menu back first, since Garden is still current. The empty load that follows asks for no
    // theme, so Menu has to remain.
    bus.OnMainMenuLoaded();
    bus.OnContentLoaded("");
    EXPECT_EQ(current(), "Menu") << "a menu's content load keeps the menu's theme";
}

// Calls the logging operations without an event in between. The number of values need not match
// the value names: five values under the single name "Order" are all written, and the empty first
// one still takes up a field, giving "Order;;soup;2;extra;more". LogLevelEvent writes under the
// Gameplay category.
TEST_F(EventLoggingTest, TheLoggingOperationsWriteTheirArgumentsUnchangedUnderTheirTypes) {
    // All three calls share one closure, so the comparison also fixes the order of their lines.
    const Lines lines = testing_support::EventLogEntriesAddedBy([&] {
        bus.LogDefaultEvent("Customer served", "Customer / Success?", {"Ann", "True"});
        bus.LogRootEvent("Root line", "", {});
        bus.LogLevelEvent("Order taken", "Order", {"", "soup", "2", "extra", "more"});
    });
    EXPECT_EQ(lines, (Lines{"Default;Customer served;Customer / Success?;Ann;True", "Root;Root line;",
                            "Gameplay;Order taken;Order;;soup;2;extra;more"}));
}

// Removes the debug manager that the fixture created and checks that both an event and a direct
// logging call go through without it.
TEST_F(EventLoggingTest, WithoutADebugManagerTheHandlersWriteNothingAndGoOn) {
    engine::destroy(debug);
    // One tick after destroy lets the engine finish removing the manager before the bus is used.
    // The fixture's debug reference must not be used from here on.
    loop.tick(0.25);
    EXPECT_NO_THROW(bus.OnLevelStarted("1_1"));
    EXPECT_NO_THROW(bus.LogRootEvent("m", "", {}));
    // The file must not exist at all, which also means that SetUp and Init wrote nothing to it
    // while the manager was still there.
    EXPECT_FALSE(std::filesystem::exists(state.dataFolder() / "log" / "events.csv"));
}

}  // namespace
}  // namespace Root
