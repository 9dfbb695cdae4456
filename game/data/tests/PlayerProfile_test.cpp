/*
 * Checks how the player profile keeps its slots in step with the store: first launch, start-up
 * selection, adding, deleting, resetting, clean saves and failed writes. Most tests first fill the
 * store or change the slots in memory, then build or drive a profile, and compare slot names, the
 * selected index, the stored keys and the recorded selection events. Order matters, because the
 * constructor reads the stored slots and saves at once, so the store has to be filled before a
 * profile exists. A profile built directly skips the start-up selection that bootProfile goes
 * through. Selecting a slot reads it again from the store, so changes in memory have to be saved
 * first to survive it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/services/IInputBlocker.h"
#include "game/data/services/ITutorials.h"
#include "game/data/tests/SaveTestSupport.h"

namespace Root::testing_saves {
namespace {

using Names = std::vector<std::string>;

class PlayerProfileTest : public SaveTest {
protected:
    // The base set-up comes first, as the event bus is needed for the subscription. A profile is
    // built later, inside each test, so the selections made at start-up are recorded too.
    void SetUp() override {
        SaveTest::SetUp();
        subscriptions.push_back(events->PlayerProfileSelected.subscribe([this](const std::string& name) { selections.push_back(name); }));
    }

    // Stores slots named after the given names (an empty name leaves the index out) and the selection.
    static void storeSlots(const Names& names, int selected, bool firstLaunch = false) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (!names[i].empty()) store().setString("PlayerProfile" + std::to_string(i), ROOT_Slot(names[i]).Serialize());
        }
        // The index is written as given, without a check against the number of names. No "version"
        // key is written here.
        store().setInt("selectedSlot", selected);
        store().setInt("FIRST_LAUNCH_KEY", firstLaunch ? 1 : 0);
        store().save();
    }
    // Returned as a set, so a comparison covers exactly which keys exist, a surplus one included,
    // but not their order.
    static std::set<std::string> storedKeys() {
        std::set<std::string> keys;
        for (const auto& entry : store().allEntries()) keys.insert(entry.key);
        return keys;
    }

    Names selections;
    std::vector<engine::Subscription> subscriptions;
};

// Starts from a store with no slots and lists every key a first launch may write, so a new stored
// key has to be added here as well.
TEST_F(PlayerProfileTest, FirstLaunchWritesTheLayoutVersionSelectionFlagAndNewSlot) {
    ROOT_PlayerProfile& profile = bootProfile();
    ASSERT_EQ(profile.SlotsCount(), 1);
    EXPECT_EQ(profile.CurrentName(), "New Player");
    EXPECT_EQ(profile.SelectedSlot()->levelsDatas.size(), FIXTURE_LEVELS.size());
    EXPECT_TRUE(profile.FirstLaunch());
    EXPECT_EQ(storedKeys(), (std::set<std::string>{"FIRST_LAUNCH_KEY", "PlayerProfile0", "selectedSlot", "version"}));
    EXPECT_EQ(store().getString("version"), "1");
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store().getInt("selectedSlot", -1), 0);
    EXPECT_EQ(store().getInt("FIRST_LAUNCH_KEY", -1), 1);
    // The stored text must equal that of a freshly made slot, so nothing in start-up may change
    // the slot without this test noticing.
    EXPECT_EQ(store().getString("PlayerProfile0"), ROOT_Slot().Serialize());
    EXPECT_EQ(profile.currentLevel, "1_1");
    EXPECT_EQ(profile.LastLevel(), "9_1");
}

// The constructor's save rewrites "selectedSlot" as 0: start-up selects slot 0 first, and the slot read at
// the very beginning only when this is not the first launch.
TEST_F(PlayerProfileTest, BootSelectsSlotZeroFirstThenTheStoredSelection) {
    storeSlots({"A", "B", "C"}, 2);
    ROOT_PlayerProfile& profile = bootProfile();
    EXPECT_EQ(profile.SlotsNames(), (Names{"A", "B", "C"}));
    EXPECT_EQ(profile.selectedSlot, 2);
    // Two events are expected: listeners first see slot 0 ("A") and then the stored choice, index
    // 2 ("C"), so they must cope with being called twice during one boot.
    EXPECT_EQ(selections, (Names{"A", "C"}));
    EXPECT_FALSE(store().hasKey("PlayerProfile3"));
}

// The same store as in the test before, except for the first-launch flag: index 2 is now ignored,
// only "A" is announced, and the stored selection ends as 0.
TEST_F(PlayerProfileTest, FirstLaunchBootKeepsSlotZeroWhateverWasStored) {
    storeSlots({"A", "B", "C"}, 2, true);
    ROOT_PlayerProfile& profile = bootProfile();
    EXPECT_EQ(profile.selectedSlot, 0);
    EXPECT_EQ(selections, Names{"A"});
    EXPECT_EQ(store().getInt("selectedSlot", -1), 0);
}

TEST_F(PlayerProfileTest, IntroWatchedAtBootWhenThereIsNoIntro) {
    EXPECT_EQ(bootProfile(false).SelectedSlot()->isIntroWatched, 1);
}

// Loading does not stop at the missing index 1. "C" keeps index 2, so a selection stored by index
// still means the same slot, and the filler is written back under its own key.
TEST_F(PlayerProfileTest, SlotStoredAfterAMissingIndexFillsTheGapWithADefaultSlot) {
    storeSlots({"A", "", "C"}, 0);
    ROOT_PlayerProfile profile;
    EXPECT_EQ(profile.SlotsNames(), (Names{"A", "New Player", "C"}));
    EXPECT_TRUE(store().hasKey("PlayerProfile1"));
}

// An unreadable slot gives way to a default slot only after its text is kept aside and the error prompted;
// the kept text outlives a cleaning of the store.
TEST_F(PlayerProfileTest, UnreadableSlotIsKeptAsideBeforeTheDefaultTakesItsPlace) {
    storeSlots({"A"}, 0);
    // The text lacks its closing brace and so cannot be parsed as JSON.
    store().setString("PlayerProfile1", "{\"playerName\": 5");
    store().save();
    engine::LogCapture log;
    ROOT_PlayerProfile profile;
    EXPECT_EQ(profile.SlotsNames(), (Names{"A", "New Player"}));
    EXPECT_TRUE(log.contains("Save couldn't be deserialized!"));
    EXPECT_TRUE(log.contains("PlayerProfile1.unreadable"));
    EXPECT_EQ(store().getString("PlayerProfile1.unreadable"), "{\"playerName\": 5");
    // By now the default slot has overwritten the original key, so the copy set aside is the only
    // place left that holds the player's text.
    EXPECT_EQ(store().getString("PlayerProfile1"), profile.slots[1]->Serialize());
    // A clean save wipes the store before writing; the copy has to come through it.
    profile.Save(true);
    EXPECT_EQ(store().getString("PlayerProfile1.unreadable"), "{\"playerName\": 5");
}

// The new profile already holds one slot, so B, C and D bring it to four and E is dropped without
// an error. Adding does not move the selection.
TEST_F(PlayerProfileTest, AddSlotStopsAtFourSlots) {
    ROOT_PlayerProfile profile;
    for (const char* name : {"B", "C", "D", "E"}) profile.AddSlot(name);
    EXPECT_EQ(profile.SlotsNames(), (Names{"New Player", "B", "C", "D"}));
    EXPECT_FALSE(profile.AreThereAnyAvailableSlots());
    EXPECT_EQ(profile.selectedSlot, 0);
}

TEST_F(PlayerProfileTest, DeleteSlot) {
    // Each row gives the slots and the selected index before, the index to delete, and the names,
    // selection and events expected after. Deleting the only slot puts a new one in its place,
    // named by the bare text key as no translations exist here. An index outside the list changes
    // nothing and saves nothing.
    const struct {
        Names slots;
        int selected;
        int deleted;
        Names left;
        int selectedAfter;
        Names selections;
        bool saved;
        const char* what;
    } cases[] = {
        {{"A"}, 0, 0, {"default_player_name"}, 0, {}, true, "the only slot"},
        {{"A", "B", "C"}, 2, 2, {"A", "B"}, 1, {"B"}, true, "the selected last slot"},
        {{"A", "B", "C"}, 1, 0, {"B", "C"}, 1, {}, true, "a slot before the selected one"},
        {{"A", "B"}, 0, 7, {"A", "B"}, 0, {}, false, "an index past the list"},
        {{"A", "B"}, 1, -1, {"A", "B"}, 1, {}, false, "no index"},
        {{"A"}, 0, -1, {"A"}, 0, {}, false, "no index with the only slot"},
    };
    for (const auto& c : cases) {
        ROOT_PlayerProfile profile;
        // The constructor has already made a slot, so the list is emptied and refilled from the
        // row. The selection is then set directly, which raises no event and reads nothing from
        // the store.
        profile.slots.clear();
        for (const auto& name : c.slots) profile.AddNewSlotWithoutChecks(name);
        profile.selectedSlot = c.selected;
        store().deleteAll();
        // A marker key the profile knows nothing about: it disappears only if the deletion cleaned
        // the store.
        store().setString("Other", "x");
        selections.clear();
        profile.DeleteSlot(c.deleted);
        EXPECT_EQ(profile.SlotsNames(), c.left) << c.what;
        EXPECT_EQ(profile.selectedSlot, c.selectedAfter) << c.what;
        EXPECT_EQ(selections, c.selections) << c.what;
        EXPECT_EQ(store().hasKey("Other"), !c.saved) << c.what << ": a deletion cleans the store";
        // The first index past the remaining slots must have no key. With "A" and "B" left, that
        // is "PlayerProfile2"; a leftover there would come back as a slot at the next load.
        EXPECT_EQ(store().hasKey("PlayerProfile" + std::to_string(c.left.size())), false) << c.what;
    }
}

TEST_F(PlayerProfileTest, CleanSaveKeepsOnlyThePrivacyPolicyAcceptance) {
    ROOT_PlayerProfile profile;
    store().setString("Other", "x");
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    std::vector<std::string> order;
    // Each handler notes whether the marker still exists when it runs, which shows that one event
    // comes before the wipe and the other after it. The list is declared ahead of the
    // subscriptions, so it outlives them.
    const engine::Subscription prePrefsCleared = events->PrePrefsCleared.subscribe([&] { order.push_back(store().hasKey("Other") ? "pre, kept" : "pre, gone"); });
    const engine::Subscription postPrefsCleared = events->PostPrefsCleared.subscribe([&] { order.push_back(store().hasKey("Other") ? "post, kept" : "post, gone"); });
    ASSERT_TRUE(profile.Save(true));
    EXPECT_EQ(order, (std::vector<std::string>{"pre, kept", "post, gone"}));
    EXPECT_EQ(storedKeys(),
              (std::set<std::string>{"FIRST_LAUNCH_KEY", "PRIVACY_POLICY", "PlayerProfile0", "selectedSlot", "version"}));
    EXPECT_EQ(store().getInt("PRIVACY_POLICY"), 1);
}

// The new name exists only in memory, whereas the store still has the one saved by the
// constructor. Selecting slot 0 while it is already selected is no shortcut: the slot is read
// again and "New Player" returns.
TEST_F(PlayerProfileTest, SelectingTheSelectedSlotAgainDiscardsUnsavedChanges) {
    ROOT_PlayerProfile profile;
    profile.SetCurrentName("Changed");
    profile.SelectSlot(0);
    EXPECT_EQ(profile.CurrentName(), "New Player");
    profile.SelectSlot(1);
    EXPECT_EQ(profile.selectedSlot, 0) << "an index past the list is ignored";
}

TEST_F(PlayerProfileTest, ResetAllLeavesOneSelectedSlot) {
    storeSlots({"A", "B", "C"}, 2);
    ROOT_PlayerProfile profile;
    // Moves the selection to the last of three slots, so the reset has to bring back an index that
    // would otherwise point past the single slot left.
    profile.SelectSlot(2);
    profile.ResetAll();
    EXPECT_EQ(profile.SlotsNames(), Names{"New Player"});
    EXPECT_EQ(profile.selectedSlot, 0);
    ASSERT_NE(profile.SelectedSlot(), nullptr);
    EXPECT_EQ(store().getInt("selectedSlot", -1), 0);
    EXPECT_FALSE(store().hasKey("PlayerProfile1"));
}

TEST_F(PlayerProfileTest, FailedWriteIsReportedNotTakenForSuccess) {
    ROOT_PlayerProfile profile;
    // A store whose folder is a regular file cannot be written.
    const auto blocker = dataFolder / "blocker";
    // The stream is a temporary and closes at the end of this statement, so the file exists before
    // the store is pointed at a path below it.
    std::ofstream(blocker) << "not a folder";
    // Done after the profile was built on a working store, so the failure seen here comes from
    // Save and not from the constructor.
    engine::Prefs::setInstancePath(blocker / "prefs.sqlite");
    engine::LogCapture log;
    EXPECT_FALSE(profile.Save(false));
    EXPECT_TRUE(log.contains("The player profile couldn't be saved"));
}

// Selecting a slot makes current the last level in table order that is unlocked and not completed, else
// the table's first level.
TEST_F(PlayerProfileTest, SelectingChoosesTheCurrentLevel) {
    // In the first row the second and third levels are both open and unfinished, and the later
    // one, "2_1", wins. In the other two no level qualifies, because all unlocked ones are
    // completed or none is unlocked, so the first level is taken. A row needs one pair for each
    // fixture level, since the loop indexes by that list.
    const struct {
        std::vector<std::pair<bool, bool>> unlockedCompleted;  // per fixture level
        const char* current;
    } cases[] = {
        {{{true, true}, {true, false}, {true, false}, {false, false}}, "2_1"},
        {{{true, true}, {true, true}, {false, false}, {false, false}}, "1_1"},
        {{{false, false}, {false, false}, {false, false}, {false, false}}, "1_1"},
    };
    for (const auto& c : cases) {
        ROOT_PlayerProfile profile;
        for (size_t i = 0; i < FIXTURE_LEVELS.size(); ++i) {
            ROOT_LevelData& record = (*profile.SelectedSlot()->levelsDatas.find(FIXTURE_LEVELS[i]))->RootData();
            record.unlocked = c.unlockedCompleted[i].first;
            record.completed = c.unlockedCompleted[i].second;
        }
        // The records were changed in memory only; without this save, selecting the slot would
        // read the old ones back.
        profile.Save(false);
        profile.SelectSlot(0);
        EXPECT_EQ(profile.currentLevel, c.current);
    }
}

// Counts the tutorial resets a slot selection asks for.
class CountingTutorials : public engine::Component, public ITutorials {
public:
    void ResetTutorials() override { ++resets; }
    int resets = 0;
};

// Starts out blocking, so a false flag afterwards can only come from a call to Hide.
class Blocker : public engine::Component, public IInputBlocker {
public:
    void Hide() override { blocking = false; }
    bool blocking = true;
};

TEST_F(PlayerProfileTest, SelectingResetsTutorialsAndHidesTheInputBlocker) {
    storeSlots({"A", "B"}, 0);
    auto* tutorials = engine::GameObject::create("Tutorials").addComponent<CountingTutorials>();
    auto& blockerObject = engine::GameObject::create("Blocker");
    auto* blocker = blockerObject.addComponent<Blocker>();
    blockerObject.setActive(false);  // found on an inactive object too
    ROOT_PlayerProfile profile;
    profile.SelectSlot(1);
    EXPECT_FALSE(blocker->blocking);
    // Exactly one reset is counted over both the construction and the selection, so the
    // constructor must not ask for one.
    EXPECT_EQ(tutorials->resets, 1);
}

// With translations present the new slot takes the translated text; compare the first row of the
// deletion table, where the key itself becomes the name.
TEST_F(PlayerProfileTest, DeletingTheOnlySlotNamesTheNewOneInTheCurrentLanguage) {
    auto* lang = engine::GameObject::create("Lang").addComponent<testing_services::FakeTranslations>();
    lang->texts["default_player_name"] = "Gracz";
    ROOT_PlayerProfile profile;
    profile.DeleteSlot(0);
    EXPECT_EQ(profile.SlotsNames(), Names{"Gracz"});
}

// Without a character the slot takes the debug start's one, and the profile a translated default name.
TEST_F(PlayerProfileTest, AMissingCharacterFallsBackToTheDebugCharacterAndRenamesTheProfile) {
    auto* lang = engine::GameObject::create("Lang").addComponent<testing_services::FakeTranslations>();
    lang->texts["ui_default_profile_name"] = "Chef";
    const struct {
        std::string stored;
        std::optional<std::string> debugCharacter;
        std::string id, name;
        const char* what;
    } cases[] = {
        {"hero", "debugger", "hero", "A", "a stored character stays"},
        {"", "debugger", "debugger", "Chef", "the debug character"},
        {"", std::nullopt, "", "Chef", "no debug character"},
    };
    for (const auto& c : cases) {
        ROOT_PlayerProfile profile;
        profile.SetCurrentName("A");
        profile.SetCurrentCharacterId(c.stored);
        // The debug data is shared state outside the profile, so every row sets it, and the row
        // with no value clears what the row before left.
        IMainManagerServices::DebugData().CharacterID = c.debugCharacter;
        // This getter does the work: when the id is empty it stores the fallback in the slot and
        // renames the profile. It has to be called before the next two checks, which look at what
        // it changed. In the last row the id stays empty and the name still becomes "Chef".
        EXPECT_EQ(profile.CurrentCharacterId(), c.id) << c.what;
        EXPECT_EQ(profile.SelectedSlot()->characterId, c.id) << c.what;
        EXPECT_EQ(profile.CurrentName(), c.name) << c.what;
    }
    // Leaves the shared debug data empty for the tests that run after this one, whatever the last
    // row was.
    IMainManagerServices::DebugData().CharacterID.reset();
}

}  // namespace
}  // namespace Root::testing_saves
