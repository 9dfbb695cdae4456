/*
 * Checks buying collectibles for premium currency, decoding content texts and turning premium
 * content into rewards that fly across the scene. The shared fixture attaches the purchase
 * manager, the reward manager and two fakes to one base object, then routes pauses of the current
 * mechanic to a spy. Callbacks and events write into one list, so a test can compare their order
 * as well as their number. A test has to load its resources through startWithPremium before it
 * buys. Tests that need an icon add the look themselves, and tests without one rely on its
 * absence.
 */
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/IResourceUIDataSource.h"
#include "game/data/economy/ROOT_ResourceUIData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/ROOT_RewardManager.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"

namespace Root::testing_resources {
namespace {

using Entry = ROOT_ResourcesSource::ROOT_ResourcesSourceEntry;
using Calls = std::vector<std::string>;
using Content = ROOT_Content<int>;

// A mode's level manager that only records pauses.
class PauseSpy : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    // The raw argument is kept, so a recorded false stands for a request to pause and true for one
    // to resume.
    void PauseGame(bool unpause) override { pauses.push_back(unpause); }

    std::vector<bool> pauses;
};

// A source of resource looks from a plain map.
class Looks : public engine::Component, public IResourceUIDataSource {
public:
    // A miss returns false and leaves data as the caller passed it; a hit shares the stored look
    // instead of copying it.
    bool TryGetResourceUIData(const std::string& name, std::shared_ptr<ROOT_ResourceUIData>& data) const override {
        const auto found = looks.find(name);
        if (found == looks.end()) return false;
        data = found->second;
        return true;
    }
    std::map<std::string, std::shared_ptr<ROOT_ResourceUIData>> looks;
};

// Fixture for purchases and rewards. It adds the mechanics connector and the call list to what the
// resource fixture provides.
class PurchasesTest : public ResourcesTest {
protected:
    // The inherited set-up comes first so that its preparations are in place before components are
    // added to base.
    void SetUp() override {
        ResourcesTest::SetUp();
        purchases = base->addComponent<ROOT_PurchaseManager>();
        rewards = base->addComponent<ROOT_RewardManager>();
        launcher = base->addComponent<testing_services::FakeLevelLauncher>();
        levelManager = base->addComponent<PauseSpy>();
        // The connector is initialised before its model is asked for. The spy is then set on
        // TIME_MANAGEMENT and that mechanic made current, so that a pause sent to the running mode
        // lands in levelManager->pauses.
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)
            ->SetLevelManager(levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // These handlers append to the same list as the callbacks in buy, which is what lets a
        // case state that the callback runs before the event. The subscriptions are stored in a
        // member so that they are still held when the test body runs.
        subscriptions.push_back(purchases->NotEnoughPremiumCurrency.subscribe([this] { calls.push_back("not enough"); }));
        subscriptions.push_back(purchases->ItemPurchased.subscribe([this](const std::string& source, const std::string& type,
                                                  const std::string& id, uint32_t amount, const std::string& currency,
                                                  float price) {
            // std::to_string writes a float with six decimals, so a price of 10 ends the text with
            // "10.000000".
            calls.push_back("purchased " + source + " " + type + " " + id + " " + std::to_string(amount) + " " +
                            currency + " " + std::to_string(price));
        }));
    }
    // The connector is reached through static calls and would carry the spy into the next test, so
    // it is reset before the inherited tear-down.
    void TearDown() override {
        Mechanics::MechanicsConnector::ResetForTests();
        ResourcesTest::TearDown();
    }

    // The premium currency, when held, with the given amount.
    void startWithPremium(std::optional<uint32_t> premium) {
        // With no amount the source stays without the currency, which differs from holding 0 of
        // it: a free item can be bought in the second state but not in the first.
        auto source = std::make_shared<ROOT_ResourcesSource>();
        if (premium) source->AddResource(Entry("premium_currency", "Gems", *premium, nullptr, std::nullopt));
        start(source);
    }

    void buy(uint32_t cost) {
        purchases->PurchaseCollectible("Collectible", "hat", cost, [this] { calls.push_back("success"); },
                                       [this] { calls.push_back("failure"); });
    }

    // A source of looks whose premium currency look has the icon.
    void givePremiumLook(const std::string& icon) {
        // The look is filed under the same name that it carries, since Looks searches by map key
        // and not by the look's own name.
        auto look = std::make_shared<ROOT_ResourceUIData>();
        look->SetName("premium_currency");
        look->SetIcon(Sprite{icon});
        base->addComponent<Looks>()->looks["premium_currency"] = look;
    }

    // These pointers do not own their components; addComponent hands them out in SetUp and the
    // fixture never deletes them.
    ROOT_PurchaseManager* purchases = nullptr;
    ROOT_RewardManager* rewards = nullptr;
    testing_services::FakeLevelLauncher* launcher = nullptr;
    PauseSpy* levelManager = nullptr;
    // Callbacks and events in the order in which they happened.
    Calls calls;
    std::vector<engine::Subscription> subscriptions;
};

// One purchase with its expected outcome. The calls list must not be empty, because the test reads
// its first element to tell success from failure.
struct PurchaseCase {
    const char* name;
    std::optional<uint32_t> premium;  // none: the slot has no premium currency
    uint32_t cost;
    bool inLevel;
    Calls calls;
    std::vector<bool> pauses;
    // What the store holds afterwards. None in the refused cases, even where the slot has 9,
    // because a refusal saves nothing.
    std::optional<uint32_t> left;
};
// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

class PurchaseCollectibleTest : public PurchasesTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseCollectibleTest, BuysWithPremiumCurrencyOrRefuses) {
    const PurchaseCase& c = GetParam();
    startWithPremium(c.premium);
    // A level ID on the launcher is the only difference between the two short cases, and only the
    // one with an ID expects a pause.
    if (c.inLevel) launcher->levelID = "1_1";
    std::vector<std::tuple<uint32_t, std::string, std::string>> spent;
    // Subscribed before the purchase, since the spend is reported while it runs. The type and
    // source must arrive unchanged from the purchase.
    const engine::Subscription spending = events->SubscribeSpecificResourceSpend(
        "premium_currency", [&](uint32_t n, const std::string& t, const std::string& s) { spent.emplace_back(n, t, s); });

    buy(c.cost);

    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(levelManager->pauses, c.pauses);
    EXPECT_EQ(savedValue("premium_currency"), c.left);
    const bool succeeded = c.calls.front() == "success";
    EXPECT_EQ(spent.size(), succeeded ? 1u : 0u);
    if (succeeded) {
        EXPECT_EQ(spent[0], std::make_tuple(c.cost, std::string("Collectible"), std::string("hat")));
    }
}

// With 9 held and a cost of 10 the failure callback runs, then the event. With 10 held and a cost
// of 10 the purchase succeeds and 0 is saved, so the full amount may be spent. A cost of 0
// succeeds at 0 held but is refused when the slot has no such currency.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseCollectibleTest,
    testing::Values(
        PurchaseCase{"ShortDuringALevel", 9, 10, true, {"failure", "not enough"}, {false}, std::nullopt},
        PurchaseCase{"ShortOutsideALevel", 9, 10, false, {"failure", "not enough"}, {}, std::nullopt},
        PurchaseCase{"Exact", 10, 10, false, {"success", "purchased Collectible Collectible hat 1 PC 10.000000"}, {}, 0},
        PurchaseCase{"FreeAtZero", 0, 0, false, {"success", "purchased Collectible Collectible hat 1 PC 0.000000"}, {}, 0},
        PurchaseCase{"FreeWithoutTheCurrency", std::nullopt, 0, false, {"failure", "not enough"}, {}, std::nullopt}),
    [](const testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(PurchasesTest, TheSpendIsSavedBeforeTheSuccessCallbackRuns) {
    startWithPremium(10);
    std::optional<uint32_t> savedAtCallback;
    // The store is read inside the callback, because a check after the call could not tell which
    // came first. 10 held less 4 leaves 6. The null failure callback is allowed here as the
    // purchase succeeds.
    purchases->PurchaseCollectible("Collectible", "hat", 4, [&] { savedAtCallback = savedValue("premium_currency"); },
                                   nullptr);
    EXPECT_EQ(savedAtCallback, 6u);
}

TEST_F(PurchasesTest, OnlyThePremiumCurrencyHasAnIcon) {
    // Asked once before a look exists and again after, so an early miss must not be remembered.
    EXPECT_EQ(purchases->GetSpriteForResource(ROOT_ResourcesIds::Premium), std::nullopt);
    givePremiumLook("Icons/gem");
    EXPECT_EQ(purchases->GetSpriteForResource(ROOT_ResourcesIds::Premium), Sprite{"Icons/gem"});
    EXPECT_EQ(purchases->GetSpriteForResource(ROOT_ResourcesIds::None), std::nullopt);
    EXPECT_EQ(purchases->GetSpriteForResource(ROOT_ResourcesIds::All), std::nullopt);
    EXPECT_EQ(purchases->GetSpriteForResource(ROOT_ResourceId{4}), std::nullopt);
}

// The same texts are decoded twice, as signed and as unsigned amounts, because the results differ
// for negative numbers.
struct DecodeCase {
    const char* name;
    std::vector<std::string> texts;
    Content signedContent;
    ROOT_Content<uint32_t> unsignedContent;
};
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeContentTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeContentTest, ReadsAmountStarName) {
    EXPECT_EQ(ROOT_PurchaseManager::DecodeContentToString(GetParam().texts), GetParam().signedContent);
    EXPECT_EQ(ROOT_PurchaseManager::DecodeUnsignedContentToString(GetParam().texts), GetParam().unsignedContent);
}

// "x*PC" is skipped and leaves the 5 read before it. "3*a*b" gives a the 3 and ignores the third
// part. "-2*c" counts only in the signed result. Of two amounts for PC the later 4 replaces the 1
// and is not added to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeContentTest,
    testing::Values(DecodeCase{"AmountThatIsNoNumber", {"5*PC", "x*PC"}, {{"PC", 5}}, {{"PC", 5}}},
                    DecodeCase{"ExtraPartsAndSigns", {"3*a*b", "-2*c"}, {{"a", 3}, {"c", -2}}, {{"a", 3}}},
                    DecodeCase{"NoStar", {"7", ""}, {}, {}},
                    DecodeCase{"NameTwiceTakesTheLaterAmount", {"1*PC", "2*b", "4*PC"}, {{"PC", 4}, {"b", 2}},
                               {{"PC", 4}, {"b", 2}}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST_F(PurchasesTest, PremiumRewardsCarryTheirLookToTheEntriesAfterThem) {
    givePremiumLook("Icons/gem");
    // The entry before PC has no icon yet and is dropped, while b takes over the icon and type of
    // PC. Three entries therefore give two rewards, with quantities 25 and 3.
    const std::vector<PlayerReward> got = rewards->GetRewardsByPremiumContent(Content{{"a", 1}, {"PC", 25}, {"b", 3}});
    ASSERT_EQ(got.size(), 2u);
    for (const PlayerReward& reward : got) {
        EXPECT_EQ(reward.RewardIcon(), Sprite{"Icons/gem"});
        EXPECT_EQ(reward.RewardType(), RewardType::PremiumCurrency);
    }
    EXPECT_EQ(got[0].RewardQuantity(), "25");
    EXPECT_EQ(got[1].RewardQuantity(), "3");
}

TEST_F(PurchasesTest, APremiumRewardWithoutAnIconIsLeftOut) {
    // No look was given, so even the premium entry yields no reward.
    EXPECT_TRUE(rewards->GetRewardsByPremiumContent(Content{{"PC", 25}}).empty());
}

class RewardFlyTest : public PurchasesTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

// One icon leaves at once, then one every 0.1 s of game time.
TEST_P(RewardFlyTest, FliesOneIconPerUnitUpToTen) {
    const auto& [quantity, icons] = GetParam();
    // The template is assigned before Init and the animation, which clones it.
    rewards->flyingRewardTemplate = &engine::GameObject::create("Coin");
    rewards->Init();
    rewards->AnimateReward(PlayerReward(Sprite{"Icons/gem"}, quantity, {}, RewardType::PremiumCurrency), {1, 2, 0});
    // 40 frames of 0.25 s make 10 s, well past the 0.9 s at which a tenth icon leaves.
    for (int frame = 0; frame < 40; ++frame) loop.tick(0.25);

    const auto roots = engine::SceneManager::activeScene().rootObjects();
    // Clones carry the "(Clone)" suffix, so the template itself, named "Coin", is not counted.
    EXPECT_EQ(std::ranges::count_if(roots, [](const engine::GameObject* o) { return o->name() == "Coin(Clone)"; }),
              icons);
}

// 25 is cut to ten icons, 3 gives three, and a quantity that is not a number gives none.
INSTANTIATE_TEST_SUITE_P(Cases, RewardFlyTest,
                         testing::Values(std::make_tuple("25", 10), std::make_tuple("3", 3), std::make_tuple("x", 0)),
                         [](const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
                             const std::string& quantity = std::get<0>(info.param);
                             return "Quantity" + (quantity == "x" ? std::string("NoNumber") : quantity);
                         });

}  // namespace
}  // namespace Root::testing_resources
