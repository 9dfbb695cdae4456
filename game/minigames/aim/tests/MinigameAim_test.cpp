/*
 * Checks the aiming minigame on a board built in code, covering recipe matching, shot timing,
 * ammunition draws, pooling, running out, restarting and closing. Most tests build a board, change
 * its settings, start the run and then either step frames or call the handlers directly. Settings
 * such as limitedShots must be in place before StartRun, because the run's counters and callbacks
 * are set up from them. Hits and lost shots are reported by hand, so no test depends on a bullet's
 * real flight.
 */
#include "game/minigames/aim/MinigameAim.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "game/minigames/aim/tests/AimTestSupport.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Minigames {
namespace {

using testing_support::AimScene;

class AimTest : public testing::Test, public AimScene {
protected:
    static int Left(const MinigameAim& aim, size_t recipe) {
        return aim.whatToCreateObjects[recipe]->_currentIngredientsCount;
    }
    // A missing button or skin component gives none, so a comparison fails with a readable value
    // instead of a null access.
    static Root::ButtonSkinType SkinOf(const engine::Ptr<engine::Button>& button) {
        const Root::SkinableButton* skinable = button ? button->getComponent<Root::SkinableButton>() : nullptr;
        return skinable ? skinable->skinType : Root::ButtonSkinType::none;
    }
    bool ConfirmationOpen() const { return ui->ConfirmationPopup()->IsOpen(); }
};

// Each recipe is wanted twice, so one match lowers the count from 2 to 1 without winning; a win
// would empty the holders by itself and hide whether the match did.
TEST_F(AimTest, AFullHolderMatchesARecipeAsAMultisetInAnyOrder) {
    struct Case {
        std::string recipe;
        std::string arrivals;
        bool made;
    };
    // AAB against ABB holds the same kinds in different amounts, which tells a multiset comparison
    // from a plain set comparison.
    const std::vector<Case> cases = {
        {"ABC", "ABC", true}, {"ABC", "CAB", true}, {"ABC", "BCA", true}, {"AAB", "ABA", true},
        {"AAA", "AAA", true}, {"AAA", "AAB", false}, {"AAB", "ABB", false}, {"ABC", "AAA", false},
    };
    for (const Case& c : cases) {
        MinigameAim& aim = AddBoard("ABC", 1, {{c.recipe, 2}});
        StartRun(aim);
        ObjectHolder& holder = *aim.slotsHolders[0];
        HitAll(aim, holder, c.arrivals);
        EXPECT_EQ(Left(aim, 0), c.made ? 1 : 2) << c.recipe << " from " << c.arrivals;
        // Matched or not, the holder is emptied for the next three.
        EXPECT_TRUE(holder.objCells.empty()) << c.recipe << " from " << c.arrivals;
        engine::destroy(aim.gameObject());
    }
}

// BAC fits both recipes and is credited to the first, whose count drops to 0. ACB also fits both,
// but a recipe at 0 is skipped, so the second is made and the run is won.
TEST_F(AimTest, TwoMatchingRecipesTheFirstOpenOneInListOrderIsMade) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}, {"CBA", 1}});
    StartRun(aim);
    ObjectHolder& holder = *aim.slotsHolders[0];
    HitAll(aim, holder, "BAC");
    EXPECT_EQ(Left(aim, 0), 0);
    EXPECT_EQ(Left(aim, 1), 1);
    EXPECT_FALSE(aim.completed);
    HitAll(aim, holder, "ACB");
    EXPECT_EQ(Left(aim, 1), 0);
    EXPECT_TRUE(aim.completed);
}

// The board uses one rotator as both baseCircle and baseCircleTemplate. The full holder adds
// angleToIncreas once, 30 + 15 = 45, although nothing was made.
TEST_F(AimTest, AnUnmatchedFullHolderOnlySpeedsTheRingUp) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    aim.angleToIncreas = 15;
    aim.baseCircleTemplate->ToRotate = 30;
    StartRun(aim);
    HitAll(aim, *aim.slotsHolders[0], "AAA");
    EXPECT_EQ(Left(aim, 0), 1);
    EXPECT_FLOAT_EQ(aim.baseCircleTemplate->ToRotate, 45);
    EXPECT_FALSE(aim.completed);
}

// ABC in one holder and CBA in the other take the same recipe from 2 to 1 to 0, so progress
// belongs to the recipe and not to a holder.
TEST_F(AimTest, MakingEveryRecipeWinsAfterTheFinishDelay) {
    MinigameAim& aim = AddBoard("ABC", 2, {{"ABC", 2}});
    StartRun(aim);
    HitAll(aim, *aim.slotsHolders[0], "ABC");
    HitAll(aim, *aim.slotsHolders[1], "CBA");
    ASSERT_TRUE(aim.completed);
    // The finish routine waits out its delay first; the extra frame lets it resume and end the
    // run.
    RunFrames(aim, aim.finishDelay + Frame);
    EXPECT_TRUE(aim.finished);
    EXPECT_FALSE(aim.Interrupted());
    EXPECT_TRUE(aim.MinigameSuccess());
}

TEST_F(AimTest, ReleasingAHeldPointerFiresOnceAfterTheRestartDelay) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    int shots = 0;
    aim.gunShotEvent.addListener([&] { ++shots; });
    StartRun(aim);
    // Stands in for a held pointer. The first unheld frame inside the delay clears it again, so
    // nothing is left to fire when the delay ends.
    aim.readyToShoot = true;
    RunFrames(aim, 0.5);  // released, but within the first second of the run
    EXPECT_EQ(shots, 0);
    // Two of these four frames use up the remaining 0.5 of the delay; the other two reach ShootGun
    // with readyToShoot false.
    RunFrames(aim, 1);
    aim.readyToShoot = true;  // as a held pointer leaves it
    RunFrames(aim, Frame);
    EXPECT_EQ(shots, 1);
    RunFrames(aim, 1);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(aim.gunScript->currentBulletIsEmpty());  // reloaded the frame after the shot
}

// The stray button lies outside the board, so its transform matches no holder and the press flag
// stays set. The release then fires nothing but clears the flag, leaving the next release free to
// shoot.
TEST_F(AimTest, APressOnAButtonOfNoHolderFiresNothingOnItsRelease) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    auto& stray = engine::GameObject::create("Stray").addComponent<Root::MinigameElementButton>()->gameObject();
    stray.getComponent<Root::MinigameElementButton>()->Init();
    int shots = 0;
    aim.gunShotEvent.addListener([&] { ++shots; });
    StartRun(aim);
    RunFrames(aim, 1.25);
    aim.readyToShoot = true;
    aim.OnButtonDown(stray.getComponent<Root::MinigameElementButton>());
    EXPECT_TRUE(aim.clickOnMinigameButton);
    aim.ShootGun();
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(aim.clickOnMinigameButton);
}

TEST_F(AimTest, TheAmmunitionIsDrawnWithinTheListAndAShortListIsLogged) {
    struct Case {
        std::string kinds;
        std::string drawable;
        bool logged;
    };
    const std::vector<Case> cases = {{"ABCDE", "ABC", false}, {"ABC", "ABC", false}, {"AB", "AB", true}, {"A", "A", true}};
    for (const Case& c : cases) {
        // The fixed seed makes the draws repeatable, and 200 of them are ample for each drawable
        // kind to turn up.
        engine::Random::seed(7);
        engine::LogCapture log;
        MinigameAim& aim = AddBoard(c.kinds, 1, {{"ABC", 1}});
        StartRun(aim);
        std::set<std::string> drawn;
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* kind = aim.GetRandomBullet();
            ASSERT_NE(kind, nullptr) << c.kinds;
            // Ammunition objects are named Kind plus a letter, so dropping four characters leaves
            // the letter. The set keeps the letters sorted, which lets them be compared as one
            // string.
            drawn.insert(kind->name().substr(4));
        }
        std::string letters;
        for (const std::string& kind : drawn) letters += kind;
        EXPECT_EQ(letters, c.drawable) << c.kinds;
        EXPECT_EQ(log.contains("entries, fewer than 3"), c.logged) << c.kinds;
        // Starting the run already draws four times, three to fill the queue and one to replace
        // the loaded bullet, and the 200 draws above follow; still one warning at most is allowed.
        EXPECT_LE(log.count(engine::LogLevel::Warning), 1u) << "once a run: " << c.kinds;
        engine::destroy(aim.gameObject());
    }
}

// With an empty list the draw gives null, the queue holds null entries and the gun is handed null,
// which it must treat as not loaded.
TEST_F(AimTest, NoAmmunitionLoadsNothingAndFiresNothing) {
    MinigameAim& aim = AddBoard("", 1, {{"ABC", 1}});
    StartRun(aim);
    EXPECT_TRUE(aim.gunScript->currentBulletIsEmpty());
    aim.readyToShoot = true;
    RunFrames(aim, 2);
    EXPECT_TRUE(aim.gunScript->_bulletShots.empty());
}

// The pool logs a message naming ReturnToPool when it refuses a return. Its absence shows that the
// gun filters repeated returns, its presence that the pool itself refuses one.
TEST_F(AimTest, AShotGoesBackToItsPoolOnceAndIsNotHandedOutTwice) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    StartRun(aim);
    engine::LogCapture log;
    ObjectHolder& holder = *aim.slotsHolders[0];
    Hit(aim, holder, 'A');
    BulletShot* first = aim.gunScript->_bulletShots.front().get();
    EXPECT_FALSE(first->gameObject().activeSelf());
    // The caught shot stays on the gun's list, invisible, frame after frame.
    RunFrames(aim, 1);
    aim.gunScript->ReturnShot(*first);
    aim.gunScript->KillAllTheBullets();
    EXPECT_FALSE(log.contains("ObjectPool.ReturnToPool")) << "no repeated return reached the pool";
    // A second return straight to the pool is refused, so the shot comes out of it once.
    aim.gunScript->Pools[0]->ReturnToPool(first);
    EXPECT_TRUE(log.contains("ObjectPool.ReturnToPool"));
    std::set<BulletShot*> handedOut;
    // Ten draws go beyond the five shots made at once for a kind, so shots the pool adds on demand
    // are checked as well.
    for (int i = 0; i < 10; ++i) {
        BulletShot* shot = aim.gunScript->Pools[0]->GetFromPool();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(handedOut.insert(shot).second) << "shot " << i << " handed out twice";
    }
}

TEST_F(AimTest, AShotLeavingTheViewGoesBackOnTheNextFrame) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    StartRun(aim);
    ShootAfterTheFirstSecond(aim);
    BulletShot* shot = aim.gunScript->_bulletShots.front().get();
    EXPECT_TRUE(shot->gameObject().activeSelf());
    // Called by hand in place of the renderer's report. The shot is expected to be inactive only
    // after the gun's next update.
    shot->onBecameInvisible();
    RunFrames(aim, Frame);
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_FALSE(ConfirmationOpen()) << "uncounted shots never run out";
}

// Firing takes the count from 1 to 0, yet the popup stays shut while the shot is under way, since
// that shot could still hit. It opens as soon as the loss is reported, with no frame in between.
TEST_F(AimTest, TheLastCountedShotLeavingTheViewOffersARestart) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    aim.limitedShots = true;
    aim.availableShotsCount = 1;
    StartRun(aim);
    ShootAfterTheFirstSecond(aim);
    ASSERT_EQ(aim.currentShotCount, 0);
    EXPECT_FALSE(ConfirmationOpen());
    aim.gunScript->_bulletShots.front()->onBecameInvisible();
    EXPECT_TRUE(ConfirmationOpen());
    EXPECT_TRUE(aim.completed);
}

// Two shots fill two of the three places, so the recipe test for a full holder is not reached. The
// run must still end on the second hit, when the count is 0.
TEST_F(AimTest, OutOfShotsTheLastShotInAHolderOffersARestart) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    aim.limitedShots = true;
    aim.availableShotsCount = 2;
    aim.title = "aim_out_title";
    aim.description = "aim_out_text";
    StartRun(aim);
    ObjectHolder& holder = *aim.slotsHolders[0];
    for (char kind : std::string("AB")) {
        // The queue loads random kinds, so the wanted one is set before each shot. Calling
        // ShootGun directly also passes by the delay at the start of the run.
        aim.gunScript->SetBullet(aim.objectsToShoot[static_cast<size_t>(kind - 'A')].get());
        aim.readyToShoot = true;
        aim.ShootGun();
        holder.onTriggerEnter2D(*aim.gunScript->_bulletShots.back()->getComponent<engine::Collider2D>());
    }
    ASSERT_TRUE(ConfirmationOpen());
    EXPECT_EQ(Root::testing_support::UITestScene::TextOf(ui->ConfirmationPopup()->titleText), "aim_out_title");
    EXPECT_TRUE(holder.objCells.empty());
    EXPECT_EQ(SkinOf(ui->ConfirmationPopup()->confirmButton), Root::ButtonSkinType::confirmation);
    EXPECT_EQ(SkinOf(ui->ConfirmationPopup()->declineButton), Root::ButtonSkinType::cancel);
    // Yes: the whole board again, shots counted from the start.
    ui->ConfirmationPopup()->confirmButton->press();
    RunFrames(aim, Frame);
    EXPECT_FALSE(aim.completed);
    EXPECT_EQ(aim.currentShotCount, 2);
    EXPECT_FALSE(aim.finished);
}

// A limit of 0 makes the count spent from the start, so one direct call to the lost-shot check
// opens the popup. Declining passes true to OnMinigameFinish, which marks the run interrupted.
TEST_F(AimTest, DecliningTheRestartEndsTheRunInterrupted) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    aim.limitedShots = true;
    aim.availableShotsCount = 0;
    StartRun(aim);
    aim.CheckCurrentShotCount();
    ASSERT_TRUE(ConfirmationOpen());
    ui->ConfirmationPopup()->declineButton->press();
    RunFrames(aim, Frame);
    EXPECT_TRUE(aim.finished);
    EXPECT_TRUE(aim.Interrupted());
}

// OnUpdate does not look at the count by itself; running out is noticed when a hit or a lost shot
// is reported. With no shot fired there is no such report, so the popup stays shut.
TEST_F(AimTest, ZeroCountedShotsFireNothingAndOpenNothing) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    aim.limitedShots = true;
    aim.availableShotsCount = 0;
    StartRun(aim);
    RunFrames(aim, 1.25);
    aim.readyToShoot = true;
    RunFrames(aim, 1);
    EXPECT_TRUE(aim.gunScript->_bulletShots.empty());
    EXPECT_FALSE(ConfirmationOpen());
}

// Restarts with A and B still in a holder. Children created during setup must not pile up: a
// second set would give six result cells in a holder instead of three.
TEST_F(AimTest, ASecondStartLeavesOnePlaceHolderPerIngredientAndOneResultCellPerPlace) {
    MinigameAim& aim = AddBoard("ABC", 2, {{"ABC", 1}, {"AA", 2}});
    StartRun(aim);
    HitAll(aim, *aim.slotsHolders[0], "AB");
    aim.startRoutine(aim.OnMinigameRestart());
    RunFrames(aim, Frame);
    for (const auto& recipe : aim.whatToCreateObjects) {
        EXPECT_EQ(ChildrenNamed(recipe->gameObject(), ObjectToCreate::PlaceHolderName),
                  static_cast<int>(recipe->itemToCreate.size()));
    }
    for (const auto& holder : aim.slotsHolders) {
        EXPECT_EQ(ChildrenNamed(holder->gameObject(), ObjectHolder::ResultCellName), 3);
        EXPECT_TRUE(holder->objCells.empty());
    }
    EXPECT_EQ(Left(aim, 1), 2);
    // The pools are made anew; the shots of the earlier ones go with them.
    int shots = 0;
    const engine::GameObject& board = aim.gameObject();
    for (int i = 0; i < board.childCount(); ++i) shots += board.child(i)->getComponent<BulletShot>() ? 1 : 0;
    EXPECT_EQ(shots, 3 * 5) << "five made at once for each of three kinds";
}

// The ring turns 10 degrees a second for one second. Without holder rotation the holder stays at
// 0; with it, the holder ends at 10 - 20 = -10 and its places, turned 10 against it, stand at 0.
TEST_F(AimTest, TheRingTurnsAndItsHoldersStayUprightOrTurnBackTwiceAsFast) {
    struct Case {
        bool rotateChild;
        float holderDegrees, placeDegrees;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, -20, 10}}) {
        MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
        aim.rotateObjectHolders = c.rotateChild;
        aim.baseCircle->ToRotate = 10;
        StartRun(aim);
        RunFrames(aim, 1);
        // Maps an angle above 180 to its negative form, so that 350 compares as -10.
        const auto z = [](const engine::Transform& t) {
            const float degrees = t.eulerAngles().z;
            return degrees > 180 ? degrees - 360 : degrees;
        };
        const ObjectHolder& holder = *aim.slotsHolders[0];
        EXPECT_NEAR(z(aim.baseCircle->transform()), 10, 1e-3) << c.rotateChild;
        EXPECT_NEAR(z(holder.transform()), c.rotateChild ? 10 + c.holderDegrees : 0, 1e-3) << c.rotateChild;
        EXPECT_NEAR(z(holder.holdersChildren[0]->transform()) - z(holder.transform()), c.placeDegrees, 1e-3)
            << c.rotateChild;
        engine::destroy(aim.gameObject());
    }
}

// No frame is run after the close, so the shot must be inactive and off the gun's list as soon as
// the call returns.
TEST_F(AimTest, TheCloseButtonCallsTheShotsBackAndEndsInterrupted) {
    MinigameAim& aim = AddBoard("ABC", 1, {{"ABC", 1}});
    StartRun(aim);
    ShootAfterTheFirstSecond(aim);
    BulletShot* shot = aim.gunScript->_bulletShots.front().get();
    aim.OnCloseMiniGameByX();
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_TRUE(aim.gunScript->_bulletShots.empty());
    EXPECT_TRUE(aim.finished);
    EXPECT_TRUE(aim.Interrupted());
}

}  // namespace
}  // namespace Minigames
