/*
 * Checks what a player profile puts into the preferences store: the exact text of its slots, which
 * slots a save writes again and which it serialises again. The tests boot a profile through the
 * SaveTest fixture, change it, save it, and compare strings from the store, or from a second store
 * opened on the same path to see what reached the file. The counting tests swap in slots that
 * count their own Serialize calls, so the counts must go back to zero between the set-up save and
 * the change being measured.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/tests/SaveTestSupport.h"

namespace Root::testing_saves {
namespace {

namespace fs = std::filesystem;

fs::path ExpectedProfile() { return fs::path(GAME_SOURCE_DIR) / "game/data/tests/data/saves/profile.jsonl"; }

// Every slot of the store's profile, one text a line, as the store holds them.
std::string StoredSlots(const ROOT_PlayerProfile& profile) {
    std::string lines;
    for (int i = 0; i < profile.SlotsCount(); ++i) {
        // The newline follows the last slot too, so the expected file has to end with one.
        lines += engine::Prefs::instance().getString("PlayerProfile" + std::to_string(i)) + "\n";
    }
    return lines;
}

// Slots that reach the writer's odd corners: texts to escape, non-ASCII names, extreme numbers, none and
// present optional values, integer and text keys, owned records.
void FillSlots(ROOT_PlayerProfile& profile) {
    // Each hex escape ends at the next backslash, which gives three separate control characters; a
    // hex digit typed straight after one would be taken into it.
    profile.SetCurrentName("tab\there \"quoted\" back\\slash\nnew\x01\x1f\x7f");
    profile.AddSlot("Zoë ☃ 🎮");
    profile.AddSlot("");
    ROOT_Slot& first = *profile.slots[0];
    first.achievements = {{"big", std::numeric_limits<int>::max()}, {"small", std::numeric_limits<int>::min()}};
    first.seenAchievements = {"a", "b"};
    // 4294967295 does not fit a signed 32-bit integer, so a writer that narrowed it would store
    // another number.
    first.resources->AddResource("coins", std::numeric_limits<uint32_t>::max(), nullptr, true);
    first.resources->AddResource("gems", 7u, nullptr, true);
    first.lastPlayedLevel = "1_2";
    // Widened to double this value is 0.10000000149011612, so the stored text shows whether it was
    // formatted as a float.
    first.soundVolume = 0.1f;
    first.musicVolume = 1e-7f;
    first.seenItems = {{"sword", "new"}, {"ünï", "seen"}};
    first.seenUITutorials = {"z", "a"};
    // JSON object keys are text, so these integer keys, one of them negative, have to become
    // strings.
    first.equipedItems = {{-3, "hat"}, {12, "boots"}};
    first.SetDifficulty(Difficulty::Hard);
    ROOT_Slot& second = *profile.slots[1];
    second.soundVolume = 3.4028235e38f;
    // Negative zero compares equal to 0.0f, so a lost sign shows in the text but not in a
    // comparison of values.
    second.musicVolume = -0.0f;
    second.completedLevelObjectives = -1;
    second.notificationsData.SetNotifications({"Map/Shop"});
    // The three bytes are U+2028, the line separator, which JSON allows unescaped inside a string.
    second.characterId = "\xe2\x80\xa8";
}

TEST_F(SaveTest, SavedProfileIsTheStoredText) {
    ROOT_PlayerProfile& profile = bootProfile();
    FillSlots(profile);
    ASSERT_TRUE(profile.Save(false));
    // Binary mode keeps line ends as they are, so the comparison is byte for byte.
    std::ifstream file(ExpectedProfile(), std::ios::binary);
    ASSERT_TRUE(file) << ExpectedProfile();
    std::stringstream expected;
    expected << file.rdbuf();
    const std::string actual = StoredSlots(profile);
    if (actual != expected.str()) {
        const fs::path written = fs::path(::testing::TempDir()) / "profile.jsonl";
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk before the failure names it.
        std::ofstream(written, std::ios::binary) << actual;
        ADD_FAILURE() << "the saved profile differs from the expected text; it was written to " << written;
    }
}

// Another store on the same file writes behind the profile's back: its text survives in a slot the
// profile did not write again.
TEST_F(SaveTest, OnlySlotsWhoseTextChangedAreWrittenAgain) {
    struct Case {
        const char* name;
        bool cleanFirst;
        bool outsideTextKept;
    };
    for (const Case& c : {Case{"a plain save", false, true}, Case{"a save that cleans first", true, false}}) {
        SCOPED_TRACE(c.name);
        ROOT_PlayerProfile& profile = bootProfile();
        while (profile.AreThereAnyAvailableSlots()) profile.AddSlot("Player");
        ASSERT_TRUE(profile.Save(false));
        const std::string unchanged = profile.slots[1]->Serialize();
        {
            auto other = engine::Prefs::open(store().path());
            other->setString("PlayerProfile1", "outside");
            ASSERT_TRUE(other->save());
        }
        // The field is set directly and the slot is not marked; a full save still finds the change
        // because it serialises all slots again.
        profile.slots[0]->playerName = "Renamed";
        ASSERT_TRUE(profile.Save(c.cleanFirst));
        auto stored = engine::Prefs::open(store().path());
        EXPECT_EQ(stored->getString("PlayerProfile0"), profile.slots[0]->Serialize());
        // The plain save leaves "outside" in place, since slot 1 has the same text as at the last
        // save. Cleaning first drops what was stored, so the slot's own text has to be written
        // back.
        EXPECT_EQ(stored->getString("PlayerProfile1"), c.outsideTextKept ? "outside" : unchanged);
        EXPECT_EQ(stored->getString("version"), "1");
    }
}

// Counts how often its text is built: what a save serialises again.
class CountingSlot : public ROOT_Slot {
public:
    using ROOT_Slot::ROOT_Slot;
    std::string Serialize() override {
        ++serialised;
        return ROOT_Slot::Serialize();
    }
    int serialised = 0;
};

class SaveChangesTest : public SaveTest {
protected:
    // Four counted slots, the first selected, all saved once.
    ROOT_PlayerProfile& bootCountedProfile() {
        ROOT_PlayerProfile& profile = bootProfile();
        profile.slots.clear();
        for (const char* name : {"A", "B", "C", "D"}) profile.slots.push_back(std::make_shared<CountingSlot>(name));
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(profile.Save(false));
        resetCounts(profile);
        return profile;
    }
    static void resetCounts(ROOT_PlayerProfile& profile) {
        for (const auto& slot : profile.slots) Counted(*slot).serialised = 0;
    }
    // A slot of another type makes the reference cast throw std::bad_cast, so a slot put in by a
    // test must be a CountingSlot too.
    static CountingSlot& Counted(ROOT_Slot& slot) { return dynamic_cast<CountingSlot&>(slot); }
    static std::vector<int> Counts(const ROOT_PlayerProfile& profile) {
        std::vector<int> counts;
        for (const auto& slot : profile.slots) counts.push_back(Counted(*slot).serialised);
        return counts;
    }
    // What a fresh look at the file finds is every slot's current text.
    void expectFileHoldsEverySlot(const ROOT_PlayerProfile& profile) {
        ASSERT_TRUE(store().save());
        auto stored = engine::Prefs::open(store().path());
        for (int i = 0; i < profile.SlotsCount(); ++i) {
            // The qualified call goes past the counting override, so this check does not disturb
            // the counts.
            EXPECT_EQ(stored->getString("PlayerProfile" + std::to_string(i)), profile.slots[i]->ROOT_Slot::Serialize())
                << "slot " << i;
        }
    }
};

TEST_F(SaveChangesTest, OnlyTheSelectedSlotAndSlotsThatChangedAreSerialisedAgain) {
    struct Case {
        const char* name;
        std::function<void(ROOT_PlayerProfile&)> change;
        std::vector<int> serialised;  // by slot
    };
    // The cases run in order on one profile, each starting from what the one before left: hints go
    // off in the first and on again in the second, so both are real changes.
    const Case cases[] = {
        {"a change of the selected slot", [](ROOT_PlayerProfile& p) { p.SetShowHints(false); }, {1, 0, 0, 0}},
        {"another slot changed and marked",
         [](ROOT_PlayerProfile& p) {
             p.slots[2]->playerName = "Renamed";
             // A write to a field of an unselected slot has to be announced, because a save of
             // changes does not serialise that slot to find out.
             p.MarkSlotChanged(*p.slots[2]);
             p.SetShowHints(true);
         },
         {1, 0, 1, 0}},
        {"another slot replaced",
         [](ROOT_PlayerProfile& p) {
             // No mark is needed here: a different slot object in the same place is noticed by
             // itself.
             p.slots[3] = std::make_shared<CountingSlot>("Replaced");
             p.SaveChanges();
         },
         {1, 0, 0, 1}},
        {"another slot selected: the one left goes too",
         [](ROOT_PlayerProfile& p) {
             p.selectedSlot = 1;
             p.SetPlayMusic(false);
         },
         {1, 1, 0, 0}},
        {"a full save", [](ROOT_PlayerProfile& p) { p.Save(false); }, {1, 1, 1, 1}},
        {"a forced save", [](ROOT_PlayerProfile& p) { p.ForcedSave(false); }, {1, 1, 1, 1}},
        {"after the store was cleaned", [](ROOT_PlayerProfile& p) {
             // With the stored texts gone, no slot counts as saved, so the unchanged ones are
             // serialised as well.
             store().deleteAll();
             p.SaveChanges();
         },
         {1, 1, 1, 1}},
    };
    ROOT_PlayerProfile& profile = bootCountedProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetCounts(profile);
        c.change(profile);
        EXPECT_EQ(Counts(profile), c.serialised);
        expectFileHoldsEverySlot(profile);
    }
}

TEST_F(SaveChangesTest, TheSavesOfABatchRunOnceWhenTheLastBatchEnds) {
    ROOT_PlayerProfile& profile = bootCountedProfile();
    const std::string before = store().getString("PlayerProfile0");
    {
        const ROOT_PlayerProfile::SaveBatch outer(profile);
        {
            // The end of this inner batch must not save, because the outer one is still open.
            const ROOT_PlayerProfile::SaveBatch inner(profile);
            profile.SetShowHints(false);
            profile.SetPlayMusic(false);
        }
        profile.SetPlaySound(false);
        // Three setters have run and nothing is serialised yet. The parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        EXPECT_EQ(Counts(profile), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(store().getString("PlayerProfile0"), before);
    }
    // Three changes of the selected slot end in one serialisation, done when the outer batch is
    // destroyed.
    EXPECT_EQ(Counts(profile), (std::vector<int>{1, 0, 0, 0}));
    expectFileHoldsEverySlot(profile);
}

}  // namespace
}  // namespace Root::testing_saves
