/*
 * Tests the base level manager through a small fake mode: which gameplay is ticked, how nesting,
 * pausing, restarting and leaving work, how rewards are chosen and how the modifiers sheet is
 * loaded. The fakes record the calls they get, and the tests compare those records with what they
 * expect. The fixture builds the launcher, the event bus, the services, the manager and two
 * gameplays, then runs one frame so that the manager is in its model before a test begins.
 */
#include "game/levels/modes/BaseLevelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/IBalanceManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

// A fake example mode: its level manager, gameplays, balance manager and profile part.
namespace Example {
namespace {

// Records what the level manager asks of it. A nested one makes its parent current again when it
// finishes, as the minigame base does.
class Gameplay : public Root::ROOT_Minigame {
public:
    Gameplay() { minigameWithoutPopup = true; }
    void OnUpdate(float deltaTime) override { updates.push_back(deltaTime); }
    void OnLateUpdate() override { ++lateUpdates; }
    void Clear() override { ++clears; }
    void OnMinigameFinish(bool interrupted) override {
        // The base step runs first, then the record is made, and the switch of the current
        // gameplay comes last. That switch is what lets a restart out of a nested gameplay go on
        // with the main one.
        ROOT_Minigame::OnMinigameFinish(interrupted);
        finishes.push_back(interrupted);
        // Only the fixture's nested gameplay gets a manager and a parent, so finishing the main
        // one would leave the current gameplay as it is.
        if (manager && parent) manager->SetCurrentGameplay(parent.get());
    }

    std::vector<float> updates;
    int lateUpdates = 0;
    int clears = 0;
    std::vector<bool> finishes;
    Mechanics::ILevelManager* manager = nullptr;
    engine::Ptr<Root::ROOT_Minigame> parent;
};

// The smallest concrete level manager: most of the required steps do nothing, so what a test sees
// comes from the base class. Clear forwards to ClearGameplays, which lets a test reach it from
// outside.
class LevelManager : public Mechanics::BaseLevelManager {
public:
    float OutroDelay() const override { return 0; }
    bool IsLevelCompleted() const override { return false; }
    bool GameplaySheetValid() const override { return true; }
    Root::ROOT_Minigame* MainGameplay() const override { return main.get(); }
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override { return nullptr; }
    void OnLevelFailed() override {}
    void Clear() override { ClearGameplays(); }
    void Init(const Root::StoryLevelSheetData&) override {}
    void Init(const Root::ROOT_LevelSheetData&) override {}
    void PrepareGameplay() override {}
    void ClearAfterGameplay() override {}
    void Reset() override {}
    // The co_return makes this a coroutine that ends without waiting for a frame.
    engine::Routine ReloadData() override { co_return; }

    engine::Ptr<Root::ROOT_Minigame> main;
    // IsDuringGameplay and SkippingGameplay as the mode's own steps saw them.
    std::vector<std::string> steps;

protected:
    void StartMechanicGameplay() override { record("start"); }
    void SkipMechanicGameplay() override { record("skip"); }
    void FinishMechanicGameplay() override { record("finish"); }

private:
    void record(const std::string& step) {
        // The flags are read while the base is calling the step, so the text shows what was set at
        // that moment: a skip gives "skip during skipping", and a step run with neither flag gives
        // its bare name.
        steps.push_back(step + (IsDuringGameplay() ? " during" : "") + (SkippingGameplay() ? " skipping" : ""));
    }
};

// Holds the modifiers as a plain pointer and does not own them, so a test can see by address
// whether the level manager replaced them.
class BalanceManager : public engine::Component, public Mechanics::IBalanceManager {
public:
    std::map<std::string, Root::BalanceParameter>& BalanceParameters() override { return parameters; }
    Mechanics::BalanceParameterModifiers* ObjectsParametersModifiers() override { return modifiers; }
    void SetObjectsParametersModifiers(Mechanics::BalanceParameterModifiers* value) override { modifiers = value; }

    std::map<std::string, Root::BalanceParameter> parameters;
    Mechanics::BalanceParameterModifiers* modifiers = nullptr;
};

class ModeProfile : public Mechanics::testing_support::NullPlayerProfile {
public:
    // The same rewards are returned for any score text; null stands for a mode that has none to
    // give.
    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string&) override { return rewards; }
    std::shared_ptr<Root::LevelRewardData> rewards;
};

}  // namespace
}  // namespace Example

namespace Mechanics {
namespace {

using Example::Gameplay;

// The game profile, recording the progress it is asked to store.
class RecordingProfile : public Root::ROOT_PlayerProfile {
public:
    // A forced update of level 1_6 is stored as "1_6 forced", an unforced one as "1_6".
    void UpdateLevelData(const std::string& levelName, bool forceComplete) override {
        updates.push_back(levelName + (forceComplete ? " forced" : ""));
    }
    std::vector<std::string> updates;
};

class MainManagerServices : public ::testing_support::MainManagerStandIn {
public:
    // Counts the call instead of replaying anything, so the fixture's objects survive a restart.
    void ReplayContent() override { ++replays; }
    int replays = 0;
};

std::set<std::string> modifierKeys(const BalanceParameterModifiers* modifiers) {
    std::set<std::string> keys;
    if (!modifiers) return keys;
    for (const auto& [parameter, targets] : *modifiers) {
        // Each key joins parameter and target: "size@Box" is the parameter size for the target
        // Box, and "speed@" is speed under an empty target name.
        for (const auto& entry : targets) keys.insert(parameter + "@" + entry.first);
    }
    return keys;
}

// The example level manager in a scene with the launcher, the event bus and the main manager's
// services; a main gameplay and a minigame that nests in it.
class BaseLevelManagerTest : public Root::testing_sheets::SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // The connector is used through static calls and so is shared between tests; it is reset
        // here and again in TearDown, so that no model or current mechanic carries over.
        MechanicsConnector::ResetForTests();
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "game/levels/tests/data");
        events = engine::GameObject::create("Events").addComponent<Root::ROOT_EventManager>();
        launcher = engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
        services = engine::GameObject::create("MainManager").addComponent<MainManagerServices>();
        manager = engine::GameObject::create("LevelManager").addComponent<Example::LevelManager>();
        main = engine::GameObject::create("Core").addComponent<Gameplay>();
        nested = engine::GameObject::create("Minigame").addComponent<Gameplay>();
        nested->manager = manager;
        nested->parent = main;
        manager->main = main;
        // The handles are kept in a member so that they last as long as the fixture, whose vectors
        // the callbacks write to.
        subscriptions.push_back(events->LevelFinished.subscribe([this](const std::string& id) { finished.push_back(id); }));
        subscriptions.push_back(events->LevelRestarted.subscribe([this](const std::string& id) { restarted.push_back(id); }));
        launcher->levelID = "1_6";
        tick();  // the manager registers on its first frame
        // Comes after the tick, because the manager is in its model only once its first frame has
        // run.
        manager->UpdateData();
    }
    void TearDown() override {
        MechanicsConnector::ResetForTests();
        SheetTest::TearDown();
    }

    void tick(double dt = 0.02) { loop.tick(dt); }
    void playNested() {
        // The order matters: NestGameplay nests in whatever is current, so main has to be current
        // first. Nesting does not switch the current gameplay, so nested is made current by hand.
        manager->SetCurrentGameplay(main);
        manager->NestGameplay(nested);
        manager->SetCurrentGameplay(nested);
    }
    // Frames the routine ran after its first step.
    int framesOf(engine::RoutineHandle routine) {
        int frames = 0;
        // The limit of 20 frames ends the loop for a routine that never finishes, and the test
        // then fails on the count instead of hanging. A routine that is done after its first step
        // gives 0.
        for (; routine.isRunning() && frames < 20; ++frames) tick();
        return frames;
    }
    static MechanicsModel& model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE); }

    Root::ROOT_EventManager* events = nullptr;
    Root::ROOT_LevelLauncher* launcher = nullptr;
    MainManagerServices* services = nullptr;
    Example::LevelManager* manager = nullptr;
    Gameplay* main = nullptr;
    Gameplay* nested = nullptr;
    std::vector<std::string> finished;
    std::vector<std::string> restarted;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BaseLevelManagerTest, OnlyTheCurrentGameplayIsTickedByTheFrameTimeTimesItsScaleWhileNotPaused) {
    EXPECT_EQ(model().LevelManager(), manager);
    // With a frame of 0.02 and a scale of 0.5 the nested gameplay gets 0.02 * 0.5 = 0.01, while
    // main at its own scale gets the full 0.02.
    nested->LocalTimeScale = 0.5f;
    manager->SetCurrentGameplay(main);
    tick();
    manager->SetCurrentGameplay(nested);
    tick();
    nested->IsPaused = true;
    tick();
    nested->IsPaused = false;
    tick();
    // Of the four ticks main gets the first and nested the second and the fourth; the third falls
    // into the pause, which holds back the late update too.
    EXPECT_EQ(main->updates.size(), 1u);
    EXPECT_FLOAT_EQ(main->updates[0], 0.02f);
    EXPECT_EQ(main->lateUpdates, 1) << "not while the minigame is current";
    ASSERT_EQ(nested->updates.size(), 2u) << "nothing while paused";
    EXPECT_FLOAT_EQ(nested->updates[0], 0.01f);
    EXPECT_EQ(nested->lateUpdates, 2);

    engine::destroy(nested->gameObject());
    EXPECT_EQ(manager->CurrGameplay(), nullptr);
    tick();  // a destroyed gameplay is not ticked
    // Still 1: when the current gameplay is destroyed the manager does not fall back to the main
    // one.
    EXPECT_EQ(main->updates.size(), 1u);
}

TEST_F(BaseLevelManagerTest, NestingGoesThroughTheCurrentGameplayOnlyForAnotherOne) {
    manager->SetCurrentGameplay(main);
    // Neither the current gameplay itself nor null may become its nested gameplay; both calls
    // leave the slot empty.
    manager->NestGameplay(main);
    manager->NestGameplay(nullptr);
    EXPECT_EQ(main->nestedGameplay.get(), nullptr);
    manager->NestGameplay(nested);
    EXPECT_EQ(main->nestedGameplay.get(), nested);

    manager->SetCurrentGameplay(nullptr);
    manager->NestGameplay(nested);  // no current gameplay to nest in
    EXPECT_EQ(manager->CurrGameplay(), nullptr);
}

TEST_F(BaseLevelManagerTest, StartSkipAndFinishBracketTheGameplay) {
    // Holding the first outcome keeps its address in use, so the later comparison cannot be fooled
    // by a new object at the same place.
    const std::shared_ptr<Root::LevelRewardData> initial = manager->RewardData();
    ASSERT_NE(initial, nullptr);
    EXPECT_FALSE(manager->IsDuringGameplay());
    manager->StartGameplay();
    EXPECT_TRUE(manager->IsDuringGameplay());
    EXPECT_NE(manager->RewardData(), initial) << "each gameplay starts a new outcome";
    manager->FinishGameplay();
    EXPECT_FALSE(manager->IsDuringGameplay());
    manager->StartGameplay();
    manager->SkipGameplay();
    EXPECT_FALSE(manager->IsDuringGameplay());
    EXPECT_FALSE(manager->SkippingGameplay());
    // The second gameplay has no "finish" entry: skipping ends it through the skip step alone.
    // Both flags are still set inside that step and cleared once SkipGameplay returns.
    EXPECT_EQ(manager->steps, (std::vector<std::string>{"start during", "finish during", "start during",
                                                        "skip during skipping"}));

    EXPECT_EQ(manager->LevelID(), "1_6");
    main->score = 42;
    EXPECT_EQ(manager->MainGameplayScore(), 42u);
    // Without a main gameplay the score is 0, although the object that scored 42 still exists.
    manager->main = nullptr;
    EXPECT_EQ(manager->MainGameplayScore(), 0u);
}

TEST_F(BaseLevelManagerTest, LeavingTheLevelFinishesANestedGameplayAsInterrupted) {
    enum class Leave { Restart, BackToMainMenu };
    const struct {
        Leave leave;
        bool nested;
        size_t finished, restarted;
        int replays, mapLoads, mainClears;
    } cases[] = {
        {Leave::Restart, true, 0, 1, 1, 0, 1},  // the nested finish made the main gameplay current
        {Leave::Restart, false, 1, 1, 1, 0, 1},
        {Leave::BackToMainMenu, true, 0, 0, 0, 1, 0},
        {Leave::BackToMainMenu, false, 0, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.leave == Leave::Restart ? "restart" : "main menu") << ", nested "
                                        << c.nested);
        finished.clear();
        restarted.clear();
        // The cases share one fixture, so each count has to start at 0 again.
        services->replays = services->mapLoads = main->clears = 0;
        nested->finishes.clear();
        if (c.nested) {
            playNested();
        } else {
            manager->SetCurrentGameplay(main);
        }
        if (c.leave == Leave::Restart) {
            manager->Restart();
        } else {
            manager->BackToMainMenu();
        }
        EXPECT_EQ(nested->finishes, c.nested ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_TRUE(main->finishes.empty());
        EXPECT_EQ(finished.size(), c.finished);
        EXPECT_EQ(restarted.size(), c.restarted);
        // EXPECT_EQ lets the test go on after a wrong count, so this guard keeps it from reading
        // an empty vector.
        if (!restarted.empty()) {
            EXPECT_EQ(restarted[0], "1_6");
        }
        EXPECT_EQ(services->replays, c.replays);
        EXPECT_EQ(services->mapLoads, c.mapLoads);
        EXPECT_EQ(main->clears, c.mainClears);
    }
}

TEST_F(BaseLevelManagerTest, ClearingGameplaysClearsANestedOneAndThenTheMainOneOnce) {
    for (const bool withNested : {true, false}) {
        SCOPED_TRACE(withNested);
        main->clears = nested->clears = 0;
        // When main is both the current and the main gameplay it must still be cleared once, not
        // twice; with nested current each of the two is cleared once.
        manager->SetCurrentGameplay(withNested ? nested : main);
        manager->Clear();
        EXPECT_EQ(nested->clears, withNested ? 1 : 0);
        EXPECT_EQ(main->clears, 1);
    }
}

TEST_F(BaseLevelManagerTest, PausingAndResumingLogAndReachTheCurrentGameplay) {
    playNested();
    engine::LogCapture log;
    // The argument tells whether the game is to run: false pauses and true resumes. Only the
    // current gameplay is touched, so main stays unpaused throughout.
    manager->PauseGame(false);
    EXPECT_TRUE(nested->IsPaused);
    EXPECT_FALSE(main->IsPaused);
    manager->PauseGame(true);
    EXPECT_FALSE(nested->IsPaused);
    EXPECT_TRUE(log.contains("Pause gameplay"));
    EXPECT_TRUE(log.contains("Resume gameplay"));
}

TEST_F(BaseLevelManagerTest, WithoutACurrentGameplayTheGameplayStepsOnlyLog) {
    const struct {
        std::string action;
        void (BaseLevelManager::*call)();
    } cases[] = {
        {"Pause", &BaseLevelManager::Pause},
        {"Resume", &BaseLevelManager::Resume},
        {"Restart", &BaseLevelManager::Restart},
        {"ClearCurrentGameplay", &BaseLevelManager::ClearCurrentGameplay},
    };
    manager->SetCurrentGameplay(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        engine::LogCapture log;
        (manager->*c.call)();
        // The action text is also the start of the expected message, so each entry has to match
        // the name the method logs.
        EXPECT_TRUE(log.contains(c.action + ": there is no current gameplay."));
    }
    // Restart stops at its message: no event is sent and no replay is asked for.
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(restarted.empty());
    EXPECT_EQ(services->replays, 0);
    EXPECT_EQ(main->clears, 0);
    EXPECT_FALSE(manager->MinigameInterrupted());
}

TEST_F(BaseLevelManagerTest, RewardsCountOnlyOnceGameplayStartedAndTheProgressIsRecordedAlways) {
    auto profile = std::make_shared<RecordingProfile>();
    Root::Managers::SetPlayerProfile(profile);
    // A local that the model only points to, which is why the model's profile is set back to null
    // at the end of the test.
    Example::ModeProfile modeProfile;
    model().SetPlayerProfile(&modeProfile);
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    const struct {
        bool started;
        bool modeRewards;
        bool replaced;
    } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.started << ", mode rewards " << c.modeRewards);
        profile->updates.clear();
        launcher->SetGameplayStarted(c.started);
        modeProfile.rewards = c.modeRewards ? std::make_shared<Root::LevelRewardData>(7) : nullptr;
        const std::shared_ptr<Root::LevelRewardData> before = manager->RewardData();
        manager->CompleteLevel("1_6", true);
        ASSERT_NE(manager->RewardData(), nullptr);
        EXPECT_EQ(manager->RewardData(), c.replaced ? modeProfile.rewards : before);
        // Expected in every case, with or without rewards: completing the level stores the
        // progress exactly once.
        EXPECT_EQ(profile->updates, std::vector<std::string>{"1_6 forced"});
    }
    model().SetPlayerProfile(nullptr);
}

TEST_F(BaseLevelManagerTest, TheModifiersSheetIsNoticedAtTheFirstTestOrWithinFourFramesAndAlwaysBuilt) {
    const struct {
        std::string document;
        int frames;
        std::set<std::string> modifiers;
        bool reported;
    } cases[] = {
        {"gameplay_test", 4, {"speed@", "size@Box"}, false},
        {"no_such_document", 4, {}, true},
        {"../..", 0, {}, true},  // refused: done before the first test
    };
    // Null until a first sheet has loaded. After that even a failed load leaves a sheet object, as
    // the check in the loop shows.
    EXPECT_EQ(manager->LevelModifiers(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        engine::LogCapture log;
        EXPECT_EQ(framesOf(launcher->startRoutine(manager->LoadLevelSheets("1_6", c.document, "6", true))), c.frames);
        ASSERT_NE(manager->LevelModifiersSheet(), nullptr);
        // The sheet is named after the level ID, not after the document it was loaded from.
        EXPECT_EQ(manager->LevelModifiersSheet()->sheetName(), "GameplayDocument(1_6)/LevelModifiers");
        EXPECT_EQ(modifierKeys(manager->LevelModifiers()), c.modifiers);
        EXPECT_EQ(log.contains("GameplayDocument(1_6)/LevelModifiers"), c.reported) << "the reader reports under its name";
    }
}

TEST_F(BaseLevelManagerTest, TheBalanceManagerFollowsTheModifiersOfANewSheetAtOnce) {
    auto* balance = engine::GameObject::create("Balance").addComponent<Example::BalanceManager>();
    model().SetBalanceManager(balance);
    framesOf(launcher->startRoutine(manager->LoadLevelSheets("1_6", "gameplay_test", "6", true)));
    // Puts the modifiers in use; the next load must move this pointer to the new sheet's set
    // without another call from the test.
    balance->SetObjectsParametersModifiers(manager->LevelModifiers());  // as the balance reset does

    framesOf(launcher->startRoutine(manager->LoadLevelSheets("1_6_d", "gameplay_test", "6_d", true)));
    EXPECT_EQ(balance->modifiers, manager->LevelModifiers());
    // The second sheet has no size@Box, so this shows that the content is new as well as the
    // pointer.
    EXPECT_EQ(modifierKeys(balance->modifiers), (std::set<std::string>{"speed@"}));

    balance->SetObjectsParametersModifiers(nullptr);  // modifiers not in use stay so
    framesOf(launcher->startRoutine(manager->LoadLevelSheets("1_6", "gameplay_test", "6", true)));
    // Null means that the modifiers are not in use, and loading a sheet must not switch them on.
    EXPECT_EQ(balance->modifiers, nullptr);
}

TEST_F(BaseLevelManagerTest, AManagerGoneWhileItsSheetLoadsIsLeftAlone) {
    // The launcher runs the routine, so it goes on after the manager's object is destroyed.
    engine::RoutineHandle loading = launcher->startRoutine(manager->LoadLevelSheets("1_6", "gameplay_test", "6", true));
    engine::destroy(manager->gameObject());
    // Four frames, as with a living manager: the routine ends by itself, well before the limit of
    // 20.
    EXPECT_EQ(framesOf(loading), 4);
}

}  // namespace
}  // namespace Mechanics
