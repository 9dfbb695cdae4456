/*
 * Drives the resource manager through start-up, lookups, limits, earning, spending, saving and
 * resetting. Sources define which resources exist, the selected slot of the player profile holds
 * their amounts, and the preference store holds the saved copy. The tests therefore compare three
 * views: value for the live amount, savedValue for the stored one, and the changes list for the
 * events raised. Most tests call startGame first and then adjust the slot directly through
 * Resources(), which bypasses the manager's limits and events. Names may be code names such as
 * coins or display names such as Coins.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/data/economy/ROOT_ResourceLimiter.h"
#include "game/data/economy/ROOT_ResourcesSheet.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/tests/ResourcesTestSupport.h"

namespace Root::testing_resources {
namespace {

using Entry = ROOT_ResourcesSource::ROOT_ResourcesSourceEntry;
using Changes = std::vector<std::pair<std::string, int>>;
using Spent = std::tuple<std::string, uint32_t, std::string, std::string>;

// premium_currency ("Gems", 5), coins ("Coins", 95), sword ("Sword", 0, tagged weapon).
std::shared_ptr<ROOT_ResourcesSource> GameSource() {
    // A new source object is made on each call. Being already applied is a matter of the object,
    // so tests that start from separate sources do not affect each other.
    auto source = std::make_shared<ROOT_ResourcesSource>();
    source->AddResource(Entry("premium_currency", "Gems", 5, Tags({"currency", "premium"}), std::nullopt));
    source->AddResource(Entry("coins", "Coins", 95, Tags({"currency"}), std::nullopt));
    source->AddResource(Entry("sword", "Sword", 0, Tags({"weapon"}), std::nullopt));
    return source;
}

class ResourcesManagerTest : public ResourcesTest {
protected:
    void startGame() { start(GameSource()); }
};

TEST_F(ResourcesManagerTest, InitAddsTheSourcesResourcesAndRaisesItsEventOnce) {
    int initialised = 0;
    // Subscribed before start-up, because the event is raised during it. The second Init below
    // must not raise it again.
    const engine::Subscription resourceManagerInitialized = events->ResourceManagerInitialized.subscribe([&] { ++initialised; });
    startGame();
    manager->Init();

    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(value("premium_currency"), 5u);
    EXPECT_EQ(value("coins"), 95u);
    EXPECT_EQ(manager->GetResourceTags("premium_currency"), (std::vector<std::string>{"currency", "premium"}));
    std::vector<ROOT_Resources::ResourcePtr> weapons;
    ASSERT_TRUE(manager->TryGetResourcesByTag("weapon", weapons));
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0]->name, "sword");
    // Each row holds display name, code name and amount. The rows come in name order, coins before
    // premium_currency, although the source lists them the other way round.
    EXPECT_EQ(manager->AllResourcesAdditionalData(),
              (std::vector<ROOT_ResourceAdditionalData>{{"Coins", "coins", 95},
                                                        {"Gems", "premium_currency", 5},
                                                        {"Sword", "sword", 0}}));
}

TEST_F(ResourcesManagerTest, TheResourcesSheetRegistersItsRowsAsOneSource) {
    // Constructing the sheet is enough to register its rows; the test never hands it to the
    // manager. A filled cell in the #currency column gives the row the tag "currency", and an
    // empty cell gives none.
    const ROOT_ResourcesSheet sheet(R"({"values": [["#code_name", "#project_name", "#initial_value", "#currency"],
        ["coins", "Coins", "100", "x"], ["premium_currency", "Diamonds", "5", ""]]})",
                                    "Main/Resources");
    // The profile is set and Init called by hand, since start would need a source and here the
    // sheet supplies it. The profile has to exist before Init so that there is a slot to fill.
    Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
    manager->Init();

    EXPECT_EQ(manager->GetResourceValueByName("Diamonds", 0), 5u);
    EXPECT_EQ(value("coins"), 100u);
    EXPECT_TRUE(manager->ResourceHasTag("coins", "currency"));
    EXPECT_FALSE(manager->ResourceHasTag("premium_currency", "currency"));
}

TEST_F(ResourcesManagerTest, ASheetWithoutItsColumnsRegistersNothing) {
    // This header row lacks #project_name and #currency, so the coins row is dropped as a whole
    // instead of being added in part.
    const ROOT_ResourcesSheet sheet(R"({"values": [["#code_name", "#initial_value"], ["coins", "100"]]})",
                                    "Main/Resources");
    Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
    manager->Init();
    EXPECT_TRUE(manager->AllResourcesAdditionalData().empty());
}

TEST_F(ResourcesManagerTest, ASavedResourceKeepsItsValueAndTagsWhenItsSourceIsApplied) {
    // Writes a save that holds only premium_currency, with an amount and a tag that differ from
    // the source's 5 and its two tags. Whichever side wins is then visible in both checks.
    ROOT_Slot saved("Saved");
    saved.resources->AddResource("premium_currency", 42, Tags({"saved"}), false);
    // The store has to be complete before startGame, which loads the saved slot while it starts
    // the manager.
    auto& store = engine::Prefs::instance();
    store.setString("PlayerProfile0", saved.Serialize());
    store.setInt("FIRST_LAUNCH_KEY", 0);
    store.save();

    startGame();

    EXPECT_EQ(value("premium_currency"), 42u);
    EXPECT_EQ(manager->GetResourceTags("premium_currency"), (std::vector<std::string>{"saved"}));
    EXPECT_EQ(value("coins"), 95u);  // missing from the save: added from the source
}

TEST_F(ResourcesManagerTest, ASourceRegisteredAgainIsIgnoredWhileANewOneIsAppliedAtOnce) {
    auto source = GameSource();
    start(source);
    // Removing sword makes a second application visible: if the same source were applied again,
    // sword would return.
    manager->Resources()->RemoveResource("sword");

    manager->AddResourcesSource(source);
    EXPECT_FALSE(manager->Resources()->Contains("sword"));

    // The content is equal to the sword entry in the first source but the object is another one,
    // so it counts as new. It takes effect without a further Init.
    auto later = std::make_shared<ROOT_ResourcesSource>();
    later->AddResource(Entry("sword", "Sword", 0, Tags({"weapon"}), std::nullopt));
    manager->AddResourcesSource(later);
    EXPECT_TRUE(manager->Resources()->Contains("sword"));
    EXPECT_TRUE(later->AddedToResourceManager());
}

// A slot selected after start-up also gets what the sources define, with tag sets of its own.
TEST_F(ResourcesManagerTest, ASlotSelectedLaterGetsTheSourcesResources) {
    startGame();
    ROOT_PlayerProfile& profile = *Managers::PlayerProfile();
    // Kept for the last check, which has to tell a new tag set from one shared with the first
    // slot. A shared set would let a tag change in one slot show up in the other.
    const ROOT_TagsSet firstSlotTags = profile.PlayersResources()->AllResources()[1]->tags;
    profile.AddSlot("Second");
    profile.SelectSlot(1);

    // The manager follows the profile's selection, so its resources are now those of the second
    // slot.
    EXPECT_EQ(manager->Resources(), profile.PlayersResources().get());
    EXPECT_EQ(value("premium_currency"), 5u);
    EXPECT_TRUE(manager->ResourceHasTag("Gems", "premium"));
    ROOT_Resources::ResourcePtr gems;
    ASSERT_TRUE(manager->TryGetResourceByName("premium_currency", gems));
    EXPECT_NE(gems->tags, firstSlotTags);
}

TEST_F(ResourcesManagerTest, LookupsBeforeTheFirstResetFindNothing) {
    // The test never calls start, so the manager has no slot to look in.
    engine::LogCapture log;
    ROOT_Resources::ResourcePtr resource;
    EXPECT_FALSE(manager->TryGetResourceByName("premium_currency", resource));
    // A failed lookup still fills the out parameter with a resource of amount 0, so reading
    // through the pointer works.
    EXPECT_EQ(resource->value, 0u);
    // The second argument is the value returned on a miss, and the log message repeats it.
    EXPECT_EQ(manager->GetResourceValueByName("premium_currency", 7), 7u);
    EXPECT_TRUE(log.contains("Resources: premium_currency was not found. Returning 7"));
    // Even an amount of 0 cannot be spent when the resource is missing.
    EXPECT_FALSE(manager->CanSpendResource("premium_currency", 0));
}

// One earning with a limiter in place and everything it should cause.
struct LimitCase {
    const char* name;
    uint32_t held;
    std::optional<uint32_t> limit;  // none: a limiter made with CreateFor and never limited
    uint32_t earned;
    uint32_t expected;
    // The excess amounts reported, in order; empty when the limit was not passed.
    std::vector<uint32_t> limitPassed;
    // The amount in the change event, which is the real gain and may be smaller than what was
    // earned.
    int change;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class EarningLimitTest : public ResourcesManagerTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(EarningLimitTest, EarningStopsAtTheLimitAndReportsTheExcess) {
    const LimitCase& c = GetParam();
    startGame();
    // Replaces the 95 coins from the source, so a case with 120 held starts at 120 and not at 215.
    // It goes past the limiter, which is how an amount above the limit can be set up.
    manager->Resources()->AddResource("coins", c.held, Tags({"currency"}), true);
    // A limiter from CreateFor lets any amount through until Limit is called on it.
    ROOT_ResourceLimiter limiter = ROOT_ResourceLimiter::CreateFor("coins");
    if (c.limit) limiter.Limit(*c.limit);
    manager->AddResourceLimiter(limiter, false);
    std::vector<uint32_t> passed;
    const engine::Subscription resourceLimitPassed = events->ResourceLimitPassed.subscribe([&](const std::string& name, uint32_t overflow) {
        EXPECT_EQ(name, "coins");
        passed.push_back(overflow);
    });

    manager->EarnResource("coins", c.earned);

    EXPECT_EQ(value("coins"), c.expected);
    EXPECT_EQ(passed, c.limitPassed);
    // One change event is expected in every case, also when the gain is 0.
    EXPECT_EQ(changes, (Changes{{"coins", c.change}}));
    EXPECT_EQ(savedValue("coins"), c.expected);
}

// Past the limit, 95 + 10 = 105 against 100 gives a gain of 5 and an excess of 5. Already above
// it, 120 + 10 = 130 gains nothing and reports 30, which is more than the 10 earned because the
// excess is measured from the limit. At the maximum the real gain is 4294967295 - 95 = 4294967200,
// too large for an int, so the event carries 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarningLimitTest,
    testing::Values(LimitCase{"PastTheLimit", 95, 100, 10, 100, {5}, 5},
                    LimitCase{"UpToTheLimit", 95, 100, 5, 100, {}, 5},
                    LimitCase{"NeverLimited", 95, std::nullopt, 10, 105, {}, 10},
                    // A value saved above the limit gains nothing, instead of wrapping round.
                    LimitCase{"AlreadyAboveTheLimit", 120, 100, 10, 120, {30}, 0},
                    // Earning holds at the 32-bit maximum; the change event holds at the int range.
                    LimitCase{"AtTheMaximum", 95, std::nullopt, std::numeric_limits<uint32_t>::max(),
                              std::numeric_limits<uint32_t>::max(), {}, std::numeric_limits<int>::max()}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(ResourcesManagerTest, ALimiterIsReplacedOnlyOnRequest) {
    startGame();
    manager->AddResourceLimiter(ROOT_ResourceLimiter("coins", 100), false);
    // Without the replace flag the second limiter is ignored: 95 + 3 = 98 stands, where a limit of
    // 96 would have stopped it.
    manager->AddResourceLimiter(ROOT_ResourceLimiter("coins", 96), false);
    manager->EarnResource("coins", 3);
    EXPECT_EQ(value("coins"), 98u);

    // With the flag the limit becomes 96. The 98 already held is not cut down, but nothing more is
    // added.
    manager->AddResourceLimiter(ROOT_ResourceLimiter("coins", 96), true);
    manager->EarnResource("coins", 3);
    EXPECT_EQ(value("coins"), 98u);
}

// One attempt to spend from 7 held coins, with and without leave to spend less than was asked.
struct SpendCase {
    const char* name;
    uint32_t asked;
    bool allowPartially;
    bool spent;
    uint32_t left;
    // Empty when the attempt is refused. Otherwise one negative entry with the amount really
    // taken.
    Changes changes;
};
void PrintTo(const SpendCase& c, std::ostream* os) { *os << c.name; }

class TrySpendingTest : public ResourcesManagerTest, public testing::WithParamInterface<SpendCase> {};

TEST_P(TrySpendingTest, SpendsWhatIsHeldOrNothing) {
    const SpendCase& c = GetParam();
    startGame();
    manager->Resources()->AddResource("coins", 7, Tags({"currency"}), true);
    std::vector<Spent> specific;
    const engine::Subscription spending = events->SubscribeSpecificResourceSpend(
        "coins", [&](uint32_t amount, const std::string& type, const std::string& source) {
            specific.emplace_back("coins", amount, type, source);
        });

    EXPECT_EQ(manager->TrySpendingResource("coins", c.asked, "Shop", "offer", c.allowPartially), c.spent);

    EXPECT_EQ(value("coins"), c.left);
    EXPECT_EQ(changes, c.changes);
    // The resource's own spend event must be raised exactly as often as the general change event.
    EXPECT_EQ(specific.size(), c.changes.size());
    if (!specific.empty()) {
        // The event reports what was taken and not what was asked: asking for 10 with 7 held gives
        // a change of -7 and so a spend of 7. The sign is turned before the cast because the
        // event's amount is unsigned.
        EXPECT_EQ(specific[0], (Spent{"coins", static_cast<uint32_t>(-c.changes[0].second), "Shop", "offer"}));
    }
}

// A partial spend only matters when too little is held: 10 of 7 empties the resource, while 3 of 7
// takes just 3 and leaves 4. Spending exactly 7 needs no such leave.
INSTANTIATE_TEST_SUITE_P(Cases, TrySpendingTest,
                         testing::Values(SpendCase{"MoreThanHeld", 10, false, false, 7, {}},
                                         SpendCase{"MoreThanHeldPartially", 10, true, true, 0, {{"coins", -7}}},
                                         SpendCase{"AllThatIsHeld", 7, false, true, 0, {{"coins", -7}}},
                                         SpendCase{"LessThanHeldPartially", 3, true, true, 4, {{"coins", -3}}}),
                         [](const testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

// Neither an unknown name nor a known resource that the slot lacks is created by a spend.
TEST_F(ResourcesManagerTest, SpendingAResourceThatDoesNotExistChangesNothing) {
    startGame();
    // Sword stays defined by the source but is gone from the slot, which separates this case from
    // ghost, a name no source defines. The two are logged with different messages.
    manager->Resources()->RemoveResource("sword");
    engine::LogCapture log;

    EXPECT_FALSE(manager->TrySpendingResource("ghost", 3, true));
    EXPECT_TRUE(log.contains("Resources: ghost was not found. Returning 0"));
    EXPECT_FALSE(manager->TrySpendingResource("sword", 3, true));
    EXPECT_TRUE(log.contains("Resources: sword was not found. Nothing spent."));
    // SpendResource makes no prior check of the amount, so it is tried as well; it must not bring
    // sword back.
    manager->SpendResource("sword", 3);

    EXPECT_FALSE(manager->Resources()->Contains("sword"));
    EXPECT_FALSE(manager->Resources()->Contains(""));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ResourcesManagerTest, SpendingWithoutACheckStopsAtZero) {
    startGame();
    // 200 asked of 95 held ends at 0 instead of wrapping round, and the event reports the 95 lost.
    // The display name finds the resource, yet the event carries the code name.
    manager->SpendResource("Coins", 200);
    EXPECT_EQ(value("coins"), 0u);
    EXPECT_EQ(changes, (Changes{{"coins", -95}}));
}

// The amounts go to the code name; the resource's own events only hear names that are code names.
TEST_F(ResourcesManagerTest, ADisplayNameReachesItsResourceButNotItsOwnEvents) {
    startGame();
    std::vector<Spent> earned;
    std::vector<Spent> spent;
    const engine::Subscription earning = events->SubscribeSpecificResourceEarned("premium_currency", [&](uint32_t n, const std::string& t, const std::string& s) {
        earned.emplace_back("premium_currency", n, t, s);
    });
    const engine::Subscription spending = events->SubscribeSpecificResourceSpend("premium_currency", [&](uint32_t n, const std::string& t, const std::string& s) {
        spent.emplace_back("premium_currency", n, t, s);
    });

    // 5 + 3 - 2 = 6 shows that the display name reached the resource, although the two handlers
    // subscribed under the code name heard nothing.
    manager->EarnResource("Gems", 3, "Shop", "offer");
    manager->SpendResource("Gems", 2, "Shop", "offer");
    EXPECT_EQ(value("premium_currency"), 6u);
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(spent.empty());

    // The same calls under the code name do reach both handlers, with type and source passed on.
    // The amount goes from 6 to 9.
    manager->EarnResource("premium_currency", 4, "Level", "1_1");
    manager->SpendResource("premium_currency", 1, "Collectible", "hat");
    EXPECT_EQ(earned, (std::vector<Spent>{{"premium_currency", 4, "Level", "1_1"}}));
    EXPECT_EQ(spent, (std::vector<Spent>{{"premium_currency", 1, "Collectible", "hat"}}));
    // The general change event is raised for all four calls and names the code name each time.
    EXPECT_EQ(changes, (Changes{{"premium_currency", 3}, {"premium_currency", -2}, {"premium_currency", 4},
                                {"premium_currency", -1}}));
    EXPECT_EQ(manager->GetResourceValueByName("Gems", 0), 9u);
}

// One change made through the manager, and the coins that the store must hold after it.
struct SaveCase {
    const char* name;
    std::function<void(ROOT_ResourcesManager&)> change;
    uint32_t saved;  // the coins the store holds afterwards
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class EveryChangeSavesTest : public ResourcesManagerTest, public testing::WithParamInterface<SaveCase> {};

// Coins grow by 50 in memory only first, so the store shows whether the change itself saved.
TEST_P(EveryChangeSavesTest, TheProfileIsSavedEvenForZero) {
    startGame();
    // Saves once so that the store holds the 95 coins. The next step raises the live amount to 145
    // and the assertion after it confirms that the store has not followed.
    ASSERT_TRUE(Managers::PlayerProfile()->Save(false));
    manager->Resources()->AddToResource("coins", 50, false);
    ASSERT_EQ(savedValue("coins"), 95u);

    GetParam().change(*manager);

    EXPECT_EQ(savedValue("coins"), GetParam().saved);
}

// 145 is 95 + 50 and appears only if the change wrote the profile, even when its own amount is 0.
// Earning Gems saves the coins too, since the whole profile is written. Both resets clear the
// coins and save, so they leave 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryChangeSavesTest,
    testing::Values(SaveCase{"EarnZero", [](ROOT_ResourcesManager& m) { m.EarnResource("coins", 0); }, 145},
                    SaveCase{"SpendZero", [](ROOT_ResourcesManager& m) { m.SpendResource("coins", 0); }, 145},
                    SaveCase{"TrySpendZero",
                             [](ROOT_ResourcesManager& m) { EXPECT_TRUE(m.TrySpendingResource("coins", 0, false)); },
                             145},
                    SaveCase{"EarnOther", [](ROOT_ResourcesManager& m) { m.EarnResource("Gems", 1, "a", "b"); }, 145},
                    SaveCase{"Reset", [](ROOT_ResourcesManager& m) { m.ResetResource("Coins"); }, 0},
                    SaveCase{"ResetAll", [](ROOT_ResourcesManager& m) { m.ResetAllResources(); }, 0}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST_F(ResourcesManagerTest, ANameNoSourceDefinedIsRefusedWithoutSaving) {
    startGame();
    ASSERT_TRUE(Managers::PlayerProfile()->Save(false));
    // The store is left 50 coins behind on purpose: if a refused call saved anyway, the final
    // check would read 145 instead of 95.
    manager->Resources()->AddToResource("coins", 50, false);
    engine::LogCapture log;

    manager->EarnResource("ghost", 5);
    manager->SpendResource("ghost", 5);
    manager->ResetResource("ghost");

    // One error for each of the three calls.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.contains("Resources: ghost is not defined by any resource source. Nothing changed."));
    EXPECT_FALSE(manager->Resources()->Contains("ghost"));
    EXPECT_FALSE(manager->Resources()->Contains(""));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(savedValue("coins"), 95u);
}

TEST_F(ResourcesManagerTest, ResetSetsZeroUnderTheCodeNameKeepingTagsWithoutEvents) {
    startGame();
    // Given a display name, the reset must find the code name and not create a second resource
    // called "Gems".
    manager->ResetResource("Gems");
    EXPECT_EQ(value("premium_currency"), 0u);
    EXPECT_FALSE(manager->Resources()->Contains("Gems"));
    EXPECT_EQ(manager->GetResourceTags("premium_currency"), (std::vector<std::string>{"currency", "premium"}));

    // Sword is defined by a source but missing from the slot; unlike a spend, a reset puts it back
    // with amount 0.
    manager->Resources()->RemoveResource("sword");
    manager->ResetResources({"Sword", "Coins"});
    EXPECT_EQ(value("sword"), 0u);
    EXPECT_TRUE(manager->Resources()->Contains("sword"));
    EXPECT_EQ(value("coins"), 0u);
    // Even the fall from 95 coins to 0 raises no change event, so a listener that tracks amounts
    // through events will not notice a reset.
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace Root::testing_resources
