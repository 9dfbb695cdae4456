/*
 * Drives five press minigames through their input callbacks in a shared test scene and checks when
 * a run ends, what it scores and what it shows. The fixtures build on PressTest and wire up the
 * objects a minigame needs before Start hands it the coin reward; quick-time runs start without
 * one. Time moves when a test moves it: loop.tick advances the engine, and Frame follows that with
 * the minigame's own OnUpdate. Where a win ends the run late, a test looks at the complete flag
 * first, ticks past the delay and then expects finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/press/MinigameClickButton.h"
#include "game/minigames/press/MinigamePUMP.h"
#include "game/minigames/press/MinigameQTE.h"
#include "game/minigames/press/MinigameSTRUGGLE.h"
#include "game/minigames/press/MinigameSlide.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableSlider.h"

namespace Minigames {
namespace {

using Root::ButtonSkinType;
using Root::MinigameElementButton;
using Root::MinigameElementSlider;
using Root::ROOT_ClickCallback;
using Root::ROOT_CoinReward;
using Root::testing_support::MinigameScene;
using Root::testing_support::UITestScene;

// The shared popup and a coin reward of 60, 40 and 20 seconds at 10 per star: a run won at once
// scores three stars.
class PressTest : public testing::Test, public MinigameScene {
protected:
    template <class T>
    T& Make(const std::string& name) {
        T& minigame = AddMinigame<T>(name);
        // Switched off as soon as it is made, so a test that needs a gameplay already running, as
        // the nesting test below does, has to switch the object on itself.
        minigame.gameObject().setActive(false);
        return minigame;
    }
    // This one-argument Start hides the scene's own, so the call has to name MinigameScene;
    // unqualified, it would find just this overload and not compile.
    void Start(Root::ROOT_Minigame& minigame) { MinigameScene::Start(minigame, &reward); }
    // One frame of the level manager's tick after the engine's.
    void Frame(Root::ROOT_Minigame& minigame, double dt) {
        loop.tick(dt);
        // Tests that call loop.tick alone leave this call out, which is how the quick-time tests
        // show that their bar drains without it.
        minigame.OnUpdate(static_cast<float>(dt));
    }
    static MinigameElementButton& AddButton(Root::ROOT_Minigame& minigame, const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name, &minigame.gameObject());
        object.addComponent<ROOT_ClickCallback>();
        return *object.addComponent<MinigameElementButton>();
    }
    static void ExpectWonWithThreeStars(const Root::ROOT_Minigame& minigame) {
        EXPECT_TRUE(minigame.finished);
        EXPECT_FALSE(minigame.Interrupted());
        EXPECT_TRUE(minigame.MinigameSuccess());
        EXPECT_EQ(minigame.StarsReached(), 3u);
        // Three stars at 10 each, the last number given to the reward below.
        EXPECT_EQ(minigame.Score(), 30u);
    }

    // The MinigameScene base is already built when this initializer runs, so the reward can be
    // added to the scene here, ahead of the members of the derived fixtures.
    ROOT_CoinReward& reward = AddReward<ROOT_CoinReward>(60, 40, 20, 10);
};

// --- Click button ---

TEST_F(PressTest, ClickButtonEndsAtOnceOnAnyReleaseNotInterrupted) {
    struct Case {
        const char* name;
        bool withButton;
    };
    for (const Case& c : {Case{"a button released", true}, Case{"the popup's close callback", false}}) {
        SCOPED_TRACE(c.name);
        auto& minigame = Make<MinigameClickButton>("Click");
        MinigameElementButton& button = AddButton(minigame, "Button");
        Start(minigame);
        minigame.OnButtonDown(&button);
        EXPECT_FALSE(minigame.finished);
        // The null case shows that a release ends the run without the minigame needing to know
        // which button it came from.
        minigame.OnButtonUp(c.withButton ? &button : nullptr);
        ExpectWonWithThreeStars(minigame);
    }
}

TEST_F(PressTest, ClickButtonHasNoTimeDrainAndNoEndDelay) {
    auto& minigame = Make<MinigameClickButton>("Click");
    Start(minigame);
    // Ten frames of 5 seconds make 50 seconds, in which a time drain would have pulled the popup's
    // progress slider below 1.
    for (int i = 0; i < 10; ++i) Frame(minigame, 5);
    EXPECT_FALSE(minigame.finished);
    EXPECT_FLOAT_EQ(popup->progressSlider->value(), 1.f);
    engine::LogCapture log;
    EXPECT_EQ(minigame.GetGameplayEndDelay(), 0.f);
    EXPECT_TRUE(log.contains("MinigameClickButton:Click - GetGameplayEndDelay is not supported"));
}

// --- Pump ---

class PumpTest : public PressTest {
protected:
    PumpTest() {
        // The scale set here is the authored size a run fills up to; at 25 percent per push one
        // press adds 0.25 of it.
        fill.transform().setLocalScale({1, 1, 1});
        pump.fillObject = &fill;
        pump.textInstructionsObject = &instructions;
        pump.fillPercentPerPush = 25;
    }
    float FillX() const { return fill.transform().localScale().x; }

    // Has to stay the first member: the three below are made as children of its object, and
    // members are initialized in the order they are declared.
    MinigamePUMP& pump = Make<MinigamePUMP>("Pump");
    engine::GameObject& fill = engine::GameObject::create("Fill", &pump.gameObject());
    engine::GameObject& instructions = engine::GameObject::create("Instructions", &pump.gameObject());
    MinigameElementButton& button = AddButton(pump, "Button");
};

TEST_F(PumpTest, FourthPressOfAQuarterFillsAndWinsHalfASecondLater) {
    Start(pump);
    // Start empties the fill along x and y; z keeps its authored 1.
    EXPECT_EQ(fill.transform().localScale(), (engine::Vector3{0, 0, 1}));
    for (int press = 1; press <= 3; ++press) pump.OnButtonDown(&button);
    EXPECT_FLOAT_EQ(FillX(), 0.75f);
    EXPECT_FALSE(pump.complete);
    pump.OnButtonDown(&button);
    EXPECT_TRUE(pump.complete);
    EXPECT_FALSE(instructions.activeSelf());
    pump.OnButtonDown(&button);  // after completion: nothing changes
    EXPECT_EQ(fill.transform().localScale(), (engine::Vector3{1, 1, 1}));
    // The win comes half a second after the last press: 0.25 is still too early, and 0.25 + 0.3 =
    // 0.55 is past it.
    loop.tick(0.25);
    EXPECT_FALSE(pump.finished);
    loop.tick(0.3);
    ExpectWonWithThreeStars(pump);
}

TEST_F(PumpTest, ShrinkStopsAtZeroAndAShortRunKeepsTheAuthoredTarget) {
    pump.dropPercentPerSecond = 50;
    Start(pump);
    pump.OnButtonDown(&button);
    Frame(pump, 0.2);  // 0.25 - 0.5 * 0.2
    EXPECT_NEAR(FillX(), 0.15f, 1e-5);
    // Two seconds at 0.5 per second would take off 1, far more than the 0.15 left, so the scale
    // has to stop at 0 instead of turning negative.
    Frame(pump, 2);
    EXPECT_EQ(fill.transform().localScale(), (engine::Vector3{0, 0, 1}));
    pump.OnButtonDown(&button);
    pump.OnCloseMiniGameByX();
    // The next run aims at the authored size, not at the quarter the last run ended with.
    Start(pump);
    EXPECT_EQ(pump.targetScale, (engine::Vector3{1, 1, 1}));
    // 25 percent of the authored 1. Taken from the leftover quarter, the step would be 0.0625.
    EXPECT_NEAR(pump.increment.x, 0.25f, 1e-6);
}

TEST_F(PumpTest, WithoutFillObjectNoPressCounts) {
    pump.fillObject = nullptr;
    engine::LogCapture log;
    Start(pump);
    EXPECT_TRUE(log.contains("MinigamePUMP:Pump - No fill object to pump"));
    // With a fill object four presses would be enough, so ten leave no doubt that none of them
    // counts.
    for (int press = 0; press < 10; ++press) pump.OnButtonDown(&button);
    EXPECT_FALSE(pump.complete);
}

// --- Quick-time ---

class QteTest : public PressTest {
protected:
    QteTest() {
        engine::GameObject& canvas = UITestScene::AddCanvas(qte.gameObject(), "Canvas");
        qte.progressBar = UITestScene::AddRect("Bar", &canvas).addComponent<Root::SkinableSlider>();
        // The buttons are added in the order of their digits, so a button's index is the digit it
        // stands for; Digit and Highlighted both rely on this.
        for (int digit = 0; digit < 4; ++digit) {
            qte.buttons.emplace_back(
                UITestScene::AddRect("Digit" + std::to_string(digit), &canvas).addComponent<Root::SkinableButton>());
        }
        // The first sequence leaves out 3 and the second leaves out 1 and 2, so the tests can
        // check that a key the sequence does not use is hidden.
        qte.sequences = {"0121", "30"};
        // 0 turns the drain off, so the bar values below depend on presses alone; a test about the
        // drain sets its own time before starting.
        qte.secondsToCompleteFall = 0;
    }
    // As a timeline's row starts it: no reward, and no gameplay running to nest it.
    void StartQte() { qte.Init(Root::ROOT_Minigame::MinigameParameters{}); }
    Root::SkinableButton& Digit(int digit) const { return *qte.buttons[static_cast<size_t>(digit)]; }
    // The digits shown in the right skin, and those shown in the wrong one.
    std::string Highlighted(ButtonSkinType skin) const {
        std::string digits;
        for (int digit = 0; digit < 4; ++digit) {
            // Hidden buttons are skipped whatever skin they have. The result is in the order of
            // the digits, not of the sequence: with "1" to press in "0121", the wrong ones read
            // "02".
            if (Digit(digit).gameObject().activeSelf() && Digit(digit).skinType == skin) digits += std::to_string(digit);
        }
        return digits;
    }

    MinigameQTE& qte = Make<MinigameQTE>("Qte");
};

TEST_F(QteTest, RightPressesFillTheBarAndMoveTheHighlight) {
    StartQte();
    // The bar has 0.8 to go from 0.2 to 1, so each of the four digits covers 0.2, and a press adds
    // 0.7 of that. Two digits cover 0.4 each, which gives the 0.28 of the later test.
    EXPECT_NEAR(qte.increment, 0.14f, 1e-6);
    EXPECT_NEAR(qte.Progress(), 0.2f, 1e-6);
    EXPECT_FALSE(Digit(3).gameObject().activeSelf());
    // Each step presses the digit highlighted before it.
    struct Step {
        int pressed;
        float bar;
        const char* right;
        const char* wrong;
    };
    // The segments are 0.2 wide and start at 0.2. After one press 0.34 is still in the first, so
    // "0" has to be pressed again; 0.48 is in the second and 0.62 in the third.
    const std::vector<Step> steps = {{0, 0.34f, "0", "12"}, {0, 0.48f, "1", "02"}, {1, 0.62f, "2", "01"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.bar);
        Digit(step.pressed).onClick.invoke();
        EXPECT_NEAR(qte.Progress(), step.bar, 1e-5);
        EXPECT_NEAR(qte.progressBar->value(), step.bar, 1e-5);
        EXPECT_EQ(Highlighted(ButtonSkinType::buttonGreen), step.right);
        EXPECT_EQ(Highlighted(ButtonSkinType::buttonBrown), step.wrong);
    }
}

TEST_F(QteTest, AWrongPressChangesNothingOnlyTheDrainPunishes) {
    qte.secondsToCompleteFall = 10;
    StartQte();
    Digit(0).onClick.invoke();
    Digit(1).onClick.invoke();  // wrong: "0" is still the one to press
    EXPECT_NEAR(qte.Progress(), 0.34f, 1e-5);
    EXPECT_EQ(Highlighted(ButtonSkinType::buttonGreen), "0");
    loop.tick(0.5);  // its own tick, no level manager: 0.5 / 10
    EXPECT_NEAR(qte.Progress(), 0.29f, 1e-4);
    // Ten seconds at a tenth of the bar per second would take off a whole bar, so the value must
    // be held at its floor.
    for (int i = 0; i < 10; ++i) loop.tick(1);
    EXPECT_NEAR(qte.Progress(), 0.2f, 1e-6);  // never below the minimal value
    EXPECT_FALSE(qte.finished);
}

TEST_F(QteTest, AFallingBarDoesNotHighlightAnEarlierDigitAgain) {
    StartQte();
    Digit(0).onClick.invoke();
    Digit(0).onClick.invoke();  // 0.48: "1" now
    // 0.48 - 0.2 = 0.28. The segment index follows the bar back to 0, but the highlight stays
    // where it was.
    qte.UpdateProgress(-0.2f);  // back in the first segment
    EXPECT_EQ(qte.currentSegmentIx, 0);
    EXPECT_EQ(Highlighted(ButtonSkinType::buttonGreen), "1");
}

TEST_F(QteTest, AFullBarWinsThenTheNextRunPlaysTheNextSequenceAndTheLastOneAfter) {
    StartQte();
    EXPECT_FALSE(popup->Visible());  // it runs without the popup
    int presses = 0;
    // The limit of 20 keeps a broken highlight from looping forever; the count below then fails
    // the test instead.
    while (!qte.complete && presses < 20) {
        for (int digit = 0; digit < 4; ++digit) {
            if (Digit(digit).skinType == ButtonSkinType::buttonGreen && Digit(digit).gameObject().activeSelf()) {
                Digit(digit).onClick.invoke();
                // One press for each pass: the press may have moved the highlight to a later
                // digit, and going on would press that one too without counting it.
                break;
            }
        }
        ++presses;
    }
    EXPECT_EQ(presses, 6);  // 0.8 / 0.14 rounded up
    EXPECT_FALSE(qte.finished);
    loop.tick(0.6);
    EXPECT_TRUE(qte.finished);
    EXPECT_FALSE(qte.Interrupted());
    EXPECT_EQ(qte.currentSequenceIx, 1);
    for (const char* expected : {"30", "30"}) {
        StartQte();
        EXPECT_EQ(qte.currentSequence, expected);
        EXPECT_NEAR(qte.increment, 0.28f, 1e-6);
        EXPECT_NEAR(qte.Progress(), 0.2f, 1e-6);
        EXPECT_FALSE(Digit(1).gameObject().activeSelf());
        // Adding 1 to the starting 0.2 overshoots the end, so the bar is full whatever the
        // increment is.
        qte.UpdateProgress(1);
        loop.tick(0.6);
        EXPECT_TRUE(qte.finished);
    }
    // The index goes on counting runs past the two sequences: 1 after the first, 3 after the
    // third. The choice of sequence stays at the last one.
    EXPECT_EQ(qte.currentSequenceIx, 3);
}

TEST_F(QteTest, AnEmptySequenceEndsTheRunWithALogLine) {
    qte.sequences = {""};
    // A fall time is set so that the empty sequence is tried with the drain switched on as well.
    qte.secondsToCompleteFall = 5;
    engine::LogCapture log;
    StartQte();
    EXPECT_TRUE(log.contains("MinigameQTE:Qte - Empty sequence"));
    EXPECT_TRUE(Highlighted(ButtonSkinType::buttonGreen).empty());
    loop.tick(0.6);
    EXPECT_TRUE(qte.finished);
}

TEST_F(QteTest, ARunningGameplayNestsAndStartsItAndGetsBackItsTurn) {
    auto& main = Make<Root::testing_support::MinigameGears>("Main");
    main.gameObject().setActive(true);
    // Has to be set before StartQte: the start is where the run finds the gameplay it interrupts
    // and must later give the turn back to.
    levelManager->current = &main;
    StartQte();
    EXPECT_EQ(levelManager->current.get(), &qte);
    EXPECT_TRUE(qte.IsActive);
    qte.UpdateProgress(1);
    loop.tick(0.6);
    EXPECT_TRUE(qte.finished);
    EXPECT_EQ(levelManager->current.get(), &main);
}

TEST_F(QteTest, UnderTheDebugAutoplayEachRunPlaysItselfToItsEndOnce) {
    auto* autoplay = engine::GameObject::create("Autoplay").addComponent<Root::ROOT_Autoplay>();
    autoplay->ToggleAutoplay();
    // The second run would show anything the first one left behind that stops autoplay from
    // starting again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StartQte();
        // Three frames are 0.05 seconds, far less than the 0.6 the other tests let pass after a
        // full bar, so autoplay has to end the run almost at once.
        for (int frame = 0; frame < 3 && !qte.finished; ++frame) loop.tick(1.0 / 60);
        EXPECT_TRUE(qte.finished);
        EXPECT_FALSE(qte.Interrupted());
    }
}

TEST_F(QteTest, AZeroFallTimeDoesNotDrain) {
    StartQte();
    Digit(0).onClick.invoke();
    // With a fall time of 10 these five seconds would cost half the bar. A time of 0 means no
    // drain, not an instant one.
    for (int i = 0; i < 5; ++i) loop.tick(1);
    EXPECT_NEAR(qte.Progress(), 0.34f, 1e-5);
}

// --- Slide ---

class SlideTest : public PressTest {
protected:
    SlideTest() {
        slide.requiredSlides = 3;
        engine::GameObject& track = UITestScene::AddRect("Track", &slide.gameObject());
        engine::GameObject& sliderObject = UITestScene::AddRect("Slider", &track);
        control = sliderObject.addComponent<engine::Slider>();
        element = sliderObject.addComponent<MinigameElementSlider>();
        element->handle = &UITestScene::AddRect("Handle", &sliderObject);
        element->handle->addComponent<ROOT_ClickCallback>();
        slide.counterDisplay = UITestScene::AddRect("Counter", &slide.gameObject()).addComponent<engine::Text>();
    }
    // setValue notifies, so a move to 0 or 1 reaches the minigame as an end reached; the resets in
    // the tests use the silent setter instead.
    void MoveTo(float value) { control->setValue(value); }

    MinigameSlide& slide = Make<MinigameSlide>("Slide");
    engine::Slider* control = nullptr;
    MinigameElementSlider* element = nullptr;
};

TEST_F(SlideTest, EndsReachedInTurnCountTheMaximumFirst) {
    struct Case {
        const char* name;
        std::vector<float> moves;
        int left;
    };
    // In the second case the first 1 takes 3 down to 2, the next 1 repeats the same end and is
    // ignored, and the 0 leaves 1. In the third the 0 comes before any maximum, so only the final
    // 1 counts.
    const std::vector<Case> cases = {
        {"max, min, max finish it", {1, 0, 1}, 0},
        {"two max ends in a row count once", {1, 0.5f, 1, 0}, 1},
        {"a first min does not count", {0.5f, 0, 1}, 2},
        {"a middle value counts nothing", {0.5f, 0.2f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A run counts this field down in place, so the first case leaves it at 0; both fields are
        // set back by hand for the next case.
        slide.requiredSlides = 3;
        slide.previousExtremumIsMax = false;
        // Parked between the ends so that no case begins at the end where the last one stopped,
        // and silently, so the reset itself is not taken for a move.
        control->setValueWithoutNotify(0.5f);
        Start(slide);
        for (float move : c.moves) MoveTo(move);
        EXPECT_EQ(slide.requiredSlides, c.left);
        EXPECT_EQ(slide.finished, c.left == 0);
        EXPECT_EQ(slide.counterDisplay->text(), "x " + std::to_string(c.left));
        if (!slide.finished) slide.OnCloseMiniGameByX();
    }
}

TEST_F(SlideTest, ShowsWithoutThePopupFrameAndDimAndDoesNotDrain) {
    Start(slide);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(ui->StoryPopupDim()->activeSelf());
    // 100 seconds pass, more than the longest reward time of 60, and the win below still earns
    // three stars.
    for (int i = 0; i < 10; ++i) Frame(slide, 10);
    EXPECT_FALSE(slide.finished);
    MoveTo(1);
    MoveTo(0);
    MoveTo(1);
    ExpectWonWithThreeStars(slide);
}

// --- Struggle ---

class StruggleTest : public PressTest {
protected:
    StruggleTest() {
        engine::GameObject& track = UITestScene::AddRect("Track", &struggle.gameObject());
        engine::GameObject& sliderObject = UITestScene::AddRect("Slider", &track);
        control = sliderObject.addComponent<engine::Slider>();
        element = sliderObject.addComponent<MinigameElementSlider>();
        engine::GameObject& handle = engine::GameObject::create("Handle", &sliderObject);
        element->handle = &handle;
        click = handle.addComponent<ROOT_ClickCallback>();
        grip = handle.addComponent<engine::CircleCollider2D>();
        // The radius at rest. Holding widens it to 3500, and the tests look for 0.4 again to see
        // that the grip was let go.
        grip->setRadius(0.4f);
    }
    void Down(float coord) {
        // The same number goes on both axes, so one helper serves horizontal and vertical sliders;
        // the position must be set before the callback that reads it.
        click->eventPosition = {coord, coord, 0};
        struggle.OnSliderDown(element);
    }
    void Hold(float coord) {
        click->eventPosition = {coord, coord, 0};
        struggle.OnSliderHold(element);
    }

    MinigameSTRUGGLE& struggle = Make<MinigameSTRUGGLE>("Struggle");
    engine::Slider* control = nullptr;
    MinigameElementSlider* element = nullptr;
    ROOT_ClickCallback* click = nullptr;
    engine::CircleCollider2D* grip = nullptr;
};

TEST_F(StruggleTest, StrokesRaiseTheValueOnlyInTheSlidersDirection) {
    using Direction = engine::Slider::Direction;
    struct Case {
        const char* name;
        Direction direction;
        float to;
        float value;
    };
    // A stroke adds its length divided by 3500, so 150 is worth about 0.043. A stroke against the
    // direction has to leave the value as it was, not lower it.
    const std::vector<Case> cases = {
        {"left to right, 150 right", Direction::LeftToRight, 150, 150.f / 3500},
        {"left to right, 150 left", Direction::LeftToRight, -150, 0.1f},
        {"right to left, 150 left", Direction::RightToLeft, -150, 0.1f + 150.f / 3500},
        {"right to left, 150 right", Direction::RightToLeft, 150, 0.1f},
        {"bottom to top, 150 up", Direction::BottomToTop, 150, 0.1f + 150.f / 3500},
        {"top to bottom, 150 down", Direction::TopToBottom, -150, 0.1f + 150.f / 3500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control->setDirection(c.direction);
        // Starting at 0.1 leaves room below: from 0, a wrong stroke that lowered the value would
        // be hidden by the slider's minimum.
        control->setValueWithoutNotify(c.direction == Direction::LeftToRight && c.to > 0 ? 0 : 0.1f);
        Start(struggle);
        Down(1000);
        EXPECT_FLOAT_EQ(grip->radius(), 3500);
        Hold(1000 + c.to);
        EXPECT_NEAR(control->value(), c.value, 1e-5);
        struggle.OnSliderUp(element);
        EXPECT_FLOAT_EQ(grip->radius(), 0.4f);
        struggle.OnCloseMiniGameByX();
    }
}

TEST_F(StruggleTest, AStrokePastTheDragRangeLetsGoAndKeepsTheValueReached) {
    Start(struggle);
    Down(0);
    Hold(150);
    Hold(250);
    // Had the stroke of 250 counted, the value would be about 0.071 instead of 0.043.
    EXPECT_NEAR(control->value(), 150.f / 3500, 1e-5);
    EXPECT_FLOAT_EQ(grip->radius(), 0.4f);
}

// In the popup the clicks carry the minigame's world position, a few units to the whole board: with a
// mouse the strokes are measured by the pointer on the screen, so 150 pixels raise the value by 150 / 3500
// and a stroke of 250 pixels lets go, whatever the world positions.
TEST_F(StruggleTest, WithAMouseTheStrokesAreMeasuredInScreenPixels) {
    engine::ScriptedInput pointer;
    engine::InputSystem sampling;
    engine::Input::setBackend(&pointer);
    loop.loop.addSystem(sampling);
    // The tick after the move lets the input system sample the new pointer position before the
    // next Down or Hold asks for it.
    const auto pointAt = [&](float x) {
        pointer.moveMouse({x, 400});
        loop.tick(1.0 / 60);
    };
    Start(struggle);
    pointAt(600);
    Down(-3.7f);
    pointAt(750);
    // The world position moved by just 0.1, which would be lost in the tolerance below if it were
    // the one measured; the pointer moved by 150 pixels.
    Hold(-3.6f);
    EXPECT_NEAR(control->value(), 150.f / 3500, 1e-5);
    EXPECT_FLOAT_EQ(grip->radius(), 3500);
    pointAt(850);
    Hold(-3.5f);
    EXPECT_NEAR(control->value(), 150.f / 3500, 1e-5) << "past the drag range the grip lets go";
    EXPECT_FLOAT_EQ(grip->radius(), 0.4f);
    // Both the system and the backend are locals of this test, so they must be taken out before
    // they go out of scope, or later ticks and input reads would use dead objects.
    loop.loop.removeSystem(sampling);
    engine::Input::reset();
}

TEST_F(StruggleTest, DrainsAFixedStepOnFramesWithoutHoldDownToTheThreshold) {
    control->setValueWithoutNotify(0.5f);
    Start(struggle);
    Frame(struggle, 0.1);  // no slider active yet
    EXPECT_FLOAT_EQ(control->value(), 0.5f);
    Down(0);
    Hold(0);
    Frame(struggle, 0.1);  // the frame of a hold
    EXPECT_FLOAT_EQ(control->value(), 0.5f);
    struggle.OnSliderUp(element);
    Frame(struggle, 0.1);
    Frame(struggle, 3);  // a fixed step, whatever the frame time
    // The two frames take 0.0025 together. Scaled by time, the frame of 3 seconds would have taken
    // thirty times as much as the one of 0.1.
    EXPECT_NEAR(control->value(), 0.4975f, 1e-6);
    control->setValueWithoutNotify(0.004f);  // below dropPerSecond
    Frame(struggle, 0.1);
    EXPECT_FLOAT_EQ(control->value(), 0.004f);
}

TEST_F(StruggleTest, ReachingOneWinsAndTheNextRunStartsAgain) {
    control->setValueWithoutNotify(0.99f);
    Start(struggle);
    Down(0);
    // 100 / 3500 is about 0.029, which carries 0.99 past 1.
    Hold(100);
    EXPECT_TRUE(struggle.complete);
    loop.tick(0.6);
    ExpectWonWithThreeStars(struggle);
    // Start does not reset the slider, so the second run goes on from this 0.5; left at the end,
    // it would have nothing to climb.
    control->setValueWithoutNotify(0.5f);
    Start(struggle);
    EXPECT_FALSE(struggle.complete);
    Down(0);
    Hold(100);
    EXPECT_NEAR(control->value(), 0.5f + 100.f / 3500, 1e-5);
}

// A slider among the world's sprites has no handle rectangle: the handle is carried from where the run
// found it (the value 0) to the mirror place across the slider's middle (the value 1), along the slider's
// axis, by the strokes and by the drain alike.
TEST_F(StruggleTest, TheHandleOfAWorldSliderFollowsTheValue) {
    using Direction = engine::Slider::Direction;
    struct Case {
        const char* name;
        Direction direction;
        engine::Vector3 atMinimum;
        engine::Vector3 atQuarter;
    };
    // From -3.7 to its mirror place 3.7 is 7.4, and a quarter of that leads to -1.85. The 0.5 on
    // the other axis must stay untouched.
    const std::vector<Case> cases = {
        {"left to right", Direction::LeftToRight, {-3.7f, 0.5f, 0}, {-1.85f, 0.5f, 0}},
        {"right to left", Direction::RightToLeft, {3.7f, 0.5f, 0}, {1.85f, 0.5f, 0}},
        {"bottom to top", Direction::BottomToTop, {0.5f, -2, 0}, {0.5f, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinigameSTRUGGLE& run = Make<MinigameSTRUGGLE>(std::string("Struggle ") + c.name);
        engine::GameObject& track = UITestScene::AddRect("Track", &run.gameObject());
        engine::GameObject& sliderObject = engine::GameObject::create("Slider", &track);
        engine::Slider& slider = *sliderObject.addComponent<engine::Slider>();
        slider.setDirection(c.direction);
        auto& sliderElement = *sliderObject.addComponent<MinigameElementSlider>();
        engine::GameObject& handle = engine::GameObject::create("Handle", &sliderObject);
        handle.transform().setLocalPosition(c.atMinimum);
        sliderElement.handle = &handle;
        auto& handleClick = *handle.addComponent<ROOT_ClickCallback>();
        handle.addComponent<engine::CircleCollider2D>();
        Start(run);
        EXPECT_EQ(handle.transform().localPosition(), c.atMinimum);

        // A right-to-left slider rises as the pointer moves to smaller x, so its stroke needs the
        // opposite sign.
        const float ahead = c.direction == Direction::RightToLeft ? -1.f : 1.f;
        handleClick.eventPosition = {0, 0, 0};
        run.OnSliderDown(&sliderElement);
        handleClick.eventPosition = engine::Vector3{1, 1, 0} * (ahead * 0.25f * run.targetDistance);
        // A quarter of 3500 is 875, a stroke far past the default range, where 250 already lets
        // go; the range is widened so that one hold reaches 0.25.
        run.dragRange = run.targetDistance;
        run.OnSliderHold(&sliderElement);
        ASSERT_NEAR(slider.value(), 0.25f, 1e-5);
        const engine::Vector3 quarter = handle.transform().localPosition();
        EXPECT_NEAR(quarter.x, c.atQuarter.x, 1e-4);
        EXPECT_NEAR(quarter.y, c.atQuarter.y, 1e-4);
        run.OnSliderUp(&sliderElement);
        // A frame with a hold does not drain, and this first one may still count as such, so a
        // second follows.
        Frame(run, 0.1);
        Frame(run, 0.1);
        EXPECT_LT(slider.value(), 0.25f) << "the drain lowers the value";
        EXPECT_NE(handle.transform().localPosition(), quarter) << "and the handle goes back with it";
    }
}

TEST_F(StruggleTest, AZeroTargetDistanceMovesNothing) {
    // The stroke is divided by this distance: without a guard, 100 / 0 would be infinite and win
    // the run at once.
    struggle.targetDistance = 0;
    Start(struggle);
    Down(0);
    Hold(100);
    EXPECT_FLOAT_EQ(control->value(), 0);
    EXPECT_FALSE(struggle.complete);
}

}  // namespace
}  // namespace Minigames
