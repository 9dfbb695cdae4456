/*
 * Runs the hint manager among real neighbours: the event bus, the debug manager and a player
 * profile, with a journal in place of the current mode's hint manager. SetUp wires them together
 * through the Managers and MechanicsConnector statics but leaves Init to the tests, since some
 * check what holds before it. Time moves only when tick runs the loop. Results are read from the
 * journal, the warning log, the events' subscriber counts and the pointer's transform.
 */
#include "game/ui/hints/ROOT_HintManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/ROOT_Timer.h"
#include "game/data/modes/IHintManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/hints/HintPoint.h"
#include "game/ui/hints/ROOT_HintPointer.h"

namespace Root {
namespace {

using Journal = std::vector<std::string>;

// A mode's hint manager that writes down what the framework hands it.
class ModeHintsJournal : public engine::Component, public Mechanics::IHintManager {
public:
    void Prepare() override { calls.push_back("prepare"); }
    void OnUpdate() override { calls.push_back("update"); }
    void OnHintsToggled() override { calls.push_back("toggled"); }
    void Clear() override { calls.push_back("clear"); }

    // One entry a call, in order of arrival. The tests compare the whole list, so a repeated or
    // extra call fails as surely as a missing one.
    Journal calls;
};

// The base scene's part for hints: the event bus, the debug manager, an initialised profile showing
// hints, the hint manager with a pointer template, and a current mode with its hint manager.
class HintManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& pointerTemplate = engine::GameObject::create("PointerTemplate");
        pointerTemplate.setActive(false);
        // Set before any Init, which makes the pointer from this template.
        hints->hintPointerTemplate = &pointerTemplate;
        Managers::SetPlayerProfile(profile);
        Managers::MarkPlayerProfileAsInitialized();
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetHintManager(mode);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    }
    // The connector is static and outlives the fixture, so without the reset a later test could
    // start with this test's mode still current.
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    // A quarter second is exact in binary floating point, so frames add up without rounding: two
    // ticks are exactly 0.5 s.
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // A shown hint over a fresh target at position.
    engine::GameObject& showHintAt(const std::string& name, engine::Vector3 position) {
        engine::GameObject& target = engine::GameObject::create(name);
        target.transform().setPosition(position);
        // Needs an earlier Init, because HintPointer is empty until then and is dereferenced here.
        hints->HintPointer->DisplayHint(&target.transform(), true);
        return target;
    }
    HintPoint& addPoint(const std::string& name, engine::GameObject* target, engine::Vector3 position) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.transform().setPosition(position);
        auto* point = object.addComponent<HintPoint>();
        // May be null, which makes the loose point of the warning test. It is set before the next
        // tick, so the point's first frame already sees it.
        point->target = target;
        return *point;
    }
    size_t warnings() const { return debug->WarningLog().size(); }

    // Members are built in this order and destroyed in reverse, so the scoped state and the loop
    // exist before the objects made by the initialisers below. Base also has to come before the
    // components added to it.
    testing_support::ScopedGameState state{"hint-manager"};
    engine::Loop loop;
    engine::GameObject& base = engine::GameObject::create("Base");
    ROOT_EventManager* events = base.addComponent<ROOT_EventManager>();
    ROOT_DebugManager* debug = base.addComponent<ROOT_DebugManager>();
    ROOT_HintManager* hints = engine::GameObject::create("Hints").addComponent<ROOT_HintManager>();
    ModeHintsJournal* mode = engine::GameObject::create("ModeHints").addComponent<ModeHintsJournal>();
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
};

TEST_F(HintManagerTest, InitMakesThePointerOnceAndDrivesTheModeUntilClear) {
    hints->Init();
    ASSERT_NE(hints->HintPointer.get(), nullptr) << "a template without the pointer component gets one";
    ROOT_HintPointer* pointer = hints->HintPointer.get();
    hints->Init();
    EXPECT_EQ(hints->HintPointer.get(), pointer) << "made once";
    tick();
    hints->Clear();
    hints->Clear();
    tick();
    // Two Inits give two prepares even though the pointer is made once. The tick before Clear
    // gives the single update, and the second Clear passes nothing on.
    EXPECT_EQ(mode->calls, (Journal{"prepare", "prepare", "update", "clear"})) << "a cleared manager ticks nothing";
}

TEST_F(HintManagerTest, HintsAreEnabledOnlyWhileTheProfileShowsThem) {
    profile->SetShowHints(false);
    hints->Init();
    hints->EnableHints();
    EXPECT_FALSE(hints->HintsEnabled());
    // EnableHints was called while the profile hid hints, yet it is not lost: changing the profile
    // is enough. HintsEnabled weighs both at the moment it is asked.
    profile->SetShowHints(true);
    EXPECT_TRUE(hints->HintsEnabled());
    hints->DisableHints();
    EXPECT_FALSE(hints->HintsEnabled());
}

TEST_F(HintManagerTest, InteractivePopupsHideTheHintAndTheLastClosingOnlyAllowsHintsAgain) {
    hints->Init();
    showHintAt("Target", {1, 2, 0});
    ASSERT_TRUE(hints->HintPointerActive());
    // The manager hears of popups through the subscription made by Init, so raising the event on
    // the bus is all the test has to do.
    events->OnFirstInteractivePopupOpened(nullptr);
    EXPECT_FALSE(hints->HintPointerActive());
    EXPECT_FALSE(hints->HintsEnabled());
    events->OnLastInteractivePopupClosed(nullptr);
    EXPECT_TRUE(hints->HintsEnabled());
    EXPECT_FALSE(hints->HintPointerActive()) << "the mode decides when to show one";
}

TEST_F(HintManagerTest, InitSubscribesToThePopupsOnceAndTheManagerLeavesWithItsObject) {
    // Taken before Init and compared as differences, so subscribers that are there already do not
    // disturb the test.
    const size_t opened = events->FirstInteractivePopupOpened.count();
    const size_t closed = events->LastInteractivePopupClosed.count();
    hints->Init();
    hints->Init();
    EXPECT_EQ(events->FirstInteractivePopupOpened.count(), opened + 1);
    EXPECT_EQ(events->LastInteractivePopupClosed.count(), closed + 1);
    engine::destroy(hints->gameObject());
    // Gives the destruction a frame to finish before the counts are read. The hints pointer is not
    // used after this.
    tick();
    EXPECT_EQ(events->FirstInteractivePopupOpened.count(), opened);
    EXPECT_EQ(events->LastInteractivePopupClosed.count(), closed);
    events->OnFirstInteractivePopupOpened(nullptr);  // reaches no destroyed manager
}

TEST_F(HintManagerTest, ThePointerGoesToTheFirstHintPointOfItsTargetElseAboveTheTarget) {
    hints->Init();
    engine::GameObject& pointed = engine::GameObject::create("Pointed");
    pointed.transform().setPosition({5, 5, 0});
    // Both points stand away from the target's own (5, 5), so a pointer at (1, 0) can only have
    // come from the first of them.
    addPoint("First", &pointed, {1, 0, 0});
    addPoint("Second", &pointed, {2, 0, 0});
    tick();
    hints->HintPointer->DisplayHint(&pointed.transform(), true);
    const engine::Transform& pointer = hints->HintPointer->transform();
    EXPECT_EQ(pointer.position(), (engine::Vector3{1, 0, 0}));

    showHintAt("Plain", {3, 4, 0});
    // No hint point aims at this target, so the pointer stands 0.25 above it: y is 4 + 0.25 =
    // 4.25. The reference taken earlier still serves, as the same pointer moves from hint to hint.
    EXPECT_EQ(pointer.position(), (engine::Vector3{3, 4.25f, 0}));
    EXPECT_EQ(pointer.rotation().eulerAngles(), (engine::Vector3{0, 0, 0}));

    hints->HintPointer->Hide();
    EXPECT_FALSE(hints->HintPointerActive());
    EXPECT_EQ(hints->HintPointer->CurrentHintTarget.get(), nullptr);
}

TEST_F(HintManagerTest, AHintPointWithoutATargetWarnsOncePerLevel) {
    addPoint("Loose", nullptr, {});
    tick(2);
    EXPECT_EQ(warnings(), 0u) << "nothing while hints do not run";
    hints->Init();
    tick(3);
    ASSERT_EQ(warnings(), 1u);
    EXPECT_EQ(debug->WarningLog()[0], "Hint Point: Loose target is not set");
    // Clear and Init stand for a change of level. The point itself stays, so the new round has to
    // forget that it has warned: one warning from before and one from the next two frames make 2.
    hints->Clear();
    hints->Init();
    tick(2);
    EXPECT_EQ(warnings(), 2u) << "once again in the next level";
}

TEST_F(HintManagerTest, ToggleHintsStoresTheChoiceAndTellsTheMode) {
    hints->Init();
    hints->ToggleHints(false);
    EXPECT_FALSE(profile->ShowHints());
    EXPECT_FALSE(hints->HintsEnabled());
    // Brings hints back without a call to EnableHints, and the mode is told of both directions,
    // not just of switching off.
    hints->ToggleHints(true);
    EXPECT_TRUE(profile->ShowHints());
    EXPECT_TRUE(hints->HintsEnabled());
    EXPECT_EQ(mode->calls, (Journal{"prepare", "toggled", "toggled"}));
}

TEST_F(HintManagerTest, TimersCountAsExpiredWhenAbsentAndTheCooldownEndsItself) {
    // A null timer counts as run out, so callers can pass on whatever HintCooldown returns without
    // checking it.
    EXPECT_TRUE(ROOT_HintManager::UpdateTimer(nullptr, 0.25f));
    EXPECT_TRUE(hints->HintCooldownExpired());
    EXPECT_TRUE(hints->HintPreSpawnTimerExpired());

    hints->SetHintCooldown(0.5f);
    EXPECT_FALSE(hints->HintCooldownExpired());
    EXPECT_FALSE(ROOT_HintManager::UpdateTimer(hints->HintCooldown(), 0.25f));
    // The first quarter leaves 0.25 of the 0.5 s and the second uses it up. Expiry also drops the
    // timer, which is why HintCooldown is asked afresh each time instead of being kept in a
    // variable.
    EXPECT_TRUE(ROOT_HintManager::UpdateTimer(hints->HintCooldown(), 0.25f));
    EXPECT_TRUE(hints->HintCooldownExpired());
    EXPECT_EQ(hints->HintCooldown(), nullptr);
    tick();
    hints->SetHintCooldown(0.5f);
    EXPECT_FALSE(hints->HintCooldownExpired()) << "a new cooldown after the last one ended";

    hints->SetHintPreSpawnTimer(std::make_unique<ROOT_Timer>(0.5f, nullptr));
    EXPECT_FALSE(hints->HintPreSpawnTimerExpired());
    // The timer still has its whole 0.5 s to go, so it is the clearing that makes it count as
    // expired.
    hints->ClearHintPreSpawnTimer();
    EXPECT_TRUE(hints->HintPreSpawnTimerExpired());
}

}  // namespace
}  // namespace Root
