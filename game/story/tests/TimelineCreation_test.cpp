/*
 * Builds timelines from short lists of sheet rows and checks the events, the blocks, the sheet
 * data and the messages that come out. The build helper makes a new timeline and gives it the
 * rows; results are then read from the timeline, and mistakes from the logs of the shared debug
 * manager. Two tests also register OrderingTimeline as the current mode, to see which rows the
 * story hands on. That registration is global, so TearDown resets it after each test.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/story/timeline/TimelineEventDummy.h"

namespace Example {
namespace {

// A mode's timeline that knows the keyword "ORDER": its event joins the next row to its block.
class OrderingTimeline : public engine::Component, public Mechanics::testing_support::NullTimeline {
public:
    // Notes every keyword it is asked about before deciding, so the tests can see which rows reach
    // the mode. Null means that the mode does not know the row either; for "ORDER" it raises the
    // flag that lets the next row join the same block.
    Root::TimelineEvent* CreateEvent(Root::ROOT_Timeline* timeline, Root::TimelineSheetData& row,
                                     bool& allowToContinueBlock) override {
        asked.push_back(row.ev);
        if (row.ev != "ORDER") return nullptr;
        allowToContinueBlock = true;
        return timeline->gameObject().addComponent<Root::TimelineEventDummy>();
    }

    // Keywords in the order asked, including those answered with null.
    std::vector<std::string> asked;
};

}  // namespace
}  // namespace Example

namespace Root {
namespace {

using Rows = std::vector<TimelineSheetData>;
using Texts = std::vector<std::string>;
using testing_support::Row;

class TimelineCreationTest : public testing::Test {
protected:
    // The debug manager and the launcher are created before any timeline is built, because
    // building reports to the one and looks up places in the other.
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);  // timeline errors are listed in debug mode only
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        launcher = base.addComponent<ROOT_LevelLauncher>();
    }
    // The connector holds a pointer to the mode object of the test and the choice of current mode;
    // both would otherwise reach into the next test.
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    // A new timeline of the given type built from the rows.
    ROOT_Timeline& build(const Rows& rows, ROOT_Timeline::TimelineType type = ROOT_Timeline::TimelineType::Intro) {
        auto* timeline = engine::GameObject::create("Timeline").addComponent<ROOT_Timeline>();
        // Set before Init because the type affects how rows are prepared: only an outro has the
        // duration of its first camera move raised.
        timeline->type = type;
        timelines.Init(*timeline, rows);
        return *timeline;
    }

    // Turns events into their type names, so a whole list can be compared at once. An empty
    // pointer becomes "<gone>" and shows up in the comparison instead of being dereferenced.
    static Texts KindsOf(const std::vector<engine::Ptr<TimelineEvent>>& events) {
        Texts kinds;
        for (const engine::Ptr<TimelineEvent>& te : events) kinds.push_back(te ? te->simpleTypeName() : "<gone>");
        return kinds;
    }
    // Gives the messages logged from index first on, without the leading part that names timeline,
    // event and line. Tests that care about that part read the log directly.
    static Texts From(const Texts& log, size_t first = 0) { return testing_support::MessagesSince(log, first); }

    // Declared first, so it is set up before the loop and the timelines and torn down after them.
    testing_support::ScopedGameState state{"timeline-creation"};
    engine::Loop loop;
    testing_support::TimelineRows timelines;
    ROOT_DebugManager* debug = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
};

// Each row alone: the kind it makes and what it reports. Kinds still to come are do-nothing events.
TEST_F(TimelineCreationTest, EachKeywordRowMakesItsEventAndReportsItsMistakes) {
    // Both halves of the message surround the keyword as it was read. For "ACT ..." the dots are
    // taken off but the space stays, which leaves "ACT " and no match.
    const std::string unrecognized = "Unrecognized base timeline event name: ";
    const std::string modeHint = " Check if this event is not mechanic timeline event.";
    // One row can report several mistakes, as the SCENE with two names and state "2" does, and a
    // faulty row mostly still makes its event. Some keywords share a kind: DIALOGUE and ACT_R make
    // the ACT event, SCENE the TOGGLE event. BREAK makes nothing and reports nothing.
    const struct {
        const char* label;
        TimelineSheetData row;
        Texts kinds;
        Texts errors;
        Texts warnings;
    } cases[] = {
        {"lower case", Row("act", {"Anna"}), {"TimelineEventDummy"}, {unrecognized + "act" + modeHint}, {}},
        {"dots after a space", Row("ACT ...", {"Anna"}), {"TimelineEventDummy"}, {unrecognized + "ACT " + modeHint}, {}},
        {"empty keyword", Row(""), {"TimelineEventDummy"}, {"Event with empty name."}, {}},
        {"break", Row("BREAK"), {}, {}, {}},
        {"end of level", Row("ENDLEVEL"), {"TimelineEventENDLEVEL"}, {}, {}},
        {"plain act", Row("ACT", {"Anna"}), {"TimelineEventACT"}, {}, {}},
        {"act of two", Row("ACT", {"Anna", "Ben"}), {"TimelineEventACT"},
         {"ACT supports exactly one actor \"Anna Ben\""}, {}},
        {"act with text", Row("ACT", {"Anna"}, {}, {}, "Hello"), {"TimelineEventACT"}, {},
         {"ACT with text is obsolete. Use DIALOGUE instead."}},
        {"act to an unknown place", Row("ACT", {"Anna"}, {"A1", "nowhere@run"}), {"TimelineEventACT"},
         {"ACT bad unknown place \"nowhere\""}, {"You are using an obsolete way for setting movement animation:  \"@run\""}},
        {"silent dialogue", Row("DIALOGUE", {"Anna"}), {"TimelineEventACT"}, {"DIALOGUE event has to have text."}, {}},
        {"run", Row("ACT_R", {"Anna"}), {"TimelineEventACT"}, {}, {"ACT_R is obsolete. Use ACT instead."}},
        {"toggle of nothing", Row("TOGGLE"), {"TimelineEventTOGGLE"}, {"TOGGLE event has to have actor"}, {}},
        {"scene of two with 2", Row("SCENE", {"Hall", "Yard"}, {}, {"2"}), {"TimelineEventTOGGLE"},
         {"SCENE event can only have one scene name!", "SCENE event #arg parameter can only be 1 or 0!"}, {}},
        {"scene without state", Row("SCENE", {"Hall"}), {"TimelineEventTOGGLE"},
         {"SCENE event has to have #arg parameter!"}, {}},
        {"camera of size 0", Row("CAMERA", {}, {"1", "2", "0"}), {"TimelineEventCAMERA"},
         {"CAMERA size(third number in #place) must be greater than 0 \"0\""}, {}},
        {"silent sound", Row("SOUND"), {"TimelineEventSOUND"}, {"SOUND event can't have empty #arg field"}, {}},
        {"clock of two words", Row("CLOCK_TIME", {}, {}, {"12", "x"}), {"TimelineEventCLOCKTIME"},
         {"CLOCK_TIME event can have only one argument in #arg field",
          "CLOCK_TIME event needs #arg to be in the same format as this: 152.21"},
         {}},
        {"clock", Row("CLOCK_TIME", {}, {}, {"152.21"}), {"TimelineEventCLOCKTIME"}, {}, {}},
        {"minigame without name", Row("MINIGAME"), {"TimelineEventDummy"}, {unrecognized + "MINIGAME" + modeHint},
         {"MINIGAME missing arg, skipping"}},
        {"missing quick-time", Row("QTE", {}, {}, {"Mash"}), {"TimelineEventDummy"}, {unrecognized + "QTE" + modeHint},
         {"QTE cannot find QTE, skipping"}},
        {"old description", Row("SHOW_DESCRIPTION"), {"TimelineEventOBJECTIVE"}, {},
         {"SHOW_DESCRIPTION is obsolete. Use OBJECTIVE instead"}},
    };
    for (const auto& c : cases) {
        // All cases write to the same debug manager, so the sizes taken before building mark where
        // the messages of this case begin.
        const size_t errors = debug->TimelineErrorLog().size();
        const size_t warnings = debug->WarningLog().size();
        const ROOT_Timeline& timeline = build({c.row});
        EXPECT_EQ(KindsOf(timeline.Events()), c.kinds) << c.label;
        EXPECT_EQ(From(debug->TimelineErrorLog(), errors), c.errors) << c.label;
        EXPECT_EQ(From(debug->WarningLog(), warnings), c.warnings) << c.label;
    }
}

// Actors are matched with places by position, and those left over take the last place: a goes to
// p, b and c go to q. All events of one row stay in one block.
TEST_F(TimelineCreationTest, ASpawnRowMakesOneEventPerActorInItsOwnBlock) {
    for (const char* place : {"p", "q"}) {
        // The target gets nothing but its object's name, so that name is what a row's place is
        // matched with.
        launcher->PathTargets.emplace_back(engine::GameObject::create(place).addComponent<ROOT_PathTarget>());
    }
    const ROOT_Timeline& timeline = build({Row("ACT", {"Anna"}), Row("SPAWN", {"a", "b", "c"}, {"p", "q"}),
                                           Row("SPAWN", {"d", "e"}, {"nowhere"})});
    const auto& blocks = timeline.Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    const std::vector<engine::Ptr<TimelineEvent>>& events = timeline.Events();
    // One event for the ACT row, three for the first SPAWN and two for the second, whose unknown
    // place does not stop its events from being made.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(blocks[0]->events, std::vector<engine::Ptr<TimelineEvent>>({events[0]}));
    EXPECT_EQ(blocks[1]->events, std::vector<engine::Ptr<TimelineEvent>>({events[1], events[2], events[3]}))
        << "one event per actor, in actor order";
    // SourceRow counts from 0, so the second row of the sheet is 1.
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(events[i]->SourceRow(), 1) << "every actor's event has its row";
    // The second SPAWN has two actors and one unknown place, so the same error is reported twice,
    // once for each actor.
    EXPECT_EQ(From(debug->TimelineErrorLog()), Texts(2, "SPAWN set valid place \"nowhere\""))
        << "the actors past the places take the last place";
}

// State "1" sets the scene name and a later "1" replaces it. State "0" does not set a name, and
// hiding Yard does not clear Hall.
TEST_F(TimelineCreationTest, ASceneRowWithStateOneNamesTheActiveScene) {
    const struct {
        const char* label;
        Rows rows;
        std::string scene;
    } cases[] = {
        {"shown", {Row("SCENE", {"Hall"}, {}, {"1"})}, "Hall"},
        {"hidden", {Row("SCENE", {"Hall"}, {}, {"0"})}, ""},
        {"the last shown", {Row("SCENE", {"Hall"}, {}, {"1"}), Row("SCENE", {"Yard"}, {}, {"1"})}, "Yard"},
        {"shown, then another hidden", {Row("SCENE", {"Hall"}, {}, {"1"}), Row("SCENE", {"Yard"}, {}, {"0"})}, "Hall"},
    };
    for (const auto& c : cases) EXPECT_EQ(build(c.rows).CurrentSheetActiveScene, c.scene) << c.label;
}

// An actor starting with "#" is taken out of the actor list and kept, sign included, as the
// timeline actor. With several of them the last one wins: "#One", "Anna", "#Two" leaves "Anna" and
// "#Two".
TEST_F(TimelineCreationTest, TheHashActorBecomesTheTimelineActor) {
    const struct {
        Texts actors;
        Texts kept;
        std::string timelineActor;
    } cases[] = {
        {{"Anna", "#Camera"}, {"Anna"}, "#Camera"},
        {{"#One", "Anna", "#Two"}, {"Anna"}, "#Two"},
        {{"Anna", "Ben"}, {"Anna", "Ben"}, ""},
    };
    for (const auto& c : cases) {
        // PrepareActors changes the row it is given, so each case works on a fresh one.
        TimelineSheetData row = Row("ACT", c.actors);
        ROOT_Timeline::PrepareActors(row);
        EXPECT_EQ(row.actors, c.kept) << c.timelineActor;
        EXPECT_EQ(row.timelineActor, c.timelineActor);
    }
    // Building does the same step on a working copy, so the sheet passed in still lists "#Camera"
    // among its actors and can be used again.
    const ROOT_Timeline& timeline = build({Row("ACT", {"Anna", "#Camera"})});
    EXPECT_EQ(timeline.SheetWorkingCopy()->Rows()[0].timelineActor, "#Camera") << "the working copy's row";
    EXPECT_EQ(timeline.Sheet()->Rows()[0].actors, Texts({"Anna", "#Camera"})) << "the given sheet stays";
}

// Dots at the end of a keyword let the next row join its block. ENDLEVEL overrides this: despite
// its dots the following ACT starts block two, and "...ACT" then joins that one through its
// leading dots.
TEST_F(TimelineCreationTest, TheRowAfterTheLevelsEndOpensANewBlock) {
    const ROOT_Timeline& timeline = build({Row("ACT..."), Row("ENDLEVEL..."), Row("ACT"), Row("...ACT")});
    const auto& blocks = timeline.Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->events.size(), 2u);
    EXPECT_TRUE(blocks[0]->IsEndLevelBlock);
    EXPECT_EQ(blocks[1]->events.size(), 2u) << "a row starting with dots still joins";
    EXPECT_FALSE(blocks[1]->IsEndLevelBlock);
}

TEST_F(TimelineCreationTest, AnOutrosFirstCameraMoveTakesAtLeastASecond) {
    using Type = ROOT_Timeline::TimelineType;
    // The third place value is the camera size, which has to be greater than 0 or the row is
    // reported.
    auto camera = [](float duration) {
        TimelineSheetData row = Row("CAMERA", {}, {"0", "0", "2"});
        row.duration = duration;
        return row;
    };
    // Only the first camera move of an outro is raised, from 0 to 1. A longer time such as 3 is
    // kept, the second row keeps even 0 or -1, and an intro is left as it is.
    const struct {
        const char* label;
        Type type;
        Rows rows;
        std::vector<float> durations;
    } cases[] = {
        {"outro", Type::Outro, {camera(0), camera(0)}, {1, 0}},
        {"outro with its own time", Type::Outro, {camera(3), camera(-1)}, {3, -1}},
        {"intro", Type::Intro, {camera(0)}, {0}},
    };
    for (const auto& c : cases) {
        const ROOT_Timeline& timeline = build(c.rows, c.type);
        std::vector<float> durations;
        // Read from the working copy, since that is where the raised duration is stored.
        for (const TimelineSheetData& row : timeline.SheetWorkingCopy()->Rows()) durations.push_back(row.duration);
        EXPECT_EQ(durations, c.durations) << c.label;
    }
}

// ACT is missing from the asked list because the story makes that event itself. BREAK is offered
// to the mode as well, but when the mode declines it there is no error, while the declined WAVE is
// reported.
TEST_F(TimelineCreationTest, KeywordsTheStoryDoesNotKnowGoToTheMode) {
    auto& mode = *engine::GameObject::create("Mode").addComponent<Example::OrderingTimeline>();
    // The connector keeps this pointer, so the mode object has to live as long as timelines are
    // being built.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetTimeline(&mode);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    const ROOT_Timeline& timeline = build({Row("ORDER"), Row("ACT", {"Anna"}), Row("BREAK"), Row("WAVE")});
    EXPECT_EQ(mode.asked, Texts({"ORDER", "BREAK", "WAVE"})) << "rows the story made no event for";
    // ORDER and ACT share the first block, BREAK ends it without making a block of its own, and
    // WAVE gets the second.
    ASSERT_EQ(timeline.Blocks().size(), 2u);
    EXPECT_EQ(timeline.Blocks()[0]->events.size(), 2u) << "the mode's flag joins the next row";
    EXPECT_EQ(From(debug->TimelineErrorLog()), Texts({"Unrecognized base timeline event name: WAVE Check if this event is "
                                                "not mechanic timeline event."}));
}

TEST_F(TimelineCreationTest, WithNoTimelineCurrentMessagesSaySoAndNameTheRowBeingMade) {
    build({Row("ACT", {"Anna"}), Row("ACT", {"Anna", "Ben"})});
    EXPECT_EQ(debug->TimelineErrorLog(),
              Texts({"NULL timeline - TimelineEventACT - LINE 3: ACT supports exactly one actor \"Anna Ben\""}));
}

// Here the empty rows follow an event and a mode is current, and they give neither an event nor an
// error. An empty row that stands alone with no mode set makes a dummy event and reports "Event
// with empty name."
TEST_F(TimelineCreationTest, AKeywordlessRowIsLeftToTheModeToContinueTheEventAboveIt) {
    auto& mode = *engine::GameObject::create("Mode").addComponent<Example::OrderingTimeline>();
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetTimeline(&mode);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    const ROOT_Timeline& timeline = build({Row("ORDER"), Row(""), Row(""), Row("ACT", {"Anna"})});
    EXPECT_EQ(mode.asked, Texts({"ORDER", "", ""}));
    EXPECT_EQ(KindsOf(timeline.Events()), Texts({"TimelineEventDummy", "TimelineEventACT"}))
        << "the mode's order and the act, no event of the keywordless rows";
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
}

}  // namespace
}  // namespace Root
