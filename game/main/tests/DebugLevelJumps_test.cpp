/*
 * Boots the whole demo game once per test and runs its level-jump debug tools against the real
 * profile, events and launcher. Most tests copy the level records into a table of flags, run a
 * jump, and compare a second copy with a table built from the first. The fixture also logs level
 * completions and first cutscene watches from the event manager, so order and repeats are checked
 * as well as the end state. Expected tables depend on the order of the story levels, which begins
 * 1_1, 4_1, 1_2. Process-wide settings are put back after each test, because they outlive the
 * fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/main/MainMenuState.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_DebugTools.h"
#include "game/main/ROOT_MainManager.h"
#include "game/core/states/StateManager.h"
#include "game/main/tests/BootDriver.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"

namespace Root {
namespace {

// The flags the level jumps set in a level's record.
struct RecordFlags {
    std::string id;
    bool completed = false;
    bool unlocked = false;
    bool unlockedByDebug = false;
    bool unlockedByKey = false;
    bool unlockAnimationPlayed = false;

    // Compares all six fields, so an expected row must also state the flags a jump leaves alone. A
    // level that gained only the animation flag by mistake still fails the comparison.
    bool operator==(const RecordFlags&) const = default;
};

// GoogleTest finds this by argument lookup in the type's own namespace and uses it to print a
// failed table comparison in readable rows.
std::ostream& operator<<(std::ostream& out, const RecordFlags& r) {
    return out << r.id << " completed " << r.completed << " unlocked " << r.unlocked << " byDebug "
               << r.unlockedByDebug << " byKey " << r.unlockedByKey << " animation " << r.unlockAnimationPlayed;
}

// The values follow the field order of the struct: completing through the debug tools is expected
// to set all five flags, the key flag included.
constexpr RecordFlags Completed(const char* id) { return {id, true, true, true, true, true}; }

// Boots the demo game to its main menu in a fresh data folder; the tests then use its debug tools on
// the demo's story levels (1_1, 4_1, 1_2..1_5, 2_1..2_3, 3_1..3_3).
class DebugLevelJumps : public ::testing::Test {
protected:
    // The data paths come before the scene load, because booting starts there and runs on through
    // the frames that follow. A failed ASSERT leaves this method at once and GoogleTest then skips
    // the test body, but still runs TearDown.
    void SetUp() override {
        testing_support::resetBootState();
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        engine::Prefs::setInstancePath(state.dataFolder() / "prefs.sqlite");
        ASSERT_TRUE(engine::SceneManager::loadScene("base"));
        // The boot is spread over frames, so it gets up to 4000 of them. On failure the message is
        // the boot's own error if it left one.
        ASSERT_TRUE(runUntil(onMainMenu)) << ROOT_MainManager::BootFailure().value_or("no main menu");
        // Fetched only once the main menu is up, and checked together below, so the test bodies
        // can use the four pointers without testing them again.
        debug = Managers::DebugManager();
        tools = Managers::DebugTools();
        profile = Managers::PlayerProfile();
        events = Managers::EventManager();
        ASSERT_TRUE(debug && tools && profile && events);
        // Subscribing after the boot keeps its events out of the lists; they hold only what the
        // test itself sets off.
        subscriptions.push_back(events->LevelComplete.subscribe(
            [this](const std::string& id, bool first) { levelCompletes.emplace_back(id, first); }));
        subscriptions.push_back(events->CutsceneWatchedFirstTime.subscribe(
            [this](const std::string& id, const std::string& type) { firstWatches.emplace_back(id, type); }));
    }
    // The loop goes first, while the state cleared below is still in place. The rest is static
    // state that the next test in the same process would otherwise inherit, such as the current
    // mechanic or the prefs path.
    void TearDown() override {
        loop.reset();
        ROOT_MainManager::SetConfig(nullptr);
        ROOT_MainManager::DebugData() = DebugData{};
        Mechanics::MechanicsConnector::ResetForTests();
        engine::Prefs::setInstancePath({});
        engine::app::reset();
    }

    void tick() { testing_support::tickBoot(*loop); }
    // The frame limit turns a condition that never comes true into a failed check instead of a
    // test that hangs.
    bool runUntil(const std::function<bool()>& done, int frames = 4000) {
        return testing_support::runBootUntil(*loop, done, frames);
    }
    // Being in the menu state is not enough: a state change may still be under way, and a jump
    // begun then would run into it. It is static so that it can be passed directly as the
    // condition to wait for.
    static bool onMainMenu() {
        const ROOT_MainManager* main = Managers::MainManager();
        return main && main->GameLoaded && main->StateManager()->IsDuring<MainMenuState>() &&
               !main->StateManager()->DuringSetOrPush();
    }

    // Returns copies, so a table taken before a jump keeps the old values. Rows come in the order
    // of the slot's own table, and tests index into it: row 0 is 1_1 and row 7 is 2_2.
    std::vector<RecordFlags> records() const {
        std::vector<RecordFlags> table;
        for (const auto& [id, record] : profile->SelectedSlot()->levelsDatas) {
            const ROOT_LevelData& r = record->RootData();
            table.push_back({id, r.completed, r.unlocked, r.unlockedByDebug, r.isLevelUnlockedByKey,
                             r.unlockAnimationPlayed});
        }
        return table;
    }
    // Gives the live record, so a test can also write through it. The id must have a record, since
    // the result is dereferenced unchecked. Look it up again after selecting a slot rather than
    // keeping the reference.
    ROOT_LevelData& record(const std::string& id) const { return profile->GetAllLevelData(id)->RootData(); }
    testing_support::ScopedGameState state{"debug-levels"};
    // Held by pointer so that TearDown can destroy it before the other members go.
    std::unique_ptr<engine::Loop> loop = std::make_unique<engine::Loop>();
    ROOT_DebugManager* debug = nullptr;
    ROOT_DebugTools* tools = nullptr;
    ROOT_PlayerProfile* profile = nullptr;
    ROOT_EventManager* events = nullptr;
    // Each entry pairs the level id with the event's flag for a first completion; a level that was
    // already completed arrives with false.
    std::vector<std::pair<std::string, bool>> levelCompletes;
    std::vector<std::pair<std::string, std::string>> firstWatches;
    // Declared after the two lists its callbacks write to, so it is destroyed before them.
    std::vector<engine::Subscription> subscriptions;
};

// What counts as before the target is the place in the story list, not the number in the id: 4_1
// stands second, so it is completed on the way to 1_5.
TEST_F(DebugLevelJumps, CompleteLevelsUpToTheFifthLevelCompletesTheLevelsBeforeItAndUnlocksIt) {
    const std::vector<RecordFlags> before = records();
    std::vector<std::string> hooked;
    tools->onCompleteLevels = [&](const std::string& id) { hooked.push_back(id); };

    ASSERT_TRUE(tools->CompleteLevels("1_5", false));

    // The target is opened by debug but, unlike the completed levels, gets no key flag. Six rows
    // are written out here; the loop copies row 6 onwards from the earlier table, which proves
    // that later levels stay untouched.
    std::vector<RecordFlags> expected{Completed("1_1"), Completed("4_1"), Completed("1_2"),
                                      Completed("1_3"), Completed("1_4"), {"1_5", false, true, true, false, true}};
    for (size_t i = expected.size(); i < before.size(); ++i) expected.push_back(before[i]);
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(profile->CurrentLevel(), "1_5");
    EXPECT_EQ(profile->LastPlayedLevel(), "1_5");
    EXPECT_EQ(hooked, (std::vector<std::string>{"1_1", "4_1", "1_2", "1_3", "1_4"}));
    EXPECT_EQ(levelCompletes, (std::vector<std::pair<std::string, bool>>{
                                  {"1_1", true}, {"4_1", true}, {"1_2", true}, {"1_3", true}, {"1_4", true}}));
    // One event per completed level, five in all, although both the intro and the outro of each
    // are marked.
    EXPECT_EQ(firstWatches.size(), 5u);
    EXPECT_EQ(firstWatches.front(), (std::pair<std::string, std::string>{"1_1", "TM"}));
    // Both cutscenes of a completed level count as skipped.
    EXPECT_EQ(record("1_4").introWatched, CONSTANTS::CUTSCENE_SKIPPED);
    EXPECT_EQ(record("1_4").outroWatched, CONSTANTS::CUTSCENE_SKIPPED);
    EXPECT_EQ(record("1_5").introWatched, 0);
    // Saved: the stored slot holds the jump.
    profile->SelectSlot(profile->selectedSlot);
    EXPECT_TRUE(record("1_4").completed);
    EXPECT_TRUE(record("1_5").unlockedByDebug);
}

// No level stands before 1_1, so the jump only unlocks it and no completion is reported.
TEST_F(DebugLevelJumps, CompleteLevelsForTheFirstLevelCompletesNothing) {
    const std::vector<RecordFlags> before = records();
    ASSERT_TRUE(tools->CompleteLevels("1_1", false));

    std::vector<RecordFlags> expected = before;
    expected[0] = {"1_1", false, true, true, false, true};
    EXPECT_EQ(records(), expected);
    EXPECT_TRUE(levelCompletes.empty());
}

TEST_F(DebugLevelJumps, UnlockAllCompletesEveryStoryLevelOnceAndReloadsTheMap) {
    // Makes one of the 32 levels a repeat: it is still reported as completed, but with false, and
    // it sends no first watch, which leaves 31 of those.
    record("1_2").completed = true;
    std::vector<std::string> byDebug;
    const engine::Subscription levelsCompletedByDebug = events->LevelsCompletedByDebug.subscribe([&](const std::string& id) { byDebug.push_back(id); });

    tools->UnlockLevels("", true);

    const std::vector<std::string>& story = ROOT_PlayerProfile::StoryLevelIds();
    // Pins the story length that the counts in this test and in the debug play test rely on.
    ASSERT_EQ(story.size(), 32u);
    std::vector<RecordFlags> expected;
    std::vector<std::pair<std::string, bool>> expectedCompletes;
    for (const std::string& id : story) {
        expected.push_back(Completed(id.c_str()));
        expectedCompletes.emplace_back(id, id != "1_2");
    }
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(levelCompletes, expectedCompletes);
    EXPECT_EQ(firstWatches.size(), 31u);
    EXPECT_EQ(byDebug, std::vector<std::string>{""});
    EXPECT_EQ(profile->CurrentLevel(), "4_19");
    EXPECT_EQ(profile->SelectedSlot()->isIntroWatched, CONSTANTS::CUTSCENE_WATCHED);
    // The map is not there as soon as the tool returns; the reload needs frames to run.
    EXPECT_TRUE(runUntil([] { return Managers::MainManager()->IsDuringMainMap(); }, 200));
}

TEST_F(DebugLevelJumps, CompleteLevelsRefusesAnUnknownLevelAndChangesNothing) {
    const std::vector<RecordFlags> before = records();
    const std::string current = profile->CurrentLevel();

    EXPECT_FALSE(tools->CompleteLevels("9_9", false));
    // The result of this call is not looked at, so its refusal shows only in the unchanged
    // records, the current level and the absent map.
    tools->UnlockLevels("9_9", false);

    EXPECT_EQ(records(), before);
    EXPECT_EQ(profile->CurrentLevel(), current);
    EXPECT_TRUE(levelCompletes.empty());
    EXPECT_FALSE(Managers::MainManager()->IsDuringMainMap());
}

TEST_F(DebugLevelJumps, CompleteLevelsRefusesLevelListsThatDifferAndClearsTheLogs) {
    // Each case makes the record table and the story list disagree in one direction. The first
    // removes 2_2 although the jump goes only to 1_3, so the lists are compared as a whole and not
    // just up to the target.
    struct Case {
        const char* name;
        std::function<void(ROOT_Slot::LevelsTable&)> change;
        const char* warning;
        const char* missing;
    };
    const std::vector<Case> cases{
        {"a story level without record", [](ROOT_Slot::LevelsTable& t) { t.erase("2_2"); },
         "Not all levels in StoryLevels are in LevelDatas!", "Missing levels: 2_2 "},
        {"a record of no story level",
         [](ROOT_Slot::LevelsTable& t) { t.insert_or_assign("9_9", std::make_shared<LevelData>()); },
         "Not all levels in LevelDatas are in StoryLevels", "Missing levels: 9_9 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines are counted before and after, so text already in the event log cannot satisfy the
        // check.
        const size_t warningsBefore = testing_support::EventLogLinesContaining(c.warning);
        const size_t missingBefore = testing_support::EventLogLinesContaining(c.missing);
        ROOT_Slot::LevelsTable& table = profile->SelectedSlot()->levelsDatas;
        // Copies the table but shares the records, which is enough to bring back an erased entry
        // or drop an added one at the end of the pass.
        const ROOT_Slot::LevelsTable kept = table;
        c.change(table);
        // Taken after the table was altered, so the comparison shows that the refused jump changed
        // nothing further.
        const std::vector<RecordFlags> before = records();

        EXPECT_FALSE(tools->CompleteLevels("1_3", false));

        EXPECT_EQ(records(), before);
        EXPECT_EQ(testing_support::EventLogLinesContaining(c.warning), warningsBefore + 1);
        EXPECT_EQ(testing_support::EventLogLinesContaining(c.missing), missingBefore + 1);
        // The warning reached the event log, as counted above, yet the debug manager's own list is
        // empty again by the time the call returns.
        EXPECT_TRUE(debug->WarningLog().empty());
        EXPECT_TRUE(levelCompletes.empty());
        table = kept;
    }
}

TEST_F(DebugLevelJumps, SkipToLevelUnlocksTheLevelsUpToItWithoutCompletingAny) {
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    ASSERT_NE(resources, nullptr);
    // Gives the player something to lose, so the zero at the end is the work of the jump and not
    // the starting amount.
    resources->EarnResource("premium_currency", 7);
    const std::vector<RecordFlags> before = records();

    tools->SkipToLevel("2_2");

    std::vector<RecordFlags> expected = before;
    // Eight rows: 1_1, 4_1, 1_2 to 1_5, 2_1 and the target itself. The completed, debug and key
    // flags keep their earlier values, unlike after CompleteLevels.
    for (size_t i = 0; i < 8; ++i) {  // 1_1 to 2_2
        expected[i].unlocked = true;
        expected[i].unlockAnimationPlayed = true;
    }
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(profile->CurrentLevel(), "2_2");
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency", 99), 0u);
}

// Unlike CompleteLevels, this jump does not refuse an unknown id: it becomes the current level
// while no record changes.
TEST_F(DebugLevelJumps, SkipToLevelOfNoStoryLevelOnlyMakesItCurrent) {
    const std::vector<RecordFlags> before = records();
    tools->SkipToLevel("9_9");
    EXPECT_EQ(records(), before);
    EXPECT_EQ(profile->CurrentLevel(), "9_9");
}

TEST_F(DebugLevelJumps, GoToTargetLevelPlaysTheTypedLevelOfTheCurrentLocation) {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // Puts the launcher in location 2, from which a typed 3 becomes level 2_3. The location is
    // already set when the routine's start returns, with no frame in between.
    launcher->startRoutine(launcher->UpdateData("2_1", true));
    ASSERT_EQ(launcher->LocationNo(), 2);
    std::vector<std::string> loaded;
    const engine::Subscription contentLoaded = events->ContentLoaded.subscribe([&](const std::string& id) { loaded.push_back(id); });

    // Without a connected game mode nothing happens.
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    tools->GoToTargetLevel("3");
    // Loading takes frames, so an empty list means something only after some have passed.
    for (int frame = 0; frame < 40; ++frame) tick();
    EXPECT_TRUE(loaded.empty());

    // The merge mode's components would have registered its model.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE);
    Mechanics::MechanicsConnector::SetCurrentMechanic("MRG");
    CONSTANTS::SetIF_DEBUG_MODE(true);
    {
        // The block limits the capture to this one call.
        engine::LogCapture log;
        tools->GoToTargetLevel("7");
        EXPECT_TRUE(log.contains("Location 2_garden does not contains level 7")) << "no error line";
    }
    for (int frame = 0; frame < 40; ++frame) tick();
    EXPECT_TRUE(loaded.empty());

    // The level field's Return: the typed number is taken only in a frame where Return went down.
    Mechanics::MechanicsConnector::SetCurrentMechanic("MRG");
    tools->ReturnTargetLevelName("3");
    for (int frame = 0; frame < 40; ++frame) tick();
    EXPECT_TRUE(loaded.empty());
    // No frame may run between this key press and the next call, because the press counts only in
    // the frame where it happened.
    Managers::InputManager()->PressKey("Return");
    tools->ReturnTargetLevelName("3");
    EXPECT_TRUE(runUntil([&] { return !loaded.empty(); }, 400));
    EXPECT_EQ(loaded, std::vector<std::string>{"2_3"});
    EXPECT_FALSE(tools->IsReloading());
}

TEST_F(DebugLevelJumps, DebugPlaySwitchesTutorialsOffAndCompletesEveryLevel) {
    engine::GameObject& popup = engine::GameObject::create("SettingsPopup");
    popup.addComponent<ROOT_SettingsPopup>();
    popup.setActive(false);
    // Without this, the check that tutorials are off afterwards could pass with nothing switched.
    ASSERT_TRUE(profile->ShowEventTutorials());

    tools->DebugPlay();

    EXPECT_FALSE(profile->ShowEventTutorials());
    EXPECT_TRUE(profile->IsLevelCompleted("4_1"));
    EXPECT_EQ(levelCompletes.size(), 32u);
}

TEST_F(DebugLevelJumps, DisableAllTutorialsMarksEveryTutorialOfTheMainSpreadsheetSeen) {
    const TutorialsSheet* tutorials = ROOT_PlayerProfile::MainSpreadSheet()->TutorialsSheet();
    ASSERT_NE(tutorials, nullptr);
    // With an empty sheet the loop below would check nothing and the test would pass.
    ASSERT_FALSE(tutorials->Rows().empty());
    tools->DisableAllTutorials();
    for (const auto& [id, row] : tutorials->Rows()) {
        EXPECT_NE(std::find(profile->SeenTutorials().begin(), profile->SeenTutorials().end(), id),
                  profile->SeenTutorials().end())
            << id;
    }
}

}  // namespace
}  // namespace Root
