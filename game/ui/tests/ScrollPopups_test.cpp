/*
 * Drives scrolling popups, snapping carousels and a countdown frame by frame, and checks
 * positions, buttons and callbacks between ticks. The shared fixture sets up the loop, the event
 * manager and the UI scene, and its derived fixtures add one kind of scrolling control each. Work
 * that spreads over time moves on when the loop ticks, so a check has to follow the right number
 * of ticks, and some moves follow real time instead of game time. Scroll positions are normalized:
 * vertically, 1 is the top and 0 the bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/button.h"
#include "engine/ui/endless_scroll_list.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/controls/UI_LoopingScrollSnap.h"
#include "game/ui/controls/UI_ResizableLoopingScrollSnap.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ScrollRectPopup.h"
#include "game/ui/popups/ROOT_ScrollableListPopup.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/UnlockTimer.h"

namespace Root {
namespace {

using testing_support::UITestScene;

class ScrollPopupsTest : public testing::Test {
protected:
    // Derived fixtures create their popups in member initialisers, which run before SetUp, so the
    // popups are in the scene by the time Init runs.
    void SetUp() override { ui->Init(); }
    void tickFor(double seconds, double step = 0.25) {
        // The margin keeps rounding from adding a tick: ten steps of 0.1 add up to slightly less
        // than 1 and would otherwise run an eleventh. A span that isn't a multiple of the step is
        // rounded up, so 1 second in steps of 0.4 takes three ticks.
        for (double t = 0; t < seconds - 1e-9; t += step) loop.tick(step);
    }

    testing_support::ScopedGameState state{"scroll-popups"};
    engine::Loop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
};

// --- Paged list ---

class PagedList : public ROOT_ScrollableListPopup {
public:
    void SetScrollPerRow(float value) { _scrollPerRow = value; }
};

class ScrollableListPopupTest : public ScrollPopupsTest {
protected:
    void SetUp() override {
        ScrollPopupsTest::SetUp();
        loop.tick(0.25);
        popup->scrollbar->setValue(1);
    }

    PagedList* popup = scene.AddPopup<PagedList>("ListPopup", [](PagedList& p) {
        engine::GameObject& root = p.gameObject();
        p.scrollbar = UITestScene::AddRect("Scrollbar", &root).addComponent<engine::Scrollbar>();
        p.nextButton = UITestScene::AddRect("Next", &root).addComponent<engine::Button>();
        p.prevButton = UITestScene::AddRect("Prev", &root).addComponent<engine::Button>();
    });
};

TEST_F(ScrollableListPopupTest, TheButtonsAllowOnlyTheWaysTheListCanStillGo) {
    struct Case {
        float value;
        bool next, prev;
    };
    for (const Case& c : {Case{1, true, false}, Case{0, false, true}, Case{0.5f, true, true}}) {
        popup->scrollbar->setValue(c.value);
        popup->UpdateButtons();
        EXPECT_EQ(popup->nextButton->interactable(), c.next) << c.value;
        EXPECT_EQ(popup->prevButton->interactable(), c.prev) << c.value;
    }
}

TEST_F(ScrollableListPopupTest, AScrollGlidesOverOneOverSpeedGameSecondsThenUpdatesTheButtons) {
    // Switched off by hand, so that its change back to on marks the moment the buttons are
    // updated.
    popup->prevButton->setInteractable(false);
    // The second argument is a speed: 0.5 makes the glide last 1 / 0.5 = 2 seconds. After 1 second
    // the value is half way, 1 + (0.5 - 1) * 0.5 = 0.75.
    popup->Scroll(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(popup->scrollbar->value(), 1) << "the first step, in the frame of the call";
    tickFor(1);
    EXPECT_NEAR(popup->scrollbar->value(), 0.75f, 1e-4);
    EXPECT_FALSE(popup->prevButton->interactable()) << "buttons wait for the end";
    tickFor(1);
    EXPECT_FLOAT_EQ(popup->scrollbar->value(), 0.5f);
    EXPECT_TRUE(popup->prevButton->interactable());
    EXPECT_TRUE(popup->nextButton->interactable());
}

TEST_F(ScrollableListPopupTest, ASecondScrollReplacesTheFirst) {
    popup->Scroll(0, 0.5f);
    tickFor(1);
    popup->Scroll(1, 1);
    // Two seconds cover the new one-second glide and also pass the time at which the first would
    // have ended at 0. If the first were still running, it would pull the value away from 1.
    tickFor(2);
    EXPECT_FLOAT_EQ(popup->scrollbar->value(), 1);
    EXPECT_FALSE(popup->prevButton->interactable());
}

TEST_F(ScrollableListPopupTest, NextGoesDownFourRowsWithTheButtonsLockedMeanwhile) {
    // Four rows of 0.05 make a step of 0.2, so next goes from 1 to 0.8 and previous goes back to
    // 1.
    popup->SetScrollPerRow(0.05f);
    popup->nextButton->onClick.invoke();
    EXPECT_FALSE(popup->nextButton->interactable());
    EXPECT_FALSE(popup->prevButton->interactable());
    tickFor(2);
    EXPECT_NEAR(popup->scrollbar->value(), 0.8f, 1e-5);
    EXPECT_TRUE(popup->nextButton->interactable());
    EXPECT_TRUE(popup->prevButton->interactable());
    popup->prevButton->onClick.invoke();
    tickFor(2);
    EXPECT_FLOAT_EQ(popup->scrollbar->value(), 1);
    EXPECT_FALSE(popup->prevButton->interactable());
}

TEST_F(ScrollableListPopupTest, TheEndOfItsClosingHidesItWithoutThePopupHiddenEvent) {
    int hidden = 0;
    const engine::Subscription popupHide = events->PopupHide.subscribe([&](ROOT_Popup*) { ++hidden; });
    popup->Open();
    // Called by hand in place of the end of an animation. It closes and hides the popup at once,
    // but PopupHide subscribers aren't told.
    popup->OnAnimationFinish();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->Visible());
    EXPECT_EQ(hidden, 0);
}

// --- Scroll view popup ---

class ScrollRectPopupTest : public ScrollPopupsTest {
protected:
    void SetUp() override {
        ScrollPopupsTest::SetUp();
        loop.tick(0.25);
    }

    // A 200 x 100 view of a 400 x 300 content pinned by its top-left corner, and a slider.
    ROOT_ScrollRectPopup* popup = scene.AddPopup<ROOT_ScrollRectPopup>("ScrollPopup", [](ROOT_ScrollRectPopup& p) {
        engine::GameObject& view = UITestScene::AddRect("View", &p.gameObject());
        static_cast<engine::RectTransform&>(view.transform()).setSizeDelta({200, 100});
        auto* scroll = view.addComponent<engine::ScrollRect>();
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        engine::GameObject& contentObject = UITestScene::AddRect("Content", &view);
        auto& content = static_cast<engine::RectTransform&>(contentObject.transform());
        // Against the 200 x 100 view both axes have 200 units to travel, 400 - 200 across and 300
        // - 100 down, so a normalized position has an effect on each.
        content.setSizeDelta({400, 300});
        content.setAnchorMin({0, 1});
        content.setAnchorMax({0, 1});
        content.setPivot({0, 1});
        scroll->content = &content;
        // Neither the slider nor the scroll view is assigned to the popup here. It has to find
        // them among its children.
        UITestScene::AddRect("Slider", &p.gameObject()).addComponent<engine::Slider>();
    });
};

TEST_F(ScrollRectPopupTest, AValueMovesEveryScrollingAxisWithinATenthOfARealSecond) {
    engine::ScrollRect& scroll = *popup->ScrollRect();
    // Despite the name, both axes take the value. After 0.05 real seconds the move is still under
    // way; after 0.05 + 0.06 = 0.11 it has passed its tenth of a second and is complete.
    popup->ChangeScrollRectVerticalValue(0.2f);
    // Game time all but stands still: the move runs on real time.
    loop.tick(0.001, 0.05);
    EXPECT_GT(scroll.verticalNormalizedPosition(), 0.2f);
    loop.tick(0.001, 0.06);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.2f, 1e-4);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.2f, 1e-4);
}

TEST_F(ScrollRectPopupTest, TheSliderAndTheViewFollowEachOtherTopDown) {
    engine::ScrollRect& scroll = *popup->ScrollRect();
    ASSERT_NE(popup->Slider(), nullptr);
    scroll.setVerticalNormalizedPosition(0.25f);
    // The slider picks up the view's position in a frame, so a tick is needed, while the view
    // follows the slider at once. They run opposite ways, slider = 1 - vertical position: 0.25
    // gives 0.75, and 0.4 gives 0.6.
    loop.tick(0.25);
    EXPECT_NEAR(popup->Slider()->value(), 0.75f, 1e-4);
    popup->Slider()->setValue(0.4f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.6f, 1e-4);
    popup->ResetScrollRect();
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0, 1e-4);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4);
}

// --- Snap carousel ---

// Five children A..E a hundred apart around the view's centre, on an endless scroll view.
class SnapTest : public ScrollPopupsTest {
protected:
    template <class Snap>
    Snap* build(float centreX) {
        engine::GameObject& view = UITestScene::AddRect("Carousel", scene.mainCanvas);
        // The view stays inactive until its children and centre are in place. Activation comes
        // last because the target is chosen then: a test reads it straight after build, without a
        // tick.
        view.setActive(false);
        scroll = view.addComponent<engine::ScrollRect>();
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->vertical = false;
        view.addComponent<engine::EndlessScrollList>();
        engine::GameObject& contentObject = UITestScene::AddRect("Content", &view);
        scroll->content = static_cast<engine::RectTransform*>(&contentObject.transform());
        const char* names[] = {"A", "B", "C", "D", "E"};
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& child = UITestScene::AddRect(names[i], &contentObject);
            // A to E land at -200, -100, 0, 100 and 200, which puts C on a centre of 0.
            static_cast<engine::RectTransform&>(child.transform()).setAnchoredPosition({-200.0f + 100.0f * i, 0});
            // The resizable carousel scales this inner object, child 0, and not the child that is
            // positioned.
            UITestScene::AddRect("Picture", &child);
        }
        engine::GameObject& centre = UITestScene::AddRect("Centre", &view);
        static_cast<engine::RectTransform&>(centre.transform()).setAnchoredPosition({centreX, 0});
        auto* snap = view.addComponent<Snap>();
        snap->_center = &centre;
        content = &contentObject;
        this->centre = &centre;
        view.setActive(true);
        return snap;
    }
    static std::string nameOf(const engine::GameObject* object) { return object ? object->name() : "<none>"; }
    // World x from the centre marker.
    float fromCentre(const std::string& name) const {
        return content->findChild(name)->transform().position().x - centre->transform().position().x;
    }
    static void drag(UI_LoopingScrollSnap& snap, bool begin) {
        engine::PointerEventData data;
        if (begin) {
            snap.onBeginDrag(data);
        } else {
            snap.onEndDrag(data);
        }
    }

    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* centre = nullptr;
};

TEST_F(SnapTest, InitTargetsTheChildNearestTheCentreTiesKeepingTheEarlier) {
    struct Case {
        float centre;
        std::string target;
    };
    // At 30, C is 30 away and D 70. At 60, D is 40 away and C 60. At 50 both are 50 away and the
    // earlier C stays. At -240 the marker lies beyond the row and A is nearest.
    for (const Case& c : {Case{30, "C"}, Case{60, "D"}, Case{50, "C"}, Case{-240, "A"}}) {
        auto* snap = build<UI_LoopingScrollSnap>(c.centre);
        EXPECT_EQ(nameOf(snap->TargetChild()), c.target) << c.centre;
        engine::destroy(snap->gameObject());
    }
}

TEST_F(SnapTest, SetScreenGlidesTheChildToTheCentreAndStops) {
    auto* snap = build<UI_LoopingScrollSnap>(0);
    ASSERT_FLOAT_EQ(fromCentre("C"), 0);
    int changes = 0;
    snap->CenterChildChanged = [&] { ++changes; };
    snap->SetScreen(content->findChild("E"));
    // E starts 200 from the centre. A fifth of that is 40, which leaves 160.
    loop.tick(0.02);
    EXPECT_NEAR(fromCentre("E"), 160, 1e-3) << "a fifth of the way in the first frame";
    // The limit of 200 frames, 4 seconds of game time, ends the loop even if the glide doesn't
    // settle.
    for (int frame = 0; frame < 200 && snap->IsLerping(); ++frame) loop.tick(0.02);
    EXPECT_FALSE(snap->IsLerping());
    EXPECT_NEAR(fromCentre("E"), 0, 1e-3);
    EXPECT_GT(changes, 1);
    EXPECT_EQ(nameOf(snap->TargetChild()), "E");
}

TEST_F(SnapTest, ASnapStartsOnlyOnceTheReleasedListIsSlowEnough) {
    auto* snap = build<UI_LoopingScrollSnap>(0);
    struct Case {
        float speed;
        bool dragged;
        bool snaps;
    };
    const Case cases[] = {{500, false, false}, {295, false, false}, {280, false, true}, {100, true, false}};
    for (const Case& c : cases) {
        // Starting a drag ends the snap left by the case before: the third case leaves one running
        // and the fourth expects none. The fourth keeps its drag open, so it doesn't snap although
        // 100 is slower than the 280 that did.
        drag(*snap, true);
        if (!c.dragged) drag(*snap, false);
        scroll->setVelocity({c.speed, 0});
        loop.tick(0.02);
        EXPECT_EQ(snap->IsLerping(), c.snaps) << c.speed << (c.dragged ? " dragged" : "");
    }
    drag(*snap, false);
}

TEST_F(SnapTest, NextAndPreviousTakeTheNeighboursWithoutMovingTheList) {
    auto* snap = build<UI_LoopingScrollSnap>(0);
    snap->nextButton = &UITestScene::AddRect("Next", &snap->gameObject());
    snap->nextButton->addComponent<engine::Button>();
    // build activated the carousel before it had a button, so Init runs again to connect the new
    // one.
    snap->Init();
    snap->NextButton()->onClick.invoke();
    EXPECT_EQ(nameOf(snap->TargetChild()), "D");
    snap->PreviousScreen();
    snap->PreviousScreen();
    // The target has gone from C to D, back to C and on to B, while C itself is still at the
    // centre.
    EXPECT_EQ(nameOf(snap->TargetChild()), "B");
    EXPECT_FLOAT_EQ(fromCentre("C"), 0);
}

TEST_F(SnapTest, TheResizableCarouselScalesContentByDistanceFromTheCentre) {
    auto* snap = build<UI_ResizableLoopingScrollSnap>(0);
    struct Case {
        float widths, scale;
    };
    // The expected scales follow 1.5 - 0.7 * widths, held at 0: half a width gives 1.15, and 2.2
    // widths would give -0.04. Below, A is two widths out, so its picture gets 1.5 - 1.4 = 0.1.
    for (const Case& c : {Case{0, 1.5f}, Case{0.5f, 1.15f}, Case{1, 0.8f}, Case{2.2f, 0}, Case{2.5f, 0}}) {
        EXPECT_NEAR(snap->ScaleAt(c.widths), c.scale, 1e-5) << c.widths;
    }
    loop.tick(0.02);
    EXPECT_NEAR(content->findChild("C")->child(0)->transform().localScale().x, 1.5f, 1e-5);
    EXPECT_NEAR(content->findChild("D")->child(0)->transform().localScale().x, 0.8f, 1e-5);
    EXPECT_NEAR(content->findChild("A")->child(0)->transform().localScale().x, 0.1f, 1e-5);
}

// --- Countdown ---

TEST_F(ScrollPopupsTest, TheUnlockTimerCountsDownSecondBySecondThenCallsBack) {
    engine::GameObject& object = UITestScene::AddRect("Timer", scene.mainCanvas);
    auto* timer = object.addComponent<UnlockTimer>();
    timer->_label = UITestScene::AddRect("Label", &object).addComponent<engine::Text>();
    timer->_label->setText("start");
    int finished = 0;
    timer->Init(engine::TimeSpan{}, [&] { ++finished; });
    EXPECT_EQ(finished, 1) << "zero finishes at once";
    EXPECT_EQ(timer->_label->text(), "start");

    timer->Init(engine::TimeSpan::fromSeconds(5), [&] { ++finished; });
    std::vector<std::string> shown{timer->_label->text()};
    for (int second = 0; second < 5; ++second) {
        tickFor(1, 0.5);
        shown.push_back(timer->_label->text());
    }
    // The label runs a second ahead: it shows 4 as soon as the 5 second countdown starts and 0
    // after 4 seconds, so the last second passes on 00:00:00. The count of 2 below includes the
    // zero-length run above.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00",
                                               "00:00:00"}));
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace Root
