/*
 * Checks how slash-separated notification paths become active, wait in a queue for a game date,
 * fire and are removed. Tests call the manager directly, or move the test date and run frames, and
 * then look in three places: the profile's live set and queue, the paths recorded from the event
 * bus, and a slot read back from the store. Matching differs by operation: the active check goes
 * by whole parts, removal by the end of a path, and the waiting check by plain substring. The
 * later tests cover a game date that is unknown and a profile that is absent.
 */
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_NotificationsManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Paths = std::vector<std::string>;

// A text that does not parse fails the running test but does not stop it; the test goes on with a
// default DateTime, so later failures may only follow from this one.
DateTime date(const std::string& text) {
    auto parsed = DateTime::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(DateTime());
}

// A base object with the event bus, the time manager (reading a test date unless a test clears it) and
// the notifications manager, over a profile on the test's own store; the marks added and removed are
// recorded.
class NotificationsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::setInstancePath({});
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        auto& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        time = base.addComponent<ROOT_TimeManager>();
        // Pins the game date at 10:00, so "after one hour" in the tests means 11:00:00 however
        // many frames are run.
        time->SetTestDateNow("2026-03-01T10:00:00");
        notifications = base.addComponent<ROOT_NotificationsManager>();
        subscriptions.push_back(events->NotificationAdded.subscribe([this](const std::string& path) { added.push_back(path); }));
        subscriptions.push_back(events->NotificationRemoved.subscribe([this](const std::string& path) { removed.push_back(path); }));
    }
    void TearDown() override { engine::Prefs::setInstancePath({}); }

    // Each frame is a quarter of a second, so tick(4) runs one second of loop time; a pinned test
    // date does not move with it.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Both accessors hand out the profile's own containers, so a test can also plant an entry
    // without going through the manager, which neither saves nor raises anything.
    std::set<std::string>& active() { return profile->Notifications(); }
    std::vector<ROOT_NotificationsQueueData>& queue() { return profile->NotificationsQueue(); }
    // The selected slot as a new profile reads it back from the store.
    std::shared_ptr<ROOT_Slot> stored() {
        engine::Prefs::setInstancePath({});  // closes the store, so the next read sees the file
        // A second profile is built rather than asking the live one, whose memory would show a
        // change even if it had never been saved.
        ROOT_PlayerProfile reread;
        // The tests here use a single slot, so index 0 is the selected one; the shared pointer
        // keeps it alive after the local profile is gone.
        return reread.slots.at(0);
    }

    testing_support::ScopedGameState scoped{"notifications"};
    engine::Loop loop;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    ROOT_EventManager* events = nullptr;
    ROOT_TimeManager* time = nullptr;
    ROOT_NotificationsManager* notifications = nullptr;
    Paths added;
    Paths removed;
    // Declared last and therefore destroyed first, while the vectors that the callbacks write to
    // still exist.
    std::vector<engine::Subscription> subscriptions;
};

// A name matches when its parts are a run of whole parts inside an active path, at the start,
// middle or end. "map/chapter1" matches the first two parts of "Map/Chapter1/Shop"; "hop" and
// "Chapter" are only pieces of a part, and "Shop/Item" asks for a part that is not there.
TEST_F(NotificationsTest, ActivePathsMatchWholePartsIgnoringCase) {
    notifications->AddNotification("Map/Chapter1/Shop");
    struct Case {
        const char* name;
        bool active;
    };
    const Case cases[] = {
        {"Shop", true},          {"shop", true},   {"CHAPTER1", true}, {"map/chapter1", true},
        {"Map/Chapter1/Shop", true}, {"Chapter", false}, {"hop", false}, {"Shop/Item", false},
        {"Chapter1/Sho", false}, {"Other", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notifications->IsNotificationActive(c.name), c.active) << c.name;
    }
}

// Removal is narrower than the active check: the name has to be the tail of the path. "Menu/shop"
// goes, "Shop/Item" stays because the name is at its start, and "Map/WorkSHOP" stays because the
// match would begin inside a part. The same rule is applied to the queue.
TEST_F(NotificationsTest, RemovingTakesActiveAndQueuedPathsEndingWithTheNameAtAPartBoundary) {
    for (const char* path : {"Map/Chapter1/Shop", "Map/WorkSHOP", "Menu/shop", "Shop/Item"}) {
        notifications->AddNotification(path);
    }
    notifications->FireNotificationAfter("Later/SHOP", TimeSpan::fromHours(1));
    notifications->FireNotificationAfter("Later/Workshop", TimeSpan::fromHours(1));

    notifications->RemoveNotification("shop");

    EXPECT_EQ(active(), (std::set<std::string>{"Map/WorkSHOP", "Shop/Item"}));
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue()[0].NotificationPath(), "Later/Workshop");
    // One event is raised for the call, carrying the name as the caller wrote it, and not one for
    // each path taken out.
    EXPECT_EQ(removed, Paths{"shop"});
    const auto slot = stored();
    EXPECT_EQ(slot->notificationsData.Notifications(), active()) << "the removal is saved";
    EXPECT_EQ(slot->notificationsData.NotificationsQueue().size(), 1u);
}

// The two removal calls differ when nothing matches: TryRemovingNotification returns false and
// raises nothing, while RemoveNotification raises its event all the same, so a listener cannot
// take that event as proof that a path was active.
TEST_F(NotificationsTest, AddingAndRemovingRaiseOnlyWhatTheyDo) {
    notifications->AddNotification("Map/Shop");
    notifications->AddNotification("Map/Shop");
    EXPECT_EQ(added, Paths{"Map/Shop"}) << "an active path is not added again";
    EXPECT_EQ(active().size(), 1u);

    EXPECT_FALSE(notifications->TryRemovingNotification("Unknown"));
    EXPECT_TRUE(removed.empty());

    notifications->RemoveNotification("Unknown");
    EXPECT_EQ(removed, Paths{"Unknown"}) << "raised also when nothing was removed";

    EXPECT_TRUE(notifications->TryRemovingNotification("SHOP"));
    EXPECT_TRUE(active().empty());
}

// "p/Sh" is found in "Map/Shop" across the slash, while "shop" is not found because of its case. A
// name can thus be removable, where case is ignored, and still not be reported as waiting.
TEST_F(NotificationsTest, WaitingIsAPlainCaseSensitiveSubstringOfAQueuedPath) {
    notifications->FireNotificationAfter("Map/Shop", TimeSpan::fromHours(1));
    EXPECT_TRUE(notifications->IsNotificationWaiting("Shop"));
    EXPECT_TRUE(notifications->IsNotificationWaiting("p/Sh")) << "not bounded by parts";
    EXPECT_FALSE(notifications->IsNotificationWaiting("shop"));
    EXPECT_FALSE(notifications->IsNotificationActive("Shop"));
    EXPECT_TRUE(notifications->TryRemovingNotification("Shop")) << "a waiting name is removed too";
    EXPECT_TRUE(queue().empty());
}

// Queued at 10:00:00 with one hour to wait, the entry is due at 11:00:00. At 10:59:59 it still
// waits, and at exactly 11:00:00 it fires, so the comparison includes the fire time itself.
TEST_F(NotificationsTest, QueuedNotificationFiresOnceTheGameDateReachesItsTime) {
    notifications->FireNotificationAfter("Map/Shop", TimeSpan::fromHours(1));
    EXPECT_EQ(notifications->NotificationsWaitingCount(), 1);
    EXPECT_EQ(stored()->notificationsData.NotificationsQueue().size(), 1u) << "queuing saves";

    tick(4);
    time->SetTestDateNow("2026-03-01T10:59:59");
    tick();
    EXPECT_TRUE(notifications->IsNotificationWaiting("Map/Shop"));
    EXPECT_TRUE(added.empty());

    time->SetTestDateNow("2026-03-01T11:00:00");
    tick();
    EXPECT_EQ(added, Paths{"Map/Shop"});
    EXPECT_TRUE(notifications->IsNotificationActive("Map/Shop"));
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(notifications->NotificationsWaitingCount(), 0);
    const auto slot = stored();
    EXPECT_EQ(slot->notificationsData.Notifications(), (std::set<std::string>{"Map/Shop"})) << "firing saves";
    EXPECT_TRUE(slot->notificationsData.NotificationsQueue().empty());

    // Firing took the entry out of the queue, so further frames at a date past its time must not
    // raise it again.
    tick(2);
    EXPECT_EQ(added.size(), 1u);
}

// With the date at 10:00, A (09:00), B (10:00) and C (a month earlier) are due and Later (12:00)
// is not. One frame has to fire all that are due: A and B are neighbours, so a loop that removes
// one and steps on would skip the next, and C stands behind Later, so the scan cannot stop at the
// first entry that waits. They fire in queue order, not by date.
TEST_F(NotificationsTest, DueEntriesNextToEachOtherAllFireAndLaterOnesKeepWaiting) {
    notifications->FireNotificationAt("A", date("2026-03-01T09:00:00"));
    notifications->FireNotificationAt("B", date("2026-03-01T10:00:00"));
    notifications->FireNotificationAt("Later", date("2026-03-01T12:00:00"));
    notifications->FireNotificationAt("C", date("2026-02-01T00:00:00"));
    // Put straight into the queue because FireNotificationAt takes a DateTime and could not
    // produce such a text.
    queue().emplace_back("no date", "Unreadable");  // a stored text that is no date is due at once

    engine::LogCapture log;
    tick();
    EXPECT_EQ(added, (Paths{"A", "B", "C", "Unreadable"}));
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue()[0].NotificationPath(), "Later");
    EXPECT_EQ(notifications->NotificationsWaitingCount(), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u) << "the unreadable time is reported";

    tick(3);
    EXPECT_EQ(added.size(), 4u);
    time->SetTestDateNow("2026-03-01T12:00:01");
    tick();
    EXPECT_EQ(added.back(), "Later");
    EXPECT_EQ(notifications->NotificationsWaitingCount(), 0);
}

// The fetch has not answered: zero date plus the seconds since start, until TimeRefreshed.
class NotificationsBeforeTheDateTest : public NotificationsTest {
protected:
    void SetUp() override {
        // The base set-up creates the time manager and the profile used in the next lines, so it
        // has to run first.
        NotificationsTest::SetUp();
        time->SetTestDateNow("");
        queue().emplace_back("03/01/2026 10:00:00", "Map/Shop");  // queued in an earlier run
    }
};

// Init reports itself finished although no date is known yet; what was queued keeps waiting
// through the frames until the date arrives.
TEST_F(NotificationsBeforeTheDateTest, InitWaitsForTheDateThenFiresWhatIsDue) {
    notifications->Init();
    EXPECT_TRUE(notifications->Initialised);
    tick(2);
    EXPECT_TRUE(added.empty());

    // The date is set before the event is raised, because the event carries none. No frame runs
    // before the check, so the firing happens within the event itself.
    time->dateTimeOnAwake = date("2026-03-02T08:00:00");
    events->OnTimeRefreshed();
    EXPECT_EQ(added, Paths{"Map/Shop"});
}

TEST_F(NotificationsBeforeTheDateTest, WithoutNetworkEverythingWaitingFiresAtOnce) {
    // The fetch failed before Init: no date, and TimeRefreshed has already gone by.
    time->dateTimeOnAwake = ROOT_TimeManager::NoConnectionDate;
    // No event and no frame follows, so Init itself has to notice that the date will not come and
    // fire the queue.
    notifications->Init();
    EXPECT_EQ(added, Paths{"Map/Shop"});

    notifications->FireNotificationAfter("Map/Later", TimeSpan::fromDays(30));
    tick();
    EXPECT_EQ(added.back(), "Map/Later") << "with no known date every fire time has passed";
}

// Six calls are made without a profile and give three warnings in all, so some of them are turned
// down silently, with false or 0 as the answer.
TEST(NotificationsWithoutProfile, OperationsAreReportedAndIgnored) {
    testing_support::ScopedGameState scoped{"notifications-no-profile"};
    engine::Loop loop;
    auto* notifications = engine::GameObject::create("Notifications").addComponent<ROOT_NotificationsManager>();
    engine::LogCapture log;
    notifications->AddNotification("Map/Shop");
    notifications->FireNotificationAfter("Map/Shop", TimeSpan::fromHours(1));
    notifications->RemoveNotification("Map/Shop");
    EXPECT_FALSE(notifications->TryRemovingNotification("Map/Shop"));
    EXPECT_FALSE(notifications->IsNotificationActive("Map/Shop"));
    EXPECT_EQ(notifications->NotificationsWaitingCount(), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3u);
    // A frame must also pass without a profile; it runs after the warnings were counted, so
    // anything it logs does not alter that number.
    loop.tick(0.25);
}

}  // namespace
}  // namespace Root
