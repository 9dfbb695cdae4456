/*
 * Drives a score label canvas frame by frame and checks how its labels are pooled, worded,
 * stacked, placed and moved. The fixture wires three templates into a canvas that is still
 * switched off, switches it on and runs one frame, so the pools exist before a test body starts. A
 * test then shows labels, reads the latest from the front of the canvas's list and ticks until it
 * has faded and left that list. The last test works without the fixture, on a canvas that has no
 * templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/levels/hud/ScoreLabel.h"
#include "game/levels/hud/ScoreLabelCanvas.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// A 1920x1080 score label canvas with score labels of 100x40 and bonus and warning labels of 200x50.
class ScoreLabelsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& templates = engine::GameObject::create("Templates");
        // The templates sit under a switched-off parent outside the canvas, so they are not in
        // play themselves and Count() never includes them.
        templates.setActive(false);
        engine::GameObject& object = UITestScene::AddRect("ScoreLabelCanvas", nullptr);
        static_cast<engine::RectTransform&>(object.transform()).setSizeDelta({1920, 1080});
        // The canvas is off while its component is added and its templates are assigned. Its first
        // frame, run by Tick(1) below, must find all three set, because that is when the pools are
        // made.
        object.setActive(false);
        canvas = object.addComponent<ScoreLabelCanvas>();
        canvas->scoreLabelTemplate = &MakeLabel<ScoreLabel>(templates, "ScoreLabel", {100, 40});
        canvas->bonusLabelTemplate = &MakeLabel<BonusLabel>(templates, "BonusLabel", {200, 50});
        engine::GameObject& warning = MakeLabel<BonusLabel>(templates, "WarningLabel", {200, 50});
        // A warning uses the same class as a bonus; the type set here on the template is what lets
        // Count() tell their copies apart.
        warning.getComponent<BonusLabel>()->SetLabelType(BonusLabel::Type::Warning);
        canvas->warningLabelTemplate = &warning;
        object.setActive(true);
        Tick(1);
    }

    template <class T>
    static engine::GameObject& MakeLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        static_cast<engine::RectTransform&>(object.transform()).setSizeDelta(size);
        T* label = object.addComponent<T>();
        label->scoreText = UITestScene::AddRect("Score", &object).addComponent<engine::Text>();
        // Only a bonus label gets a title. The compile-time test keeps the title line from being
        // instantiated for a plain ScoreLabel.
        if constexpr (std::is_same_v<T, BonusLabel>) {
            label->title = UITestScene::AddRect("Title", &object).addComponent<engine::Text>();
        }
        return object;
    }
    // The step is in seconds: the 80 default frames of Fade() make about 1.33 s.
    void Tick(int frames, double dt = 1.0 / 60) {
        for (int frame = 0; frame < frames; ++frame) loop.tick(dt);
    }
    // Long enough for every label shown so far to fade.
    void Fade() { Tick(80); }
    // Needs at least one label on show, since the list may not be empty here. The next label shown
    // takes over the front, so a test that needs an older one keeps its reference.
    ScoreLabel& Newest() const { return *canvas->scoreLabels.front(); }
    // The cast to a reference throws if the newest label is a plain one, so a wrong kind fails the
    // test instead of being read as a bonus.
    BonusLabel& NewestBonus() const { return dynamic_cast<BonusLabel&>(Newest()); }

    // The copies under the canvas: plain score labels, bonus labels and warning labels.
    struct Copies {
        size_t score = 0;
        size_t bonus = 0;
        size_t warning = 0;
        friend bool operator==(const Copies&, const Copies&) = default;
    };
    // Passing true takes in switched-off copies, so labels resting in a pool count as well as
    // those on show. The bonus check comes first because only a BonusLabel has a type to ask for.
    Copies Count() const {
        Copies copies;
        for (const ScoreLabel* label : canvas->getComponentsInChildren<ScoreLabel>(true)) {
            const auto* bonus = dynamic_cast<const BonusLabel*>(label);
            if (!bonus) ++copies.score;
            else if (bonus->LabelType() == BonusLabel::Type::Warning) ++copies.warning;
            else ++copies.bonus;
        }
        return copies;
    }
    static float Y(const ScoreLabel& label) { return label.transform().localPosition().y; }

    testing_support::UILoop loop;
    ScoreLabelCanvas* canvas = nullptr;
};

TEST_F(ScoreLabelsTest, ThePoolsAreMadeOnTheFirstFrameAndReusedByKind) {
    EXPECT_EQ(Count(), (Copies{5, 10, 5}));
    engine::LogCapture log;
    // Twelve rounds outnumber the largest pool of 10, so a kind whose labels did not come back
    // would run dry and its count would grow.
    for (int round = 0; round < 12; ++round) {
        canvas->ShowScoreLabel({0, 0, 0}, 10);
        canvas->ShowScoreLabel({300, 0, 0}, 20, "Combo", 0);
        canvas->ShowWarningLabel({-300, 0, 0}, "Careful");
        Fade();
        ASSERT_TRUE(canvas->scoreLabels.empty()) << "a faded label leaves the list";
    }
    EXPECT_EQ(Count(), (Copies{5, 10, 5})) << "each label went back to the pool of its kind and came out again";
    EXPECT_FALSE(log.contains("ObjectPool")) << "no label was refused by a pool";

    // Seven labels against a pool of five force two new copies. They stand 100 units apart, from
    // -400 to 200, so these 40 high labels do not push each other.
    for (int i = 0; i < 7; ++i) canvas->ShowScoreLabel({0, 100.f * static_cast<float>(i) - 400, 0}, 1);
    EXPECT_EQ(Count(), (Copies{7, 10, 5})) << "an empty pool grows";
    Fade();
    EXPECT_TRUE(canvas->scoreLabels.empty());
    for (const ScoreLabel* label : canvas->getComponentsInChildren<ScoreLabel>(true)) {
        EXPECT_FALSE(label->gameObject().activeSelf()) << "a free copy is switched off";
    }
}

// The labels are shown 300 units apart so that none overlaps another. The bonus reference is kept
// across the ticks because its points text is switched on only later.
TEST_F(ScoreLabelsTest, AScoreLabelShowsItsTagsAndPointsAndAWarningOnlyItsTitle) {
    canvas->ShowScoreLabel({0, 0, 0}, 25);
    EXPECT_EQ(Newest().scoreText->text(), "ui_checkout_score_tags+25");

    canvas->ShowWarningLabel({0, 300, 0}, "Careful");
    EXPECT_EQ(NewestBonus().scoreText->text(), "");
    EXPECT_EQ(NewestBonus().title->text(), "Careful");

    canvas->ShowScoreLabel({0, -300, 0}, 30, "Combo", 0);
    BonusLabel& bonus = NewestBonus();
    EXPECT_EQ(bonus.scoreText->text(), "ui_bonus_score_tags+30");
    EXPECT_EQ(bonus.title->text(), "Combo");
    EXPECT_FALSE(bonus.scoreText->enabled()) << "a bonus shows its points after a delay";
    // 15 frames are 0.25 s, which is past the delay.
    Tick(15);
    EXPECT_TRUE(bonus.scoreText->enabled());
}

TEST_F(ScoreLabelsTest, OverlappingLabelsPushTheOlderOnesUp) {
    canvas->ShowScoreLabel({0, 0, 0}, 1);
    ScoreLabel& older = Newest();
    canvas->ShowScoreLabel({0, 0, 0}, 2);
    ScoreLabel& newer = Newest();
    EXPECT_FLOAT_EQ(newer.startMovementPosition.y, 0.f) << "the newest keeps its place";
    EXPECT_FLOAT_EQ(older.startMovementPosition.y, 42.f) << "the overlap's height and 2";
    EXPECT_FLOAT_EQ(older.endMovementPosition.y, 102.f) << "it keeps the rest of its travel";
    // 20 frames are about 0.33 s. The older label has finished its 0.2 s push by then, while the
    // newer has covered only about a third of its 60 units.
    Tick(20);
    EXPECT_GT(Y(older), 42.f) << "moved to its new start in 0.2 s, then travelling on";
    EXPECT_LT(Y(newer), 42.f);

    // A bonus label's extra offset adds to the push the newest label gives.
    Fade();
    canvas->ShowScoreLabel({0, 0, 0}, 5, "A", 0);
    ScoreLabel& first = Newest();
    canvas->ShowScoreLabel({0, 0, 0}, 5, "B", 15);
    // The push comes from the label shown second: its height of 50, the gap of 2 and its own extra
    // offset of 15 move the first one to 67.
    EXPECT_FLOAT_EQ(first.startMovementPosition.y, 50.f + 2 + 15);

    // Labels apart from each other stay where they are.
    Fade();
    canvas->ShowScoreLabel({0, 0, 0}, 1);
    ScoreLabel& apart = Newest();
    canvas->ShowScoreLabel({0, 200, 0}, 1);
    EXPECT_FLOAT_EQ(apart.startMovementPosition.y, 0.f);
}

TEST_F(ScoreLabelsTest, BonusLabelsArePlacedInsideTheCanvas) {
    struct Case {
        engine::Vector2 bubble;
        engine::Vector2 placed;
    };
    // The canvas reaches 960 to each side and 540 up. A label 200 wide with a margin of 10 can
    // have its centre at most at 960 - 100 - 10 = 850. A bubble at 600 is 60 above the top, so its
    // label goes 60 below it, to 480.
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{960, 0}, {850, 0}},    // right edge 10 units inside
        {{-960, 0}, {-850, 0}},  // left edge 10 units inside
        {{0, 600}, {0, 480}},    // above the top: mirrored below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bubble.x) + "," + std::to_string(c.bubble.y));
        canvas->ShowScoreLabel({c.bubble.x, c.bubble.y, 0}, 5, "Bonus", 0);
        const engine::Vector3 placed = Newest().transform().localPosition();
        EXPECT_FLOAT_EQ(placed.x, c.placed.x);
        EXPECT_FLOAT_EQ(placed.y, c.placed.y);
        Fade();
    }
}

TEST_F(ScoreLabelsTest, ALabelNearTheTopTravelsDownInstead) {
    struct Case {
        float y;
        float end;
    };
    // Travel is 60 units. From 470 it ends at 530, still below the top edge at 540; from 500 it
    // would end at 560, so it goes down to 440.
    for (const Case& c : std::vector<Case>{{0, 60}, {470, 530}, {500, 440}}) {
        SCOPED_TRACE(c.y);
        canvas->ShowScoreLabel({0, c.y, 0}, 1);
        ScoreLabel& label = Newest();
        EXPECT_FLOAT_EQ(label.endMovementPosition.y, c.end);
        // 30 frames are 0.5 s, half of a label's life, so the one from 500 to 440 should be near
        // 470.
        Tick(30);
        EXPECT_NEAR(Y(label), (c.y + c.end) / 2, 1.f) << "linear travel over its life";
        Fade();
    }
}

TEST_F(ScoreLabelsTest, RectanglesIntersectByTheirPositiveForms) {
    struct Case {
        engine::Rect r1, r2;
        bool intersects;
        engine::Rect area;
    };
    const Case cases[] = {
        {{0, 0, 100, 40}, {50, 20, 100, 40}, true, {50, 20, 50, 20}},
        {{0, 0, 100, 40}, {0, 0, 100, 40}, true, {0, 0, 100, 40}},
        {{0, 0, 100, 40}, {100, 0, 100, 40}, false, {}},  // touching edges do not overlap
        {{0, 0, 100, 40}, {0, 200, 100, 40}, false, {}},
        {{100, 40, -100, -40}, {50, 20, 100, 40}, true, {50, 20, 50, 20}},  // mirrored to its positive form
    };
    for (const Case& c : cases) {
        // Starts with values that no case expects, so a miss has to clear the area to zeros rather
        // than leave it untouched.
        engine::Rect area{1, 1, 1, 1};
        EXPECT_EQ(ScoreLabelCanvas::Intersects(c.r1, c.r2, area), c.intersects);
        EXPECT_EQ(area.x, c.area.x);
        EXPECT_EQ(area.y, c.area.y);
        EXPECT_EQ(area.width, c.area.width);
        EXPECT_EQ(area.height, c.area.height);
    }
}

// The base scene's canvas has no label templates yet.
TEST(ScoreLabelCanvasTest, ACanvasWithoutTemplatesShowsNothingAndReportsNothing) {
    testing_support::UILoop loop;
    engine::LogCapture log;
    auto* canvas = UITestScene::AddRect("ScoreLabelCanvas", nullptr).addComponent<ScoreLabelCanvas>();
    // The first frame, when pools are normally made, also has to pass quietly without templates.
    loop.tick(1.0 / 60);
    canvas->ShowScoreLabel({0, 0, 0}, 5);
    canvas->ShowScoreLabel({0, 0, 0}, 5, "Bonus", 0);
    canvas->ShowWarningLabel({0, 0, 0}, "Careful");
    EXPECT_TRUE(canvas->scoreLabels.empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Root
