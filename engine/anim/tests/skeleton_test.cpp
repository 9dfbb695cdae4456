/*
 * Tests skeletal animation from the timing of one track up to the components that play it on game
 * objects. Skeletons are written here as JSON text and parsed into SkeletonData; an AnimationState
 * advances track entries over that data and raises notices, and its apply poses a Skeleton, whose
 * slots, skins, bones and bounds are then checked. The component tests drive the same chain
 * through Loop ticks and a SkeletonSystem. The asset cache, the shipped path and the global time
 * scale outlive a single test, so tests that change them also put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_state.h"
#include "engine/anim/skeleton_system.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/paths.h"
#include "engine/storage/tests/test_support.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Durations are exact in binary so that 0.25 s steps land on ends exactly.
constexpr const char* kTestSkeleton = R"({
  "width": 2, "height": 4,
  "bones": ["root", "hand"],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "hand", "attachment": "hand"},
    {"name": "hat", "bone": "root"}
  ],
  "skins": [
    {"name": "default", "attachments": {"body": ["body", "body_outline"], "hand": ["hand", "hand_cup"]}},
    {"name": "red", "attachments": {"body": ["body_red"], "hat": ["hat"]}},
    {"name": "bare", "attachments": {}}
  ],
  "animations": [
    {"name": "one", "duration": 1, "events": [{"time": 0.5, "name": "half", "int": 7, "float": -1.5, "string": "s"}],
     "bounds": {"x": -1, "y": 0, "width": 2, "height": 4}},
    {"name": "walk", "duration": 0.5, "events": [{"time": 0.25, "name": "mid"}, {"time": 0, "name": "begin"}],
     "bounds": {"x": 0, "y": 1, "width": 3, "height": 2}},
    {"name": "zero", "duration": 0, "events": [{"time": 0, "name": "now"}]}
  ]
})";

// Each call parses the text again and returns a separate object. A test that poses a Skeleton with
// an AnimationState therefore calls this once and hands the same pointer to both. A parse failure
// is reported with its reason but does not stop the test, so null can be returned.
std::shared_ptr<const SkeletonData> testData() {
    std::string error;
    auto data = SkeletonData::parse(kTestSkeleton, "test", &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Records every notice as "frame:kind:animation[:event]".
class Recorder {
public:
    // The handlers capture this, so a recorder has to stay where it was built: a copy or a move
    // would leave them writing to the old object. The tests declare it after its state, so it is
    // destroyed first.
    explicit Recorder(AnimationState& state) {
        m_subscriptions.push_back(state.start.subscribe([this](TrackEntry& e) { add("start", e); }));
        m_subscriptions.push_back(state.complete.subscribe([this](TrackEntry& e) { add("complete", e); }));
        m_subscriptions.push_back(state.end.subscribe([this](TrackEntry& e) { add("end", e); }));
        m_subscriptions.push_back(
            state.event.subscribe([this](TrackEntry& e, const SkeletonEvent& key) { add("event", e, ":" + key.name); }));
    }
    // Advanced by the test, not by the recorder. It stays 0 for notices raised by calls made
    // before the first update.
    int frame = 0;
    std::vector<std::string> lines;

private:
    // For example, frame 2, kind "event", an entry playing one and the suffix ":half" give
    // "2:event:one:half". The other kinds leave the suffix empty.
    void add(const char* kind, TrackEntry& entry, const std::string& suffix = {}) {
        lines.push_back(std::to_string(frame) + ":" + kind + ":" + entry.animationName() + suffix);
    }

    // Declared last, so it is destroyed before lines, the vector that the handlers append to.
    std::vector<Subscription> m_subscriptions;
};

// --- Timing ----------------------------------------------------------------------------------------------

struct TimingCase {
    // Shown through SCOPED_TRACE, so a failing comparison says which case it belongs to.
    const char* name;
    std::function<void(AnimationState&)> setup;  // runs at frame 0
    float dt;
    // The number of updates of dt seconds each. Frames are counted from 1, so an entry of length 1
    // stepped by 0.25 ends in frame 4.
    int frames;
    std::vector<std::string> expected;
};

// Each case runs its setup on a new state, steps it a fixed number of times and compares the whole
// list of notices. An extra, missing or reordered notice therefore fails as surely as a wrong
// frame.
TEST(SkeletonTiming, NoticesFollowTheEntriesTimes) {
    const std::vector<TimingCase> cases = {
        {"a non-looping entry completes once at its end and stays current",
         [](AnimationState& s) { s.setAnimation(0, "one", false); }, 0.25f, 6,
         {"0:start:one", "2:event:one:half", "4:complete:one"}},
        {"a looping entry completes at every wrap",
         [](AnimationState& s) { s.setAnimation(0, "one", true); }, 0.25f, 8,
         {"0:start:one", "2:event:one:half", "4:complete:one", "6:event:one:half", "8:complete:one"}},
        {"events at time 0 fire at each loop's start, not at the wrap",
         [](AnimationState& s) { s.setAnimation(0, "walk", true); }, 0.25f, 3,
         {"0:start:walk", "1:event:walk:begin", "1:event:walk:mid", "2:complete:walk", "3:event:walk:begin",
          "3:event:walk:mid"}},
        {"an entry added after a non-looping one starts at its end",
         [](AnimationState& s) {
             // one ends exactly at frame 4, so walk starts in that same update with no time left
             // over. Its event at time 0 still fires there, mid follows 0.25 s later in frame 5,
             // and its end at 0.5 s falls in frame 6.
             s.setAnimation(0, "one", false);
             s.addAnimation(0, "walk", false, 0);
         },
         0.25f, 6,
         {"0:start:one", "2:event:one:half", "4:complete:one", "4:end:one", "4:start:walk", "4:event:walk:begin",
          "5:event:walk:mid", "6:complete:walk"}},
        {"an entry added after a looping one waits for the loop's end",
         [](AnimationState& s) {
             // The loop is 0.5 s long, so the switch comes at the first wrap, in frame 2. There is
             // no second begin: an event at time 0 belongs to the start of the next loop, which
             // never plays.
             s.setAnimation(0, "walk", true);
             s.addAnimation(0, "one", false, 0);
         },
         0.25f, 3,
         {"0:start:walk", "1:event:walk:begin", "1:event:walk:mid", "2:complete:walk", "2:end:walk",
          "2:start:one"}},
        {"a positive delay counts from the previous entry's end",
         [](AnimationState& s) {
             // zero ends at time 0, so the delay of 0.5 s is counted from there and takes two
             // steps of 0.25. Until then zero stays current, though it completed in frame 1.
             s.setAnimation(0, "zero", false);
             s.addAnimation(0, "walk", false, 0.5f);
         },
         0.25f, 2, {"0:start:zero", "1:event:zero:now", "1:complete:zero", "2:end:zero", "2:start:walk",
                    "2:event:walk:begin"}},
        {"an entry added to an empty track starts at once and waits its delay",
         [](AnimationState& s) { s.addAnimation(0, "walk", false, 0.5f); }, 0.25f, 4,
         {"0:start:walk", "2:event:walk:begin", "3:event:walk:mid", "4:complete:walk"}},
        {"time left over at a switch carries into the next entry",
         [](AnimationState& s) {
             // walk uses 0.5 of the first 0.75 s step and the other 0.25 goes to one. The second
             // step takes one to exactly 1.0, which passes half and reaches the end in the same
             // update.
             s.setAnimation(0, "walk", false);
             s.addAnimation(0, "one", false, 0);
         },
         0.75f, 2,
         {"0:start:walk", "1:event:walk:begin", "1:event:walk:mid", "1:complete:walk", "1:end:walk",
          "1:start:one", "2:event:one:half", "2:complete:one"}},
        {"the entry's time scale multiplies its time",
         [](AnimationState& s) { s.setAnimation(0, "one", false)->setTimeScale(2); }, 0.25f, 2,
         {"0:start:one", "1:event:one:half", "2:complete:one"}},
        {"the state's time scale multiplies every track",
         [](AnimationState& s) {
             // Each 0.25 s step counts as 0.125 s. mid, at 0.25, is therefore reached in frame 2
             // and the end, at 0.5, in frame 4.
             s.setTimeScale(0.5f);
             s.setAnimation(0, "walk", false);
         },
         0.25f, 4, {"0:start:walk", "1:event:walk:begin", "2:event:walk:mid", "4:complete:walk"}},
        {"a shortened animation end completes and wraps early, skipping later events",
         [](AnimationState& s) { s.setAnimation(0, "one", true)->setAnimationEnd(0.25f); }, 0.25f, 2,
         {"0:start:one", "1:complete:one", "2:complete:one"}},
        {"a zero-length entry completes on its first update",
         [](AnimationState& s) { s.setAnimation(0, "zero", false); }, 0.25f, 2,
         {"0:start:zero", "1:event:zero:now", "1:complete:zero"}},
        {"tracks play side by side, lower tracks first",
         [](AnimationState& s) {
             // Track 1 is set first on purpose. The start notices follow the order of the calls,
             // while the notices of an update follow the track numbers, whatever the order of the
             // calls was.
             s.setAnimation(1, "walk", false);
             s.setAnimation(0, "zero", false);
         },
         0.25f, 1,
         {"0:start:walk", "0:start:zero", "1:event:zero:now", "1:complete:zero", "1:event:walk:begin",
          "1:event:walk:mid"}},
    };
    // The cases share the parsed data and differ only in their state, so nothing that one case
    // plays can reach the next.
    const auto data = testData();
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState state(data);
        Recorder recorder(state);
        c.setup(state);
        // The frame number is raised before each update, so notices from the first update are
        // labelled 1 and 0 is left to those from setup.
        for (recorder.frame = 1; recorder.frame <= c.frames; ++recorder.frame) state.update(c.dt);
        EXPECT_EQ(recorder.lines, c.expected);
    }
}

// The entry loops over an animation 1 s long, so the two updates of 0.75 s end in its second pass.
TEST(SkeletonTiming, TrackEntryReportsItsAnimationAndTime) {
    AnimationState state(testData());
    TrackEntry* entry = state.setAnimation(0, "one", true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "one");
    EXPECT_EQ(entry->toString(), "one");
    EXPECT_EQ(entry->animationDuration(), 1.0f);
    EXPECT_EQ(entry->animationEnd(), 1.0f);
    EXPECT_EQ(entry->mixDuration(), 0.0f);
    // The pointer that setAnimation returned is the current entry itself, so settings made through
    // it act on what is playing.
    EXPECT_EQ(state.current(0), entry);
    state.update(0.75f);
    EXPECT_FALSE(entry->isComplete());
    state.update(0.75f);
    EXPECT_TRUE(entry->isComplete());
    // Track time counts on across loops: it reads 1.5 here, not the 0.5 s into the second pass.
    // isComplete likewise stays true once the first pass is over.
    EXPECT_EQ(entry->trackTime(), 1.5f);
}

// Subscribes to the event signal of the entry itself, where the recorder uses the one on the
// state. The key is copied out in the handler, so the checks do not depend on how long the
// reference lasts.
TEST(SkeletonTiming, EventsCarryTheirPayload) {
    AnimationState state(testData());
    std::vector<SkeletonEvent> seen;
    const Subscription payloads = state.setAnimation(0, "one", false)->event.subscribe(
        [&](TrackEntry&, const SkeletonEvent& key) { seen.push_back(key); });
    // One update covers the whole animation. The event at 0.5 lies inside the step rather than at
    // its end and still has to fire, once.
    state.update(1);
    // Asserted rather than expected, because the lines below index the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "half");
    EXPECT_EQ(seen[0].time, 0.5f);
    EXPECT_EQ(seen[0].intValue, 7);
    EXPECT_EQ(seen[0].floatValue, -1.5f);
    EXPECT_EQ(seen[0].stringValue, "s");
}

// Three calls without an update: one plays, walk is queued behind it, then zero replaces one.
TEST(SkeletonTiming, ReplacingEndsTheOldEntryAndDropsTheQueue) {
    AnimationState state(testData());
    Recorder recorder(state);
    state.setAnimation(0, "one", false);
    state.addAnimation(0, "walk", false, 0);
    state.setAnimation(0, "zero", false);
    // Replacing raises its notices inside the call, the end of the old entry before the start of
    // the new one. walk appears in neither, since it never became current.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"0:start:one", "0:end:one", "0:start:zero"}));
    // A queued walk would have become due within these 5 s, so finding zero still current shows
    // that the queue went with the replaced entry.
    state.update(5);
    EXPECT_EQ(state.current(0)->animationName(), "zero");

    // Clearing raises an end notice for the entry that was playing. Afterwards the track has no
    // current entry, which reads as null.
    state.clearTracks();
    EXPECT_EQ(recorder.lines.back(), "0:end:zero");
    EXPECT_EQ(state.current(0), nullptr);
}

// Checks that update copes with a handler that replaces the entry it is working on.
TEST(SkeletonTiming, HandlersMayReplaceTheEntryMidUpdate) {
    AnimationState state(testData());
    std::vector<std::string> ended;
    const Subscription ends = state.end.subscribe([&](TrackEntry& e) { ended.push_back(e.animationName() + "@" + std::to_string(e.trackTime())); });
    TrackEntry* first = state.setAnimation(0, "walk", true);
    // Subscribed on the walk entry alone, so a later completion of one would not run it again. It
    // fires while update is still inside walk's first wrap, at 0.5 of the 2 s; the other 1.5 s
    // must neither loop walk further nor be passed to one.
    const Subscription replacer = first->complete.subscribe([&](TrackEntry&) { state.setAnimation(0, "one", false); });
    // Without the stop, this update would wrap walk many more times.
    state.update(2);
    ASSERT_EQ(ended.size(), 1u);
    // Only the name part is compared. The track time after the @ is there to help when reading a
    // failure.
    EXPECT_EQ(ended[0].substr(0, 5), "walk@");
    EXPECT_EQ(state.current(0)->animationName(), "one");
    // The replacement starts fresh on the next update.
    EXPECT_EQ(state.current(0)->trackTime(), 0.0f);
}

// A scale of 0 is accepted, unlike a negative one, and holds the entry at its start.
TEST(SkeletonTiming, TimeScaleZeroFreezes) {
    AnimationState state(testData());
    Recorder recorder(state);
    TrackEntry* entry = state.setAnimation(0, "one", false);
    entry->setTimeScale(0);
    state.addAnimation(0, "walk", false, 0);
    // The 2 s in all would be enough to finish one, 1 s long, and to switch to walk. Since track
    // time stays at 0, the queued entry never becomes due and not even an event is raised.
    for (int i = 0; i < 8; ++i) state.update(0.25f);
    EXPECT_EQ(entry->trackTime(), 0.0f);
    EXPECT_EQ(state.current(0), entry);
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"0:start:one"});
}

// Refused calls return null or leave the old value, so a caller has to test the pointer from
// setAnimation and addAnimation before using it.
TEST(SkeletonTiming, BadCallsAreLoggedAndRefused) {
    LogCapture log;
    AnimationState state(testData());
    EXPECT_EQ(state.setAnimation(0, "missing", false), nullptr);
    EXPECT_TRUE(log.contains("has no animation \"missing\""));
    EXPECT_EQ(state.addAnimation(-1, "one", false, 0), nullptr);
    // maxTracks is a count, so the highest track number that could be used is one less.
    EXPECT_EQ(state.setAnimation(AnimationState::maxTracks, "one", false), nullptr);
    // The same text parsed again gives an equal animation that belongs to another SkeletonData.
    // The state refuses it although a name lookup would have found a match, and on the next line
    // but one accepts the animation from its own data.
    const auto other = SkeletonData::parse(kTestSkeleton, "other");
    EXPECT_EQ(state.setAnimation(0, *other->findAnimation("one"), false), nullptr);
    EXPECT_EQ(state.setAnimation(0, *state.data().findAnimation("one"), false)->animationName(), "one");

    TrackEntry* entry = state.current(0);
    // Neither a negative scale nor a NaN end is stored or clamped: the scale stays at 1 and the
    // end at the animation's duration of 1.
    entry->setTimeScale(-1);
    entry->setAnimationEnd(std::nanf(""));
    EXPECT_EQ(entry->timeScale(), 1.0f);
    EXPECT_EQ(entry->animationEnd(), 1.0f);
    // A state never runs backwards, and a NaN step is dropped too. If it were added, track time
    // would be NaN from then on and no comparison with an event or an end would hold.
    state.update(-1);
    state.update(std::nanf(""));
    EXPECT_EQ(entry->trackTime(), 0.0f);
}

// Covers three sources for the box in turn: the data when nothing has been applied, one track, and
// two tracks together under the skeleton's own placement.
TEST(SkeletonTiming, ApplyPosesTheBoxOfThePlayingAnimations) {
    const auto data = testData();
    Skeleton skeleton(data);
    AnimationState state(data);
    // Without an animation the box is made from width 2 and height 4, centred on x and standing on
    // y 0, hence x from -1 to 1.
    EXPECT_EQ(skeleton.bounds(), (Rect{-1, 0, 2, 4}));  // the data's box

    // apply is used without an update, so an entry counts as playing from the moment it is set, at
    // time 0.
    state.setAnimation(0, "walk", true);
    state.apply(skeleton);
    skeleton.updateWorldTransform();
    EXPECT_EQ(skeleton.bounds(), (Rect{0, 1, 3, 2}));

    state.setAnimation(1, "one", true);
    state.apply(skeleton);
    skeleton.position = {10, 0};
    skeleton.scale = {-1, 1};  // flipped
    skeleton.updateWorldTransform();
    // The boxes of both tracks are joined: x 0 to 3 and y 1 to 3 from walk, x -1 to 1 and y 0 to 4
    // from one, giving x -1 to 3 and y 0 to 4. The flip turns x into -3 to 1 and the move by 10
    // into 7 to 11, so the width is still positive.
    EXPECT_EQ(skeleton.bounds(), (Rect{7, 0, 4, 4}));
}

// --- Skins and attachments -----------------------------------------------------------------------------

TEST(SkeletonSkins, SetupPoseShowsTheSetupAttachments) {
    Skeleton skeleton(testData());
    EXPECT_EQ(skeleton.findSlot("body")->attachment, "body");
    EXPECT_EQ(skeleton.findSlot("hand")->attachment, "hand");
    // A slot without an attachment in the data holds an empty name. An unknown slot, by contrast,
    // gives a null pointer.
    EXPECT_EQ(skeleton.findSlot("hat")->attachment, "");
    EXPECT_EQ(skeleton.findSlot("nose"), nullptr);
    // The default skin already supplies attachments here, yet skin() is null until one is chosen
    // with setSkin.
    EXPECT_EQ(skeleton.skin(), nullptr);
}

// The same table is checked before and after choosing red, with one expected column for each.
TEST(SkeletonSkins, AttachmentsAreFoundInTheSkinThenTheDefaultSkin) {
    Skeleton skeleton(testData());
    struct Case {
        const char* slot;
        const char* attachment;
        bool beforeRed;
        bool withRed;
    };
    // red adds to the default skin and does not hide it, so body_outline and hand_cup are found
    // both times. Lookup is by slot as well as name: hat exists in red, but not for the body slot.
    // An unknown slot or an empty attachment name is simply not found.
    const Case cases[] = {
        {"body", "body_outline", true, true}, {"hand", "hand_cup", true, true}, {"body", "body_red", false, true},
        {"hat", "hat", false, true},          {"body", "hat", false, false},    {"nose", "body", false, false},
        {"body", "", false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(skeleton.hasAttachment(c.slot, c.attachment), c.beforeRed) << c.attachment;
    ASSERT_TRUE(skeleton.setSkin("red"));
    for (const Case& c : cases) EXPECT_EQ(skeleton.hasAttachment(c.slot, c.attachment), c.withRed) << c.attachment;
}

TEST(SkeletonSkins, SetClearAndResetAttachments) {
    LogCapture log;
    Skeleton skeleton(testData());
    EXPECT_TRUE(skeleton.setAttachment("body", "body_outline"));
    EXPECT_EQ(skeleton.findSlot("body")->attachment, "body_outline");
    EXPECT_TRUE(skeleton.clearAttachment("hand"));
    EXPECT_EQ(skeleton.findSlot("hand")->attachment, "");

    // The failed calls below must change nothing, which is why body is still expected to show
    // body_outline after them.
    EXPECT_FALSE(skeleton.setAttachment("body", "body_red"));  // only the red skin has it
    EXPECT_TRUE(log.contains("no skin has attachment \"body_red\""));
    EXPECT_FALSE(skeleton.setAttachment("nose", "body"));
    EXPECT_TRUE(log.contains("no slot \"nose\""));
    EXPECT_EQ(skeleton.findSlot("body")->attachment, "body_outline");

    // Brings back both kinds of change: the attachment that was swapped on body and the one that
    // was cleared from hand.
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(skeleton.findSlot("body")->attachment, "body");
    EXPECT_EQ(skeleton.findSlot("hand")->attachment, "hand");
}

TEST(SkeletonSkins, AFirstSkinFillsEmptySlotsWithItsSetupAttachments) {
    LogCapture log;
    // This data has no skin called default, and the setup attachment cap is found in summer only.
    // That makes the hat slot start out empty although the data names an attachment for it.
    const auto data = SkeletonData::parse(R"({"bones": ["root"],
        "slots": [{"name": "hat", "bone": "root", "attachment": "cap"}],
        "skins": [{"name": "summer", "attachments": {"hat": ["cap"]}}, {"name": "winter", "attachments": {}}]})",
                                          "hats");
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.findSlot("hat")->attachment, "");  // the default skin lacks it
    // An unknown skin is refused and counts for nothing: summer below is still the first skin and
    // fills the slot.
    EXPECT_FALSE(skeleton.setSkin("autumn"));
    EXPECT_TRUE(log.contains("no skin \"autumn\""));
    ASSERT_TRUE(skeleton.setSkin("summer"));
    EXPECT_EQ(skeleton.findSlot("hat")->attachment, "cap");
    // A later skin leaves what is shown alone; the setup pose then follows it.
    ASSERT_TRUE(skeleton.setSkin("winter"));
    EXPECT_EQ(skeleton.findSlot("hat")->attachment, "cap");
    // With winter in use, neither it nor the default skin has a cap, so returning to the setup
    // pose empties the slot that setSkin had left alone.
    skeleton.setToSetupPose();
    EXPECT_EQ(skeleton.findSlot("hat")->attachment, "");
}

// --- Data files ------------------------------------------------------------------------------------------

TEST(SkeletonDataFile, ReadsEverySection) {
    const auto data = testData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width(), 2.0f);
    EXPECT_EQ(data->height(), 4.0f);
    EXPECT_EQ(data->bones(), (std::vector<std::string>{"root", "hand"}));
    // Slots are found by their index in file order. Skins take the same index, as in the
    // hasAttachment call below, where 0 is body.
    EXPECT_EQ(data->findSlot("hat"), 2);
    EXPECT_EQ(data->slots()[1].bone, "hand");
    EXPECT_EQ(data->skins().size(), 3u);
    EXPECT_TRUE(data->defaultSkin().hasAttachment(0, "body_outline"));
    EXPECT_EQ(data->findAnimation("walk")->duration, 0.5f);
    EXPECT_EQ(data->findAnimation("walk")->events[0].name, "begin");  // sorted by time
    EXPECT_EQ(data->findAnimation("zero")->bounds, (Rect{-1, 0, 2, 4}));  // no bounds: the data's box
    EXPECT_EQ(data->findAnimation("missing"), nullptr);
}

// Each text breaks one rule. The error leads with the path to the offending value, such as
// skins[0].attachments.s[0], so an author can find it in a large file.
TEST(SkeletonDataFile, MalformedDataIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Two rules tie sections together. Bones, slots and skins refer to one another by names that
    // must exist, and a parent must be listed before its child, which refuses a bone that is its
    // own parent and rules out cycles. Event and key times must lie between 0 and the animation's
    // duration, both included.
    const Case cases[] = {
        {"{", "malformed JSON"},
        {"[]", "expected an object of members, got an array"},
        {R"({"width": -1})", "width: expected a number >= 0, got -1"},
        {R"({"height": "tall"})", "height: expected a number, got a text"},
        {R"({"width": 1e300})", "width: expected a number within the range of a float"},
        {R"({"bones": "root"})", "bones: expected an array, got a text"},
        {R"({"bones": ["a", "a"]})", "bones[1]: expected a unique name, got \"a\" again"},
        {R"({"bones": [""]})", "bones[0]: expected a non-empty text"},
        {R"({"slots": [{"name": "s", "bone": "nope"}]})", "slots[0].bone: expected the name of a bone, got \"nope\""},
        {R"({"bones": ["b"], "slots": [{"name": "s"}]})", "slots[0].bone: missing"},
        {R"({"bones": ["b"], "slots": [{"name": "s", "bone": "b"}, {"name": "s", "bone": "b"}]})",
         "slots[1].name: expected a unique name, got \"s\" again"},
        {R"({"skins": [{"name": "x", "attachments": {"ghost": ["a"]}}]})", "skins[0].attachments.ghost: expected the name of a slot, got \"ghost\""},
        {R"({"bones": ["b"], "slots": [{"name": "s", "bone": "b"}], "skins": [{"name": "x", "attachments": {"s": [1]}}]})",
         "skins[0].attachments.s[0]: expected a text, got a number"},
        {R"({"skins": [{"name": "x"}, {"name": "x"}]})", "skins[1].name: expected a unique name, got \"x\" again"},
        {R"({"animations": [{"name": "a"}]})", "animations[0].duration: missing"},
        {R"({"animations": [{"name": "a", "duration": -0.5}]})", "animations[0].duration: expected a number >= 0, got -0.5"},
        {R"({"animations": [{"duration": 1}]})", "animations[0].name: missing"},
        {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
         "animations[1].name: expected a unique name, got \"a\" again"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 2, "name": "e"}]}]})",
         "animations[0].events[0].time: expected a number from 0 to 1, got 2"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0, "name": "e", "int": 1e12}]}]})",
         "animations[0].events[0].int: expected an integer, got a fractional number"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0, "name": "e", "int": 1.5}]}]})",
         "animations[0].events[0].int: expected an integer, got a fractional number"},
        {R"({"animations": [{"name": "a", "duration": 1, "bounds": {"x": 0, "y": 0, "width": -1, "height": 1}}]})",
         "animations[0].bounds.width: expected a number >= 0, got -1"},
        {R"({"animations": [{"name": "a", "duration": 1, "bounds": [0, 0, 1, 1]}]})",
         "animations[0].bounds: expected an object of members, got an array"},
        {R"({"bones": ["a"], "pose": {"ghost": {}}})", "pose.ghost: expected the name of a bone, got \"ghost\""},
        {R"({"bones": ["a", "b"], "pose": {"a": {"parent": "b"}}})",
         "pose.a.parent: expected the name of a bone listed before it, got \"b\""},
        {R"({"bones": ["a"], "pose": {"a": {"parent": "a"}}})",
         "pose.a.parent: expected the name of a bone listed before it, got \"a\""},
        {R"({"bones": ["b"], "slots": [{"name": "s", "bone": "b"}], "skins": [{"name": "x", "images": {"s": {"i": {}}}}]})",
         "skins[0].images.s.i.sprite: missing"},
        {R"({"skins": [{"name": "x", "images": {"ghost": {}}}]})", "skins[0].images.ghost: expected the name of a slot"},
        {R"({"animations": [{"name": "a", "duration": 1, "bones": {"ghost": {}}}]})",
         "animations[0].bones.ghost: expected the name of a bone, got \"ghost\""},
        {R"({"bones": ["b"], "animations": [{"name": "a", "duration": 1, "bones": {"b": {"rotate": [{"time": 2}]}}}]})",
         "animations[0].bones.b.rotate[0].time: expected a number from 0 to 1, got 2"},
        {R"({"animations": [{"name": "a", "duration": 1, "slots": {"ghost": {}}}]})",
         "animations[0].slots.ghost: expected the name of a slot"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonData::parse(c.text, "bad", &error), nullptr) << c.text;
        // Searches for the reason inside the message rather than comparing all of it, as some of
        // the reasons listed give only the start of what is reported.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

// An arm under a body under the root; the arm's picture sits one unit along its bone.
constexpr const char* kPosedSkeleton = R"({
  "bones": ["root", "body", "arm"],
  "pose": {"root": {"x": 1, "scaleX": 2, "scaleY": 2}, "body": {"parent": "root", "y": 1},
           "arm": {"parent": "body", "x": 0.5, "rotation": 90}},
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "color": [1, 0.5, 0, 1]}, {"name": "body", "bone": "body"}],
  "skins": [
    {"name": "default", "images": {"arm": {"arm": {"sprite": "parts/arm", "x": 1, "width": 2, "height": 0.5}}}},
    {"name": "long", "images": {"arm": {"arm": {"sprite": "parts/long_arm", "width": 4}}}}
  ],
  "animations": [
    {"name": "wave", "duration": 1,
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -90}]},
               "body": {"translate": [{"time": 0.5, "x": 0, "y": 1}], "scale": [{"time": 0, "x": 1, "y": 0.5}]}},
     "slots": {"arm": {"attachment": [{"time": 0.75, "name": null}]}}}
  ]
})";

// Positions that went through a rotation are not exact, so they get a small tolerance. Checking x
// and y apart makes a failure show which one is off.
void expectNear(Vector2 got, Vector2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

// Follows one point through three nested bones, then through the position and flip of the skeleton
// itself.
TEST(SkeletonPose, BonesArePlacedThroughTheirParentsAndTheSkeletonsOwnPlacement) {
    std::string error;
    const auto data = SkeletonData::parse(kPosedSkeleton, "posed", &error);
    ASSERT_TRUE(data) << error;
    // Parents are stored as indices into the bone list: arm is bone 2 and its parent, body, is
    // bone 1.
    EXPECT_EQ(data->bonePoses()[2].parent, 1);
    EXPECT_EQ(data->slots()[0].boneIndex, 2);
    EXPECT_EQ(data->slots()[0].color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(data->slots()[1].color, (Color{1, 1, 1, 1})) << "slots are white unless told";
    Skeleton skeleton(data);
    // The world transforms are ready as soon as the skeleton is built. Only the later changes to
    // position and scale call for updateWorldTransform.
    const Affine2& arm = skeleton.bones()[2].world;
    // root at (1, 0) doubling, body 1 up in it, arm 0.5 right of the body and turned up.
    expectNear(arm.apply({0, 0}), {2, 2}, "the arm's origin");
    // Body stands at (1, 2), since its offset of 1 is doubled by root. The arm's 0.5 becomes 1,
    // giving (2, 2), and one unit along the arm, which points up, is doubled as well and ends at
    // (2, 4).
    expectNear(arm.apply({1, 0}), {2, 4}, "one unit along the turned arm");
    skeleton.position = {10, 0};
    skeleton.scale = {-1, 1};
    skeleton.updateWorldTransform();
    // The arm's origin at (2, 2) is mirrored first, to x -2, and moved by 10 after that, to x 8.
    expectNear(skeleton.bones()[2].world.apply({0, 0}), {8, 2}, "mirrored and moved with the skeleton");
    // Flipping one axis makes the determinant negative; the doubling by root and the quarter turn
    // leave its sign alone.
    EXPECT_LT(skeleton.bones()[2].world.determinant(), 0);
}

TEST(SkeletonPose, TheSkinInUseGivesAttachmentsTheirPicturesFallingBackToTheDefaultSkin) {
    Skeleton skeleton(SkeletonData::parse(kPosedSkeleton, "posed"));
    // image takes a slot index. Slot 0 is arm and slot 1 is body, which has no attachment and so
    // no picture.
    ASSERT_TRUE(skeleton.image(0));
    EXPECT_EQ(skeleton.image(0)->sprite, "parts/arm");
    EXPECT_EQ(skeleton.image(0)->position, (Vector2{1, 0}));
    EXPECT_EQ(skeleton.image(1), nullptr) << "a slot showing nothing";
    ASSERT_TRUE(skeleton.setSkin("long"));
    EXPECT_EQ(skeleton.image(0)->sprite, "parts/long_arm");
    // The long skin gives a width only, so the height falls back to 1. It does not take the 0.5 of
    // the default skin's picture: the whole picture is replaced, not its single values.
    EXPECT_EQ(skeleton.image(0)->size, (Vector2{4, 1}));
    EXPECT_TRUE(skeleton.hasAttachment("arm", "arm")) << "a picture lists its attachment in the skin";
}

TEST(SkeletonPose, AnimationsOffsetTheSetupPoseByTheirKeysAndSetSlotsFromTheirKeyTimes) {
    const auto data = SkeletonData::parse(kPosedSkeleton, "posed");
    Skeleton skeleton(data);
    AnimationState state(data);
    struct Case {
        float played;      // seconds, looping
        float armAngle;    // degrees added to the setup 90
        float bodyUp;      // added to the setup y of 1 (held from the only key)
        bool armShown;
    };
    // The angle runs evenly from 0 to -90 over 1 s, so 0.75 s gives -67.5. The slot key takes
    // effect exactly at 0.75 and hides the arm. 1.25 s wraps to 0.25, where the angle is -22.5 and
    // the arm shows again. The offset of body has a single key at 0.5 and applies before that time
    // too.
    const Case cases[] = {{0, 0, 1, true}, {0.5f, -45, 1, true}, {0.75f, -67.5f, 1, false}, {1.25f, -22.5f, 1, true}};
    for (const Case& c : cases) {
        // Starts each case from the setup pose, so that the arm hidden by the 0.75 case cannot
        // carry over into the next one.
        skeleton.setToSetupPose();
        // Setting the animation again starts a new entry at time 0, so the update below lands on
        // the case's time and does not add to the previous one.
        state.setAnimation(0, "wave", true);
        state.update(c.played);
        state.apply(skeleton);
        const Skeleton::Bone& arm = skeleton.bones()[2];
        EXPECT_NEAR(arm.rotation, 90 + c.armAngle, 1e-3f) << c.played;
        EXPECT_NEAR(skeleton.bones()[1].position.y, 1 + c.bodyUp, 1e-4f) << c.played;
        EXPECT_EQ(skeleton.bones()[1].scale, (Vector2{1, 0.5f})) << c.played;
        EXPECT_EQ(skeleton.slots()[0].attachment.empty(), !c.armShown) << c.played;
    }
    state.clearTracks();
    state.apply(skeleton);
    // The last case left the arm at 67.5 degrees. Applying a state without entries has to undo
    // that rather than leave the bone where it was.
    EXPECT_EQ(skeleton.bones()[2].rotation, 90) << "nothing playing: the setup pose";
}

TEST(SkeletonDataFile, AFileWithoutSkinsStillHasADefaultSkin) {
    // Every section may be left out. A missing width and height count as 0, hence the empty box
    // below.
    const auto data = SkeletonData::parse("{}", "bare");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->defaultSkin().name, "default");
    EXPECT_EQ(data->defaultBounds(), (Rect{0, 0, 0, 0}));
}

// Points the shipped path at a temporary folder, so that load reads the files each test writes.
class SkeletonAssets : public testing::Test {
protected:
    // Members are built before this body runs, so the folder already exists when its path is
    // handed over. The cache is cleared first because a skeleton loaded by an earlier test would
    // be returned in place of the file.
    SkeletonAssets() {
        SkeletonDataAssets::clear();
        Paths::setShipped(folder.path());
    }
    // Runs before the members are destroyed, so Paths stops pointing at the folder while the
    // folder still exists.
    ~SkeletonAssets() override {
        SkeletonDataAssets::clear();
        Paths::reset();
    }

    testutil::TempFolder folder;
    LogCapture log;
};

TEST_F(SkeletonAssets, LoadsOnceAndShares) {
    testutil::writeFile(folder / "skeletons/hero.json", kTestSkeleton);
    const auto first = SkeletonDataAssets::load("hero");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "hero");
    // With the file gone, the second load can only succeed from the cache. The comparison is
    // between pointers, so it has to be the same object and not an equal one.
    std::filesystem::remove(folder / "skeletons/hero.json");
    EXPECT_EQ(SkeletonDataAssets::load("hero"), first);
}

TEST_F(SkeletonAssets, BadFilesAndNamesGiveNoneAndALoggedError) {
    testutil::writeFile(folder / "skeletons/broken.json", R"({"bones": 3})");
    // A valid skeleton just outside the skeletons folder. If ../secret were followed, it would
    // load, so a null result cannot be put down to bad content.
    testutil::writeFile(folder / "secret.json", kTestSkeleton);
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", "Skeleton \"missing\" could not be read"},
        {"broken", "skeletons/broken.json: bones: expected an array, got a number"},
        {"../secret", "Skeleton \"../secret\" could not be read"},
        {"/etc/passwd", "Skeleton \"/etc/passwd\" could not be read"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a message logged for an earlier name cannot satisfy the
        // check for this one.
        log.clear();
        EXPECT_EQ(SkeletonDataAssets::load(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
    // Failures are not remembered: a fixed file loads.
    testutil::writeFile(folder / "skeletons/broken.json", kTestSkeleton);
    EXPECT_TRUE(SkeletonDataAssets::load("broken"));
}

TEST(SkeletonShippedData, TheDemoSkeletonLoads) {
    SkeletonDataAssets::clear();
    // GAME_SOURCE_DIR has to be a string literal, as it is joined to "/assets" by the compiler.
    Paths::setShipped(GAME_SOURCE_DIR "/assets");
    const auto data = SkeletonDataAssets::load("customer");
    // The path and the cache are put back before the assertion, which leaves the test on failure
    // and would skip anything after it. The local pointer keeps the data alive once the cache is
    // cleared.
    Paths::reset();
    SkeletonDataAssets::clear();
    ASSERT_TRUE(data);
    // A lower bound, so adding animations to the asset does not break the test.
    EXPECT_GE(data->animations().size(), 2u);
    const int body = data->findSlot("body");
    EXPECT_TRUE(data->defaultSkin().hasAttachment(body, "body"));
    EXPECT_TRUE(data->defaultSkin().hasAttachment(body, "body_outline"));
}

// --- Components ------------------------------------------------------------------------------------------

class SkeletonComponents : public testing::Test {
protected:
    // Registers the parsed data under the name test, so components can find it without a file.
    // Adding the system to the loop is what makes loop.tick advance the players.
    SkeletonComponents() {
        SkeletonDataAssets::clear();
        SkeletonDataAssets::add("test", testData());
        loop.addSystem(system);
    }
    ~SkeletonComponents() override {
        // system is declared after loop and is therefore destroyed first, so it is taken out of
        // the loop while both still exist.
        loop.removeSystem(system);
        SkeletonDataAssets::clear();
    }

    // Builds an object with a ready player. The fields are filled in before initialize because
    // that is the call that reads them, and forcing it makes the state usable at once instead of
    // at the first frame. The graphic variant passes its own transform; an empty pointer leaves
    // the choice to GameObject.
    template <class T>
    T& make(const char* animation, bool loops, std::unique_ptr<Transform> transform = {}) {
        GameObject& object = GameObject::create("Actor", nullptr, std::move(transform));
        T& player = *object.addComponent<T>();
        player.skeletonData = "test";
        player.animationName = animation;
        player.loop = loops;
        player.initialize(true);
        return player;
    }

    Loop loop;
    SkeletonSystem system;
};

TEST_F(SkeletonComponents, InitialisePlaysTheConfiguredAnimation) {
    auto& actor = make<SkeletonAnimation>("walk", true);
    ASSERT_TRUE(actor.isValid());
    EXPECT_EQ(actor.data()->name(), "test");
    EXPECT_EQ(actor.currentAnimationName(), "walk");
    // A component picks the default skin itself, whereas a bare Skeleton has no skin until it is
    // told.
    EXPECT_EQ(actor.skeleton().skin()->name, "default");
    EXPECT_EQ(actor.skeleton().findSlot("body")->attachment, "body");
    loop.tick(0.25);
    EXPECT_EQ(actor.state().current(0)->trackTime(), 0.25f);
}

// Changes both the slot and the playing animation first, so a reset that missed either of them
// would show.
TEST_F(SkeletonComponents, ReinitialiseGivesSetupAttachmentsAndAFreshState) {
    auto& actor = make<SkeletonAnimation>("walk", true);
    actor.skeleton().setAttachment("body", "body_outline");
    actor.state().setAnimation(0, "one", false);
    loop.tick(0.25);
    // Without force, a player that is already initialised is left as it is, so the animation set
    // by hand goes on playing.
    actor.initialize(false);  // already done: nothing changes
    EXPECT_EQ(actor.currentAnimationName(), "one");
    actor.initialize(true);
    EXPECT_EQ(actor.currentAnimationName(), "walk");
    EXPECT_EQ(actor.state().current(0)->trackTime(), 0.0f);
    EXPECT_EQ(actor.skeleton().findSlot("body")->attachment, "body");
}

TEST_F(SkeletonComponents, TimeFollowsTheComponentsClock) {
    struct Case {
        const char* name;
        float componentScale;
        bool unscaled;
        double globalScale;
        bool enabled;
        float expected;  // track time after two 0.25 s frames
    };
    // The component's scale and the global scale both slow the track: 0.5 turns two frames of 0.25
    // s into 0.25 s. unscaledTime leaves out the global scale, so that case still reaches 0.5 with
    // game time at 0.
    const Case cases[] = {
        {"plain", 1, false, 1, true, 0.5f},
        {"component scale", 0.5f, false, 1, true, 0.25f},
        {"component scale 0 freezes", 0, false, 1, true, 0},
        {"game time stopped", 1, false, 0, true, 0},
        {"unscaled plays on while game time is stopped", 1, true, 0, true, 0.5f},
        {"disabled pauses", 1, false, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the global scale at 0, so it is set back before the next
        // player is made.
        Time::setTimeScale(1);
        auto& actor = make<SkeletonAnimation>("one", false);
        actor.timeScale = c.componentScale;
        actor.unscaledTime = c.unscaled;
        actor.setEnabled(c.enabled);
        Time::setTimeScale(c.globalScale);
        loop.tick(0.25);
        loop.tick(0.25);
        EXPECT_EQ(actor.state().current(0)->trackTime(), c.expected);
    }
    // The scale is global and would otherwise stay in force for later tests. The loop holds no
    // assertion that returns early, so this line is reached.
    Time::setTimeScale(1);
}

TEST_F(SkeletonComponents, UpdateByZeroPosesAndRaisesTheFirstEvents) {
    auto& actor = make<SkeletonAnimation>("walk", false);
    std::vector<std::string> events;
    const Subscription names =
        actor.state().event.subscribe([&](TrackEntry&, const SkeletonEvent& key) { events.push_back(key.name); });
    // An update of 0 s moves no time but still raises the events at time 0, here begin.
    actor.update(0);
    EXPECT_EQ(events, std::vector<std::string>{"begin"});
    // Reaches the end at 0.5 s and passes mid on the way. begin is not raised a second time.
    actor.update(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "mid"}));
    EXPECT_TRUE(actor.state().current(0)->isComplete());
}

TEST_F(SkeletonComponents, BoundsAreThePlayingAnimationsBoxThroughTheTransform) {
    auto& actor = make<SkeletonAnimation>("walk", true);
    actor.transform().setPosition({10, 20, 5});
    actor.transform().setLocalScale({2, 2, 1});
    const Bounds bounds = actor.bounds();
    // walk's box has its corners at (0, 1) and (3, 3). Doubled and moved by (10, 20) they become
    // (10, 22) and (16, 26). The box is flat, so both corners have the z of the transform.
    EXPECT_EQ(bounds.min(), (Vector3{10, 22, 5}));
    EXPECT_EQ(bounds.max(), (Vector3{16, 26, 5}));
    actor.setAnimationName("one");
    // Poses the skeleton with the new animation without moving time on. The left edge of one, at
    // -1, then becomes 10 - 2 = 8.
    actor.update(0);
    EXPECT_EQ(actor.bounds().min(), (Vector3{8, 20, 5}));
}

TEST_F(SkeletonComponents, RendererFloatsReadZeroUntilSet) {
    auto& actor = make<SkeletonAnimation>("walk", true);
    // An unset value reads as 0, so only hasFloat can tell it from one that was set to 0.
    EXPECT_FALSE(actor.properties().hasFloat(SkeletonAnimation::fillPhase));
    EXPECT_EQ(actor.properties().getFloat(SkeletonAnimation::fillPhase), 0.0f);
    actor.properties().setFloat(SkeletonAnimation::fillPhase, 0.75f);
    actor.properties().setFloat(SkeletonAnimation::fillPhase, 1.0f);
    // Reads by name the value that was written through the constant, so both must mean the same
    // property. The later write has replaced the 0.75.
    EXPECT_EQ(actor.properties().getFloat("_FillPhase"), 1.0f);
}

TEST_F(SkeletonComponents, MissingDataLeavesAnEmptyPlayer) {
    LogCapture log;
    // Built by hand instead of with make, which would initialise the player before the loop gets
    // to it.
    GameObject& object = GameObject::create("Ghost");
    auto& actor = *object.addComponent<SkeletonAnimation>();
    actor.skeletonData = "nowhere";
    actor.animationName = "walk";
    loop.tick(0.25);  // initialises on its first frame
    EXPECT_TRUE(actor.isInitialized());
    // Initialised and valid are separate: the attempt has been made, but there is no skeleton
    // behind it.
    EXPECT_FALSE(actor.isValid());
    EXPECT_TRUE(log.contains("Skeleton \"nowhere\" could not be read"));
    EXPECT_EQ(actor.currentAnimationName(), "");
    // state() can still be called without data. It refuses each animation, and another tick of the
    // empty player must pass quietly.
    EXPECT_EQ(actor.state().setAnimation(0, "walk", true), nullptr);
    loop.tick(0.25);
}

TEST_F(SkeletonComponents, SetDataReinitialisesWithIt) {
    auto& actor = make<SkeletonAnimation>("walk", true);
    // Has a walk as well, but 2 s long, so the configured name still plays and the duration tells
    // which data it came from.
    const auto other = SkeletonData::parse(R"({"animations": [{"name": "walk", "duration": 2}]})", "other");
    actor.setData(other);
    EXPECT_EQ(actor.data(), other);
    // The configured name follows the data that was handed over. other was never added to the
    // assets, so the data is used as given and not looked up by name.
    EXPECT_EQ(actor.skeletonData, "other");
    EXPECT_EQ(actor.state().current(0)->animationDuration(), 2.0f);
}

TEST_F(SkeletonComponents, TheGraphicVariantAdvancesTheSameWay) {
    // The graphic is made with a RectTransform and is otherwise driven by the same loop, system
    // and calls as SkeletonAnimation.
    auto& graphic = make<SkeletonGraphic>("one", false, std::make_unique<RectTransform>());
    std::vector<std::string> completed;
    const Subscription completes =
        graphic.state().complete.subscribe([&](TrackEntry& e) { completed.push_back(e.animationName()); });
    // Four ticks of 0.25 s end exactly at the duration of 1 s, so the last of them raises the one
    // completion.
    for (int i = 0; i < 4; ++i) loop.tick(0.25);
    EXPECT_EQ(completed, std::vector<std::string>{"one"});
    EXPECT_EQ(graphic.currentAnimationName(), "one");
}

TEST_F(SkeletonComponents, AHandlerMayReinitialiseItsOwnPlayer) {
    auto& actor = make<SkeletonAnimation>("one", false);
    // Runs during the update of the state it was subscribed on, and initialize(true) starts the
    // player afresh under that update. The player has to get through the rest of the frame after
    // the handler returns.
    const Subscription reinitialiser = actor.state().complete.subscribe([&](TrackEntry&) {
        actor.animationName = "walk";
        actor.initialize(true);
    });
    for (int i = 0; i < 4; ++i) loop.tick(0.25);
    EXPECT_EQ(actor.currentAnimationName(), "walk");
    // walk reads 0.25 after its first full frame, so no time from the frame that replaced one was
    // added to it.
    loop.tick(0.25);
    EXPECT_EQ(actor.state().current(0)->trackTime(), 0.25f);
}

TEST_F(SkeletonComponents, RegisteredForSceneFiles) {
    // These names are what scene files would refer to, so renaming a class must not change them.
    EXPECT_EQ(GameObject::create("A").addComponent<SkeletonAnimation>()->typeName(), "engine.SkeletonAnimation");
    EXPECT_EQ(GameObject::create("B", nullptr, std::make_unique<RectTransform>())
                  .addComponent<SkeletonGraphic>()
                  ->typeName(),
              "engine.SkeletonGraphic");
}

}  // namespace
}  // namespace engine
