#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/profile/SlotJsonConverter.h"

namespace Root {
namespace {

constexpr int SlotCount = ROOT_PlayerProfile::MAX_SLOTS_NUMBER;
const std::string RoundPrefix = "round ";

std::string SlotName(int slot, int round) {
    return RoundPrefix + std::to_string(round) + " of slot " + std::to_string(slot);
}

// The round in a slot name written by the saver; none for any other name.
std::optional<int> RoundOf(const std::string& name) {
    if (name.rfind(RoundPrefix, 0) != 0) return std::nullopt;
    try {
        return std::stoi(name.substr(RoundPrefix.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The child's work: open the store, make four slots and save them round after round, telling the
// parent each round that reached the disk. Numbering goes on from what the store holds.
[[noreturn]] void RunSaver(int reportFd, int rounds) {
    try {
        engine::log::setSink([](engine::LogLevel, std::string_view) {});  // 50 children would bury the report
        // Initialised first, so slots read from the store are converted at once rather than on a frame.
        Managers::MarkPlayerProfileAsInitialized();
        auto profile = std::make_unique<ROOT_PlayerProfile>();
        while (profile->SlotsCount() < SlotCount) profile->AddSlot("New Player");
        int round = RoundOf(profile->slots[0]->playerName).value_or(0) + 1;
        for (int done = 0; done < rounds; ++done, ++round) {
            for (int i = 0; i < SlotCount; ++i) profile->slots[i]->playerName = SlotName(i, round);
            if (!profile->Save(false)) _exit(2);
            if (write(reportFd, &round, sizeof round) != sizeof round) _exit(3);
        }
        _exit(0);
    } catch (...) {
        _exit(4);
    }
}

struct Saver {
    pid_t pid = -1;
    int reports = -1;  // read end of the pipe the child reports saved rounds on
};

Saver StartSaver(int rounds) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunSaver(fds[1], rounds);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Reads reported rounds until `wanted` have come or the child has gone; the last one, or `last`.
int ReadReports(int fd, int wanted, int last) {
    int round = 0;
    for (int got = 0; got < wanted && read(fd, &round, sizeof round) == sizeof round; ++got) last = round;
    return last;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// What a fresh look at the store finds: the round every slot was saved in, in slot order.
std::vector<std::optional<int>> StoredRounds(const std::filesystem::path& path) {
    std::unique_ptr<engine::Prefs> store = engine::Prefs::open(path);
    std::vector<std::optional<int>> rounds;
    for (int i = 0; i < SlotCount; ++i) {
        const std::string text = store->getString("PlayerProfile" + std::to_string(i));
        std::shared_ptr<ROOT_Slot> slot;
        try {
            slot = SlotJsonConverter::Deserialize<ROOT_Slot>(text);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "slot " << i << " does not parse: " << failure.what();
        }
        rounds.push_back(slot ? RoundOf(slot->playerName) : std::nullopt);
        if (slot && rounds.back()) {
            EXPECT_EQ(slot->playerName, SlotName(i, *rounds.back()));
        }
    }
    EXPECT_EQ(store->getString("version"), "1");
    return rounds;
}

// The shared store points at the test's file while alive; the parent itself never opens it, so no
// connection is ever inherited by a child.
class StoreAt {
public:
    explicit StoreAt(const std::filesystem::path& path) { engine::Prefs::setInstancePath(path); }
    ~StoreAt() { engine::Prefs::setInstancePath({}); }
    StoreAt(const StoreAt&) = delete;
    StoreAt& operator=(const StoreAt&) = delete;
};

TEST(SaveCrashTest, AKilledSaveLeavesEverySlotFromOneWholeRoundNeverOlderThanReported) {
    testing_support::ScopedGameState state("SaveCrash");
    const std::filesystem::path path = state.dataFolder() / "prefs.sqlite";
    std::filesystem::create_directories(state.dataFolder());
    StoreAt store(path);

    // One finished round first, so that every later look finds four slots.
    Saver seed = StartSaver(1);
    ASSERT_GT(seed.pid, 0);
    int known = ReadReports(seed.reports, 1, 0);
    close(seed.reports);
    ASSERT_EQ(WaitForExit(seed.pid), 0);
    ASSERT_EQ(known, 1);

    engine::Random random(20240611);
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Saver saver = StartSaver(1 << 30);
        ASSERT_GT(saver.pid, 0);
        int reported = known;
        if (random.range(0, 2) == 0) {
            reported = ReadReports(saver.reports, random.range(1, 6), reported);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 4000)));
        }
        ::kill(saver.pid, SIGKILL);
        const int status = WaitForExit(saver.pid);
        reported = ReadReports(saver.reports, 1 << 30, reported);
        close(saver.reports);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);

        const std::vector<std::optional<int>> rounds = StoredRounds(path);
        ASSERT_EQ(rounds.size(), size_t(SlotCount));
        ASSERT_TRUE(rounds[0]);
        for (const auto& round : rounds) EXPECT_EQ(round, rounds[0]) << "slots from different rounds";
        // At most the one save that finished but was not yet reported can be newer.
        EXPECT_GE(*rounds[0], reported);
        EXPECT_LE(*rounds[0], reported + 1);
        known = std::max(reported, *rounds[0]);
    }
}

}  // namespace
}  // namespace Root
