#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "game/data/tests/SaveTestSupport.h"

namespace Root::testing_saves {
namespace {

namespace fs = std::filesystem;

fs::path ExpectedProfile() { return fs::path(GAME_SOURCE_DIR) / "game/data/tests/data/saves/profile.jsonl"; }

// Every slot of the store's profile, one text a line, as the store holds them.
std::string StoredSlots(const ROOT_PlayerProfile& profile) {
    std::string lines;
    for (int i = 0; i < profile.SlotsCount(); ++i) {
        lines += engine::Prefs::instance().getString("PlayerProfile" + std::to_string(i)) + "\n";
    }
    return lines;
}

// Slots that reach the writer's odd corners: texts to escape, non-ASCII names, extreme numbers, none and
// present optional values, integer and text keys, owned records.
void FillSlots(ROOT_PlayerProfile& profile) {
    profile.SetCurrentName("tab\there \"quoted\" back\\slash\nnew\x01\x1f\x7f");
    profile.AddSlot("Zoë ☃ 🎮");
    profile.AddSlot("");
    ROOT_Slot& first = *profile.slots[0];
    first.achievements = {{"big", std::numeric_limits<int>::max()}, {"small", std::numeric_limits<int>::min()}};
    first.seenAchievements = {"a", "b"};
    first.resources->AddResource("coins", std::numeric_limits<uint32_t>::max(), nullptr, true);
    first.resources->AddResource("gems", 7u, nullptr, true);
    first.lastPlayedLevel = "1_2";
    first.soundVolume = 0.1f;
    first.musicVolume = 1e-7f;
    first.seenItems = {{"sword", "new"}, {"ünï", "seen"}};
    first.seenUITutorials = {"z", "a"};
    first.equipedItems = {{-3, "hat"}, {12, "boots"}};
    first.SetDifficulty(Difficulty::Hard);
    ROOT_Slot& second = *profile.slots[1];
    second.soundVolume = 3.4028235e38f;
    second.musicVolume = -0.0f;
    second.completedLevelObjectives = -1;
    second.notificationsData.SetNotifications({"Map/Shop"});
    second.characterId = "\xe2\x80\xa8";
}

TEST_F(SaveTest, SavedProfileIsTheStoredText) {
    ROOT_PlayerProfile& profile = bootProfile();
    FillSlots(profile);
    ASSERT_TRUE(profile.Save(false));
    std::ifstream file(ExpectedProfile(), std::ios::binary);
    ASSERT_TRUE(file) << ExpectedProfile();
    std::stringstream expected;
    expected << file.rdbuf();
    const std::string actual = StoredSlots(profile);
    if (actual != expected.str()) {
        const fs::path written = fs::path(::testing::TempDir()) / "profile.jsonl";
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
        profile.slots[0]->playerName = "Renamed";
        ASSERT_TRUE(profile.Save(c.cleanFirst));
        auto stored = engine::Prefs::open(store().path());
        EXPECT_EQ(stored->getString("PlayerProfile0"), profile.slots[0]->Serialize());
        EXPECT_EQ(stored->getString("PlayerProfile1"), c.outsideTextKept ? "outside" : unchanged);
        EXPECT_EQ(stored->getString("version"), "1");
    }
}

}  // namespace
}  // namespace Root::testing_saves
