/*
 * Checks the merge scene's shared managers: the event hub, the wallet and the getters that find
 * them. An action is a raiser call on the hub, which has run the event's handlers by the time it
 * returns. Collected coins also reach the wallet, through a handler that the hub's Init adds. The
 * fixture puts hub and wallet on one object without calling either Init, so the test of the coin
 * path does that itself. No config manager is added, which lets one test see its getter return
 * null and another add its own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_MainConfig.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/base/MRG_ResourcesManager.h"

namespace Merge {
namespace {

class MergeHubTest : public testing::Test {
protected:
    Root::testing_support::ScopedGameState state{"merge-hub"};
    engine::Loop loop;
    engine::GameObject& managers = engine::GameObject::create("MergeManagers");
    MRG_EventManager* hub = managers.addComponent<MRG_EventManager>();
    MRG_ResourcesManager* wallet = managers.addComponent<MRG_ResourcesManager>();
};

using NodeEvent = engine::Event<MRG_NodeData*> MRG_EventManager::*;
using NodeRaiser = void (MRG_EventManager::*)(MRG_NodeData*);

// Pairs each event with the raiser that must reach it, as member pointers, so one loop can check
// them all. An event added to the hub is covered here once it has a row.
const struct {
    const char* name;
    NodeEvent event;
    NodeRaiser raise;
} NodeEvents[] = {
    {"MergePieces", &MRG_EventManager::MergePieces, &MRG_EventManager::OnMergePieces},
    {"Merge_5_Pieces", &MRG_EventManager::Merge_5_Pieces, &MRG_EventManager::OnMerge_5_Pieces},
    {"UnlockPiece", &MRG_EventManager::UnlockPiece, &MRG_EventManager::OnUnlockPiece},
    {"DestroyRock", &MRG_EventManager::DestroyRock, &MRG_EventManager::OnDestroyRock},
    {"ProducePiece", &MRG_EventManager::ProducePiece, &MRG_EventManager::OnProducePiece},
    {"HarvestFromPiece", &MRG_EventManager::HarvestFromPiece, &MRG_EventManager::OnHarvestFromPiece},
    {"CatchFlyingObject", &MRG_EventManager::CatchFlyingObject, &MRG_EventManager::OnCatchFlyingObject},
    {"OpenCrate", &MRG_EventManager::OpenCrate, &MRG_EventManager::OnOpenCrate},
    {"CollectPiece", &MRG_EventManager::CollectPiece, &MRG_EventManager::OnCollectPiece},
    {"ResetNode", &MRG_EventManager::ResetNode, &MRG_EventManager::OnResetNode},
    {"ItemEndMoveOnBoard", &MRG_EventManager::ItemEndMoveOnBoard, &MRG_EventManager::OnItemEndMoveOnBoard},
    {"FlyingObjectShown", &MRG_EventManager::FlyingObjectShown, &MRG_EventManager::OnFlyingObjectShown},
};

// Each raiser reaches its own event only, its handlers in the order they subscribed.
TEST_F(MergeHubTest, EachRaiserRunsItsOwnEventsHandlersInSubscriptionOrder) {
    // Declared before the subscriptions and so destroyed after them: no handler is left that could
    // write to a vector already gone.
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subscriptions;
    for (const auto& e : NodeEvents) {
        for (const char* who : {"first", "second"}) {
            // who is copied because it ends with its loop pass, while e refers to the static table
            // and may be kept by reference.
            subscriptions.push_back((hub->*e.event).subscribe([&heard, &e, who](MRG_NodeData*) {
                heard.push_back(std::string(e.name) + " " + who);
            }));
        }
    }
    // All 24 handlers are in place before the first raise, so a raiser that reached a second event
    // would leave extra entries in heard.
    for (const auto& e : NodeEvents) {
        SCOPED_TRACE(e.name);
        heard.clear();
        (hub->*e.raise)(nullptr);
        // Comparing the whole list checks three things at once: both handlers ran, in order, and
        // nothing else did.
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(e.name) + " first", std::string(e.name) + " second"}));
    }
}

TEST_F(MergeHubTest, RaisingWithoutSubscribersOrAfterUnsubscribingDoesNothing) {
    for (const auto& e : NodeEvents) (hub->*e.raise)(nullptr);
    hub->OnCollectCoin(5);
    int heard = 0;
    engine::Subscription subscription = hub->MergePieces.subscribe([&heard](MRG_NodeData*) { ++heard; });
    // Resetting the subscription object is what ends the subscription; the handler would otherwise
    // count the raise below.
    subscription.reset();
    hub->OnMergePieces(nullptr);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(wallet->GetResourcesFromWallet("coin"), 0u);  // no handler before Init
}

TEST_F(MergeHubTest, CollectedCoinsGoToTheWalletUnderCoinOnceInitialised) {
    hub->Init();
    hub->Init();  // a second level load must not count coins twice
    std::vector<uint32_t> heard;
    engine::Subscription listener = hub->CollectCoin.subscribe([&heard](uint32_t amount) { heard.push_back(amount); });
    hub->OnCollectCoin(5);
    hub->OnCollectCoin(20);
    // 5 + 20 gives 25; a coin handler added again by the second Init would give 50.
    EXPECT_EQ(wallet->GetResourcesFromWallet(MRG_CONSTANTS::CURRENCY_KEY_COIN), 25u);
    EXPECT_EQ(heard, (std::vector<uint32_t>{5, 20}));
    // One entry means that the coins went under no other key besides.
    EXPECT_EQ(wallet->Wallet().size(), 1u);
}

TEST_F(MergeHubTest, TheWalletAddsPerKeyStopsAtItsTopAndEmptiesOnInit) {
    EXPECT_EQ(wallet->GetResourcesFromWallet("coin"), 0u);
    wallet->AddResourcesToWallet("coin", 3);
    wallet->AddResourcesToWallet("coin", 4);
    wallet->AddResourcesToWallet("gem", 1);
    EXPECT_EQ(wallet->GetResourcesFromWallet("coin"), 7u);
    // Keys compare exactly, so "Coin" is a different key, and asking for it gives 0.
    EXPECT_EQ(wallet->GetResourcesFromWallet("Coin"), 0u);
    // 7 is already held, so the full 32-bit maximum no longer fits and the amount stops at the
    // top; a wrapped sum would be 6.
    wallet->AddResourcesToWallet("coin", std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(wallet->GetResourcesFromWallet("coin"), std::numeric_limits<uint32_t>::max());  // never wraps
    wallet->Init();
    EXPECT_TRUE(wallet->Wallet().empty());
}

// A reloaded scene brings new managers: the registry must not hold on to the destroyed ones.
TEST_F(MergeHubTest, AGetterFindsInactiveManagersAndSearchesAgainAfterItsComponentWasDestroyed) {
    EXPECT_EQ(MRG_Managers::EventManager(), hub);
    EXPECT_EQ(MRG_Managers::ResourcesManager(), wallet);
    EXPECT_EQ(MRG_Managers::ConfigManager(), nullptr);

    // The getter has just returned this hub, so a remembered pointer would now be stale; a frame
    // passes before it is asked again.
    engine::destroy(*hub);
    loop.tick(0.1);
    engine::GameObject& reloaded = engine::GameObject::create("Reloaded");
    // Switched off before the component is added, so the new hub has never been active when the
    // getter looks for it.
    reloaded.setActive(false);
    MRG_EventManager* newHub = reloaded.addComponent<MRG_EventManager>();
    // Asked twice, since the first call may search and the second may answer from what was found.
    EXPECT_EQ(MRG_Managers::EventManager(), newHub);
    EXPECT_EQ(MRG_Managers::EventManager(), newHub);
}

TEST_F(MergeHubTest, TheMainConfigHandsItselfToTheConfigManagerWithItsDefaults) {
    MRG_ConfigManager* configManager = managers.addComponent<MRG_ConfigManager>();
    MRG_MainConfig* config = engine::GameObject::create("Config").addComponent<MRG_MainConfig>();
    // The handover happens in the config's first frame, so MainConfig is read after a tick.
    loop.tick(0.1);
    EXPECT_EQ(configManager->MainConfig.get(), config);
    EXPECT_EQ(config->PiecesWorksheet, "Pieces");
    EXPECT_EQ(config->SoftFailWorksheet, "LevelSoftFails");
    EXPECT_EQ(config->HintOffsetTime, 5.0f);
    EXPECT_FALSE(config->EnableSoftFail);
}

}  // namespace
}  // namespace Merge
