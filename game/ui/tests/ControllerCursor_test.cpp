/*
 * Puts the on-screen cursor, its receivers, the flying selection frame, the reticle input module
 * and the controller applet into a simulated scene and checks how they react. The fixture gives
 * the input manager one cursor, and its helpers build the other objects. A test arranges them,
 * advances the loop by a counted number of frames with tick and then reads the components' state.
 * Some effects are checked without a frame in between, which pins them to the call itself. The
 * time scale and the applet's player limits are static, so they outlast a single test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/controllers.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/input/ControllerCursor.h"
#include "game/ui/input/CursorReceiver.h"
#include "game/ui/input/PlayerControllerApplet.h"
#include "game/ui/input/ReticleCursorInputModule.h"
#include "game/ui/navigation/FlyingSelectionFrame.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

using engine::Vector2;
using engine::Vector3;

// Frames of 1/60 s, so a flight of six units takes six of them.
class ControllerCursorTest : public testing_support::InputSceneTest {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    ControllerCursorTest() {
        AddInputManager();
        cursor = engine::GameObject::create("Cursor").addComponent<ControllerCursor>();
        input->controllerCursor = cursor;
    }
    // The time scale is global, so the test that pauses the game would otherwise leave later tests
    // in the same process paused.
    ~ControllerCursorTest() override { engine::Time::setTimeScale(1); }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(FrameTime);
    }
    static CursorReceiver* AddReceiver(const char* name, Vector2 position) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.transform().setPosition(position.toVector3());
        object.addComponent<engine::CircleCollider2D>();
        return object.addComponent<CursorReceiver>();
    }
    static FlyingSelectionFrame* AddFrame() {
        engine::GameObject& object =
            engine::GameObject::create("Frame", nullptr, std::make_unique<engine::RectTransform>());
        object.addComponent<engine::Image>();
        return object.addComponent<FlyingSelectionFrame>();
    }
    static engine::RectTransform& AddRect(const char* name, Vector3 position, Vector2 size) {
        engine::GameObject& object = engine::GameObject::create(name, nullptr, std::make_unique<engine::RectTransform>());
        auto& rect = *object.getComponent<engine::RectTransform>();
        rect.setSizeDelta(size);
        rect.setPosition(position);
        return rect;
    }

    ControllerCursor* cursor = nullptr;
};

TEST_F(ControllerCursorTest, SwitchingTheCursorHandsTheUiPointerToTheReticleModuleAndBack) {
    engine::GameObject& system = engine::GameObject::create("EventSystem");
    system.addComponent<engine::EventSystem>();
    auto* standard = system.addComponent<engine::StandaloneInputModule>();
    auto* reticle = system.addComponent<ReticleCursorInputModule>();
    input->standaloneInputModule = standard;
    input->reticleCursorInputModule = reticle;

    input->Init();
    EXPECT_FALSE(cursor->IsActive()) << "the cursor starts off";
    EXPECT_FALSE(cursor->gameObject().activeSelf());
    EXPECT_TRUE(standard->enabled());
    EXPECT_FALSE(reticle->enabled());
    // No frame runs between the toggle and the checks, so the modules have to change over within
    // the call.
    cursor->ToggleActive();
    EXPECT_TRUE(cursor->IsActive());
    EXPECT_TRUE(cursor->gameObject().activeSelf());
    EXPECT_FALSE(standard->enabled());
    EXPECT_TRUE(reticle->enabled());
}

TEST_F(ControllerCursorTest, OfTheReceiversInRangeTheOneUpdatedLastIsCurrent) {
    // First is 0.1 from the origin and Second about 0.22, so the expected winner is not the
    // nearest one: update order decides, and here it follows the order of creation.
    CursorReceiver* first = AddReceiver("First", {0.1f, 0});
    CursorReceiver* second = AddReceiver("Second", {-0.2f, 0.1f});
    CursorReceiver* far = AddReceiver("Far", {0.4f, 0});
    tick();
    EXPECT_EQ(cursor->GetReceiver(), &second->gameObject()) << "both in range: the one updated last";

    second->getComponent<engine::Collider2D>()->setEnabled(false);
    // The query comes before any further frame, so GetReceiver has to check the collider itself.
    // First takes over in the next tick, when it is updated again.
    EXPECT_EQ(cursor->GetReceiver(), nullptr) << "an inactive receiver is dropped when asked";
    tick();
    EXPECT_EQ(cursor->GetReceiver(), &first->gameObject());

    cursor->transform().setPosition({0.4f, 0.1f, 0});
    tick();
    EXPECT_EQ(cursor->GetReceiver(), &far->gameObject());
    cursor->transform().setPosition({5, 5, 0});
    tick();
    EXPECT_EQ(cursor->GetReceiver(), nullptr) << "out of range it unregisters";
}

TEST_F(ControllerCursorTest, TheFrameFliesToARectangleInRealTimeAndTakesItsShape) {
    FlyingSelectionFrame* frame = AddFrame();
    engine::RectTransform& rect = AddRect("Target", {6, 0, 0}, {80, 40});
    auto* target = engine::GameObject::create("Button").addComponent<SelectableObject>();
    target->FrameTargetRect = &rect;
    // At scale 0 a flight measured in scaled time would stay at its start, so the positions below
    // need unscaled time.
    engine::Time::setTimeScale(0);  // a paused game

    frame->SetTarget(target);
    EXPECT_TRUE(frame->FrameVisible());
    tick(4);  // the flight starts on the first frame: three frames of 1/60 s are half of 0.1 s
    EXPECT_NEAR(frame->CurrentFramePosition().x, 3, 1e-3);
    EXPECT_TRUE(frame->Flying());
    // Eight frames in all give seven frames of flight, about 0.117 s, which is past the 0.1 s it
    // lasts.
    tick(4);
    EXPECT_FALSE(frame->Flying());
    EXPECT_EQ(frame->CurrentFramePosition(), (Vector2{6, 0}));
    EXPECT_EQ(frame->CurrentFrameSize(), (Vector2{8000, 4000})) << "a world rectangle counts a hundred to a unit";

    tick(3);
    EXPECT_FALSE(frame->Flying()) << "an unchanged rectangle starts no new flight";
    rect.setPosition({6, 3, 0});
    tick();
    EXPECT_TRUE(frame->Flying()) << "a moved one does";
}

TEST_F(ControllerCursorTest, AFrameFollowsATargetWithoutRectangleAtItsColliderSize) {
    FlyingSelectionFrame* frame = AddFrame();
    engine::GameObject& station = engine::GameObject::create("Station");
    // The depth of 5 makes the check of z below mean something: the frame takes x and y from the
    // station but not its depth.
    station.transform().setPosition({1, 0, 5});
    station.addComponent<engine::BoxCollider2D>()->setSize({2, 1});
    auto* target = station.addComponent<SelectableObject>();

    frame->SetTarget(target);
    // Ten frames are about 0.167 s, enough for a whole flight; the collider's 2 by 1 units then
    // read 200 by 100.
    tick(10);
    EXPECT_EQ(frame->CurrentFramePosition(), (Vector2{1, 0}));
    EXPECT_EQ(frame->transform().position().z, 0) << "at depth 0";
    EXPECT_EQ(frame->CurrentFrameSize(), (Vector2{200, 100}));
    station.transform().setPosition({-2, 1, 5});
    tick(10);
    EXPECT_EQ(frame->CurrentFramePosition(), (Vector2{-2, 1})) << "it keeps following";
}

TEST_F(ControllerCursorTest, TheReticleModuleWithoutCursorsReportsAndRemovesItself) {
    engine::GameObject& object = engine::GameObject::create("Reticle");
    object.addComponent<engine::EventSystem>();
    auto* reticle = object.addComponent<ReticleCursorInputModule>();
    reticle->eventSystemObject = object.getComponent<engine::EventSystem>();
    // The handle can be tested after the object is gone, which the plain reference can't.
    engine::Ptr<engine::GameObject> handle(&object);
    tick();
    EXPECT_FALSE(handle) << "no cursor objects";
}

TEST(ReticleDrag, ADragStartsAtTheThresholdOrAtOnceWithoutOne) {
    EXPECT_TRUE(ReticleCursorInputModule::ShouldStartDrag({0, 0}, {0, 0}, 10, false));
    // The length of (6, 7.9) is about 9.92, just short of 10, while (6, 8) is exactly 10, so the
    // threshold itself already starts a drag. With the flag false even no movement does.
    EXPECT_FALSE(ReticleCursorInputModule::ShouldStartDrag({0, 0}, {6, 7.9f}, 10, true));
    EXPECT_TRUE(ReticleCursorInputModule::ShouldStartDrag({0, 0}, {6, 8}, 10, true));
}

TEST_F(ControllerCursorTest, OneAppletRecordsThePlayersTheNextDisconnectAsksFor) {
    // Values other than the expected 0 and 1, so that the later checks show the applet wrote them.
    PlayerControllerApplet::minNumberOfPlayers = 3;
    PlayerControllerApplet::maxNumberOfPlayers = 4;
    auto* applet = engine::GameObject::create("Applet").addComponent<PlayerControllerApplet>();
    engine::GameObject& second = engine::GameObject::create("SecondApplet");
    engine::Ptr<engine::GameObject> secondHandle(&second);
    // The object is removed while the component is being added, without a frame, so second must
    // not be used after this line.
    second.addComponent<PlayerControllerApplet>();
    EXPECT_FALSE(secondHandle) << "a second applet removes its object";
    EXPECT_EQ(PlayerControllerApplet::Instance(), applet);

    engine::Controllers::controllerDisconnected.raise(1);
    EXPECT_TRUE(PlayerControllerApplet::controllerAppletRunning);
    // Nine frames are 0.15 s: the limits have to be written by then, and the applet has to be done
    // after 0.3 s.
    tick(9);
    EXPECT_EQ(PlayerControllerApplet::minNumberOfPlayers, 0) << "a single-player game";
    EXPECT_EQ(PlayerControllerApplet::maxNumberOfPlayers, 1);
    tick(9);
    EXPECT_FALSE(PlayerControllerApplet::controllerAppletRunning);
    engine::destroy(applet->gameObject());
    EXPECT_EQ(PlayerControllerApplet::Instance(), nullptr);
}

}  // namespace
}  // namespace Root
