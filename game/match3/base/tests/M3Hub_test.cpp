/*
 * Checks the event hub and the manager locator of the match-3 mode. The hub tests subscribe
 * handlers that append to a local list, call the raisers and compare the whole list, so a missing,
 * doubled or misplaced call shows up. One raiser helper serves both the test without handlers and
 * the test that matches each raiser to its event. The locator test goes the other way round: it
 * asks for managers before they exist, after they are added and after one is destroyed, and the
 * order of those questions is what gives the answers their meaning.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/match3/base/M3_BalanceConfig.h"
#include "game/match3/base/M3_ConfigManager.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {
namespace {

// Members are built in the order they are declared: the game state and the loop stand before any
// object is created, and hub is made from managers, so it has to stay below it.
class M3HubTest : public testing::Test {
protected:
    Root::testing_support::ScopedGameState state{"m3-hub"};
    engine::Loop loop;
    engine::GameObject& managers = engine::GameObject::create("M3Managers");
    M3_EventManager* hub = managers.addComponent<M3_EventManager>();
};

// Raises every event of the hub once, with made-up arguments.
void RaiseAll(M3_EventManager& hub) {
    hub.OnPlayerStateAffected();
    hub.OnTurnEnded(nullptr);
    hub.OnTurnStarted(nullptr);
    hub.OnMatch3LevelFinish(true);
    hub.OnTurnStart();
    hub.OnMatchForCharacter(nullptr);
    hub.OnEnoughManaForSpell("fireball", "Erika");
    hub.OnSpellEffectEnded();
    hub.OnNodeScored(nullptr, M3_NodeTypeEnum::Skull);
    // The handler under test looks up Fire in this map, so the group given here must keep that
    // key; its 3 comes back as "GroupsScoredByMove 3".
    hub.OnGroupsScoredMove({{M3_NodeTypeEnum::Fire, 3}});
    // The value is cast from a plain number and the handler casts it back, so the expected text is
    // "SpellCasted 2" whatever that kind is called.
    hub.OnSpellCasted(nullptr, static_cast<M3_SpellTypeEnum>(2));
    hub.OnIceMeterFull(nullptr);
    hub.OnFireMeterFull(nullptr);
    hub.OnConfigSpreadSheetsLoaded();
}

// There is nothing to compare: the test passes when every raiser returns normally with no
// subscriber and with null characters.
TEST_F(M3HubTest, RaisingAnyEventWithoutHandlersDoesNothing) { RaiseAll(*hub); }

TEST_F(M3HubTest, EachRaiserReachesItsOwnEventsHandlersInOrderWithItsArguments) {
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subscriptions;
    // The handlers copy this lambda through [=], but the copy still holds a reference to the one
    // list, so all of them write to the same place.
    const auto note = [&heard](std::string what) { heard.push_back(std::move(what)); };
    subscriptions.push_back(hub->PlayerStateAffected.subscribe([=] { note("PlayerStateAffected"); }));
    subscriptions.push_back(hub->TurnEnded.subscribe([=](M3_Character*) { note("TurnEnded"); }));
    subscriptions.push_back(hub->TurnStarted.subscribe([=](M3_Character*) { note("TurnStarted"); }));
    // Two texts for one flag show that the argument itself arrives; the helper passes true, so
    // "won" is expected.
    subscriptions.push_back(hub->Match3LevelFinish.subscribe([=](bool won) { note(won ? "won" : "lost"); }));
    subscriptions.push_back(hub->TurnStart.subscribe([=] { note("TurnStart"); }));
    subscriptions.push_back(hub->MatchForCharacter.subscribe([=](M3_Character*) { note("MatchForCharacter"); }));
    subscriptions.push_back(hub->EnoughManaForSpell.subscribe(
        [=](const std::string& spell, const std::string& character) { note(spell + " " + character); }));
    subscriptions.push_back(hub->SpellEffectEnded.subscribe([=] { note("SpellEffectEnded"); }));
    subscriptions.push_back(hub->NodeScored.subscribe(
        [=](M3_Character*, M3_NodeTypeEnum kind) { note("NodeScored " + std::string(NodeTypeName(kind))); }));
    subscriptions.push_back(hub->GroupsScoredByMove.subscribe([=](const std::map<M3_NodeTypeEnum, int>& groups) {
        // at() throws on an absent key, so a map that lost its Fire group fails the test instead
        // of reading as 0.
        note("GroupsScoredByMove " + std::to_string(groups.at(M3_NodeTypeEnum::Fire)));
    }));
    subscriptions.push_back(hub->SpellCasted.subscribe(
        [=](M3_Character*, M3_SpellTypeEnum spell) { note("SpellCasted " + std::to_string(static_cast<int>(spell))); }));
    subscriptions.push_back(hub->IceMeterFull.subscribe([=](M3_Character*) { note("IceMeterFull"); }));
    subscriptions.push_back(hub->FireMeterFull.subscribe([=](M3_Character*) { note("FireMeterFull"); }));
    subscriptions.push_back(hub->ConfigSpreadSheetsLoaded.subscribe([=] { note("ConfigSpreadSheetsLoaded"); }));
    RaiseAll(*hub);
    // The expected order is the order of the calls in RaiseAll, not that of the subscriptions
    // above; a raiser added there needs its text at the same place here.
    EXPECT_EQ(heard, (std::vector<std::string>{"PlayerStateAffected", "TurnEnded", "TurnStarted", "won", "TurnStart",
                                               "MatchForCharacter", "fireball Erika", "SpellEffectEnded",
                                               "NodeScored Skull", "GroupsScoredByMove 3", "SpellCasted 2",
                                               "IceMeterFull", "FireMeterFull", "ConfigSpreadSheetsLoaded"}));
}

TEST_F(M3HubTest, HandlersRunInTheOrderAddedAndARemovedOneNoLonger) {
    std::vector<int> heard;
    engine::Subscription first = hub->TurnStart.subscribe([&heard] { heard.push_back(1); });
    engine::Subscription second = hub->TurnStart.subscribe([&heard] { heard.push_back(2); });
    engine::Subscription third = hub->TurnStart.subscribe([&heard] { heard.push_back(3); });
    hub->OnTurnStart();
    // The middle handler is taken out so that the rest shows both that the first still runs and
    // that the third keeps its place after it.
    second.reset();
    engine::Subscription neverAdded;
    neverAdded.reset();  // removing what was never added changes nothing
    hub->OnTurnStart();
    // The first raise gives 1, 2, 3 and the second, without the middle handler, 1, 3.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 1, 3}));
}

// A handler may remove itself while its event is raised; the others still run.
TEST_F(M3HubTest, AHandlerThatRemovesItselfDuringARaiseLeavesTheOthersRunning) {
    std::vector<int> heard;
    // Declared before it is assigned because the handler captures it by reference and resets it
    // from inside its own call.
    engine::Subscription once;
    once = hub->TurnEnded.subscribe([&](M3_Character*) {
        heard.push_back(1);
        once.reset();
    });
    engine::Subscription always = hub->TurnEnded.subscribe([&](M3_Character*) { heard.push_back(2); });
    hub->OnTurnEnded(nullptr);
    hub->OnTurnEnded(nullptr);
    // The first raise runs both handlers, 1 then 2, although the first removes itself midway; the
    // second raise adds only the other 2.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
}

// A reloaded scene brings new managers: the locator must not hold on to destroyed ones, nor keep
// an answer of none.
TEST_F(M3HubTest, TheLocatorFindsActiveManagersCachesNoneAndSearchesAgainAfterADestroy) {
    EXPECT_EQ(M3_Managers::EventManager(), hub);
    // Asked before these managers exist on purpose: if the locator kept the answer of none, the
    // same questions further down would fail.
    EXPECT_EQ(M3_Managers::ConfigManager(), nullptr);
    EXPECT_EQ(M3_Managers::BalanceManager(), nullptr);

    engine::GameObject& inactive = engine::GameObject::create("Inactive");
    inactive.setActive(false);
    inactive.addComponent<M3_ConfigManager>();
    EXPECT_EQ(M3_Managers::ConfigManager(), nullptr);  // only active managers are found

    M3_ConfigManager* config = managers.addComponent<M3_ConfigManager>();
    M3_BalanceManager* balance = managers.addComponent<M3_BalanceManager>();
    EXPECT_EQ(M3_Managers::ConfigManager(), config);
    EXPECT_EQ(M3_Managers::BalanceManager(), balance);

    // Only the component is destroyed; its object lives on with the other two managers. The hub
    // pointer must not be dereferenced from here on.
    engine::destroy(*hub);
    // A frame passes before the next question, so the test says nothing about the locator's answer
    // within the frame of the destroy.
    loop.tick(0.25);
    EXPECT_EQ(M3_Managers::EventManager(), nullptr);
    // The new hub sits on another object, and the locator has just answered none, so finding it
    // takes a fresh search.
    M3_EventManager* reloaded = engine::GameObject::create("Reloaded").addComponent<M3_EventManager>();
    EXPECT_EQ(M3_Managers::EventManager(), reloaded);
}

}  // namespace
}  // namespace Match3
