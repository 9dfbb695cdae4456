/*
 * Checks what ACT, DIALOGUE and DESPAWN timeline rows do to a live actor, from parsing the row to
 * walking, emoting, talking and leaving. A test describes a row, the fixture turns it into a
 * one-event timeline, and the test then plays or skips that event directly and ticks the loop in
 * fixed frames. Results are read from the scene itself: the actor's position and animation, the
 * open bubbles, the launcher's registry and its story-bubble flag, and the debug manager's error
 * log. A second fixture adds a movement graph with a bench, for walks to path targets. Only the
 * last test of the first fixture plays a whole timeline.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/anim/skeleton_state.h"
#include "engine/anim/skeleton_system.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/tests/tick_until.h"
#include "engine/media/sprite.h"
#include "engine/storage/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/actors/ROOT_MovementGrid.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/actors/SpeechVisualizer.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/events/TimelineEventACT.h"
#include "game/story/events/TimelineEventDESPAWN.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/story/tests/MovementGraphTestSupport.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
// Seconds per frame. A quarter is exact in binary, so summed frames hit durations such as 0.5 or 3
// exactly and the tests can compare frame counts for equality.
constexpr double kFrame = 0.25;

// World position of a grid place such as "B2", read with the parser of the timeline sheet itself,
// so expected positions follow the grid's own rules. A name that doesn't parse fails the test but
// still returns a position.
engine::Vector3 Place(const std::string& place) {
    engine::Vector3 position;
    EXPECT_TRUE(ROOT_TimelineSheet::TryParseLocation(place, position)) << place;
    return position;
}

// Compares each axis within 1e-4, because positions reached by walking or through a transform can
// carry float rounding. The label tells which check failed.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << label;
}

// Lists a queue's items from front to back. The queue is taken by value, so emptying it here
// leaves an event's own queue as it was when that is passed as an lvalue.
template <class T>
std::vector<T> Drain(std::queue<T> queue) {
    std::vector<T> items;
    for (; !queue.empty(); queue.pop()) items.push_back(queue.front());
    return items;
}

// A row of the ACT family.
struct ActRow {
    // The tests fill these fields with designated initializers, which must follow the declaration
    // order, so reordering the fields breaks the rows below.
    std::string ev = "ACT";
    Texts places = {};
    Texts args = {};
    std::string text = "";
    std::string textModifier = "";
    // The default of -1 stands for a row that gives no duration.
    float duration = -1;
    Texts actors = {"Anna"};
};

// A level with its launcher and debug manager, the shipped bubble on the UI manager's bubble canvas, and the
// actor Anna spawned with a mover and a bubble speaker. Events come from timeline rows; the timeline is never
// played: the test starts, skips and dismisses, while every frame updates the events as playing would.
class ActEventsTest : public testing::Test {
protected:
    // The level objects come first, then the actor with its mover and speaker, then its entry in
    // the launcher, where events look actors up by name. The closing tick runs one frame over the
    // finished scene before the test body starts.
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);  // timeline errors are listed in debug mode only
        // Without this system in the loop the skeleton animations would not be advanced by the
        // ticks.
        loop.addSystem(skeletons);
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        launcher = base.addComponent<ROOT_LevelLauncher>();
        canvas = &testing_support::AddShippedBubbleCanvas();
        anna.emplace();
        movement = anna->object.addComponent<ROOT_Movement>();
        movement->storySpeed = 4;
        anna->object.addComponent<BubbleSpeaker>();
        anna->actor.Init("", "");
        launcher->SpawnedActors["Anna"] = &anna->object;
        loop.tick(kFrame);
    }
    // The skeleton system is taken out of the loop here because members are destroyed in reverse
    // order: it goes before the loop, which would otherwise still refer to it.
    void TearDown() override {
        anna.reset();
        loop.removeSystem(skeletons);
        engine::Paths::reset();
    }


    // Copies the test's row into the sheet's row type field by field; fields that ActRow doesn't
    // have keep their defaults.
    static TimelineSheetData SheetRow(const ActRow& actRow) {
        TimelineSheetData row;
        row.ev = actRow.ev;
        row.actors = actRow.actors;
        row.places = actRow.places;
        row.args.assign(actRow.args.begin(), actRow.args.end());
        row.text = actRow.text;
        row.textModifier = actRow.textModifier;
        row.duration = actRow.duration;
        return row;
    }

    // The timeline built from the rows, unplayed.
    ROOT_Timeline& Build(const std::vector<ActRow>& actRows) {
        // Every call adds a new sheet and a new timeline. The sheets sit in a deque because its
        // emplace_back leaves earlier elements where they are, so the pointers handed to earlier
        // timelines stay valid. The member "timeline" then means the newest one only.
        sheets.emplace_back("Story");
        for (const ActRow& actRow : actRows) sheets.back().Rows().push_back(SheetRow(actRow));
        timeline = engine::GameObject::create("Timeline").addComponent<ROOT_Timeline>();
        timeline->Init(&sheets.back());
        return *timeline;
    }
    // Builds a timeline from one row and returns its single event, which the timeline owns. The
    // cast checks the event's kind; the default kind also accepts DESPAWN rows, because that event
    // derives from the ACT event. Use the DESPAWN kind where the exact type matters.
    template <class Kind = TimelineEventACT>
    Kind& Make(const ActRow& actRow) {
        const ROOT_Timeline& built = Build({actRow});
        EXPECT_EQ(built.Events().size(), 1u);
        Kind* te = dynamic_cast<Kind*>(built.Events().at(0).get());
        EXPECT_NE(te, nullptr) << actRow.ev;
        return *te;
    }
    // Starts the event itself instead of its timeline, so anything that finishes inside TryPlaying
    // is visible before the first tick.
    template <class Kind = TimelineEventACT>
    Kind& Play(const ActRow& actRow) {
        Kind& te = Make<Kind>(actRow);
        te.TryPlaying();
        return te;
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(kFrame);
    }
    // Frames until the predicate holds, at most limit; none when it never held.
    template <class Pred>
    std::optional<int> FramesUntil(Pred pred, int limit = 80) {
        // The predicate is asked before any tick, so 0 means it held right after the play. The
        // default limit of 80 frames is 20 seconds of game time.
        for (int frame = 0; frame <= limit; ++frame) {
            if (pred()) return frame;
            Tick();
        }
        return std::nullopt;
    }

    // Counts the bubbles a player would still see as open: destroyed ones, inactive ones and those
    // already on their way out are left out.
    int OpenBubbles() const {
        int open = 0;
        for (const engine::Ptr<Bubble>& bubble : canvas->Bubbles()) {
            if (bubble && bubble->IsActive() && !bubble->IsHiding()) ++open;
        }
        return open;
    }
    std::string BubbleText(const Bubble& bubble) const { return bubble.textT ? bubble.textT->text() : ""; }
    engine::Vector3 AnnaAt() const { return anna->object.transform().position(); }
    // The entry on track 0 of the actor's skeleton. It can be null, so tests assert on it before
    // reading its loop flag.
    engine::TrackEntry* Playing() const { return anna->skeleton.state().current(0); }
    // Pass the log's size taken before the step under test; errors logged earlier are then left
    // out of the comparison.
    Texts ErrorsSince(size_t first) const { return testing_support::MessagesSince(debug->TimelineErrorLog(), first); }

    // Declared first, so it is set up before the other members and undone after them.
    testing_support::ScopedGameState state{"act-events"};
    engine::Loop loop;
    engine::SkeletonSystem skeletons;
    std::deque<ROOT_TimelineSheet> sheets;  // outlive the timelines built from them
    ROOT_DebugManager* debug = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    BubbleCanvas* canvas = nullptr;
    std::optional<testing_support::TestActor> anna;
    ROOT_Movement* movement = nullptr;
    engine::Ptr<ROOT_Timeline> timeline;
};

// The rows hand their actor, places, words and walks to the event they make.
TEST_F(ActEventsTest, ActorRowsMakeTheirKindsWithTheirValues) {
    // A path target becomes known to rows by its object's name, here "Seat", once the launcher
    // lists it.
    auto& seat = *engine::GameObject::create("Seat").addComponent<ROOT_PathTarget>();
    launcher->PathTargets.emplace_back(&seat);
    // An argument with "~" names a walk for the whole row and is kept out of the emotes; of "~a"
    // and "~b" the last one counts. Each place gets one walk: "walk" by default, "run" for ACT_R,
    // or what follows the first "@". That walk carries over to later places, so "B2@run@fast"
    // followed by "C3" gives "run@fast" twice.
    const struct {
        ActRow row;
        const char* kind;
        Texts emotes;
        std::string globalWalk;
        Texts walks;
    } cases[] = {
        {{.ev = "ACT", .places = {"A1", "B2"}, .args = {"wave", "~sneak", "bow"}}, "TimelineEventACT",
         {"wave", "bow"}, "sneak", {"walk", "walk"}},
        {{.ev = "ACT_R", .places = {"A1"}, .args = {"~a", "~b"}}, "TimelineEventACT", {}, "b", {"run"}},
        {{.ev = "DIALOGUE", .places = {"A1", "B2@run@fast", "C3"}, .text = "Hello"}, "TimelineEventACT", {}, "",
         {"walk", "run@fast", "run@fast"}},
        {{.ev = "DESPAWN", .places = {"Seat"}, .args = {"bow"}}, "TimelineEventDESPAWN", {"bow"}, "", {"walk"}},
    };
    for (const auto& c : cases) {
        TimelineEventACT& te = Make(c.row);
        EXPECT_EQ(te.simpleTypeName(), c.kind) << c.row.ev;
        EXPECT_EQ(te.ActorName(), "Anna") << c.row.ev;
        EXPECT_EQ(Drain(te.Emotes()), c.emotes) << c.row.ev;
        EXPECT_EQ(te.GlobalMovementAnimation(), c.globalWalk) << c.row.ev;
        EXPECT_EQ(Drain(te.MovementAnimations()), c.walks) << c.row.ev;
        EXPECT_EQ(te.Places().size(), c.row.places.size()) << c.row.ev;
        EXPECT_EQ(te.Text(), c.row.text) << c.row.ev;
        // Sorting the words into emotes and walks must work on a copy, since the sheet's row can
        // be read again.
        EXPECT_EQ(sheets.back().Rows()[0].args.size(), c.row.args.size()) << "the row's words stay: " << c.row.ev;
    }

    ActRow full{.places = {"B2", "Seat"}, .text = "Hi", .textModifier = "(acb, bbl=Thought)", .duration = 4};
    // A place is either a path target or a cell. "Seat" matches a listed target and carries its
    // pointer; "B2" matches none, so its pointer is null and only the position counts.
    const std::vector<TimelineEventACT::ActTarget> targets = Drain(Make(full).Places());
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].pathTarget.get(), nullptr) << "a grid place";
    ExpectNear(targets[0].position, Place("B2"), "the grid place's position");
    EXPECT_EQ(targets[1].pathTarget.get(), &seat) << "an active path target by name";
    EXPECT_EQ(Make(full).Duration(), 4);
    EXPECT_EQ(Make(full).TextModifier(), "(acb, bbl=Thought)");
}

TEST_F(ActEventsTest, TheOldTextParametersArePairsBetweenAtSigns) {
    // Each part between "@" signs must be exactly one key and one value around a colon. In
    // "acb@dir:w@x:y:z" the part "acb" has no colon and "x:y:z" has two, so only "dir" with "w" is
    // kept. Empty text gives no pairs.
    const struct {
        const char* text;
        TimelineEventACT::TextParams params;
    } cases[] = {
        {"bbl:Thought@btp:Jagged", {{"bbl", "Thought"}, {"btp", "Jagged"}}},
        {"acb@dir:w@x:y:z", {{"dir", "w"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(TimelineEventACT::GetTextParams(c.text), c.params) << c.text;
}

TEST_F(ActEventsTest, RowMistakesAreReportedOnce) {
    // An empty actor list yields two messages, one for the count and one for the empty name, and
    // the second says ACT even for a DESPAWN row. For "nowhere@run" the walk is split off before
    // the place is looked up, so the message names "nowhere" alone.
    const struct {
        const char* label;
        ActRow row;
        Texts errors;
    } cases[] = {
        {"two actors", {.actors = {"Anna", "Ben"}}, {"ACT supports exactly one actor \"Anna Ben\""}},
        {"no actor", {.ev = "DESPAWN", .actors = {}},
         {"DESPAWN supports exactly one actor", "Actor name for ACT event cannot be empty"}},
        {"unknown place", {.places = {"nowhere@run"}}, {"ACT bad unknown place \"nowhere\""}},
    };
    for (const auto& c : cases) {
        // Taken before Make, because these mistakes are reported while the row is parsed and not
        // when the event plays.
        const size_t first = debug->TimelineErrorLog().size();
        Make(c.row);
        EXPECT_EQ(ErrorsSince(first), c.errors) << c.label;
    }
}

// When the bubble shows and when the event ends, in frames after the play; the first frame after it
// counts from 0, so frame n has counted (n - 1) quarter seconds. Emotes "walk" and "ambient" take 3 s.
TEST_F(ActEventsTest, TheBubbleShowsAfterTheEmotesAndClosesByItsDuration) {
    // Frame 13 has counted 12 quarters, the 3 seconds of "walk" (2) and "ambient" (1). The
    // duration runs from the start of the play and not from the bubble's showing: 2 seconds are
    // already over at frame 13, so that line shows and closes on the same frame. Without a line, a
    // duration of 1 second cuts the emotes short at frame 5, after 4 quarters.
    const struct {
        const char* label;
        ActRow row;
        std::optional<int> shownAt;
        int finishedAt;
    } cases[] = {
        {"nothing to do", {}, std::nullopt, 0},
        {"auto-closing line after 3 s of emotes, 2 s given",
         {.args = {"walk", "ambient"}, .text = "Hi", .textModifier = "(acb)", .duration = 2}, 13, 13},
        {"auto-closing line without emotes or duration", {.ev = "DIALOGUE", .text = "Hi", .textModifier = "(acb)"}, 1,
         1},
        {"emotes without a line end with them", {.args = {"walk", "ambient"}}, std::nullopt, 13},
        {"emotes without a line end after the duration", {.args = {"walk", "ambient"}, .duration = 1}, std::nullopt,
         5},
    };
    for (const auto& c : cases) {
        TimelineEventACT& te = Play(c.row);
        std::optional<int> shownAt;
        // FramesUntil calls this once per frame, so the captured counter matches its own. The
        // bubble is looked at before Finished, otherwise a bubble shown on the finishing frame
        // would go unnoticed.
        const std::optional<int> finishedAt = FramesUntil([&, frame = 0]() mutable {
            if (!shownAt && te.ShownBubble()) shownAt = frame;
            ++frame;
            return te.Finished();
        });
        EXPECT_EQ(shownAt, c.shownAt) << c.label;
        EXPECT_EQ(finishedAt, c.finishedAt) << c.label;
        // A finished event must leave neither an open bubble nor a raised flag, or the next case
        // would start with them.
        EXPECT_EQ(OpenBubbles(), 0) << c.label;
        EXPECT_FALSE(launcher->StoryBubble) << c.label;
    }
}

TEST_F(ActEventsTest, WithNothingToDoTheActorIsBackToIdle) {
    // Starts from another animation, so that "ambient" afterwards can only come from the event.
    anna->actor.PlayAnimation("talk", false);
    EXPECT_TRUE(Play({}).Finished());
    EXPECT_EQ(anna->actor.CurrentAnimationName(), "ambient");
}

TEST_F(ActEventsTest, EmotesWithoutALineLoopTheLastOne) {
    Play({.args = {"talk", "walk"}, .duration = 5});
    // Frame 3 has counted 2 quarters, exactly the half second of "talk", so "walk" has taken over.
    // It loops because the 5 seconds of the row outlast the emotes.
    Tick(3);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(anna->actor.CurrentAnimationName(), "walk");
    EXPECT_TRUE(Playing()->loop());
}

// Without "acb" the line stays until the player's press clears the story-bubble flag.
TEST_F(ActEventsTest, ALineWaitsForThePlayersPress) {
    TimelineEventACT& te = Play({.ev = "DIALOGUE", .text = "Hello", .duration = 1});
    Tick();
    ASSERT_NE(te.ShownBubble(), nullptr);
    EXPECT_EQ(BubbleText(*te.ShownBubble()), "Hello");
    EXPECT_TRUE(launcher->StoryBubble);
    // Twenty frames are 5 seconds, well past the row's 1 second.
    Tick(20);
    EXPECT_FALSE(te.Finished()) << "the duration does not close a line without acb";
    // Clearing the flag stands in for the press; the event notices it on the next frame.
    launcher->StoryBubble = false;
    Tick();
    EXPECT_TRUE(te.Finished());
}

TEST_F(ActEventsTest, ASpeechVisualTakesThePlaceOfTheText) {
    // The visual is found by name on the actor's own SpeechVisualizer, so it must be in place
    // before the row plays.
    auto& visuals = *anna->object.addComponent<SpeechVisualizer>();
    const auto heart = std::make_shared<engine::Sprite>(nullptr, engine::Rect{}, engine::Vector2{}, 100.0f);
    visuals.speechVisuals.emplace_back();
    visuals.speechVisuals.back().name = "heart";
    visuals.speechVisuals.back().sprite = heart;
    TimelineEventACT& te = Play({.ev = "DIALOGUE", .text = "Hello", .textModifier = "(vsl=heart)"});
    Tick();
    ASSERT_NE(te.ShownBubble(), nullptr);
    // Shared pointers compare by address, so this checks that the bubble shows this very sprite.
    EXPECT_EQ(te.ShownBubble()->Sprites(), BubbleSprites{heart});
    EXPECT_NE(BubbleText(*te.ShownBubble()), "Hello");
    Tick(4);
    EXPECT_FALSE(te.Finished()) << "still a line: it waits for the press";
    launcher->StoryBubble = false;
    Tick();
    EXPECT_TRUE(te.Finished());
}

// "dir" mirrors the balloon: W or w across, N or n upside down.
TEST_F(ActEventsTest, TheDirectionFlipsTheBubble) {
    const struct {
        const char* dir;
        bool across;
        bool upsideDown;
    } cases[] = {{"w", true, false}, {"W", true, false}, {"n", false, true}, {"E", false, false}, {"", false, false}};
    for (const auto& c : cases) {
        const std::string modifier = std::string("(acb, dir=") + c.dir + ")";
        TimelineEventACT& te = Play({.ev = "DIALOGUE", .text = "Hi", .textModifier = modifier, .duration = 5});
        Tick();
        ASSERT_NE(te.ShownBubble(), nullptr) << c.dir;
        // A negative scale means mirrored on that axis. "E" and an empty direction leave both axes
        // positive.
        const engine::Vector3 scale = te.ShownBubble()->bubbleRT->localScale();
        EXPECT_EQ(scale.x < 0, c.across) << c.dir;
        EXPECT_EQ(scale.y < 0, c.upsideDown) << c.dir;
        // The 5 seconds keep the bubble up while it is measured. Skipping and destroying it
        // afterwards keeps the next case from meeting this one's bubble.
        te.Skip();
        canvas->DestroyAllBubbles();
        Tick();
    }
}

TEST_F(ActEventsTest, BubbleAndTipTypesComeFromTheModifier) {
    // Types are given by name or by number: 3 is Thought and 1 is SimpleLong. Names are
    // case-sensitive, unlike the direction, so "thought" falls back to Simple, as an unknown tip
    // does.
    const struct {
        const char* modifier;
        Bubble::BubbleType type;
        Bubble::TipType tip;
    } cases[] = {
        {"(bbl=Thought, btp=Jagged)", Bubble::BubbleType::Thought, Bubble::TipType::Jagged},
        {"(bbl=3, btp=1)", Bubble::BubbleType::Thought, Bubble::TipType::SimpleLong},
        {"(bbl=thought, btp=nonsense)", Bubble::BubbleType::Simple, Bubble::TipType::Simple},
    };
    for (const auto& c : cases) {
        TimelineEventACT& te = Play({.ev = "DIALOGUE", .text = "Hi", .textModifier = c.modifier});
        Tick();
        ASSERT_NE(te.ShownBubble(), nullptr) << c.modifier;
        EXPECT_EQ(te.ShownBubble()->Type(), c.type) << c.modifier;
        EXPECT_EQ(te.ShownBubble()->GetTipType(), c.tip) << c.modifier;
        te.Skip();
        canvas->DestroyAllBubbles();
        Tick();
    }
}

TEST_F(ActEventsTest, TheActorWalksItsPlacesThenEmotes) {
    TimelineEventACT& te = Play({.places = {"B2", "C2"}, .args = {"talk"}, .text = "Hi"});
    // The walk begins within TryPlaying, before any frame has run.
    EXPECT_TRUE(movement->IsMoving());
    // The line comes last, after the walk and the emote, so a shown bubble means that both are
    // done.
    const std::optional<int> frames = FramesUntil([&] { return te.ShownBubble() != nullptr; });
    ASSERT_TRUE(frames.has_value());
    ExpectNear(AnnaAt(), Place("C2"), "at the last place");
    EXPECT_FALSE(movement->IsMoving());
}

TEST_F(ActEventsTest, AFirstPlaceWhereTheActorStandsIsPassed) {
    anna->object.transform().setPosition(Place("B2"));
    TimelineEventACT& te = Play({.places = {"B2", "C3"}});
    EXPECT_TRUE(movement->IsMoving()) << "on its way to the second place at once";
    // A place leaves the queue when the actor sets off for it. B2 was dropped as already reached
    // and C3 is under way, so none are left although the walk has just begun.
    EXPECT_EQ(te.Places().size(), 0u);
    ASSERT_TRUE(FramesUntil([&] { return te.Finished(); }).has_value());
    ExpectNear(AnnaAt(), Place("C3"), "at the second place");

    // With its only place already reached, the event ends inside TryPlaying.
    anna->object.transform().setPosition(Place("D4"));
    EXPECT_TRUE(Play({.places = {"D4"}}).Finished()) << "nowhere to go and nothing to do";
}

// Places are cells of the location's grid, turned into the world by the grid's transform.
TEST_F(ActEventsTest, SkippingPlacesTheActorAtTheLastPlaceLoopingItsFirstEmote) {
    engine::GameObject& location = engine::GameObject::create("Location");
    location.addComponent<ROOT_MovementGrid>();
    // The grid is moved but neither turned nor scaled, so the expected position is the cell's
    // place plus this offset.
    location.transform().setPosition({100, 50, 0});
    // Skipping loops the first emote, while playing without a line loops the last one. No emote,
    // or an empty one, gives "ambient".
    const struct {
        Texts emotes;
        const char* looped;
    } cases[] = {{{"talk", "walk"}, "talk"}, {{}, "ambient"}, {{""}, "ambient"}};
    for (const auto& c : cases) {
        TimelineEventACT& te = Make({.places = {"A1", "B2", "C3@run"}, .args = c.emotes, .text = "Hi"});
        te.Skip();
        EXPECT_TRUE(te.Finished());
        ExpectNear(AnnaAt(), Place("C3") + engine::Vector3{100, 50, 0}, c.looped);
        EXPECT_EQ(anna->actor.CurrentAnimationName(), c.looped);
        ASSERT_NE(Playing(), nullptr);
        EXPECT_TRUE(Playing()->loop()) << c.looped;
        // A few more frames show that nothing was merely put off: neither the line nor a walk may
        // start after the skip.
        Tick(3);
        EXPECT_EQ(te.ShownBubble(), nullptr);
        EXPECT_EQ(OpenBubbles(), 0);
        EXPECT_FALSE(movement->IsMoving());
    }
}

// Without a mover the actor could never arrive; it is put at each place instead, so the block goes on.
TEST_F(ActEventsTest, AnActorWithoutAMoverIsPutAtItsPlaces) {
    engine::destroy(*movement);
    TimelineEventACT& te = Play({.places = {"B2", "C3"}});
    // Putting the actor at a place takes no time, so both places are done within TryPlaying.
    EXPECT_TRUE(te.Finished());
    ExpectNear(AnnaAt(), Place("C3"), "at the last place");
}

TEST_F(ActEventsTest, SkippingAWalkStopsItAtTheLastPlace) {
    TimelineEventACT& te = Play({.places = {"B2", "H8"}, .text = "Hi"});
    // Half a second in, the mover is still under way when the skip comes.
    Tick(2);
    te.Skip();
    ExpectNear(AnnaAt(), Place("H8"), "at the last place");
    // If the skip only moved the actor and left the mover running, these 2 seconds would carry it
    // away from H8.
    Tick(8);
    ExpectNear(AnnaAt(), Place("H8"), "and stays there");
    EXPECT_EQ(te.ShownBubble(), nullptr);
}

// Unregistered or vanished actors are reported and the event finishes, so the block goes on.
TEST_F(ActEventsTest, MissingActorsAreReportedAndFinish) {
    // Three ways to fail: Ghost has no entry in the launcher, Ben has an entry whose object is
    // destroyed, and Cid is a live object without an actor component.
    engine::GameObject& vanished = engine::GameObject::create("Ben");
    launcher->SpawnedActors["Ben"] = &vanished;
    engine::destroy(vanished);
    launcher->SpawnedActors["Cid"] = &engine::GameObject::create("Cid");
    // The wording depends on the path taken: an unregistered actor is "not spawned" when an ACT
    // plays but "not in the scene" when it is skipped, while a DESPAWN gives the same message both
    // ways. An empty name adds nothing at this stage.
    const struct {
        const char* label;
        ActRow row;
        bool skip;
        Texts errors;
    } cases[] = {
        {"act, unregistered", {.actors = {"Ghost"}}, false, {"Actor not spawned \"Ghost\""}},
        {"act, vanished", {.actors = {"Ben"}}, false, {"Actor is not in the scene \"Ben\""}},
        {"act, no actor component", {.actors = {"Cid"}}, false, {"Actor hasn't actor component \"Cid\""}},
        {"act skipped, unregistered", {.actors = {"Ghost"}}, true, {"Actor is not in the scene \"Ghost\""}},
        {"act skipped, no actor component", {.actors = {"Cid"}}, true, {"Actor hasn't actor component \"Cid\""}},
        {"despawn, unregistered", {.ev = "DESPAWN", .actors = {"Ghost"}}, false, {"Actor is not in the scene \"Ghost\""}},
        {"despawn, vanished", {.ev = "DESPAWN", .actors = {"Ben"}}, false,
         {"Trying to despawn actor that has not been spawned. \"Ben\""}},
        {"despawn skipped, unregistered", {.ev = "DESPAWN", .actors = {"Ghost"}}, true,
         {"Actor is not in the scene \"Ghost\""}},
        {"despawn skipped, vanished", {.ev = "DESPAWN", .actors = {"Ben"}}, true,
         {"Trying to despawn actor that has not been spawned. \"Ben\""}},
        {"despawn, no actor component", {.ev = "DESPAWN", .actors = {"Cid"}}, false,
         {"Actor is without Actor component:  \"Cid\""}},
        {"empty name, played", {.actors = {""}}, false, {}},
        {"empty name, skipped", {.ev = "DESPAWN", .actors = {""}}, true, {}},
    };
    for (const auto& c : cases) {
        TimelineEventACT& te = Make(c.row);
        // Taken after Make, so that whatever parsing the row reports stays out of the comparison.
        const size_t first = debug->TimelineErrorLog().size();
        if (c.skip) {
            te.Skip();
        } else {
            te.TryPlaying();
        }
        EXPECT_TRUE(te.Finished()) << c.label;
        // A skip has to mark the event as started too, even when there is no actor to act on.
        EXPECT_TRUE(te.Started()) << c.label;
        EXPECT_EQ(ErrorsSince(first), c.errors) << c.label;
    }
}

TEST_F(ActEventsTest, ADespawnWithAPlaceFinishesAtOnceAndRemovesTheActorOnArrival) {
    TimelineEventDESPAWN& te = Make<TimelineEventDESPAWN>({.ev = "DESPAWN", .places = {"D4"}});
    // Set after Make, which builds the timeline whose list the despawn later edits. Ben is there
    // to show that only the leaving actor's name is taken out.
    timeline->SpawnedActors = {"Anna", "Ben"};
    // This pointer turns empty when the object is destroyed, which is how the test sees the actor
    // go.
    const engine::Ptr<engine::GameObject> walker = &anna->object;
    te.TryPlaying();
    EXPECT_TRUE(te.Finished());
    ASSERT_TRUE(walker);
    // The walking actor is renamed at once, so its old name is free for another object while it
    // leaves.
    EXPECT_EQ(walker->name(), "ToDespawn");
    EXPECT_TRUE(launcher->SpawnedActors.contains("Anna")) << "still walking";
    const std::optional<int> frames = FramesUntil([&] { return !walker; });
    ASSERT_TRUE(frames.has_value());
    EXPECT_GT(*frames, 1) << "it walked there first";
    EXPECT_FALSE(launcher->SpawnedActors.contains("Anna"));
    EXPECT_EQ(timeline->SpawnedActors, Texts({"Ben"}));
}

// A later spawn may reuse the name while the first actor walks off.
TEST_F(ActEventsTest, ADespawnLeavesANameTakenOverByANewActor) {
    TimelineEventDESPAWN& te = Make<TimelineEventDESPAWN>({.ev = "DESPAWN", .places = {"D4"}});
    timeline->SpawnedActors = {"Anna"};
    const engine::Ptr<engine::GameObject> leaving = &anna->object;
    te.TryPlaying();
    // The newcomer takes over the launcher's "Anna" entry during the walk. On arrival the despawn
    // must compare objects and not names, otherwise it would remove the newcomer's entry from the
    // launcher and its name from the timeline.
    engine::GameObject& newcomer = engine::GameObject::create("Anna");
    launcher->SpawnedActors["Anna"] = &newcomer;
    ASSERT_TRUE(FramesUntil([&] { return !leaving; }).has_value());
    EXPECT_EQ(launcher->SpawnedActors.at("Anna").get(), &newcomer);
    EXPECT_EQ(timeline->SpawnedActors, Texts({"Anna"}));
}

TEST_F(ActEventsTest, ADespawnWithoutPlacesOrSkippedRemovesTheActorAtOnce) {
    for (const bool skip : {false, true}) {
        // The first pass destroys the actor, so each pass makes and registers its own. These have
        // no mover or speaker, and the fixture's "movement" still belongs to the first actor, so
        // don't use it here.
        anna.reset();
        anna.emplace();
        launcher->SpawnedActors["Anna"] = &anna->object;
        const engine::Ptr<engine::GameObject> actor = &anna->object;
        // The skipped pass has a place on purpose: a skip must remove the actor at once instead of
        // letting it walk to D4.
        TimelineEventDESPAWN& te = Make<TimelineEventDESPAWN>({.ev = "DESPAWN", .places = skip ? Texts{"D4"} : Texts{}});
        timeline->SpawnedActors = {"Anna"};
        if (skip) {
            te.Skip();
        } else {
            te.TryPlaying();
        }
        EXPECT_TRUE(te.Finished()) << skip;
        EXPECT_FALSE(actor) << skip;
        EXPECT_FALSE(launcher->SpawnedActors.contains("Anna")) << skip;
        EXPECT_TRUE(timeline->SpawnedActors.empty()) << skip;
    }
}

// A played timeline: a row on a character nobody spawned does not hold its block, a line waits for the
// press, and the character leaves at the end.
TEST_F(ActEventsTest, APlayedTimelineGoesThroughItsActorRows) {
    const engine::Ptr<engine::GameObject> actor = &anna->object;
    ROOT_Timeline& played = Build({{.actors = {"Ghost"}},
                                   {.ev = "DIALOGUE", .args = {"talk"}, .text = "Hello"},
                                   {.ev = "DESPAWN"}});
    // Each row forms a block of its own, so the despawn can't begin until the dialogue's block is
    // done.
    ASSERT_EQ(played.Blocks().size(), 3u);
    played.Play(false);
    ASSERT_TRUE(engine::testutil::tickUntil(loop, [this] { return OpenBubbles() == 1; }, 20));
    EXPECT_TRUE(launcher->StoryBubble);
    // These 2 seconds outlast the half-second "talk", so only the unanswered line can be holding
    // the despawn back.
    Tick(8);
    EXPECT_TRUE(actor) << "the line waits for the press";
    launcher->StoryBubble = false;
    EXPECT_TRUE(engine::testutil::tickUntil(loop, [&] { return !actor; }, 8));
    EXPECT_FALSE(launcher->SpawnedActors.contains("Anna"));
    // The whole log is compared, so the played rows may report nothing but the unknown actor.
    EXPECT_EQ(ErrorsSince(0), Texts({"Actor not spawned \"Ghost\""}));
}

// Path targets are walked to on the movement graph; a seat takes the actor at the end.
class ActOnGraphTest : public ActEventsTest {
protected:
    // The base scene comes first, because the launcher made there has to list the bench. The bench
    // stands on node "e" and has the chair as its seat; both are set before the graph is built.
    void SetUp() override {
        ActEventsTest::SetUp();
        graph.Row({"w", "m", "e"}, 2);
        auto& chairObject = engine::GameObject::create("Chair");
        chairObject.transform().setPosition({4, 1, 0});
        chair = chairObject.addComponent<Chair>();
        ROOT_PathTarget& target = graph.Target("Bench", "e");
        target.seat = chair;
        graph.Build();
        launcher->PathTargets.emplace_back(&target);
    }

    // The seat puts the actor at its own x and y, just in front of it.
    bool Seated() const {
        // Compared exactly, since the seat assigns these coordinates instead of approaching them
        // step by step.
        const engine::Vector3 at = AnnaAt();
        return at.x == 4 && at.y == 1 && at.z < 0;
    }

    testing_support::TestGraph graph;
    Chair* chair = nullptr;
};

// In a cutscene only the event steps the walk; in a mode's gameplay the gameplay steps the actors too,
// and the walk must not go faster for it.
TEST_F(ActOnGraphTest, AWalkerOnTheGraphWalksToThePathTargetAndSits) {
    // Frame count of the first pass, where only the event steps the walk. It is the measure for
    // the second pass, so that pass has to come last.
    std::optional<int> framesAlone;
    for (const bool gameplayDrivesToo : {false, true}) {
        SCOPED_TRACE(gameplayDrivesToo ? "the gameplay steps the actor too" : "only the event steps the walk");
        // The previous pass left the actor on the chair, so each pass puts it back on "w", first
        // its position and then, below, the walker's nodes.
        anna->object.transform().setPosition(graph["w"].transform().position());
        ROOT_PathWalker* walker = anna->object.getComponent<ROOT_PathWalker>();
        if (!walker) walker = anna->object.addComponent<ROOT_PathWalker>();
        Tick();
        walker->SetNodes(&graph["w"], &graph["w"]);
        TimelineEventACT& te = Play({.places = {"Bench"}, .args = {"talk"}});
        const std::optional<int> frames = FramesUntil([&] {
            // Adds a second step to every frame, as gameplay would. If both steps moved the
            // walker, it would arrive in fewer frames than in the first pass.
            if (gameplayDrivesToo) anna->actor.OnLateUpdate();
            return Seated();
        });
        ASSERT_TRUE(frames.has_value());
        EXPECT_GT(*frames, 1);
        EXPECT_EQ(walker->Current(), &graph["e"]);
        EXPECT_EQ(anna->actor.CurrentAnimationName(), "talk");
        EXPECT_FALSE(te.Finished()) << "the emote plays its half second";
        if (!framesAlone) framesAlone = frames;
        EXPECT_EQ(frames, framesAlone);
    }
}

TEST_F(ActOnGraphTest, AnActorOffTheGraphIsPutOnTheTargetsNodeAndWalksStraightThere) {
    TimelineEventACT& te = Play({.places = {"Bench"}});
    ROOT_PathWalker* walker = anna->object.getComponent<ROOT_PathWalker>();
    ASSERT_NE(walker, nullptr) << "a walker is added";
    // The node is set as soon as the event starts, while the actor still has to cover the
    // distance; being seated is checked only after the event finishes.
    EXPECT_EQ(walker->Current(), &graph["e"]);
    ASSERT_TRUE(FramesUntil([&] { return te.Finished(); }).has_value());
    EXPECT_TRUE(Seated());
}

// A walk the graph refuses leaves the actor where it is and the event goes on.
TEST_F(ActOnGraphTest, AWalkToAnotherGraphIsPassed) {
    testing_support::TestGraph other("Other");
    other.Add("x", 20, 0);
    ROOT_PathTarget& far = other.Target("Far", "x");
    other.Build();
    launcher->PathTargets.emplace_back(&far);
    auto& walker = *anna->object.addComponent<ROOT_PathWalker>();
    Tick();
    // The walker stands on "w" while the target's node "x" belongs to the other graph, so no path
    // joins them.
    walker.SetNodes(&graph["w"], &graph["w"]);
    TimelineEventACT& te = Play({.places = {"Far"}});
    // The limit is 8 frames, 2 seconds, so an event that kept waiting for an arrival would fail
    // here.
    ASSERT_TRUE(FramesUntil([&] { return te.Finished(); }, 8).has_value());
}

TEST_F(ActOnGraphTest, SkippingToAPathTargetSeatsTheActor) {
    anna->object.addComponent<ROOT_PathWalker>();
    // The walker has not been given any nodes and the row passes through A1 first; the skip goes
    // straight to the last place and must set the walker's node itself.
    TimelineEventACT& te = Make({.places = {"A1", "Bench"}});
    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_EQ(anna->object.getComponent<ROOT_PathWalker>()->Current(), &graph["e"]);
    EXPECT_TRUE(Seated());
    EXPECT_TRUE(anna->actor.IsSitting()) << "with its legs in front of the seat";
}

}  // namespace
}  // namespace Root
