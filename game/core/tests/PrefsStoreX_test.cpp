/*
 * Checks a static wrapper around the engine's key-value store. Values set through it are visible
 * through the engine's own instance, missing keys give a zero value or the caller's fallback, and
 * bools are kept as integers. Changes reach the disk only with Save, which is checked by opening
 * the file a second time.
 */
#include "game/core/util/PrefsStoreX.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/prefs.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

class PrefsStoreXTest : public testing::Test {
protected:
    testing_support::ScopedGameState state{"prefs-store-x"};
    // Where the game's store lives, for a connection of the test's own.
    const std::filesystem::path path = engine::Prefs::instance().path();
};

TEST_F(PrefsStoreXTest, ValuesPassThroughToTheKeyValueStore) {
    PrefsStoreX::SetFloat("f", 1.5f);
    PrefsStoreX::SetInt("i", -7);
    PrefsStoreX::SetString("s", "text");
    // Reading through the engine shows that the wrapper keeps no values of its own. 1.5 has an
    // exact binary form, so plain equality is enough.
    EXPECT_EQ(engine::Prefs::instance().getFloat("f"), 1.5f);
    EXPECT_EQ(PrefsStoreX::GetFloat("f"), 1.5f);
    EXPECT_EQ(PrefsStoreX::GetInt("i"), -7);
    EXPECT_EQ(PrefsStoreX::GetString("s"), "text");
}

TEST_F(PrefsStoreXTest, MissingKeysGiveZeroEmptyOrTheFallback) {
    EXPECT_EQ(PrefsStoreX::GetFloat("none"), 0);
    EXPECT_EQ(PrefsStoreX::GetInt("none"), 0);
    EXPECT_EQ(PrefsStoreX::GetString("none"), "");
    EXPECT_FALSE(PrefsStoreX::GetBool("none"));
    EXPECT_EQ(PrefsStoreX::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PrefsStoreX::GetInt("none", 3), 3);
    EXPECT_EQ(PrefsStoreX::GetString("none", "fall"), "fall");
}

TEST_F(PrefsStoreXTest, BoolsAreStoredAsOneOrZero) {
    PrefsStoreX::SetBool("yes", true);
    PrefsStoreX::SetBool("no", false);
    EXPECT_EQ(PrefsStoreX::GetInt("yes"), 1);
    EXPECT_EQ(PrefsStoreX::GetInt("no"), 0);
    EXPECT_TRUE(PrefsStoreX::GetBool("yes"));
    EXPECT_FALSE(PrefsStoreX::GetBool("no"));
    // A negative number tells a test against 0 apart from a test for 1 or for a positive value.
    PrefsStoreX::SetInt("other", -3);
    EXPECT_TRUE(PrefsStoreX::GetBool("other")) << "any integer but 0 is true";
}

TEST_F(PrefsStoreXTest, KeyQueriesAndDeletionsActOnTheStore) {
    PrefsStoreX::SetInt("a", 1);
    PrefsStoreX::SetString("b", "x");
    EXPECT_TRUE(PrefsStoreX::HasKey("a"));
    PrefsStoreX::DeleteKey("a");
    EXPECT_FALSE(PrefsStoreX::HasKey("a"));
    EXPECT_TRUE(PrefsStoreX::HasKey("b"));
    PrefsStoreX::DeleteAll();
    EXPECT_FALSE(PrefsStoreX::HasKey("b"));
}

TEST_F(PrefsStoreXTest, SaveWritesTheStoreToDisk) {
    PrefsStoreX::SetInt("kept", 5);
    // A separate connection sees only what is on disk, so the unsaved key counts as missing and
    // gives 0.
    EXPECT_EQ(engine::Prefs::open(path)->getInt("kept"), 0) << "not on disk before the save";
    PrefsStoreX::Save();
    EXPECT_EQ(engine::Prefs::open(path)->getInt("kept"), 5);
}

TEST_F(PrefsStoreXTest, InitAndApplicationQuitOnlyMarkTheStoreInUse) {
    PrefsStoreX::SetInt("a", 1);
    PrefsStoreX::Init("profile");
    EXPECT_TRUE(PrefsStoreX::IsInit());
    PrefsStoreX::ApplicationQuit();
    EXPECT_FALSE(PrefsStoreX::IsInit());
    // The value set before Init is still readable, so neither call clears the store and the name
    // passed to Init does not select other keys.
    EXPECT_EQ(PrefsStoreX::GetInt("a"), 1);
}

}  // namespace
}  // namespace Root
