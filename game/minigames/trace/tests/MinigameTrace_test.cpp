/*
 * Plays whole runs of the trace minigame through simulated clicks and physics steps. The fixture
 * builds a scene with one stroke, and each test starts a run, presses on the painter, drags by
 * sending holds to the background and then looks at the marks, the held state and the recorded
 * outcomes. Marks and contacts change in physics steps, while wins and leaving are acted on by a
 * hold, so the order of holds and steps matters throughout.
 */
#include "game/minigames/trace/ROOT_MinigameTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/physics/colliders2d.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/trace/ROOT_PaintingTrigger.h"
#include "game/minigames/trace/tests/TraceTestSupport.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames {
namespace {

using Root::ActionButtonEventType;
using Root::testing_support::MinigameScene;
using testing_support::AddPainter;
using testing_support::AddSpline;
using testing_support::MarkedCount;
using testing_support::OnLine;
using testing_support::PhysicsLoop;

constexpr engine::Vector3 Centre{0, 100, 0};

// A trace minigame at (0, 100) with a full-size background and one stroke from (-2, 100) to (2, 100) whose
// painter rests on its start.
class MinigameTraceTest : public testing::Test, public MinigameScene {
protected:
    // The members below are initialised before this body runs, so game, stroke and painter already
    // exist here. The sampling is set before any run starts because the curve is built on first
    // initialisation.
    MinigameTraceTest() {
        engine::GameObject& background = engine::GameObject::create("Background", &game.gameObject());
        background.transform().setPosition(Centre + engine::Vector3{0, 0, 1});
        background.addComponent<engine::BoxCollider2D>()->setSize({10.24f, 7.68f});
        background.addComponent<Root::ROOT_ClickCallback>();
        game.background = &background;
        game.finishDelay = 0.5f;
        stroke.sampling = 4;
        stroke.paintingDistance = 0.3f;
        Setup(stroke, painter);
    }

    // Appends to shapesData, so a test that wants different settings for the fixture's stroke has
    // to clear the list first or the stroke is entered twice.
    void Setup(ROOT_TraceShape& shape, ROOT_TracePainter& tracePainter, bool withoutOrder = false,
               float emptyAllowed = 0) {
        ROOT_MinigameTrace::ShapeSetupData data;
        data.shape = &shape;
        data.painter = &tracePainter;
        data.drawWithoutOrder = withoutOrder;
        data.emptyAllowedPercent = emptyAllowed;
        game.shapesData.push_back(data);
    }
    // Its pieces are placed in world units around it.
    static ROOT_MinigameTrace& Placed(ROOT_MinigameTrace& minigame) {
        minigame.transform().setPosition(Centre);
        return minigame;
    }
    // The callbacks record into outcomes, which lets a test check both which result was reported
    // and that it came just once.
    void StartRun() {
        Root::ROOT_Minigame::MinigameParameters parameters;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        Start(game, &AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10), parameters);
        physics.Steps(2);  // the resting painter is found on the stroke
    }
    void Press() { painter.ClickCallback()->Click(ActionButtonEventType::ButtonDown, painter.transform().position()); }
    // A drag goes through the background's callback and carries the pointer position, whereas
    // press and release go through the painter's own callback at the painter's position.
    void Hold(engine::Vector3 at) { game.BackgroundClickCallback->Click(ActionButtonEventType::ButtonHold, at); }
    void Release() { painter.ClickCallback()->Click(ActionButtonEventType::ButtonUp, painter.transform().position()); }

    // Declaration order matters from here on: game has to exist before stroke and painter, which
    // are created as its children.
    Root::ROOT_CameraManager& cameras = *engine::GameObject::create("Cameras").addComponent<Root::ROOT_CameraManager>();
    engine::Camera& camera = Root::testing_support::AddPopupCamera(cameras);
    PhysicsLoop physics{loop.loop};
    ROOT_MinigameTrace& game = Placed(AddMinigame<ROOT_MinigameTrace>("Trace"));
    // The handle length 4/3 is a third of the 4 unit stroke, which spaces the samples evenly. With
    // sampling 4 the curve has 1 * (4 + 2) + 1 = 7 points, the start and the end each counted
    // twice.
    ROOT_TraceSpline& stroke = AddSpline("Stroke", {OnLine(-2, 100, true, 4.f / 3), OnLine(2, 100, true, 4.f / 3)},
                                         &game.gameObject());
    ROOT_TracePainter& painter = AddPainter("Painter", {-2, 100, 0}, 0.2f, &game.gameObject());
    std::vector<std::string> outcomes;
};

TEST_F(MinigameTraceTest, ItsNameLeadsTheBalanceKeys) { EXPECT_EQ(game.Name(), "MinigameTrace"); }

TEST_F(MinigameTraceTest, TheStrokeSitsInFrontOfTheBackgroundAndThePainterInFrontOfTheStroke) {
    StartRun();
    // The background lies at z = 1, so 0.5 and 0 put the stroke and then the painter in front of
    // it.
    EXPECT_FLOAT_EQ(stroke.transform().position().z, 0.5f);
    EXPECT_FLOAT_EQ(painter.transform().position().z, 0.f);
    EXPECT_TRUE(stroke.PaintInOrder());
    EXPECT_TRUE(stroke.IsPainterInside());
}

TEST_F(MinigameTraceTest, AnInOrderDragPaintsOnePointPerPhysicsStepAndWins) {
    StartRun();
    Press();
    ASSERT_TRUE(game.IsPainterHeld());
    const int count = static_cast<int>(stroke.CurvePointList()->size());
    int marked = MarkedCount(stroke);
    // The bound keeps a stuck drag from looping for ever: 7 curve points allow at most 28 steps.
    // The loop also ends as soon as an outcome is recorded or the painter is let go.
    for (int step = 0; step < 4 * count && !outcomes.size() && game.IsPainterHeld(); ++step) {
        // The pointer follows the trigger along the stroke.
        const ROOT_PaintingTrigger* trigger = stroke.PaintingTrigger();
        Hold(trigger->transform().position());
        physics.Step();
        const int now = MarkedCount(stroke);
        ASSERT_LE(now - marked, 1) << "at most one curve point per physics step";
        marked = now;
    }
    EXPECT_TRUE(stroke.IsFilled());
    Hold(painter.transform().position());  // the win is tested on a hold
    EXPECT_FALSE(game.IsPainterHeld());
    // The result is not reported at the moment of winning; these steps let the finishDelay of 0.5
    // run out.
    physics.Steps(12);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(MinigameTraceTest, LeavingTheStrokeWhileDraggingResetsTheAttempt) {
    int left = 0;
    [[maybe_unused]] const auto token = game.onShapeAreaLeft.addListener([&] { ++left; });
    StartRun();
    Press();
    for (int step = 0; step < 2; ++step) {
        Hold(stroke.PaintingTrigger()->transform().position());
        physics.Step();
    }
    ASSERT_GT(MarkedCount(stroke), 0);
    // This target is 3 units above the stroke's line, far outside the outline.
    Hold(Centre + engine::Vector3{0, 3, 0});
    physics.Step();  // the painter leaves the outline
    // The physics step only notes that the painter is off the stroke. The attempt is reset by the
    // next hold, which is why the same hold is sent again below.
    EXPECT_TRUE(game.IsPainterHeld());
    Hold(Centre + engine::Vector3{0, 3, 0});
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(game.IsPainterHeld());
    EXPECT_EQ(MarkedCount(stroke), 0);
    // Only x and y are compared, as the run decides the depth of the painter.
    EXPECT_EQ(painter.transform().position().xy(), (engine::Vector2{-2, 100}));
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(MinigameTraceTest, ReleasingKeepsThePaintUnlessPartialDrawsReset) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        game.resetProgressOnPartialDraw = reset;
        // The second round carries on in the same run with the first round's paint still there. A
        // count of 0 after its release therefore shows that the reset clears earlier marks too,
        // not just those of the last drag.
        if (!game.SelectedPair()) StartRun();
        Press();
        for (int step = 0; step < 2; ++step) {
            Hold(stroke.PaintingTrigger()->transform().position());
            physics.Step();
        }
        const int marked = MarkedCount(stroke);
        ASSERT_GT(marked, 0);
        Release();
        EXPECT_FALSE(game.IsPainterHeld());
        EXPECT_EQ(MarkedCount(stroke), reset ? 0 : marked);
    }
}

TEST_F(MinigameTraceTest, WithoutOrderTheAllowedShareMayStayUnpainted) {
    // The constructor has already entered this stroke as an in-order set-up, which must go before
    // it is entered again without order.
    game.shapesData.clear();
    Setup(stroke, painter, true, 0.3f);
    StartRun();
    const auto& curve = *stroke.CurvePointList();
    // For 7 curve points this is (49 + 9) / 10 = 5 in integer division. Four marks leave 3/7,
    // about 43 %, unpainted and five leave 2/7, about 29 %, which is within the allowed 30 %.
    const size_t needed = (curve.size() * 7 + 9) / 10;  // 70 %, rounded up
    // Marks are set directly on the curve points, without physics, so the count stands exactly one
    // below the needed number at the first hold.
    for (size_t i = 0; i + 1 < needed; ++i) curve[i]->IsMarked = true;
    Press();
    Hold(painter.transform().position());
    EXPECT_TRUE(game.IsPainterHeld()) << "not yet";
    curve[needed - 1]->IsMarked = true;
    Hold(painter.transform().position());
    EXPECT_FALSE(game.IsPainterHeld()) << "won";
}

TEST_F(MinigameTraceTest, SetUpsWithoutAPainterOrAShapeAreLoggedAndSkipped) {
    ROOT_TraceSpline& other = AddSpline("Other", {OnLine(-2, 102), OnLine(2, 102)}, &game.gameObject());
    ROOT_TracePainter& otherPainter = AddPainter("OtherPainter", {-2, 102, 0}, 0.2f, &game.gameObject());
    Setup(other, otherPainter);
    ROOT_MinigameTrace::ShapeSetupData broken;
    game.shapesData.push_back(broken);
    // Three set-ups are listed, and the one with neither shape nor painter is dropped.
    EXPECT_EQ(game.FilterPairs().size(), 2u);
    StartRun();
    ASSERT_TRUE(game.SelectedPair());
    // Either of the two valid set-ups may be selected, so the expectations are derived from the
    // choice instead of assuming the first.
    const bool first = game.SelectedPair()->shape.TraceShape.get() == &stroke;
    EXPECT_EQ(stroke.gameObject().activeSelf(), first);
    EXPECT_EQ(other.gameObject().activeSelf(), !first);
    EXPECT_EQ(painter.gameObject().activeSelf(), first);
    // The hidden set-up's painter cannot be picked up.
    ROOT_TracePainter& hidden = first ? otherPainter : painter;
    // Calls the handler directly, so the refusal has to come from the minigame itself and not from
    // the hidden object failing to receive clicks.
    game.OnButtonDown(&hidden);
    EXPECT_FALSE(game.IsPainterHeld());
}

}  // namespace
}  // namespace Minigames
