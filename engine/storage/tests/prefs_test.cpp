/*
 * Exercises the key-value store through its public calls and through the SQLite file it leaves
 * behind. Each test works in its own temporary folder, and a second store opened on the same path
 * shows what really reached the disk. The usual course is open, set, save, close and reopen, since
 * setters alone change only what the open store holds. Some tests bring in another party, such as
 * a forked process, a second store or a raw SQLite connection, to observe the writes or get in
 * their way.
 */
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/tests/test_support.h"

namespace engine {
namespace {

using testutil::fileBytes;
using testutil::TempFolder;
using testutil::writeFile;

class PrefsTest : public ::testing::Test {
protected:
    // The save folder does not exist when a test starts, so the store has to create it.
    std::filesystem::path storePath() const { return m_temp / "save/prefs.sqlite"; }
    std::unique_ptr<Prefs> openStore() { return Prefs::open(storePath()); }

    // gtest builds a new fixture for each test and destroys it after the test body's locals, so
    // those stores are closed before their folder is removed.
    TempFolder m_temp;
};

TEST_F(PrefsTest, EachKindReadsBackAndOtherKindsGiveTheDefault) {
    auto prefs = openStore();
    prefs->setInt("selectedSlot", 2);
    prefs->setFloat("MUSIC_VOLUME_KEY", 0.25f);
    prefs->setString("LANGUAGE", "fr");

    EXPECT_EQ(prefs->getInt("selectedSlot"), 2);
    EXPECT_EQ(prefs->getFloat("MUSIC_VOLUME_KEY"), 0.25f);
    EXPECT_EQ(prefs->getString("LANGUAGE"), "fr");

    // A getter never converts: a key held as another kind counts as absent and gives the caller's
    // default. The float 0.25 read as an int gives 9, not a truncated 0.
    EXPECT_EQ(prefs->getFloat("selectedSlot", 7.5f), 7.5f);
    EXPECT_EQ(prefs->getString("selectedSlot", "none"), "none");
    EXPECT_EQ(prefs->getInt("MUSIC_VOLUME_KEY", 9), 9);
    EXPECT_EQ(prefs->getInt("LANGUAGE", -1), -1);
    EXPECT_EQ(prefs->getInt("FIRST_LAUNCH_KEY", 1), 1);
    EXPECT_EQ(prefs->getFloat("SOUND_VOLUME_KEY", 0.5f), 0.5f);
    EXPECT_EQ(prefs->getString("missing"), "");
    EXPECT_EQ(prefs->getInt("missing"), 0);

    // A key holds one kind at a time. Setting a string replaces the int 2, so the int getter falls
    // back to -1.
    prefs->setString("selectedSlot", "changed kind");
    EXPECT_EQ(prefs->getInt("selectedSlot", -1), -1);
    EXPECT_EQ(prefs->getString("selectedSlot"), "changed kind");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    auto prefs = openStore();
    prefs->setInt("a", 1);
    prefs->setInt("b", 2);
    EXPECT_TRUE(prefs->hasKey("a"));
    prefs->deleteKey("a");
    // Deleting a key that was never set is allowed and leaves the other entries alone.
    prefs->deleteKey("never-there");
    EXPECT_FALSE(prefs->hasKey("a"));
    EXPECT_EQ(prefs->getInt("a", 5), 5);
    EXPECT_TRUE(prefs->hasKey("b"));
    prefs->deleteAll();
    EXPECT_FALSE(prefs->hasKey("b"));
    EXPECT_TRUE(prefs->allEntries().empty());
}

TEST_F(PrefsTest, SavedValuesSurviveReopenAndUnsavedOnesDoNot) {
    // Each profile is 30 * 1024 + 1 = 30,721 bytes, several times the 4096-byte page SQLite uses
    // by default, so one value has to span pages.
    const std::string slot(30 * 1024, 'j');
    // The length 10 is given because a string built from the bare literal would end at the
    // embedded NUL. The rest checks that UTF-8, quotes and SQL text are stored as plain data.
    const std::string awkward = std::string("nul\0inside", 10).append(" \xe2\x9c\x93 '\"; DROP TABLE prefs; --");
    {
        auto prefs = openStore();
        for (int i = 0; i < 4; ++i) prefs->setString("PlayerProfile" + std::to_string(i), slot + std::to_string(i));
        prefs->setString("awkward", awkward);
        prefs->setFloat("volume", 0.1f);
        // SQLite turns a NaN bound as a double into NULL, so this value needs its own check. It is
        // read back with isnan because NaN never equals itself.
        prefs->setFloat("nan", std::nanf(""));
        prefs->setInt("min", std::numeric_limits<int>::min());
        prefs->setInt("gone", 1);
        ASSERT_TRUE(prefs->save());
        // The row is on disk by now, so the second save has to remove it and not merely leave it
        // out.
        prefs->deleteKey("gone");
        ASSERT_TRUE(prefs->save());
        // Closing at the end of the block does not write pending changes, so this key must be
        // absent after the reopen.
        prefs->setInt("unsaved", 1);
    }
    auto prefs = openStore();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(prefs->getString("PlayerProfile" + std::to_string(i)), slot + std::to_string(i));
    }
    EXPECT_EQ(prefs->getString("awkward"), awkward);
    EXPECT_EQ(prefs->getFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
    EXPECT_EQ(prefs->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_FALSE(prefs->hasKey("gone"));
    EXPECT_FALSE(prefs->hasKey("unsaved"));
}

TEST_F(PrefsTest, DeleteAllThenSetKeepsOnlyTheNewEntries) {
    {
        auto prefs = openStore();
        prefs->setInt("old", 1);
        ASSERT_TRUE(prefs->save());
        // One save carries both the clearing and the new entry. If the clearing were applied last,
        // "new" would be lost; if it were dropped, "old" would come back.
        prefs->deleteAll();
        prefs->setInt("new", 2);
        ASSERT_TRUE(prefs->save());
    }
    auto prefs = openStore();
    EXPECT_FALSE(prefs->hasKey("old"));
    EXPECT_EQ(prefs->getInt("new"), 2);
}

TEST_F(PrefsTest, AnotherProcessSeesASave) {
    auto prefs = openStore();
    prefs->setString("CONTINUE_SCENE_NAME", "Kitchen");
    ASSERT_TRUE(prefs->save());

    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child opens its own store because an SQLite connection must not be used across a fork.
    // It reports through its exit code, as gtest checks failing in the child would not reach the
    // parent.
    if (child == 0) {
        auto other = Prefs::open(storePath());
        bool seen = other->getString("CONTINUE_SCENE_NAME") == "Kitchen";
        other->setInt("fromChild", 7);
        bool saved = other->save();
        // _exit runs no destructors, so this store is closed by hand. The inherited prefs is
        // deliberately left untouched in the child.
        other.reset();
        ::_exit(seen && saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    prefs.reset();
    EXPECT_EQ(openStore()->getInt("fromChild"), 7);
}

// Another store on the same file stands in for a spy: what it wrote survives only where this one did not
// write again.
TEST_F(PrefsTest, OnlyValuesThatDifferFromWhatItHoldsAreWrittenAgain) {
    struct Case {
        const char* name;
        bool deleteAllFirst;
        float setAgain;  // held: 0
        // What the file should hold at the end: "theirs" and 2 mean this store skipped the write,
        // "mine" and 1 mean it wrote again.
        const char* text;
        int number;
        float stored;
    };
    // In the first case everything equals what is held, so the other store's values stay. After
    // deleteAll nothing is held, so the same values count as new. In the last, 0.0f == -0.0f is
    // true, yet the sign differs, so the float alone is written.
    const Case cases[] = {
        {"the same values", false, 0.0f, "theirs", 2, 9.0f},
        {"after deleteAll", true, 0.0f, "mine", 1, 0.0f},
        {"a float of the other sign", false, -0.0f, "theirs", 2, -0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so nothing carries over from the one before.
        std::filesystem::remove_all(storePath().parent_path());
        auto prefs = openStore();
        const auto setMine = [&](float value) {
            prefs->setString("text", "mine");
            prefs->setInt("int", 1);
            prefs->setFloat("float", value);
        };
        setMine(0.0f);
        ASSERT_TRUE(prefs->save());
        {
            // These writes go behind the back of prefs, which still holds "mine", 1 and 0.
            auto other = openStore();
            other->setString("text", "theirs");
            other->setInt("int", 2);
            other->setFloat("float", 9.0f);
            ASSERT_TRUE(other->save());
        }
        if (c.deleteAllFirst) prefs->deleteAll();
        setMine(c.setAgain);
        ASSERT_TRUE(prefs->save());
        prefs.reset();
        auto stored = openStore();
        EXPECT_EQ(stored->getString("text"), c.text);
        EXPECT_EQ(stored->getInt("int"), c.number);
        // The sign is compared apart because the equality check below accepts 0.0f for -0.0f.
        EXPECT_EQ(std::signbit(stored->getFloat("float")), std::signbit(c.stored));
        EXPECT_EQ(stored->getFloat("float"), c.stored);
    }
}

// Saves handed to the writer thread are on disk for whoever looks after a save() or a close, both of which
// wait for them; a change made after the hand-over is not.
TEST_F(PrefsTest, BackgroundSavesReachTheFileBeforeASaveOrACloseReturns) {
    struct Case {
        const char* name;
        bool closeRightAfter;
    };
    for (const Case& c : {Case{"then save()", false}, Case{"then closed at once", true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(storePath().parent_path());
        auto prefs = openStore();
        for (int round = 0; round < 20; ++round) {
            prefs->setInt("round", round);
            // Four slots are overwritten in turn. slot3 is last written in round 19, with 'a' + 19
            // = 't', and slot0 in round 16, before its deletion below. An older save landing after
            // a newer one would show up in these values.
            prefs->setString("slot" + std::to_string(round % 4), std::string(8 * 1024, char('a' + round)));
            ASSERT_TRUE(prefs->saveInBackground());
        }
        prefs->deleteKey("slot0");
        ASSERT_TRUE(prefs->saveInBackground());
        // Set after the last hand-over: save() still picks it up, while a close only waits for
        // what was already handed over.
        prefs->setInt("unsaved", 1);
        if (c.closeRightAfter) prefs.reset();
        else ASSERT_TRUE(prefs->save());
        auto stored = openStore();
        EXPECT_EQ(stored->getInt("round"), 19);
        EXPECT_FALSE(stored->hasKey("slot0"));
        EXPECT_EQ(stored->getString("slot3"), std::string(8 * 1024, 't'));
        EXPECT_EQ(stored->hasKey("unsaved"), !c.closeRightAfter);
    }
}

// Another connection holds the write lock: the background save fails, says so, and its changes go with
// the next save once the lock is gone.
TEST_F(PrefsTest, AFailedBackgroundSaveIsLoggedAndWrittenWithTheNextSave) {
    auto prefs = openStore();
    prefs->setInt("first", 1);
    ASSERT_TRUE(prefs->save());

    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &locker), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so other
    // connections can no longer write.
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture capture;
    prefs->setInt("second", 2);
    // True here means only that the changes were handed over; the failure shows up in a later
    // call.
    ASSERT_TRUE(prefs->saveInBackground()) << "nothing has failed yet";
    prefs->setInt("third", 3);
    // This waits for the background write and then meets the same lock, so "third" stays pending
    // beside "second".
    EXPECT_FALSE(prefs->save());
    EXPECT_TRUE(capture.contains("changes stay pending"));
    EXPECT_FALSE(prefs->saveInBackground()) << "the last write failed";
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);

    // No setter is called again: the changes of both failed writes must still be held for this
    // save.
    EXPECT_TRUE(prefs->save());
    prefs.reset();
    auto stored = openStore();
    EXPECT_EQ(stored->getInt("first"), 1);
    EXPECT_EQ(stored->getInt("second"), 2);
    EXPECT_EQ(stored->getInt("third"), 3);
}

TEST_F(PrefsTest, EntriesAreSortedByBytesWithKindAndValue) {
    auto prefs = openStore();
    prefs->setString("b", "text");
    prefs->setInt("B", -3);
    prefs->setFloat("a", 0.5f);
    // The key's first byte is 0xC3. Compared as unsigned bytes it sorts last, after 'B' (0x42),
    // 'a' (0x61) and 'b' (0x62); as signed chars it would come first.
    prefs->setInt("\xc3\xa9", 1);
    auto entries = prefs->allEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "B");
    EXPECT_EQ(entries[0].kind, Prefs::Kind::Int);
    EXPECT_EQ(entries[0].value, "-3");
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[1].kind, Prefs::Kind::Float);
    EXPECT_EQ(entries[1].value, "0.5");
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_EQ(entries[2].kind, Prefs::Kind::String);
    EXPECT_EQ(entries[2].value, "text");
    EXPECT_EQ(entries[3].key, "\xc3\xa9");
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Without the header SQLite expects at the start, the file is rejected as not being a
    // database.
    const std::string garbage(8192, '\x5a');
    // The second round finds the first name taken and must use the next, so that the earlier copy
    // is not overwritten.
    for (const char* aside : {"prefs.sqlite.corrupt", "prefs.sqlite.corrupt.1"}) {
        SCOPED_TRACE(aside);
        writeFile(storePath(), garbage);
        LogCapture capture;
        auto prefs = openStore();
        EXPECT_GE(capture.count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.contains(aside));
        EXPECT_EQ(fileBytes(m_temp / "save" / aside), garbage);
        EXPECT_TRUE(prefs->allEntries().empty());

        // The store must be usable again at its usual path, not just open.
        prefs->setInt("afterwards", 1);
        ASSERT_TRUE(prefs->save());
        prefs.reset();
        EXPECT_EQ(openStore()->getInt("afterwards"), 1);
    }
}

TEST_F(PrefsTest, DamagedPagesAreKeptAside) {
    {
        auto prefs = openStore();
        // 200 values of 500 bytes make about 100,000 bytes, which spreads the entries well beyond
        // the header page.
        for (int i = 0; i < 200; ++i) prefs->setString("key" + std::to_string(i), std::string(500, 'v'));
        ASSERT_TRUE(prefs->save());
    }
    std::string bytes = fileBytes(storePath());
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // From offset 4112 on, about 42 bytes in each 4096-byte page are overwritten. The file still
    // looks like a database from its first page, so the damage lies in the contents.
    for (size_t i = 4096 + 16; i < bytes.size(); i += 97) bytes[i] = '\x7f';  // leave the header page intact
    writeFile(storePath(), bytes);

    LogCapture capture;
    auto prefs = openStore();
    EXPECT_TRUE(capture.contains("corrupt"));
    EXPECT_TRUE(std::filesystem::exists(m_temp / "save/prefs.sqlite.corrupt"));
    EXPECT_TRUE(prefs->allEntries().empty());
}

TEST_F(PrefsTest, StoreWithoutUsableFileStillWorksInMemoryButCannotSave) {
    // A regular file in the folder's place stops the folder from being created even for root, whom
    // permissions would not stop.
    writeFile(m_temp / "blocked", "a file where the folder should be");
    LogCapture capture;
    auto prefs = Prefs::open(m_temp / "blocked/prefs.sqlite");
    EXPECT_GE(capture.count(LogLevel::Error), 1u);
    prefs->setInt("x", 3);
    EXPECT_EQ(prefs->getInt("x"), 3);
    EXPECT_FALSE(prefs->save());
    // Without a usable file the call fails at once, unlike a background save that has yet to meet
    // a lock.
    EXPECT_FALSE(prefs->saveInBackground());
    EXPECT_EQ(fileBytes(m_temp / "blocked"), "a file where the folder should be");
}

TEST_F(PrefsTest, SharedInstanceOpensTheChosenFile) {
    Prefs::setInstancePath(storePath());
    Prefs::instance().setInt("shared", 4);
    Prefs::setInstancePath({});  // saves and closes
    EXPECT_EQ(openStore()->getInt("shared"), 4);

    // With no path chosen, the shared instance takes prefs.sqlite in the data folder.
    Paths::setData(m_temp / "data");
    Prefs::instance().setInt("default", 1);
    EXPECT_EQ(Prefs::instance().path(), m_temp / "data/prefs.sqlite");
    // The instance and Paths are process-wide. The instance is closed while the temporary folder
    // still exists, and both are reset so that later tests do not inherit them.
    Prefs::setInstancePath({});
    Paths::reset();
    EXPECT_EQ(Prefs::open(m_temp / "data/prefs.sqlite")->getInt("default"), 1);
}

}  // namespace
}  // namespace engine
