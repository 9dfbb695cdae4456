/*
 * Checks a timeline's life from Play to its end, and how cutscenes it marks as watched are stored.
 * The fixture puts a launcher that counts transitions, a screen that records fades and the
 * timeline on one object, and tests move time by hand through ticks. Since a timeline may be
 * destroyed when it ends, tests that go that far hold it by an engine pointer and accept either a
 * missing object or a finished one. The last test plays nothing and calls SetCutsceneAsWatched
 * directly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/tests/SaveTestSupport.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root::testing_saves {
namespace {

// Records the plain fades from black asked of the screen.
class CurtainSpy : public ROOT_UIManager {
public:
    // Only the duration is kept, and nothing on a screen changes.
    void FadeIn(float duration) override { fades.push_back(duration); }
    std::vector<float> fades;
};

class TimelineTest : public SaveTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the scene objects are created on top of it.
        SaveTest::SetUp();
        auto& scene = engine::GameObject::create("Game");
        launcher = scene.addComponent<testing_services::FakeLevelLauncher>();
        curtain = scene.addComponent<CurtainSpy>();
        timeline = scene.addComponent<ROOT_Timeline>();
    }

    void ticks(int frames, double dt = 1.0 / 60) {
        // Runs whole frames of dt seconds each, so ticks(3, 0.25) moves time by 0.75 seconds.
        for (int frame = 0; frame < frames; ++frame) loop.tick(dt);
    }

    testing_services::FakeLevelLauncher* launcher = nullptr;
    CurtainSpy* curtain = nullptr;
    ROOT_Timeline* timeline = nullptr;
};

// Without events a timeline counts as all finished on its first frame and ends on its second, unfaded.
TEST_F(TimelineTest, APlayWithoutEventsEndsOnItsSecondFrameUnfadedWithOneTransition) {
    // The timeline may be gone after its last frame, and this pointer then reads as empty where
    // the raw member would dangle.
    const engine::Ptr<ROOT_Timeline> played = timeline;
    played->Play(false);
    ticks(1);
    EXPECT_TRUE(played->AllEventsFinished());
    EXPECT_TRUE(played->IsPlaying());
    // All events are finished after one frame, yet the launcher is moved on only when the timeline
    // itself ends, one frame later.
    EXPECT_EQ(launcher->transitions, 0);

    ticks(1);
    EXPECT_TRUE(!played.get() || played->IsFinished());
    EXPECT_TRUE(!played.get() || !played->IsPlaying());
    EXPECT_EQ(launcher->transitions, 1);
    // More frames than needed, to give a second transition the chance to show.
    ticks(10);
    EXPECT_EQ(launcher->transitions, 1) << "a finished timeline finishes once";
    EXPECT_TRUE(curtain->fades.empty());
}

TEST_F(TimelineTest, AfterASkippedCutsceneTheFadeWaitsASecond) {
    // An event waiting for its delay keeps the timeline playing meanwhile.
    const ROOT_TimelineSheet sheet = testing_support::MakeSheet({{"ENDLEVEL", 10}});
    // The sheet is a local of the test and is passed by address, so it has to live as long as the
    // timeline uses it.
    timeline->Init(&sheet);
    timeline->Play(true);
    // Three frames make 0.75 seconds, still short of the one second wait.
    ticks(3, 0.25);
    EXPECT_TRUE(curtain->fades.empty());
    // Two more frames make 1.25 seconds, so the wait ends within them and exactly one fade of half
    // a second is asked for.
    ticks(2, 0.25);
    EXPECT_EQ(curtain->fades, std::vector<float>{0.5f});
    EXPECT_FALSE(timeline->IsFinished());
}

// Only the skip to a break that starts the next timeline moves the launcher on; the end skip leaves that
// to its caller.
TEST_F(TimelineTest, SkipsFinishAtOnceWhileClearDoesNot) {
    // The transitions column is what the launcher must count right after the call and still after
    // ten more frames. Clear is the one case that does not leave the timeline finished, though it
    // too has stopped playing by the end.
    const struct {
        const char* way;
        std::function<void(ROOT_Timeline&)> call;
        bool finished;
        int transitions;
    } cases[] = {
        {"SkipToEnd", [](ROOT_Timeline& t) { t.SkipToEnd(); }, true, 0},
        {"SkipToBreak", [](ROOT_Timeline& t) { t.SkipToBreak(true, false); }, true, 1},
        {"ForceFinish", [](ROOT_Timeline& t) { t.ForceFinish(); }, true, 0},
        {"Clear", [](ROOT_Timeline& t) { t.Clear(); }, false, 0},
    };
    for (const auto& c : cases) {
        launcher->transitions = 0;
        // Each case gets a timeline of its own, because the one before may already be finished or
        // destroyed.
        const engine::Ptr<ROOT_Timeline> played = engine::GameObject::create(c.way).addComponent<ROOT_Timeline>();
        played->Play(false);
        c.call(*played.get());
        // A skip that reaches the end destroys the timeline.
        EXPECT_EQ(!played.get() || played->IsFinished(), c.finished) << c.way;
        EXPECT_EQ(launcher->transitions, c.transitions) << c.way << " at once";
        // Catches a transition that would come late, on a following frame.
        ticks(10);
        EXPECT_FALSE(played.get() && played->IsPlaying()) << c.way;
        EXPECT_EQ(launcher->transitions, c.transitions) << c.way << " later";
    }
}

TEST_F(TimelineTest, ACutsceneIsAnIntroOrAnOutro) {
    const std::pair<ROOT_Timeline::TimelineType, bool> cases[] = {
        {ROOT_Timeline::TimelineType::Intro, true},
        {ROOT_Timeline::TimelineType::Gameplay, false},
        {ROOT_Timeline::TimelineType::Outro, true},
    };
    for (const auto& [type, cutscene] : cases) {
        timeline->type = type;
        EXPECT_EQ(timeline->IsCutscene(), cutscene) << engine::enumToName(type);
    }
}

// One watch record after another on the same slot: what is stored and whether the first-time event came.
// A game cutscene is the one of its sheet's cutscene type.
TEST_F(TimelineTest, WatchedCutscenesAreRecordedInTheSlotAndOnlyGrow) {
    ROOT_PlayerProfile& profile = bootProfile();
    std::vector<std::pair<std::string, std::string>> firstTimes;
    const engine::Subscription cutsceneWatchedFirstTime = events->CutsceneWatchedFirstTime.subscribe(
        [&](const std::string& name, const std::string& type) { firstTimes.emplace_back(name, type); });
    // References into the live profile, so each case reads what the call has just written.
    const ROOT_LevelData& level = *profile.GetLevelData("1_2");
    const ROOT_Slot& slot = *profile.SelectedSlot();
    using Type = ROOT_Timeline::TimelineType;
    // The cases share one slot, so each starts from what the earlier ones stored. The first intro
    // goes from skipped to watched, and the skip after that no longer lowers it. A first-time
    // event is expected only where the state reaches watched.
    const struct {
        const char* levelID;
        const char* contentID;
        CutsceneType cutscene;
        Type type;
        bool skipped;
        // A function and not a value, because it has to be read after the timeline has recorded
        // the cutscene.
        std::function<int()> stored;
        // The two cases expecting 4 add up an intro and an outro that earlier cases brought to 2
        // each. They show that gameplay and credits change neither state.
        int expected;
        bool firstTime;
    } cases[] = {
        {"1_2", "1_2", CutsceneType::None, Type::Intro, true, [&] { return level.introWatched; }, CONSTANTS::CUTSCENE_SKIPPED, false},
        {"1_2", "1_2", CutsceneType::None, Type::Intro, false, [&] { return level.introWatched; }, CONSTANTS::CUTSCENE_WATCHED, true},
        {"1_2", "1_2", CutsceneType::None, Type::Intro, true, [&] { return level.introWatched; }, CONSTANTS::CUTSCENE_WATCHED, false},
        {"1_2", "1_2", CutsceneType::None, Type::Intro, false, [&] { return level.introWatched; }, CONSTANTS::CUTSCENE_WATCHED, false},
        {"1_2", "1_2", CutsceneType::None, Type::Outro, false, [&] { return level.outroWatched; }, CONSTANTS::CUTSCENE_WATCHED, true},
        {"1_2", "1_2", CutsceneType::None, Type::Gameplay, false, [&] { return level.introWatched + level.outroWatched; }, 4, false},
        {"", "Outro", CutsceneType::Outro, Type::Intro, true, [&] { return slot.isOutroWatched; }, CONSTANTS::CUTSCENE_SKIPPED, false},
        {"", "Outro", CutsceneType::Outro, Type::Intro, false, [&] { return slot.isOutroWatched; }, CONSTANTS::CUTSCENE_WATCHED, true},
        {"", "Intro", CutsceneType::Intro, Type::Intro, false, [&] { return slot.isIntroWatched; }, CONSTANTS::CUTSCENE_WATCHED, true},
        {"", "Credits", CutsceneType::Credits, Type::Intro, false, [&] { return slot.isIntroWatched + slot.isOutroWatched; }, 4, false},
    };
    std::deque<ROOT_TimelineSheet> sheets;  // outlive the timeline
    for (const auto& c : cases) {
        launcher->levelID = c.levelID;
        launcher->contentID = c.contentID;
        // The deque keeps earlier sheets in place as it grows, so the pointer the timeline holds
        // stays valid until the next Init.
        ROOT_TimelineSheet& sheet = sheets.emplace_back("Cutscene");
        sheet.SetIsGameCutscene(c.cutscene != CutsceneType::None);
        sheet.cutsceneType = c.cutscene;
        timeline->Init(&sheet);
        timeline->type = c.type;
        firstTimes.clear();
        timeline->SetCutsceneAsWatched(c.skipped);
        const std::string label = std::string(c.contentID) + " " + engine::enumToName(c.type) +
                                  (c.skipped ? " skipped" : " watched");
        EXPECT_EQ(c.stored(), c.expected) << label;
        // An ASSERT, because front() below must not be called on an empty list.
        ASSERT_EQ(firstTimes.size(), c.firstTime ? 1u : 0u) << label;
        if (!c.firstTime) continue;
        // A level's event carries its level type, while that of a game cutscene repeats the
        // content ID, as in "Outro" and "Outro".
        const std::string type = c.levelID[0] ? ROOT_PlayerProfile::GetLevelType(c.levelID, true) : c.contentID;
        EXPECT_EQ(firstTimes.front(), std::make_pair(std::string(c.contentID), type)) << label;
    }
}

}  // namespace
}  // namespace Root::testing_saves
