/*
 * Plays the brawler through a real game loop in quarter-second frames, with rooms, enemies and
 * heroes built in code. The base fixture builds rooms below a minigame and clears them by killing
 * their enemy; a derived fixture adds scripted input for the hero. Because rooms are gathered
 * once, on the first tick or in Init, a test has to add them before that. Tests tick the loop
 * between an action and its check wherever a component has to notice the change in its own update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/camera.h"
#include "engine/physics/colliders2d.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/hns/HackNSlashEnemy.h"
#include "game/minigames/hns/HackNSlashOperative.h"
#include "game/minigames/hns/HackNSlashRoom.h"
#include "game/minigames/hns/MinigameHackNSlash.h"
#include "game/ui/tests/UITestScene.h"

namespace Minigames {
namespace {

using Root::testing_support::UITestScene;

// A hero whose deaths are counted.
class CountingOperative : public HackNSlashOperative {
public:
    // Counted in the override, so a repeated death shows up even if the base class would swallow
    // its effects.
    int deaths = 0;
    void Die() override {
        ++deaths;
        HackNSlashOperative::Die();
    }
};

class HackNSlashTest : public testing::Test, public Root::testing_support::MinigameScene {
protected:
    // A quarter second is exact in binary, so four frames add up to exactly one second and the
    // cooldown checks can sit right on their limits.
    static constexpr double Frame = 0.25;

    HackNSlashTest() { ui->confirmationPopup = scene.AddConfirmationPopup(); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(Frame);
    }

    // A room at (x, 0) below the minigame with one wave of one enemy.
    HackNSlashRoom& AddRoom(MinigameHackNSlash& minigame, float x) {
        // The number comes from the fixture's own list, so the names run Room1, Room2 and so on
        // across the rooms a test adds.
        engine::GameObject& object = engine::GameObject::create("Room" + std::to_string(rooms.size() + 1));
        object.setParent(&minigame.gameObject());
        object.transform().setPosition({x, 0, 0});
        auto& room = *object.addComponent<HackNSlashRoom>();
        engine::GameObject& walls = engine::GameObject::create("Walls");
        walls.setParent(&object);
        room.wallsParent = &walls;
        engine::GameObject& enemyObject = engine::GameObject::create("Enemy");
        enemyObject.setParent(&object);
        // Three units to the side of the room's centre, set as a world position after the parent
        // so that the room's own offset is not added twice.
        enemyObject.transform().setPosition({x + 3, 0, 0});
        EnemyWave wave;
        wave.enemies.emplace_back(enemyObject.addComponent<HackNSlashEnemy>());
        // The wave is copied into the room; the tests must read it back from there, not from this
        // local.
        room.enemyWaves.push_back(wave);
        rooms.emplace_back(&room);
        return room;
    }

    // Three rooms ten units apart and a camera over the first; the run is started as a cutscene's row
    // starts it, without a gameplay to nest in.
    MinigameHackNSlash& StartBrawl() {
        MinigameHackNSlash& minigame = AddMinigame<MinigameHackNSlash>("HackNSlash");
        for (float x : {0.f, 10.f, 20.f}) AddRoom(minigame, x);
        // The tick gathers the rooms and takes the gameplay camera. Assigning the test camera
        // earlier would let that step overwrite it.
        Tick();
        minigame.camera = engine::GameObject::create("Camera").addComponent<engine::Camera>();
        // Empty parameters name no actor, so the run starts without a hero. Tests that need one
        // assign operative afterwards and activate it themselves.
        minigame.Init({});
        return minigame;
    }

    // Valid only while the enemy lives: a dead one leaves the wave, and front() of an empty vector
    // is undefined.
    static HackNSlashEnemy* EnemyOf(const HackNSlashRoom& room) { return room.enemyWaves.front().enemies.front().get(); }

    // Kills the room's enemy once its wave is out, then lets the room see it.
    void ClearRoom(const HackNSlashRoom& room) {
        Tick();
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on with
        // its own checks.
        ASSERT_TRUE(room.enemyWaves.front().isActive);
        // Far more damage than the enemy's health, so a single hit kills it.
        EnemyOf(room)->TakeDamage(100);
        Tick();
    }

    static void PlaceCameraOver(MinigameHackNSlash& minigame, const HackNSlashRoom& room) {
        // Puts the camera at distance 0 from the room, within activationDistance, so the next tick
        // activates it without the frames of travel.
        minigame.camera->transform().setPosition(room.transform().position());
    }

    std::vector<engine::Ptr<HackNSlashRoom>> rooms;
};

TEST_F(HackNSlashTest, EachClearedRoomRemovesTheOneBeforeItAndTheLastEndsTheRun) {
    MinigameHackNSlash& minigame = StartBrawl();
    int successes = 0;
    minigame.onSuccess.addListener([&successes] { ++successes; });
    ASSERT_EQ(minigame.rooms.size(), 3u);
    EXPECT_TRUE(minigame.started);
    EXPECT_TRUE(rooms[0]->isActive);
    EXPECT_TRUE(rooms[0]->wallsParent->activeSelf());
    EXPECT_FALSE(rooms[1]->wallsParent->activeSelf());
    EXPECT_FALSE(EnemyOf(*rooms[1])->gameObject().activeSelf()) << "enemies hide until their wave";

    ClearRoom(*rooms[0]);
    EXPECT_FALSE(rooms[0]->isActive);
    // The fixture's pointers turn false once their object is destroyed, which is how the test
    // tells a removed room from an inactive one.
    EXPECT_TRUE(rooms[0]) << "the first cleared room has no room before it to remove";
    EXPECT_EQ(minigame.currentRoom.get(), rooms[1].get());
    EXPECT_FALSE(minigame.cameraLocked);
    EXPECT_TRUE(rooms[1]->wallsParent->activeSelf());
    // The camera is still close to x 0 while this room stands at x 10, far outside the activation
    // distance of 2.
    EXPECT_FALSE(rooms[1]->isActive) << "not before the camera arrives";

    PlaceCameraOver(minigame, *rooms[1]);
    Tick();
    EXPECT_TRUE(minigame.cameraLocked);
    ASSERT_TRUE(rooms[1]->isActive);
    ClearRoom(*rooms[1]);
    EXPECT_FALSE(rooms[0]) << "completing room 2 destroys room 1";
    ASSERT_TRUE(rooms[1]) << "never room 2 itself";
    EXPECT_EQ(minigame.previousRoom.get(), rooms[1].get());
    // Two of three rooms are cleared, so onSuccess must not have fired yet.
    EXPECT_EQ(successes, 0);

    PlaceCameraOver(minigame, *rooms[2]);
    Tick();
    ClearRoom(*rooms[2]);
    // The last completion removes the room before it as well, since OnRoomComplete destroys that
    // one before it looks for a next room.
    EXPECT_FALSE(rooms[1]);
    EXPECT_TRUE(rooms[2]);
    EXPECT_TRUE(minigame.complete);
    EXPECT_EQ(successes, 1);
}

TEST_F(HackNSlashTest, AWaveOverMovesStraightToTheNextAndTheLastCompletesTheRoom) {
    MinigameHackNSlash& minigame = AddMinigame<MinigameHackNSlash>("HackNSlash");
    HackNSlashRoom& room = AddRoom(minigame, 0);
    // A second room gives the first one a successor, so its completion shows as a change of
    // currentRoom rather than as the end of the run.
    AddRoom(minigame, 10);
    engine::GameObject& second = engine::GameObject::create("Second");
    second.setParent(&room.gameObject());
    room.enemyWaves.push_back(EnemyWave{});
    room.enemyWaves.back().enemies.emplace_back(second.addComponent<HackNSlashEnemy>());
    Tick();
    // No camera is assigned here: OnStart activates the first room without one.
    minigame.Init({});

    // Kills the first wave's enemy alone. The helper's closing tick is the step in which the
    // second wave has to come out.
    ClearRoom(room);
    EXPECT_EQ(room.currentWaveIndex, 1);
    EXPECT_TRUE(room.enemyWaves[1].isActive) << "at once, in the same step";
    EXPECT_TRUE(second.activeSelf());
    EXPECT_TRUE(room.isActive);
    room.enemyWaves[1].enemies.front()->TakeDamage(100);
    Tick();
    EXPECT_FALSE(room.isActive);
    EXPECT_EQ(minigame.currentRoom.get(), rooms[1].get());
}

// The camera travels towards the next room only while the hero is ahead of it.
TEST_F(HackNSlashTest, TheUnlockedCameraWaitsForAHeroLaggingBehind) {
    // With speed 5 and a 0.25 s step the camera moves 1.25 units or not at all. A hero exactly
    // level with it, the case of 0, still makes it wait.
    MinigameHackNSlash& minigame = StartBrawl();
    auto& hero = *engine::GameObject::create("Hero").addComponent<HackNSlashOperative>();
    minigame.operative = &hero;
    ClearRoom(*rooms[0]);
    ASSERT_FALSE(minigame.cameraLocked);
    struct Case {
        float heroX;
        float cameraXAfter;
    };
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{4, 1.25f}}) {
        // Reset for each case, so the steps do not add up. The camera stays over 2 units from the
        // room at x 10, so the room never activates and locks it.
        minigame.camera->transform().setPosition({0, 0, -10});
        hero.transform().setPosition({c.heroX, 0, 0});
        // Called directly, not through the loop, so that exactly one step of known length is
        // taken.
        minigame.OnUpdate(0.25f);
        EXPECT_FLOAT_EQ(minigame.camera->transform().position().x, c.cameraXAfter) << c.heroX;
        EXPECT_FLOAT_EQ(minigame.camera->transform().position().y, 0);
    }
}

TEST_F(HackNSlashTest, AHeroDiesOnceAndAsksWhetherToPlayAgain) {
    auto& hero = *engine::GameObject::create("Hero").addComponent<CountingOperative>();
    // One point of health makes the first hit deadly. The second lands in the same frame and the
    // third a frame later, and neither may count as another death.
    hero.health = 1;
    Tick();
    hero.TakeDamage(1);
    hero.TakeDamage(1);
    Tick();
    hero.TakeDamage(5);
    EXPECT_EQ(hero.deaths, 1);
    EXPECT_TRUE(hero.gameObject().activeSelf()) << "the hero stays in the scene";
    Root::ROOT_ConfirmationPopup& popup = *ui->confirmationPopup;
    ASSERT_TRUE(popup.IsOpen());
    // The expected texts are the text keys themselves.
    EXPECT_EQ(UITestScene::TextOf(popup.titleText), "ui_level_failed");
    EXPECT_EQ(UITestScene::TextOf(popup.descriptionText), "ui_try_again");
    EXPECT_EQ(UITestScene::TextOf(popup.okText), "ui_yes");
    EXPECT_EQ(UITestScene::TextOf(popup.cancelText), "ui_no");
}

// The base autoplay: one frame, then finished as not interrupted. Enemies still out stop with the run.
TEST_F(HackNSlashTest, AnEarlyFinishStopsTheHeroAndTheEnemiesStillOut) {
    MinigameHackNSlash& minigame = StartBrawl();
    auto& hero = *engine::GameObject::create("Hero").addComponent<HackNSlashOperative>();
    minigame.operative = &hero;
    // The hero was assigned after Init had already run OnStart, so it has to be activated by hand.
    hero.Activate();
    Tick();
    ASSERT_TRUE(EnemyOf(*rooms[0])->active);
    // Starts the routine directly, which leaves the global autoplay switch untouched.
    minigame.startRoutine(minigame.AutoPlayToFinish());
    Tick();
    EXPECT_TRUE(minigame.complete);
    EXPECT_FALSE(minigame.Interrupted());
    EXPECT_FALSE(hero.active);
    // The enemy was never killed, so it is still in its wave and can be read from there.
    EXPECT_FALSE(EnemyOf(*rooms[0])->active);
}

TEST_F(HackNSlashTest, AnEnemyHitTwiceInOneFrameLeavesItsWaveOnce) {
    MinigameHackNSlash& minigame = StartBrawl();
    Tick();
    // Taken before the hits: after its death the enemy is no longer in the wave, and EnemyOf would
    // read an empty vector.
    HackNSlashEnemy* enemy = EnemyOf(*rooms[0]);
    enemy->health = 1;
    enemy->TakeDamage(1);
    enemy->TakeDamage(1);
    EXPECT_TRUE(rooms[0]->enemyWaves.front().IsOver());
    // The wave is over at once, but the room moves on in its own update, hence the tick.
    Tick();
    EXPECT_EQ(minigame.currentRoom.get(), rooms[1].get());
}

// Attack and hit times of zero or less keep the character busy for no time and play the animations as
// authored instead of dividing by the time.
TEST_F(HackNSlashTest, ZeroOrNegativeActionTimesLeaveNobodyBusy) {
    for (const float seconds : {0.f, -1.f}) {
        auto& fighter = *engine::GameObject::create("Fighter").addComponent<HackNSlashEnemy>();
        auto& victim = *engine::GameObject::create("Victim").addComponent<HackNSlashEnemy>();
        fighter.attackTime = seconds;
        victim.takeDamageTime = seconds;
        Tick();
        fighter.Attack(&victim);
        EXPECT_FALSE(fighter.isBusy) << seconds;
        EXPECT_FALSE(victim.isBusy) << seconds;
        // The hit still lands in the same call; a time of zero or less shortens the busy state,
        // not the damage.
        EXPECT_FLOAT_EQ(victim.health, 2) << seconds;
        EXPECT_FLOAT_EQ(fighter.lastAttackTime, static_cast<float>(engine::Time::time()));
    }
}

TEST_F(HackNSlashTest, AHitStopsTheVictimsAttackSoItIsBusyForTheHitAlone) {
    auto& fighter = *engine::GameObject::create("Fighter").addComponent<HackNSlashEnemy>();
    fighter.attackTime = 2;
    fighter.takeDamageTime = 0.5f;
    Tick();
    // Attacking nobody is allowed and still makes the fighter busy.
    fighter.Attack(nullptr);
    ASSERT_TRUE(fighter.isBusy);
    fighter.TakeDamage(1);
    // The hit's 0.5 s lasts two frames: busy after the first at 0.25 s, free after the second. The
    // attack alone would have held the fighter for eight.
    Tick();
    EXPECT_TRUE(fighter.isBusy);
    Tick();
    EXPECT_FALSE(fighter.isBusy) << "the 2 s attack was stopped by the 0.5 s hit";
}

// The hero driven by player 0's mapped actions, with the game's own mapping.
class HackNSlashHeroTest : public HackNSlashTest {
protected:
    HackNSlashHeroTest() {
        // Input and controller mapping are global state, so they are reset before and after each
        // test to keep one test's setup out of the next.
        engine::Input::reset();
        engine::Controllers::reset();
        engine::Controllers::loadMapping(GAME_SOURCE_DIR "/assets/input/mapping.json");
        engine::Input::setBackend(&script);
        loop.loop.addSystem(inputSystem);
        hero.attackCooldown = 1;
        hero.attackTime = 0.25f;
        Tick();
        hero.Activate();
    }
    ~HackNSlashHeroTest() override {
        // The destructor body runs before the members are destroyed, so the loop lets go of
        // inputSystem while it still exists.
        loop.loop.removeSystem(inputSystem);
        engine::Input::reset();
        engine::Controllers::reset();
    }

    engine::ScriptedInput script;
    engine::InputSystem inputSystem;
    // Member initialisers run after the base fixture's constructor and before this constructor's
    // body, so the scene is ready here and the body can already use the hero.
    HackNSlashOperative& hero = *engine::GameObject::create("Hero").addComponent<HackNSlashOperative>();
};

TEST_F(HackNSlashHeroTest, TheAttackActionSwingsWithNobodyInReachOncePerCooldown) {
    hero.lastAttackTime = -hero.attackCooldown;  // ready at once
    script.setAction(0, "Attack", true);
    Tick();
    const float firstSwing = hero.lastAttackTime;
    EXPECT_FLOAT_EQ(firstSwing, static_cast<float>(engine::Time::time()));
    // The action stays held. Three more frames make 0.75 s, short of the cooldown; the fourth
    // reaches exactly 1 s and swings again, so the limit is inclusive.
    Tick(3);
    EXPECT_FLOAT_EQ(hero.lastAttackTime, firstSwing) << "within the cooldown of 1 s";
    Tick();
    EXPECT_FLOAT_EQ(hero.lastAttackTime, firstSwing + 1);
}

TEST_F(HackNSlashHeroTest, TheMoveAxesWalkTheHeroAndTurnItToItsHeading) {
    script.setAxis(0, "Move Horizontal", 1);
    Tick();
    EXPECT_FLOAT_EQ(hero.transform().position().x, 1.25f) << "5 units a second for 0.25 s";
    EXPECT_EQ(hero.currentDirection, Root::MovementDirection::E);
    script.setAxis(0, "Move Horizontal", -1);
    Tick();
    // One frame back at the same speed undoes the first: 1.25 - 1.25 = 0.
    EXPECT_FLOAT_EQ(hero.transform().position().x, 0);
    EXPECT_EQ(hero.currentDirection, Root::MovementDirection::W);
}

// An enemy walks at the hero until anyone is in its reach, then hits it once the cooldown allows.
TEST_F(HackNSlashTest, AnEnemyStopsForAnyoneInReachAndHitsAfterItsCooldown) {
    MinigameHackNSlash& minigame = AddMinigame<MinigameHackNSlash>("HackNSlash");
    auto& hero = *engine::GameObject::create("Hero").addComponent<HackNSlashOperative>();
    hero.transform().setPosition({10, 0, 0});
    minigame.operative = &hero;
    auto& enemy = *engine::GameObject::create("Enemy").addComponent<HackNSlashEnemy>();
    enemy.minigame = &minigame;
    enemy.movementSpeed = 4;
    enemy.attackCooldown = 1;
    auto& friendObject = engine::GameObject::create("Friend");
    auto& other = *friendObject.addComponent<HackNSlashEnemy>();
    // The collider sits on the friend's object and stands for it in the trigger calls below.
    auto* body = friendObject.addComponent<engine::BoxCollider2D>();
    Tick();
    enemy.Activate();
    Tick();
    EXPECT_FLOAT_EQ(enemy.transform().position().x, 1) << "4 units a second for 0.25 s";

    // The trigger events are called by hand, so the test does not depend on the physics step or on
    // where the friend stands.
    enemy.onTriggerEnter2D(*body);
    ASSERT_EQ(enemy.GetCharacterInRange(), &other);
    const float healthBefore = other.health;
    Tick();
    EXPECT_FLOAT_EQ(enemy.transform().position().x, 1) << "another enemy in reach stops it too";
    EXPECT_FLOAT_EQ(other.health, healthBefore - enemy.damage) << "and it is hit";
    // Two frames add 0.5 s, half of the 1 s cooldown.
    Tick(2);
    EXPECT_FLOAT_EQ(other.health, healthBefore - enemy.damage) << "not before the cooldown";

    enemy.onTriggerExit2D(*body);
    EXPECT_EQ(enemy.GetCharacterInRange(), nullptr);
}

// The first actor named by the row becomes the hero once the story has spawned it; it gets a reach so that
// enemies find it. An actor not spawned leaves the run without a hero.
TEST_F(HackNSlashTest, TheRowsFirstSpawnedActorBecomesTheHero) {
    auto* launcher = engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    engine::GameObject& chef = engine::GameObject::create("chef_1");
    // Only chef_1 is spawned. The first case therefore finds its actor, the second names one that
    // is missing, and the third names none.
    launcher->SpawnedActors["chef_1"] = &chef;
    struct Case {
        std::vector<std::string> actors;
        bool hero;
    };
    for (const Case& c : {Case{{"chef_1", "waiter_1"}, true}, Case{{"waiter_1"}, false}, Case{{}, false}}) {
        MinigameHackNSlash& minigame = AddMinigame<MinigameHackNSlash>("HackNSlash");
        Tick();
        Root::ROOT_Minigame::MinigameParameters parameters;
        parameters.actors = c.actors;
        minigame.Init(parameters);
        ASSERT_EQ(minigame.operative.get() != nullptr, c.hero) << c.actors.size();
        if (!c.hero) continue;
        EXPECT_EQ(minigame.operative.get(), chef.getComponent<HackNSlashOperative>());
        EXPECT_EQ(minigame.operative->minigame.get(), &minigame);
        // Active without a call from the test, because Init picks the hero before it starts the
        // run. The minigame has no rooms, which does not stop that.
        EXPECT_TRUE(minigame.operative->active);
        // The chef had no collider, so the circle found here is the one added when it became the
        // hero.
        const auto* reach = chef.getComponent<engine::CircleCollider2D>();
        ASSERT_NE(reach, nullptr);
        EXPECT_TRUE(reach->isTrigger());
    }
}

TEST_F(HackNSlashTest, ClearDoesNothingAndTheEndDelayIsTheFinishDelay) {
    MinigameHackNSlash& minigame = StartBrawl();
    minigame.SetFinishDelay(1.5f);
    minigame.Clear();
    EXPECT_FLOAT_EQ(minigame.GetGameplayEndDelay(), 1.5f);
    EXPECT_TRUE(rooms[0]->isActive);
    EXPECT_FALSE(minigame.complete);
}

}  // namespace
}  // namespace Minigames
