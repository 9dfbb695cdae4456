/*
 * Plays TOGGLE and SCENE timeline rows against registered scene objects and checks what they
 * switch. The fixture puts the managers such an event reaches on one Base object; a test then
 * registers togglables or actors with the launcher, builds a timeline from rows and calls the
 * event directly, so playing needs no running frames. Two records of switched objects matter here:
 * the timeline's list, which Clear uses to put the scene back, and the launcher's list. Names that
 * lead nowhere must end in a warning and a finished event, since an unfinished one would hold up
 * its block.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/paths.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/launcher/SimpleTogglable.h"
#include "game/levels/launcher/Togglable.h"
#include "game/levels/tests/TogglableTestSupport.h"
#include "game/story/events/TimelineEventTOGGLE.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using States = std::deque<std::string>;

// Counts the re-applications of the local camera configuration.
class CameraSpy : public ROOT_CameraManager {
public:
    // Doesn't call the base version, so no camera is touched. Keeping the argument of each call
    // lets a test check the number of calls and the flag in one comparison.
    void ApplyNewLocalConfig(bool forced) override { applied.push_back(forced); }
    std::vector<bool> applied;
};

// The members are constructed before SetUp runs, so the game state and the loop exist by the time
// Base is created. The component pointers are null until SetUp fills them and own nothing.
class ToggleEventTest : public testing::Test {
protected:
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);  // timeline errors are listed in debug mode only
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        base.addComponent<ROOT_EventManager>();
        launcher = base.addComponent<ROOT_LevelLauncher>();
        camera = base.addComponent<CameraSpy>();
    }
    // The connected mode is kept outside the fixture and would otherwise carry over into the next
    // test.
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    ROOT_Timeline& Build(const std::vector<TimelineSheetData>& rows) { return timelines.Build(rows); }
    // The event of a single TOGGLE row, made by the timeline.
    TimelineEventTOGGLE& Toggle(const std::string& name, States states = {}, const std::string& keyword = "TOGGLE") {
        TimelineSheetData row;
        row.ev = keyword;
        if (!name.empty()) row.actors = {name};
        row.args = std::move(states);
        ROOT_Timeline& timeline = Build({row});
        EXPECT_EQ(timeline.Events().size(), 1u);
        auto* te = dynamic_cast<TimelineEventTOGGLE*>(timeline.Events().front().get());
        EXPECT_NE(te, nullptr);
        return *te;
    }
    // A registered togglable whose children are named by the texts.
    Togglable& Registered(const std::string& name, const Texts& children) {
        Togglable& togglable = testing_support::TogglableWithChildren(name, children);
        // After Init the first child is the one shown. The tests take that as the starting state,
        // for example Closed for a door made of Closed and Open.
        togglable.Init();
        launcher->RegisterTogglable(togglable);
        return togglable;
    }
    static Texts Shown(const Togglable& togglable) { return testing_support::ShownChildren(togglable); }
    size_t Warnings(const std::string& text) const {
        size_t count = 0;
        // The comparison adds 0 or 1, so a line counts once however often it holds the text.
        for (const std::string& line : debug->WarningLog()) count += line.find(text) != std::string::npos;
        return count;
    }

    // Members are destroyed in reverse order: the timelines first, then the loop, and the game
    // state last.
    testing_support::ScopedGameState state{"toggle-event"};
    engine::Loop loop;
    testing_support::TimelineRows timelines;
    ROOT_DebugManager* debug = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    CameraSpy* camera = nullptr;
};

// The second actor, Shed, is not used. The active scene is expected right after building, before
// either event has played.
TEST_F(ToggleEventTest, ToggleAndSceneRowsMakeTheEventWithTheirFirstActorAndArguments) {
    TimelineSheetData toggle;
    toggle.ev = "TOGGLE";
    toggle.actors = {"Gate", "Shed"};
    toggle.args = {"Open", "Closed"};
    TimelineSheetData scene;
    scene.ev = "SCENE";
    scene.actors = {"Hall"};
    scene.args = {"1"};
    ROOT_Timeline& timeline = Build({toggle, scene});

    ASSERT_EQ(timeline.Events().size(), 2u);
    const auto* first = dynamic_cast<const TimelineEventTOGGLE*>(timeline.Events()[0].get());
    const auto* second = dynamic_cast<const TimelineEventTOGGLE*>(timeline.Events()[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ObjectName(), "Gate");
    EXPECT_EQ(first->States(), (States{"Open", "Closed"}));
    EXPECT_EQ(second->ObjectName(), "Hall");
    EXPECT_EQ(second->States(), States{"1"});
    EXPECT_EQ(timeline.CurrentSheetActiveScene, "Hall");
}

// The door starts at Closed. Without a state it moves on to the next child, Ajar; with Open and
// then Ajar both are applied in order, so the last one stays.
TEST_F(ToggleEventTest, StatesSwitchTheTogglableInOrderAndItIsRecordedAsUsed) {
    const struct {
        const char* label;
        States states;
        Texts shown;
    } cases[] = {
        {"no state", {}, {"Ajar"}},
        {"one state", {"Open"}, {"Open"}},
        {"two states", {"Open", "Ajar"}, {"Ajar"}},
    };
    for (const auto& c : cases) {
        Togglable& door = Registered("Door", {"Closed", "Ajar", "Open"});
        TimelineEventTOGGLE& te = Toggle("Door", c.states);
        // The spy is shared by the cases, and registering the door may not count towards the
        // event's own calls.
        camera->applied.clear();
        te.TryPlaying();
        EXPECT_TRUE(te.Finished()) << c.label;
        EXPECT_EQ(Shown(door), c.shown) << c.label;
        EXPECT_TRUE(te.States().empty()) << c.label << ": the states are used up";
        EXPECT_EQ(te.Timeline()->UsedTogglables.size(), 1u) << c.label;
        // A single false is expected for two states as well: the camera follows the event once,
        // not each state.
        EXPECT_EQ(camera->applied, std::vector<bool>{false}) << c.label;
        // The next case registers a new door under the same name, so the old object and both
        // launcher records have to go first.
        engine::destroy(door.gameObject());
        launcher->TogglableObjects.clear();
        launcher->UsedTogglables.clear();
    }
}

// The second TryPlaying acts although the event has already played. That gives the timeline two
// entries for one door, while the launcher still lists it once.
TEST_F(ToggleEventTest, TheTimelineKeepsEverySwitchAndTheLauncherEachTogglableOnce) {
    Togglable& door = Registered("Door", {"Closed", "Open"});
    TimelineEventTOGGLE& te = Toggle("Door");
    te.TryPlaying();
    te.TryPlaying();
    EXPECT_EQ(te.Timeline()->UsedTogglables.size(), 2u);
    ASSERT_EQ(launcher->UsedTogglables.size(), 1u);
    EXPECT_EQ(launcher->UsedTogglables.front().get(), &door);
}

// Clear walks the timeline's used togglables and resets each, so an object is put back only if
// playing recorded it there.
TEST_F(ToggleEventTest, ClearingTheTimelineResetsWhatItSwitched) {
    Togglable& door = Registered("Door", {"Closed", "Open"});
    engine::GameObject& lamp = engine::GameObject::create("Lamp");
    SimpleTogglable& simple = *lamp.addComponent<SimpleTogglable>();
    // Set before Init, so the lamp starts switched off; the row's state 1 turns it on, and Clear
    // must bring it back to off.
    simple.initState = false;
    simple.Init();
    launcher->RegisterTogglable(simple);
    TimelineSheetData open;
    open.ev = "TOGGLE";
    open.actors = {"Door"};
    open.args = {"Open"};
    TimelineSheetData light = open;
    light.actors = {"Lamp"};
    light.args = {"1"};
    ROOT_Timeline& timeline = Build({open, light});
    for (const engine::Ptr<TimelineEvent>& te : timeline.Events()) te->TryPlaying();
    ASSERT_EQ(Shown(door), Texts{"Open"});
    ASSERT_TRUE(lamp.activeSelf());

    timeline.Clear();
    EXPECT_EQ(Shown(door), Texts{"Closed"});
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_TRUE(timeline.UsedTogglables.empty());
}

// A spawned actor takes precedence over a togglable registered under the same name. The row's
// arguments are then read as attachment names, not as states.
TEST_F(ToggleEventTest, AttachmentNamesGoToTheSpawnedActorAndNoTogglableIsSwitched) {
    testing_support::TestActor anna;
    launcher->SpawnedActors["Anna"] = &anna.object;
    Togglable& namesake = Registered("Anna", {"First", "Second"});
    TimelineEventTOGGLE& te = Toggle("Anna", {"hat", "bag"});
    te.TryPlaying();
    EXPECT_TRUE(te.Finished());
    // The row gives hat before bag; the expected list does not keep that order.
    EXPECT_EQ(anna.actor.AnimationAttachments(), (Texts{"bag", "hat"}));
    EXPECT_EQ(Shown(namesake), Texts{"First"});
    EXPECT_TRUE(te.Timeline()->UsedTogglables.empty());
    EXPECT_TRUE(launcher->UsedTogglables.empty());
}

// An actor's name without attachment names has nothing to toggle: a warning, and the event ends.
TEST_F(ToggleEventTest, AnActorWithoutStatesWarnsAndFinishes) {
    testing_support::TestActor anna;
    launcher->SpawnedActors["Anna"] = &anna.object;
    TimelineEventTOGGLE& te = Toggle("Anna");
    te.TryPlaying();
    EXPECT_TRUE(te.Finished());
    EXPECT_EQ(Warnings("TOGGLE of an actor needs attachment names in #arg"), 1u);
    EXPECT_TRUE(anna.actor.AnimationAttachments().empty());
    EXPECT_TRUE(te.Timeline()->UsedTogglables.empty());
}

// The two cases fail at different points: Nowhere has no entry at the launcher, while Gone still
// has one whose object was destroyed. Hence the different warnings.
TEST_F(ToggleEventTest, UnknownAndVanishedNamesWarnAndFinishWithoutEffect) {
    Togglable& gone = Registered("Gone", {"A", "B"});
    engine::destroy(gone.gameObject());
    const struct {
        const char* name;
        const char* warning;
    } cases[] = {
        {"Nowhere", "Togglable not found! \"Nowhere\""},
        {"Gone", "Object is not togglable! \"Gone\""},
    };
    for (const auto& c : cases) {
        TimelineEventTOGGLE& te = Toggle(c.name, {"B"});
        te.TryPlaying();
        EXPECT_TRUE(te.Started()) << c.name;
        EXPECT_TRUE(te.Finished()) << c.name;
        EXPECT_EQ(Warnings(c.warning), 1u) << c.name;
        EXPECT_TRUE(te.Timeline()->UsedTogglables.empty()) << c.name;
    }
    // This check tells something only because SetUp turned debug mode on; without it errors would
    // not be listed.
    EXPECT_TRUE(debug->TimelineErrorLog().empty()) << "a warning, not an error";
}

// Skip is called without TryPlaying before it, so the switch has to come from skipping alone.
// Later rows can then rely on the door being open.
TEST_F(ToggleEventTest, ASkippedToggleStillSwitchesTheScene) {
    Togglable& door = Registered("Door", {"Closed", "Open"});
    TimelineEventTOGGLE& te = Toggle("Door", {"Open"});
    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_EQ(Shown(door), Texts{"Open"});
}

TEST_F(ToggleEventTest, TheGardenSceneRegistersItsGateWhichATogglePlaysOpen) {
    engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
    ASSERT_TRUE(engine::SceneManager::loadSceneAsync("2_garden"));
    // Loading was only requested above; this frame lets it complete before the scene is asked for.
    loop.tick(0.25);
    ASSERT_TRUE(engine::SceneManager::isLoaded("2_garden"));

    // Nothing is registered by hand here: the launcher has to find the gate in the loaded scene by
    // itself.
    launcher->RefreshTogglables();
    ASSERT_EQ(launcher->TogglableObjects.count("GardenGate"), 1u);
    Togglable& gate = *launcher->TogglableObjects.at("GardenGate").get();
    EXPECT_EQ(Shown(gate), Texts{"Closed"});
    Toggle("GardenGate", {"Open"}).TryPlaying();
    EXPECT_EQ(Shown(gate), Texts{"Open"});
}

}  // namespace
}  // namespace Root
