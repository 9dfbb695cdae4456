/*
 * These tests pin down how level reward data is stored and read back. Most build a
 * LevelRewardData, add rewards or resource amounts, then flatten its containers into plain vectors
 * so that content and order are compared in one step. Bonus and additional rewards are grouped by
 * RewardGroup, while main rewards form one flat list. The last tests work on LevelRewardEntity
 * directly and cover its earned flags, its amount and the reward attached to it.
 */
#include "game/data/economy/LevelRewardData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/util/ROOT_ResourcesIds.h"

namespace Root {
namespace {

// Both flags start false, so tests that care about earned state construct the entity themselves.
std::shared_ptr<LevelRewardEntity> entity(const std::string& id, std::uint32_t amount = 1) {
    return std::make_shared<LevelRewardEntity>(id, amount, false, false);
}

// Copies the groups in the container's own iteration order without sorting, because that order is
// what the callers check.
std::vector<RewardGroup> groupsOf(const LevelRewardData::Groups& groups) {
    std::vector<RewardGroup> order;
    for (const auto& [group, entities] : groups) order.push_back(group);
    return order;
}

// Dereferences each entry, so the list must hold no null pointers.
std::vector<std::string> idsOf(const LevelRewardData::Entities& entities) {
    std::vector<std::string> ids;
    for (const auto& e : entities) ids.push_back(e->ID());
    return ids;
}

TEST(LevelRewardData, FreshDataIsEmptyAndAnswersZeroForEveryResource) {
    for (const LevelRewardData& data : {LevelRewardData(), LevelRewardData(0)}) {
        EXPECT_EQ(data.Score, 0u);
        EXPECT_TRUE(data.MainRewards.empty());
        EXPECT_TRUE(data.BonusRewards.empty());
        EXPECT_TRUE(data.AdditionalRewards.empty());
        // The last id has only bit 20 set and is never added, so an unknown id must read as zero
        // too.
        for (ROOT_ResourceId id : {ROOT_ResourcesIds::None, ROOT_ResourcesIds::All, ROOT_ResourcesIds::Premium,
                                   ROOT_ResourceId{1u << 20}})
            EXPECT_EQ(data.GetGatheredResource(id), 0u) << std::uint64_t(id);
    }
    EXPECT_EQ(LevelRewardData(1234).Score, 1234u);
}

TEST(LevelRewardData, GatheredResourcesSumPerId) {
    LevelRewardData data;
    data.AddGatheredResource(ROOT_ResourcesIds::Premium, 5);
    data.AddGatheredResource(ROOT_ResourcesIds::Premium, 7);
    // An id added with amount 0 and an id never added, such as 4 below, both read as 0, so the
    // getter cannot tell them apart.
    data.AddGatheredResource(ROOT_ResourceId{8}, 0);
    EXPECT_EQ(data.GetGatheredResource(ROOT_ResourcesIds::Premium), 12u);
    EXPECT_EQ(data.GetGatheredResource(ROOT_ResourceId{8}), 0u);
    EXPECT_EQ(data.GetGatheredResource(ROOT_ResourceId{4}), 0u);
}

TEST(LevelRewardData, BonusRewardsOfOneGroupShareOneList) {
    LevelRewardData data;
    data.AddBonusReward(entity("Critter"), RewardGroup::Second);
    data.AddBonusReward(entity("Objective"), RewardGroup::Second);
    ASSERT_EQ(data.BonusRewards.size(), 1u);
    // find returns a pointer that is null for an absent group. ASSERT stops the test here, since
    // the next line dereferences the result.
    ASSERT_NE(data.BonusRewards.find(RewardGroup::Second), nullptr);
    EXPECT_EQ(idsOf(*data.BonusRewards.find(RewardGroup::Second)), (std::vector<std::string>{"Critter", "Objective"}));
    EXPECT_EQ(data.BonusRewards.find(RewardGroup::First), nullptr);
    EXPECT_TRUE(data.AdditionalRewards.empty()) << "bonus and additional rewards are apart";
}

// Rows are shown in the order they were first used, not in the order of their numbers.
TEST(LevelRewardData, GroupsKeepFirstUseOrderAndEntitiesAdditionOrder) {
    struct Case {
        std::vector<RewardGroup> adds;
        std::vector<RewardGroup> order;
    };
    using G = RewardGroup;
    // In the second case Second is added at positions 0 and 2. The repeat joins the existing group
    // without moving it, so four adds give three groups: Second, Third, First.
    const std::vector<Case> cases = {
        {{G::Third, G::First}, {G::Third, G::First}},
        {{G::Second, G::Third, G::Second, G::First}, {G::Second, G::Third, G::First}},
        {{G::First, G::Second, G::Third}, {G::First, G::Second, G::Third}},
    };
    for (const auto& c : cases) {
        LevelRewardData data;
        for (size_t i = 0; i < c.adds.size(); ++i) {
            // Both containers receive the same sequence of groups, so one expected order serves
            // for the two checks.
            data.AddBonusReward(entity("b" + std::to_string(i)), c.adds[i]);
            data.AddAdditionalReward(entity("a" + std::to_string(i)), c.adds[i]);
        }
        EXPECT_EQ(groupsOf(data.BonusRewards), c.order);
        EXPECT_EQ(groupsOf(data.AdditionalRewards), c.order);
    }
    LevelRewardData data;
    data.AddAdditionalReward(entity("x"), G::Second);
    data.AddAdditionalReward(entity("y"), G::First);
    data.AddAdditionalReward(entity("z"), G::Second);
    // The add to First in between neither splits the Second group nor leaks into it: x and z stay
    // together in the order they were added.
    EXPECT_EQ(idsOf(*data.AdditionalRewards.find(G::Second)), (std::vector<std::string>{"x", "z"}));
}

TEST(LevelRewardData, InitRewardsEmptiesRewardsButKeepsScoreAndResources) {
    LevelRewardData data(50);
    data.AddGatheredResource(ROOT_ResourcesIds::Premium, 3);
    data.AddMainReward(entity("SummaryStar", 0));
    data.AddBonusReward(entity("Critter"), RewardGroup::Second);
    data.AddAdditionalReward(entity("premium_currency"), RewardGroup::First);
    data.InitRewards();
    EXPECT_TRUE(data.MainRewards.empty());
    EXPECT_TRUE(data.BonusRewards.empty());
    EXPECT_TRUE(data.AdditionalRewards.empty());
    EXPECT_EQ(data.Score, 50u);
    EXPECT_EQ(data.GetGatheredResource(ROOT_ResourcesIds::Premium), 3u);
    // Second was in use before the reset. Seeing only Third now shows that the old group order was
    // dropped along with the entities.
    data.AddBonusReward(entity("Objective"), RewardGroup::Third);
    EXPECT_EQ(groupsOf(data.BonusRewards), (std::vector<RewardGroup>{RewardGroup::Third}));
}

TEST(LevelRewardData, MainRewardsKeepStarOrder) {
    LevelRewardData data;
    for (const char* id : {"star1", "star2", "star3"}) data.AddMainReward(entity(id, 0));
    EXPECT_EQ(idsOf(data.MainRewards), (std::vector<std::string>{"star1", "star2", "star3"}));
    data.SetScore(9);
    EXPECT_EQ(data.Score, 9u);
}

TEST(LevelRewardEntity, KeepsTheFlagsItWasGiven) {
    struct Case {
        bool earned, newlyEarned;
    };
    // The pair false, true matters most: the constructor stores newlyEarned as given and does not
    // raise IsEarned to match, unlike EntityNewlyEarned.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        LevelRewardEntity e("SummaryStar", 4, c.earned, c.newlyEarned);
        EXPECT_EQ(e.ID(), "SummaryStar");
        EXPECT_EQ(e.Amount, 4u);
        EXPECT_EQ(e.IsEarned, c.earned);
        EXPECT_EQ(e.IsNewlyEarned, c.newlyEarned);
        EXPECT_EQ(e.AdditionalReward, nullptr);
    }
}

TEST(LevelRewardEntity, EarningMarksTheFlags) {
    LevelRewardEntity newly("Critter", 1, false, false);
    // One call sets both flags, so code that only looks at IsEarned also sees newly earned
    // entities.
    newly.EntityNewlyEarned();
    EXPECT_TRUE(newly.IsEarned);
    EXPECT_TRUE(newly.IsNewlyEarned);

    LevelRewardEntity earned("SummaryStar", 0, false, false);
    // EntityEarned leaves IsNewlyEarned false, which keeps the two states distinguishable, and the
    // later change of amount does not disturb the flags.
    earned.EntityEarned();
    earned.SetAmount(1);
    EXPECT_TRUE(earned.IsEarned);
    EXPECT_FALSE(earned.IsNewlyEarned);
    EXPECT_EQ(earned.Amount, 1u);
}

TEST(LevelRewardEntity, AdditionalRewardReplacesTheEarlierOne) {
    LevelRewardEntity star("SummaryStar", 1, true, true);
    auto first = entity("premium_currency", 5);
    auto second = entity("premium_currency", 10);
    star.AddAdditionalReward(first);
    star.AddAdditionalReward(second);
    // Comparing shared pointers checks identity, not content. The second reward takes the slot
    // even though the ids match, and the amounts 5 and 10 are not merged into 15.
    EXPECT_EQ(star.AdditionalReward, second);
    // Null is a valid argument and clears the slot, returning it to the state of a newly built
    // entity.
    star.AddAdditionalReward(nullptr);
    EXPECT_EQ(star.AdditionalReward, nullptr);
}

}  // namespace
}  // namespace Root
