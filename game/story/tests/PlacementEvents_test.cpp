/*
 * Plays SPAWN, TELEPORT, ATTACH and DETACH rows through a timeline and checks where characters end
 * up, what they animate and what is logged. The fixture sets up a launcher with one actor
 * template, a debug manager whose logs show the failures, and, when a path target is first asked
 * for, a two-node graph. A test arranges grids, targets or characters, makes events with Build or
 * Play, then reads transforms, the launcher's registry and the logs. Arranging has to come first
 * for TELEPORT, whose place is read while its row is built. The last test uses no timeline and
 * calls SPAWN's item toggling directly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tests/tick_until.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/actors/ROOT_MovementGrid.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/events/TimelineEventATTACH.h"
#include "game/story/events/TimelineEventDETACH.h"
#include "game/story/events/TimelineEventSPAWN.h"
#include "game/story/events/TimelineEventTELEPORT.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/story/tests/MovementGraphTestSupport.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using testing_support::Row;
using engine::Vector3;

// The result does not include the grid's own position, so the tests add that themselves: with a
// grid at x 10, "A1" is expected at the parsed x plus 10. A place that does not parse fails the
// test without stopping it.
Vector3 GridPlace(const std::string& place) {
    Vector3 position;
    EXPECT_TRUE(ROOT_TimelineSheet::TryParseLocation(place, position)) << place;
    return position;
}

// Compares axis by axis within 1e-4, since expected values such as 3 - 0.05f are not exact in
// floating point. The label tells which case of a table failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << label;
}

// A level with a launcher that knows one actor template, "Anna" (also for "Anna_2" and the like), built
// like the shipped ones: a skeleton per facing and sitting legs of its own.
class PlacementTest : public testing::Test {
public:
    // Runs anew for each test, so the logs start with this debug manager and the registry with
    // this launcher.
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);  // timeline errors are listed in debug mode only
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        launcher = base.addComponent<ROOT_LevelLauncher>();
        // The names must match defaultSkeleton and skeletonSit below, which refer to these
        // skeletons by name.
        for (const char* name : {"anna", "anna_sit"}) testing_support::AddSkeleton(name);
        // Detached, so searches of the scene do not meet the template: the tests that count
        // ROOT_Actor objects expect 1 although the template holds a ROOT_Actor too.
        actorTemplate = engine::GameObject::createDetached("Anna");
        actorTemplate->addComponent<engine::SkeletonAnimation>();
        auto* actor = actorTemplate->addComponent<ROOT_Actor>();
        actor->defaultSkeleton = "anna";
        actor->skeletonSit = "anna_sit";
        actor->sitLegs = engine::GameObject::create("Legs", actorTemplate.get()).addComponent<engine::SpriteRenderer>();
        // The one entry in the table. The tests of failing spawns use "Bob" because no template
        // answers to that name.
        launcher->ActorTemplates["Anna"] = actorTemplate;
    }
    // Both are reached through their classes and not through the fixture, so what a test put there
    // would still be there for the next one. The item test, for one, starts by expecting that no
    // mode is connected.
    void TearDown() override {
        engine::SkeletonDataAssets::clear();
        Mechanics::MechanicsConnector::ResetForTests();
    }

    // Makes the events but starts none. Tests use it alone to look at errors logged while a row is
    // made, or to skip an event instead of playing it.
    ROOT_Timeline& Build(const std::vector<TimelineSheetData>& rows) { return timelines.Build(rows); }
    // Every event of the rows started in row order, as the player would once their delays pass.
    ROOT_Timeline& Play(const std::vector<TimelineSheetData>& rows) {
        ROOT_Timeline& timeline = Build(rows);
        // No tick of the loop runs between events or after them, so an event counts as finished
        // after Play only if it finishes within its own start.
        for (const engine::Ptr<TimelineEvent>& te : timeline.Events()) te->TryPlaying();
        return timeline;
    }
    // A timeline without events counts as finished.
    static bool AllFinished(const ROOT_Timeline& timeline) {
        for (const engine::Ptr<TimelineEvent>& te : timeline.Events()) {
            if (!te->Finished()) return false;
        }
        return true;
    }

    // An active grid, moved so that its transform shows in the positions.
    ROOT_MovementGrid& Grid(Vector3 at = {10, 0, 0}, const std::string& name = "Grid") {
        engine::GameObject& object = engine::GameObject::create(name);
        object.transform().setPosition(at);
        return *object.addComponent<ROOT_MovementGrid>();
    }
    // A path target the level lists, on a node, with a seat when asked.
    ROOT_PathTarget& Target(const std::string& name, bool withSeat) {
        // The first call lays out the graph and later calls share it: A stands at x 0, B at x 1.2,
        // both with y and z 0. The nodes come before Build because the graph component is to be
        // added last.
        if (!graph) {
            graph = std::make_unique<testing_support::TestGraph>();
            graph->Row({"A", "B"}, 1.2f);
            graph->Build();
        }
        ROOT_PathTarget& target = graph->Target(name, "B");
        // Target (5, 1, 1), seat (6, 2, 3) and node B (1.2, 0, 0) lie apart on purpose: the
        // position a character ends at tells which of the three the event used.
        target.transform().setPosition({5, 1, 1});
        if (withSeat) {
            engine::GameObject& seat = engine::GameObject::create(name + "Seat");
            seat.transform().setPosition({6, 2, 3});
            target.seat = seat.addComponent<Chair>();
        }
        launcher->PathTargets.emplace_back(&target);
        return target;
    }
    // A spawned character as SPAWN leaves it, registered under its name.
    testing_support::TestActor& Spawned() {
        // Registers the character by hand instead of playing a SPAWN row, since TELEPORT looks its
        // character up in SpawnedActors. The fixture owns it, so a second call in the same test
        // replaces the first character.
        actor = std::make_unique<testing_support::TestActor>();
        actor->actor.Init("", "");
        launcher->SpawnedActors["Anna"] = &actor->object;
        return *actor;
    }

    // Null both when no object has the name and when the object has no actor, so one null check in
    // a test covers both.
    ROOT_Actor* ActorNamed(const std::string& name) const {
        engine::GameObject* object = engine::findObject(name);
        return object ? object->getComponent<ROOT_Actor>() : nullptr;
    }
    // Joins the animation's name and its loop flag, so one comparison checks both: "talk looping"
    // differs from "talk once". The name is asked for only when track 0 has an entry.
    static std::string Looping(const ROOT_Actor& actor) {
        const engine::TrackEntry* entry = actor.skeletonAnimation->state().current(0);
        if (!entry) return "";
        return actor.CurrentAnimationName() + (entry->loop() ? " looping" : " once");
    }
    // The log is not cleared between the cases of a table. Each case notes the log's size before
    // it acts and passes it here, so it sees its own messages and not those of earlier cases.
    Texts NewErrors(size_t from) const { return testing_support::MessagesSince(debug->TimelineErrorLog(), from); }
    // A line matches when it contains the message, so text around it does not matter.
    static bool Logged(const Texts& log, const std::string& message) {
        for (const std::string& line : log) {
            if (line.find(message) != std::string::npos) return true;
        }
        return false;
    }
    // Each match adds 1, as the comparison turns into 0 or 1. The count covers the whole log since
    // the start of the test, so callers compare it with an earlier count or expect a running
    // total.
    size_t Warnings(const std::string& message) const {
        size_t count = 0;
        for (const std::string& line : debug->WarningLog()) count += line.find(message) != std::string::npos;
        return count;
    }

    // Members are destroyed from last to first, so the character and the graph go before the loop,
    // and the game state goes last. Keep that in mind when adding a member.
    testing_support::ScopedGameState state{"placement"};
    engine::Loop loop;
    testing_support::TimelineRows timelines;
    // This pointer and the next are not owned here: both components belong to the "Base" object
    // made in SetUp.
    ROOT_DebugManager* debug = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    std::shared_ptr<engine::GameObject> actorTemplate;
    std::unique_ptr<testing_support::TestGraph> graph;
    std::unique_ptr<testing_support::TestActor> actor;
};

// ---- SPAWN ----

TEST_F(PlacementTest, ASpawnRowBringsEachActorToItsPlaceWithItsOwnAnimationInOneBlock) {
    // Three actors share two places: Anna_2 takes the second, and Anna_3, with none of its own
    // left, takes that last one again. Each still gets its own animation, as there are three of
    // those.
    Grid({10, 0, 0});
    const ROOT_Timeline& timeline =
        Play({Row("SPAWN", {"Anna_1", "Anna_2", "Anna_3"}, {"A1", "B2+(50:0:1.5)"}, {"talk", "walk", "run"})});

    ASSERT_EQ(timeline.Blocks().size(), 1u);
    ASSERT_EQ(timeline.Blocks()[0]->events.size(), 3u);
    const struct {
        const char* name;
        const char* place;
        const char* animation;
    } expected[] = {{"Anna_1", "A1", "talk"}, {"Anna_2", "B2+(50:0:1.5)", "walk"}, {"Anna_3", "B2+(50:0:1.5)", "run"}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& e = expected[i];
        const ROOT_Actor* spawned = ActorNamed(e.name);
        ASSERT_NE(spawned, nullptr) << e.name;
        const Vector3 place = GridPlace(e.place);
        ExpectNear(spawned->transform().position(), {place.x + 10, place.y, place.z}, e.name);
        EXPECT_EQ(Looping(*spawned), std::string(e.animation) + " looping") << e.name;
        EXPECT_EQ(launcher->SpawnedActors.at(e.name).get(), &spawned->gameObject()) << e.name;
        EXPECT_TRUE(timeline.Blocks()[0]->events[i]->Finished()) << e.name;
    }
    EXPECT_EQ(timeline.SpawnedActors, Texts({"Anna_1", "Anna_2", "Anna_3"})) << "in row order";
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
}

TEST_F(PlacementTest, ASecondSpawnOfANameReusesTheObjectOfThatName) {
    Grid();
    // The second event starts with no tick after the first, so the object made by the first must
    // already be found by its name.
    Play({Row("SPAWN", {"Anna"}, {"A1"}), Row("SPAWN", {"Anna"}, {"C3"}, {"talk"})});

    EXPECT_EQ(engine::findObjectsOfType<ROOT_Actor>().size(), 1u) << "no second copy";
    const ROOT_Actor* anna = ActorNamed("Anna");
    ASSERT_NE(anna, nullptr);
    const Vector3 c3 = GridPlace("C3");
    ExpectNear(anna->transform().position(), {c3.x + 10, c3.y, c3.z}, "moved to the second place");
    EXPECT_EQ(anna->CurrentAnimationName(), "talk");
    EXPECT_EQ(launcher->SpawnedActors.at("Anna").get(), &anna->gameObject());
}

TEST_F(PlacementTest, ACharacterAlreadyInTheSceneIsRegisteredNotCopied) {
    // Made without Spawned(), so it has neither been initialised nor registered; both must come
    // from the event. No grid is set up here, and the position is not checked.
    testing_support::TestActor& inScene = *(actor = std::make_unique<testing_support::TestActor>());
    Play({Row("SPAWN", {"Anna"}, {"A1"})});

    EXPECT_EQ(engine::findObjectsOfType<ROOT_Actor>().size(), 1u);
    EXPECT_EQ(launcher->SpawnedActors.at("Anna").get(), &inScene.object);
    EXPECT_EQ(inScene.actor.CurrentAnimationName(), "ambient") << "initialised with its idle animation";
}

// The registry still maps the name to the object walking off to be removed; the new one takes the name.
TEST_F(PlacementTest, ASpawnTakesOverTheNameOfACharacterWalkingOffToDespawn) {
    // Its object name is "ToDespawn" while the registry still lists it as "Anna". Only the
    // registry leads from the name to this object, a search of the scene does not.
    engine::GameObject& leaving = engine::GameObject::create("ToDespawn");
    leaving.addComponent<ROOT_Actor>();
    launcher->SpawnedActors["Anna"] = &leaving;

    Play({Row("SPAWN", {"Anna"}, {"A1"})});

    const ROOT_Actor* anna = ActorNamed("Anna");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(launcher->SpawnedActors.at("Anna").get(), &anna->gameObject());
    EXPECT_TRUE(leaving.isAlive()) << "the leaving one is left to its own event";
}

TEST_F(PlacementTest, ASpawnAtAPathTargetStandsTheWalkerOnItsNodeAndSitsOnItsSeat) {
    // With a seat the character goes to the seat's place with z lowered by 0.05, so 3 becomes
    // 2.95. Without one it goes to the target's own place (5, 1, 1), not to the node's, though its
    // walker stands on node B in both cases.
    const struct {
        const char* label;
        bool withSeat;
        Vector3 position;
        bool sitting;
    } cases[] = {
        {"seat", true, {6, 2, 3 - 0.05f}, true},
        {"no seat", false, {5, 1, 1}, false},
    };
    for (const auto& c : cases) {
        // Gives "Anna_s" and "Anna_n". Both characters stay in the scene for the whole test, so
        // with a shared name the second case would reuse the first character instead of spawning
        // its own.
        const std::string name = std::string("Anna_") + (c.withSeat ? "s" : "n");
        Target(name + "Place", c.withSeat);
        Play({Row("SPAWN", {name}, {name + "Place"}, {"talk"})});

        const ROOT_Actor* spawned = ActorNamed(name);
        ASSERT_NE(spawned, nullptr) << c.label;
        ExpectNear(spawned->transform().position(), c.position, c.label);
        EXPECT_EQ(spawned->IsSitting(), c.sitting) << c.label;
        const ROOT_PathWalker* walker = spawned->getComponent<ROOT_PathWalker>();
        ASSERT_NE(walker, nullptr) << c.label;
        EXPECT_EQ(walker->Current(), &(*graph)["B"]) << c.label;
        EXPECT_EQ(spawned->getComponents<ROOT_PathWalker>().size(), 1u) << c.label;
    }
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
}

// Each spawn that cannot bring its character reports it and finishes, so the timeline goes on.
TEST_F(PlacementTest, ASpawnThatCannotBringItsCharacterReportsAndFinishes) {
    // Each case starts its event in its own way. The nameless one is added by hand beside the
    // event the row made, which then stays unstarted. Playing and skipping without a template give
    // two different messages.
    const struct {
        const char* label;
        std::function<void(ROOT_Timeline&)> start;
        const char* error;
        bool spawned;
    } cases[] = {
        {"no name",
         [](ROOT_Timeline& t) {
             auto* te = t.gameObject().addComponent<TimelineEventSPAWN>();
             te->Init("", Vector3{}, "");
             te->TryPlaying();
         },
         "Actor name for SPAWN event cannot be empty", false},
        {"no template", [](ROOT_Timeline& t) { t.Events().front()->TryPlaying(); },
         "Actor template does not exist \"Bob\"", false},
        {"skipped without template", [](ROOT_Timeline& t) { t.Events().front()->Skip(); },
         "Failed to spawn actor \"Bob\"", false},
    };
    for (const auto& c : cases) {
        const size_t errors = debug->TimelineErrorLog().size();
        // No grid is set up, yet the cases expect a single message: for a SPAWN row that fails
        // over its character, the place adds no error of its own. A TELEPORT row without a grid
        // does report one.
        ROOT_Timeline& timeline = Build({Row("SPAWN", {"Bob"}, {"A1"})});
        c.start(timeline);
        EXPECT_TRUE(Logged(NewErrors(errors), c.error)) << c.label;
        EXPECT_EQ(NewErrors(errors).size(), 1u) << c.label << ": one message, no generic one";
        // Goes through the components of the object so that the event added by hand is checked
        // too. The row's own event may be unstarted, which is why that also passes.
        for (const auto& te : timeline.gameObject().getComponents<TimelineEvent>()) {
            EXPECT_TRUE(!te->Started() || te->Finished()) << c.label;
        }
        EXPECT_EQ(engine::findObject("Bob"), nullptr) << c.label;
    }
}

TEST_F(PlacementTest, TheTimelineGoesOnPastASpawnThatCannotBringItsCharacter) {
    Grid();
    ROOT_Timeline& timeline = Build({Row("SPAWN", {"Bob"}, {"A1"}), Row("SPAWN", {"Anna"}, {"A1"})});
    ASSERT_EQ(timeline.Blocks().size(), 2u);
    // Lets the timeline run by itself, unlike the fixture's Play, which starts every event
    // regardless of blocks. Here the second block is reached only if the failed spawn counts as
    // finished.
    timeline.Play(false);
    EXPECT_TRUE(engine::testutil::tickUntil(loop, [this] { return ActorNamed("Anna") != nullptr; }, 20))
        << "the next block plays";
}

TEST_F(PlacementTest, AnObjectOfTheNameWithoutActorIsReportedYetRegistered) {
    // A plain object that happens to have the name. The event settles on it even though it cannot
    // act: it logs one error, registers the box and finishes.
    engine::GameObject& box = engine::GameObject::create("Anna");
    const ROOT_Timeline& timeline = Play({Row("SPAWN", {"Anna"}, {"A1"})});

    EXPECT_EQ(debug->TimelineErrorLog().size(), 1u);
    EXPECT_TRUE(Logged(debug->TimelineErrorLog(),
                       "Object has been found in the scene but does not have an ACTOR component:  \"Anna\""));
    EXPECT_EQ(launcher->SpawnedActors.at("Anna").get(), &box);
    EXPECT_TRUE(AllFinished(timeline));
}

TEST_F(PlacementTest, ASkippedSpawnStillBringsItsCharacterOnce) {
    Grid();
    ROOT_Timeline& timeline = Build({Row("SPAWN", {"Anna"}, {"A1"})});
    TimelineEvent& spawn = *timeline.Events().front();
    spawn.Skip();
    // The second call must change nothing; if it spawned again, "Anna" would be listed twice in
    // SpawnedActors.
    spawn.Skip();

    EXPECT_TRUE(spawn.Started());
    EXPECT_TRUE(spawn.Finished());
    EXPECT_NE(ActorNamed("Anna"), nullptr);
    EXPECT_EQ(timeline.SpawnedActors, Texts({"Anna"})) << "spawned once";
}

// ---- TELEPORT ----

TEST_F(PlacementTest, ATeleportPutsTheActorOnTheGridPlaceWithItsAnimationOrNone) {
    Grid({10, 0, 0});
    // The row goes to a grid place, not to this target. The call is here for the graph it builds,
    // whose node A the walker is put on below.
    Target("Bar", false);
    testing_support::TestActor& anna = Spawned();
    ROOT_Movement& movement = *anna.object.addComponent<ROOT_Movement>();
    ROOT_PathWalker& walker = *anna.object.addComponent<ROOT_PathWalker>();
    // Of several words the last one is played: "run", "talk" gives "talk". With no words, the
    // animation that was running is to stop.
    const struct {
        const char* label;
        std::deque<std::string> args;
        std::string animation;
    } cases[] = {
        {"no animation", {}, ""},
        {"an animation", {"talk"}, "talk looping"},
        {"the last word", {"run", "talk"}, "talk looping"},
    };
    for (const auto& c : cases) {
        // Spoils the state before each case: "walk" plays once, and the walker is switched off and
        // stands on node A. What is checked afterwards must therefore come from this teleport and
        // not from the case before.
        anna.actor.PlayAnimation("walk", false);
        walker.setEnabled(false);
        walker.SetNodes(&(*graph)["A"], &(*graph)["A"]);

        const ROOT_Timeline& timeline = Play({Row("TELEPORT", {"Anna"}, {"C3+(0:0:2)"}, c.args)});

        const Vector3 c3 = GridPlace("C3+(0:0:2)");
        ExpectNear(anna.object.transform().position(), {c3.x + 10, c3.y, c3.z}, c.label);
        EXPECT_EQ(Looping(anna.actor), c.animation) << c.label;
        EXPECT_FALSE(movement.IsMoving()) << c.label;
        EXPECT_TRUE(walker.enabled()) << c.label;
        EXPECT_EQ(walker.Current(), nullptr) << c.label << ": off the graph";
        EXPECT_TRUE(AllFinished(timeline)) << c.label;
    }
    // Three teleports later there is still one walker, so the existing one is reused and not added
    // again.
    EXPECT_EQ(anna.object.getComponents<ROOT_PathWalker>().size(), 1u);
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
}

TEST_F(PlacementTest, ATeleportToASeatedPathTargetSitsWithItsWalkerOnTheNode) {
    Target("Bar", true);
    testing_support::TestActor& anna = Spawned();
    // Makes sure of the starting point: the character has no walker yet, so the one found below
    // was added by the event.
    ASSERT_EQ(anna.object.getComponent<ROOT_PathWalker>(), nullptr);

    const ROOT_Timeline& timeline = Play({Row("TELEPORT", {"Anna"}, {"Bar"}, {"talk"})});

    ExpectNear(anna.object.transform().position(), {6, 2, 3 - 0.05f}, "on the seat");
    EXPECT_TRUE(anna.actor.IsSitting());
    const ROOT_PathWalker* walker = anna.object.getComponent<ROOT_PathWalker>();
    ASSERT_NE(walker, nullptr) << "a walker is added";
    EXPECT_EQ(walker->Current(), &(*graph)["B"]);
    EXPECT_TRUE(AllFinished(timeline));
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
}

TEST_F(PlacementTest, ATeleportToAPathTargetWithoutSeatLandsOnItsNode) {
    Target("Bar", false);
    testing_support::TestActor& anna = Spawned();
    Play({Row("TELEPORT", {"Anna"}, {"Bar"})});
    // TELEPORT uses the node's place, (1.2, 0, 0), and not the target's own (5, 1, 1), where SPAWN
    // puts a character when there is no seat.
    ExpectNear(anna.object.transform().position(), (*graph)["B"].transform().position(), "on the node");
    EXPECT_FALSE(anna.actor.IsSitting());
}

// Where the place is read is settled when the row is made; each mistake is reported with the place.
TEST_F(PlacementTest, ATeleportRowReportsAPlaceItCannotRead) {
    // The whole list of new messages is compared, so a case fails on an extra message as well as
    // on a missing one. A row without a place must log nothing.
    const struct {
        const char* label;
        std::function<void(PlacementTest&)> arrange;
        const char* place;
        Texts errors;
    } cases[] = {
        {"no grid", [](PlacementTest&) {}, "A1", {"there is no locations! We can't find any grid for given place! \"A1\""}},
        {"no active grid",
         [](PlacementTest& t) { t.Grid().gameObject().setActive(false); }, "A1",
         {"there is no active locations! You need to add SCENE events! \"A1\""}},
        {"two active grids",
         [](PlacementTest& t) {
             t.Grid();
             t.Grid({}, "Other");
         },
         "A1", {"you have multiple scenes active! Only one scene can be active!"}},
        {"bad place", [](PlacementTest& t) { t.Grid(); }, "nowhere", {"bad/unknown place \"nowhere\""}},
        {"no place", [](PlacementTest& t) { t.Grid(); }, "", {}},
    };
    for (const auto& c : cases) {
        // Removes the grids of the case before; the two left by "two active grids" would otherwise
        // give the next case the wrong error. Inactive grids are asked for as well, because "no
        // active grid" leaves one behind.
        for (ROOT_MovementGrid* grid : engine::findObjectsOfType<ROOT_MovementGrid>(true)) {
            engine::destroy(grid->gameObject());
        }
        const size_t errors = debug->TimelineErrorLog().size();
        c.arrange(*this);
        // The row is built but not played. No character is spawned here, so playing it would add
        // an error about the actor to the list.
        Build({Row("TELEPORT", {"Anna"}, {c.place})});
        EXPECT_EQ(NewErrors(errors), c.errors) << c.label;
    }
}

TEST_F(PlacementTest, ATeleportAfterASceneRowReadsItsPlaceInThatScenesGrid) {
    for (const auto& [scene, x] : {std::pair{"Hall", 100.f}, std::pair{"Yard", 200.f}}) {
        const float at = x;
        engine::SceneManager::registerBuilder(scene, [at](engine::Scene& built) {
            engine::GameObject& object = engine::GameObject::create("Grid", built);
            object.transform().setPosition({at, 0, 0});
            object.addComponent<ROOT_MovementGrid>();
        });
        engine::SceneManager::loadSceneAsync(scene);
        const std::string name = scene;
        // Loading goes on over ticks of the loop, so the builder stays registered until the scene
        // is loaded and is removed only after that.
        ASSERT_TRUE(engine::testutil::tickUntil(loop, [name] { return engine::SceneManager::isLoaded(name); }));
        engine::SceneManager::unregisterBuilder(scene);
    }
    testing_support::TestActor& anna = Spawned();

    // Hall and Yard are both loaded, each with a grid, and the SCENE row is what ties the next row
    // to one of them. A1 is therefore expected at its parsed x plus 200, not plus 100.
    Play({Row("SCENE", {"Yard"}, {}, {"1"}), Row("TELEPORT", {"Anna"}, {"A1"})});

    const Vector3 a1 = GridPlace("A1");
    ExpectNear(anna.object.transform().position(), {a1.x + 200, a1.y, a1.z}, "in the yard's grid");
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
}

// The character must be spawned and alive, with an actor; otherwise the jump is reported and dropped.
TEST_F(PlacementTest, ATeleportThatCannotFindItsCharacterReportsAndFinishes) {
    // The checks are told apart by their messages: the name is missing from the registry, the
    // registered object is gone, or it is there but has no actor. In each case the event still has
    // to finish.
    const struct {
        const char* label;
        std::function<void(PlacementTest&)> arrange;
        Texts actors;
        Texts errors;
    } cases[] = {
        {"not spawned", [](PlacementTest&) {}, {"Anna"}, {"Actor not spawned \"Anna\""}},
        {"gone",
         [](PlacementTest& t) {
             engine::GameObject& gone = engine::GameObject::create("Gone");
             t.launcher->SpawnedActors["Anna"] = &gone;
             // The entry stays in the registry while its object is destroyed, so the name is found
             // and the object behind it is not. That must read differently from a name that was
             // never spawned.
             engine::destroy(gone);
         },
         {"Anna"}, {"Actor is not in the scene \"Anna\""}},
        {"no actor",
         [](PlacementTest& t) { t.launcher->SpawnedActors["Anna"] = &engine::GameObject::create("Box"); },
         {"Anna"}, {"Actor hasn't actor component \"Anna\""}},
        {"no name", [](PlacementTest&) {}, {}, {"Actor name for TELEPORT cannot be empty"}},
    };
    for (const auto& c : cases) {
        // The entry of the case before would otherwise still answer to "Anna".
        launcher->SpawnedActors.clear();
        c.arrange(*this);
        const size_t errors = debug->TimelineErrorLog().size();
        const ROOT_Timeline& timeline = Play({Row("TELEPORT", c.actors, {"A1"})});
        Texts messages = NewErrors(errors);
        // No grid is set up, so building the row already logs that its place cannot be read. That
        // message is dropped to leave only those about the character.
        std::erase_if(messages, [](const std::string& m) { return m.starts_with("there is no locations!"); });
        EXPECT_EQ(messages, c.errors) << c.label;
        EXPECT_TRUE(AllFinished(timeline)) << c.label;
    }
}

TEST_F(PlacementTest, ASkippedTeleportStillPutsTheActorInPlace) {
    Target("Bar", false);
    testing_support::TestActor& anna = Spawned();
    ROOT_Timeline& timeline = Build({Row("TELEPORT", {"Anna"}, {"Bar"})});
    TimelineEvent& teleport = *timeline.Events().front();
    // The event is never played, so Skip alone has to start it, make the jump and finish it.
    teleport.Skip();
    EXPECT_TRUE(teleport.Started());
    EXPECT_TRUE(teleport.Finished());
    ExpectNear(anna.object.transform().position(), (*graph)["B"].transform().position(), "on the node");
}

// ---- ATTACH, DETACH ----

TEST_F(PlacementTest, AttachSkipsAMissingFollowerAndDetachFreesTheOthers) {
    ROOT_Movement& boat = *engine::GameObject::create("Boat").addComponent<ROOT_Movement>();
    // Anna has no ROOT_Movement while Ben has one. Both transforms get attached to the boat, but
    // only Ben has a masterMovement that can be set, and cleared again on DETACH.
    engine::GameObject& anna = engine::GameObject::create("Anna");
    ROOT_Movement& ben = *engine::GameObject::create("Ben").addComponent<ROOT_Movement>();
    // Reads the list afresh at each call and keeps its order, so the check below also shows that
    // Anna comes before Ben once Ghost is left out.
    const auto attached = [&] {
        std::vector<engine::Transform*> transforms;
        for (const auto& transform : boat.attachedTransforms) transforms.push_back(transform.get());
        return transforms;
    };

    const ROOT_Timeline& attach = Play({Row("ATTACH", {"Boat"}, {}, {"Anna", "Ghost", "Ben"})});
    EXPECT_EQ(attached(), std::vector<engine::Transform*>({&anna.transform(), &ben.transform()}));
    EXPECT_EQ(ben.masterMovement.get(), &boat);
    EXPECT_EQ(Warnings("Could not find object with name: Ghost"), 1u);
    EXPECT_TRUE(AllFinished(attach));

    Play({Row("ATTACH", {"Boat"}, {}, {"Anna"})});
    EXPECT_EQ(attached().size(), 2u) << "attached twice, a follower would move twice as far";

    const ROOT_Timeline& detach = Play({Row("DETACH", {"Boat"}, {}, {"Anna", "Ghost", "Ben"})});
    EXPECT_TRUE(attached().empty());
    EXPECT_EQ(ben.masterMovement.get(), nullptr);
    // A running total: one warning from the first ATTACH row and one from this DETACH row. The
    // second ATTACH did not name Ghost.
    EXPECT_EQ(Warnings("Could not find object with name: Ghost"), 2u);
    EXPECT_TRUE(AllFinished(detach));
}

TEST_F(PlacementTest, AttachAndDetachWithoutAMasterMoverReportAndFinish) {
    engine::GameObject& anna = engine::GameObject::create("Anna");
    // Raft exists but has no ROOT_Movement, while no object is called Boat. The two are reported
    // with different warnings.
    engine::GameObject::create("Raft");
    const struct {
        const char* keyword;
        const char* master;
        const char* warning;
    } cases[] = {
        {"ATTACH", "Boat", "Could not find object with name: Boat"},
        {"DETACH", "Boat", "Could not find object with name: Boat"},
        {"ATTACH", "Raft", "Could not find Movement Component in: Raft"},
        {"DETACH", "Raft", "Could not find Movement Component in: Raft"},
    };
    for (const auto& c : cases) {
        // ATTACH and DETACH give the same text, so the count rises through the table: for Boat it
        // is 1 before the DETACH case and must be 2 after it.
        const size_t before = Warnings(c.warning);
        const ROOT_Timeline& timeline = Play({Row(c.keyword, {c.master}, {}, {"Anna"})});
        EXPECT_EQ(Warnings(c.warning), before + 1) << c.keyword << " " << c.master;
        EXPECT_TRUE(AllFinished(timeline)) << c.keyword << " " << c.master;
    }
    EXPECT_TRUE(anna.isAlive());
}
// ---- the player's items on a spawned character ----

// Which equipped items show on the character, in which hand, and what each shows.
class ItemRules : public engine::Component, public Mechanics::testing_support::NullPlayerInventoryManager {
public:
    struct Item {
        bool togglable;
        bool twoHanded;
        SlotVisibilityType visibility;
        Texts toggles;
    };
    // Filled by the test before the rules are used. The lookups go through at(), so asking about
    // an item without a row here throws instead of passing as a default.
    std::map<std::string, Item> items;

    bool IsItemToggable(const std::string& name) const override { return items.at(name).togglable; }
    bool IsItemTwoHanded(const std::string& name) const override { return items.at(name).twoHanded; }
    std::pair<SlotVisibilityType, std::vector<std::string>> GetToggleItemsForItem(
        const std::string& name) const override {
        return {items.at(name).visibility, items.at(name).toggles};
    }
};

// A holder whose skeleton has a right-hand hat but no left-hand one.
inline constexpr const char* kHolderSkeleton = R"({
  "bones": ["root"],
  "slots": [{"name": "hat", "bone": "root"}, {"name": "hat_r", "bone": "root"}, {"name": "bow", "bone": "root"}],
  "skins": [{"name": "default", "attachments": {"hat": ["hat"], "hat_r": ["hat_r"], "bow": ["bow"]}}],
  "animations": [{"name": "ambient", "duration": 1}]
})";

TEST_F(PlacementTest, ThePlayersTogglableItemsShowOnTheCharacterInTheirHand) {
    testing_support::AddSkeleton("holder", kHolderSkeleton);
    engine::GameObject& object = engine::GameObject::create("Holder");
    auto& skeleton = *object.addComponent<engine::SkeletonAnimation>();
    ROOT_Actor& holder = *object.addComponent<ROOT_Actor>();
    holder.defaultSkeleton = "holder";
    holder.Init("", "");

    auto profile = std::make_shared<ROOT_PlayerProfile>();
    Managers::SetPlayerProfile(profile);
    const std::map<int, std::string> equipped = {{0, "crown"}, {1, "cap"}, {2, "ring"}, {3, "bow"}, {4, "shoe"}};
    for (const auto& [slot, item] : equipped) profile->SaveItemToInventory(slot, item);
    engine::GameObject::create("Inventory").addComponent<ROOT_PlayerInventoryManager>();
    ItemRules& rules = *engine::GameObject::create("Rules").addComponent<ItemRules>();
    rules.items = {
        {"crown", {true, false, SlotVisibilityType::RIGHT_HAND, {"hat"}}},
        {"cap", {true, false, SlotVisibilityType::RIGHT_HAND, {"hat"}}},  // the same hat only once
        {"ring", {true, false, SlotVisibilityType::LEFT_HAND, {"hat"}}},  // no left-hand hat: the plain one
        {"bow", {true, true, SlotVisibilityType::RIGHT_HAND, {"bow"}}},   // two-handed: no postfix
        {"shoe", {false, false, SlotVisibilityType::RIGHT_HAND, {"shoe"}}},
    };

    // Called once before a mode is connected, when the equipped items must have no effect. The
    // same call is repeated below, so the difference comes from the mode alone.
    TimelineEventSPAWN::ToggleItemsOnPlayer(holder);
    EXPECT_TRUE(holder.AnimationAttachments().empty()) << "no mode connected";

    // Comes first because the model fetched on the next line is used at once. The rules are given
    // to the MATCH_3 model, and that mode is then made the current one.
    Mechanics::MechanicsConnector::Init();
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3)->SetPlayerInventoryManager(&rules);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MATCH_3);
    TimelineEventSPAWN::ToggleItemsOnPlayer(holder);

    // Five items leave three names: crown and cap meet in "hat_r", ring falls back to "hat", bow
    // keeps its plain name, and shoe adds nothing because it is not togglable. The expected order
    // is alphabetical, not that of the inventory slots.
    EXPECT_EQ(holder.AnimationAttachments(), Texts({"bow", "hat", "hat_r"}));
    // A name in the list does not prove that something is drawn, so the slot itself must carry the
    // attachment too.
    const engine::Skeleton::Slot* handed = skeleton.skeleton().findSlot("hat_r");
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->attachment, "hat_r") << "shown";
}

}  // namespace
}  // namespace Root
