/*
 * Plays the colour-order board through its buttons' click callbacks and checks slots, marks,
 * highlights, stars and set-up errors. The fixture builds the board in code, and Play turns a list
 * of colour names into clicks. Placing and judging happen within the click itself, while timed
 * fades, the delayed finish and the freeing of destroyed objects need the loop to tick, so tests
 * about those tick before they check. Settings such as timeToFade or the code are changed before
 * StartRun, because the start checks the set-up and resets the play state.
 */
#include "game/minigames/colour/MinigameCorrectColorOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/colour/ColorButton.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames {
namespace {

using Root::testing_support::MinigameScene;
using Root::testing_support::UITestScene;
using Colours = std::vector<std::string>;

// What a test sees of a mark; Hidden also stands for a shown object that has none of the three
// sprites.
enum class Mark { Hidden, Right, Question, Wrong };

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    // Named in the registry: copies of a row find their marks' sprites by name.
    engine::Sprites::add(name, engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(8, 8)));
    return engine::Sprites::find(name);
}

// The renderer is what the game looks up to tint a slot, set a mark or fade a highlight.
engine::GameObject& AddSprite(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::create(name, &parent);
    object.addComponent<engine::SpriteRenderer>();
    return object;
}

float AlphaOf(const engine::GameObject* object) { return object->getComponent<engine::SpriteRenderer>()->color.a; }

// A colour-order board as a scene holds one: five colour buttons with highlights, a first row of four
// slots and a result mark, its position marks, and the code Red, Blue, Green, Yellow; the shared popup
// around it with a coin reward of 60, 40 and 20 seconds and 10 per star.
class ColourOrderTest : public testing::Test, public MinigameScene {
protected:
    // The sizes pass the set-up check: 4 slots and a result mark for the default code length of 4,
    // and 4 position marks. The row tests trace these numbers: first row at (-2, 3), 0.5 between
    // rows, 4 to the second column, 5 rows to a column, 8 tries.
    ColourOrderTest() {
        ui->confirmationPopup = confirmation;
        game.row = &engine::GameObject::create("Row", &board);
        for (int i = 0; i < 4; ++i) AddSprite("Slot" + std::to_string(i), *game.row);
        AddSprite("Result", *game.row);
        game.correctPointsRow = &engine::GameObject::create("Marks", &board);
        for (int i = 0; i < 4; ++i) AddSprite("Mark" + std::to_string(i), *game.correctPointsRow);
        game.row->transform().setLocalPosition({-2, 3, 0});
        game.correctPointsRow->transform().setLocalPosition({1, 3, 0});
        game.correctPointSprite = right;
        game.questionPointSprite = question;
        game.incorrectPointSprite = wrong;
        game.distanceBetweenRows = 0.5f;
        game.distanceToRightColumn = 4;
        game.maxRowCountPerColumn = 5;
        game.ammountOfTries = 8;
        // Black is on offer but not in the code, which gives the tests a colour that is wrong in
        // every slot.
        for (const char* colour : {"Black", "Blue", "Green", "Red", "Yellow"}) AddColour(colour);
        game.correctColors = Code({"Red", "Blue", "Green", "Yellow"});
    }

    void AddColour(const std::string& colour) {
        engine::GameObject& object = AddSprite(colour + "Button", game.gameObject());
        object.addComponent<Root::ROOT_ClickCallback>();
        auto* button = object.addComponent<ColorButton>();
        button->placeHolder = &AddSprite("Highlight", object);
        buttons[colour] = button;
        game.colorButtons.emplace_back(button);
        ElementColor entry;
        entry.isActive = true;
        entry.colorType = colour;
        // The alpha of 0.5 lets a test see that GetColor raises it to 1. The other values are
        // exact in binary, so they can be compared with ==.
        entry.testColor = {0.5f, 0.25f, 0.125f, 0.5f};
        // GetElement finds a colour by this object; without it a click on the button would pick
        // nothing.
        entry.SetTransform(&object);
        game.elementColors.push_back(entry);
    }

    // Names are enough, as CheckIfWin and the autoplay read nothing but colorType from the code.
    std::vector<ElementColor> Code(const Colours& colours) const {
        std::vector<ElementColor> code;
        for (const std::string& colour : colours) {
            ElementColor entry;
            entry.colorType = colour;
            code.push_back(entry);
        }
        return code;
    }

    void StartRun() { Start(game, &reward); }

    // A release on the colour's button, as the pointer gives it.
    void Click(const std::string& colour) {
        // Takes the way through OnButtonUp and not HandleButtonInput directly, so blockInput
        // applies to these clicks.
        buttons.at(colour)->ClickCallback()->Click(Root::ActionButtonEventType::ButtonUp, {});
    }
    void Play(const Colours& colours) {
        for (const std::string& colour : colours) Click(colour);
    }

    Mark MarkOf(const engine::GameObject* object) const {
        // Tested first, since a hidden mark may still hold the sprite of an earlier row.
        if (!object->activeSelf()) return Mark::Hidden;
        const std::shared_ptr<engine::Sprite>& sprite = object->getComponent<engine::SpriteRenderer>()->sprite();
        if (sprite == right) return Mark::Right;
        if (sprite == question) return Mark::Question;
        if (sprite == wrong) return Mark::Wrong;
        return Mark::Hidden;
    }
    // The position marks of a mark row, then its row's result mark.
    std::vector<Mark> MarksOf(const engine::GameObject* marks, const engine::GameObject* slots) const {
        std::vector<Mark> found;
        for (int i = 0; i < 4; ++i) found.push_back(MarkOf(marks->child(i)));
        found.push_back(MarkOf(slots->child(4)));
        return found;
    }
    // Shown children of the board's rows and every row object under the board.
    int ShownSlots(const engine::GameObject* slots) const {
        int shown = 0;
        for (int i = 0; i < slots->childCount(); ++i) shown += slots->child(i)->activeSelf() ? 1 : 0;
        return shown;
    }
    engine::GameObject* Highlight(const std::string& colour) { return buttons.at(colour)->placeHolder.get(); }

    // Runs whole frames of 0.25 seconds, rounded up: Tick(1) gives four and Tick(0.3) two. The
    // step is exact in binary, so the sum does not drift.
    void Tick(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) loop.tick(0.25);
    }

    // Members are built in the order written: board is made under game's object and so has to
    // follow it.
    Root::ROOT_ConfirmationPopup* confirmation = scene.AddConfirmationPopup();
    MinigameCorrectColorOrder& game = AddMinigame<MinigameCorrectColorOrder>("ColourOrder");
    engine::GameObject& board = engine::GameObject::create("Board", &game.gameObject());
    Root::ROOT_CoinReward& reward = AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10);
    std::shared_ptr<engine::Sprite> right = MakeSprite("right");
    std::shared_ptr<engine::Sprite> question = MakeSprite("question");
    std::shared_ptr<engine::Sprite> wrong = MakeSprite("wrong");
    std::map<std::string, ColorButton*> buttons;
};

struct RowCase {
    const char* name;
    Colours row;
    std::vector<Mark> marks;  // the four position marks, then the result mark
};

class ColourOrderRows : public ColourOrderTest, public testing::WithParamInterface<RowCase> {};

TEST_P(ColourOrderRows, AFullRowMarksEachPositionOnItsOwnAndTheRow) {
    StartRun();
    Play(GetParam().row);
    // The first rows are read and not the current ones, because a wrong row has already moved
    // currentRow on to an empty copy. A winning row counts as a try too.
    EXPECT_EQ(MarksOf(game.correctPointsRow.get(), game.row.get()), GetParam().marks);
    EXPECT_EQ(game.currentTry, 1);
}

using enum Mark;
// The rows are played against Red, Blue, Green, Yellow. In Green, Red, Red, Yellow both Reds get
// Question though the code holds one Red, as a slot out of place only asks whether its colour is
// somewhere in the code. Yellow alone is in place, and one right slot of four makes the result
// Wrong.
INSTANTIATE_TEST_SUITE_P(
    CodeRedBlueGreenYellow, ColourOrderRows,
    testing::Values(RowCase{"PresentElsewhereRightRightAbsent", {"Blue", "Blue", "Green", "Black"}, {Question, Right, Right, Wrong, Wrong}},
                    RowCase{"AllRight", {"Red", "Blue", "Green", "Yellow"}, {Right, Right, Right, Right, Right}},
                    RowCase{"AllPresentNoneInPlace", {"Yellow", "Green", "Blue", "Red"}, {Question, Question, Question, Question, Wrong}},
                    RowCase{"NoneInTheCode", {"Black", "Black", "Black", "Black"}, {Wrong, Wrong, Wrong, Wrong, Wrong}},
                    RowCase{"ARepeatPresentOnceElsewhere", {"Green", "Red", "Red", "Yellow"}, {Question, Question, Question, Right, Wrong}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(ColourOrderTest, SlotsTakeTheirColoursTintOpaqueAndARowFillsOnlyAtItsLastColour) {
    StartRun();
    EXPECT_EQ(ShownSlots(game.row.get()), 0);
    Play({"Blue", "Blue", "Green"});
    EXPECT_EQ(ShownSlots(game.row.get()), 3);
    // Slot 1 was filled by the second Blue; its authored alpha of 0.5 has to come out as 1.
    const engine::Color tint = game.row->child(1)->getComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(tint, (engine::Color{0.5f, 0.25f, 0.125f, 1}));
    EXPECT_EQ(game.chosenColors.size(), 3u);
    EXPECT_EQ(game.chosenColors[1].colorType, "Blue");  // a second click on one button places it again
    // With three of four slots filled the row is not judged, so no try is counted and the result
    // mark stays hidden.
    EXPECT_EQ(game.currentTry, 0);
    EXPECT_EQ(MarkOf(game.row->child(4)), Mark::Hidden);
}

TEST_F(ColourOrderTest, AWrongRowOpensAnEmptyRowBelowAndTheNextColoursGoThere) {
    StartRun();
    Play({"Blue", "Blue", "Green", "Black"});
    // One wrong row adds two objects: a copy of the slot row and a copy of the mark row.
    ASSERT_EQ(game.rowsToDelete.size(), 2u);
    engine::GameObject* next = game.currentRow.get();
    ASSERT_NE(next, game.row.get());
    EXPECT_EQ(next->transform().localPosition(), (engine::Vector3{-2, 2.5f, 0}));
    EXPECT_EQ(game.currentCorrectPointsRow->transform().localPosition(), (engine::Vector3{1, 2.5f, 0}));
    EXPECT_EQ(ShownSlots(next), 0);
    EXPECT_EQ(ShownSlots(game.currentCorrectPointsRow.get()), 0);
    Click("Red");
    EXPECT_TRUE(next->child(0)->activeSelf());
    EXPECT_EQ(ShownSlots(game.row.get()), 5);  // the judged row stays as it was
    EXPECT_EQ(game.chosenColors.size(), 1u);
}

TEST_F(ColourOrderTest, RowsStackDownTheFirstColumnThenASecondColumnStartsLevelWithTheFirstRow) {
    StartRun();
    std::vector<engine::Vector3> rows;
    // Seven wrong rows are one short of the 8 tries, so the board does not start over and each
    // round leaves a new current row.
    for (int i = 0; i < 7; ++i) {
        Play({"Black", "Black", "Black", "Black"});
        rows.push_back(game.currentRow->transform().localPosition());
    }
    // The first four wrong rows step y down from 3 to 1. After the fifth, currentTry equals
    // maxRowCountPerColumn, so x goes to -2 + 4 = 2 and y back to 3; the sixth and seventh step
    // down from there.
    EXPECT_EQ(rows, (std::vector<engine::Vector3>{{-2, 2.5f, 0}, {-2, 2, 0}, {-2, 1.5f, 0}, {-2, 1, 0}, {2, 3, 0},
                                                  {2, 2.5f, 0}, {2, 2, 0}}));
}

TEST_F(ColourOrderTest, TheLastWrongTryStartsTheBoardOverWithTheRowsMadeDuringPlayGone) {
    StartRun();
    const int boardChildren = board.childCount();
    for (int i = 0; i < 7; ++i) Play({"Black", "Black", "Black", "Black"});
    // Seven wrong rows with two copies each make 14 new children.
    EXPECT_EQ(board.childCount(), boardChildren + 14);
    // Copied before the eighth row, because the restart empties rowsToDelete; these pointers turn
    // null once their objects are freed.
    std::vector<engine::Ptr<engine::GameObject>> made = game.rowsToDelete;
    Play({"Black", "Black", "Black", "Black"});
    loop.tick(0.25);  // destroyed objects are freed at the frame's end
    EXPECT_EQ(board.childCount(), boardChildren);
    for (const auto& row : made) EXPECT_FALSE(row);
    EXPECT_TRUE(game.rowsToDelete.empty());
    EXPECT_EQ(game.currentRow.get(), game.row.get());
    EXPECT_EQ(game.currentCorrectPointsRow.get(), game.correctPointsRow.get());
    EXPECT_EQ(ShownSlots(game.row.get()), 0);
    EXPECT_EQ(ShownSlots(game.correctPointsRow.get()), 0);
    EXPECT_EQ(game.currentTry, 0);
    // Running out of tries does not end the run, so the right code can still be played on the
    // first row.
    EXPECT_FALSE(game.finished);
    Play({"Red", "Blue", "Green", "Yellow"});
    EXPECT_EQ(MarkOf(game.row->child(4)), Mark::Right);
}

TEST_F(ColourOrderTest, TheRightCodeWinsAfterTheFinishDelayWithTheStarsOfTheTimeTaken) {
    StartRun();
    Play({"Red", "Blue", "Green", "Yellow"});
    EXPECT_EQ(MarkOf(game.row->child(4)), Mark::Right);
    EXPECT_FALSE(game.finished);
    Click("Black");  // the delayed finish runs: a click places nothing more
    EXPECT_EQ(game.chosenColors.size(), 4u);
    Tick(game.finishDelay);
    EXPECT_TRUE(game.finished);
    EXPECT_TRUE(game.MinigameSuccess());
    EXPECT_EQ(game.StarsReached(), 3u);
    EXPECT_EQ(game.Score(), 30u);
}

TEST_F(ColourOrderTest, AWinAfterLostStarsCountsOnlyTheStarsLeft) {
    StartRun();
    game.starsReached = 1;  // the time slider took two
    Play({"Red", "Blue", "Green", "Yellow"});
    Tick(game.finishDelay);
    ASSERT_TRUE(game.finished);
    EXPECT_EQ(game.StarsReached(), 1u);
    // One star left at 10 per star gives 10, where the full three would give 30.
    EXPECT_EQ(game.Score(), 10u);
}

TEST_F(ColourOrderTest, TheAutoplayPlaysTheCodeToAWinAndBlocksClicksMeanwhile) {
    StartRun();
    Play({"Black", "Blue"});
    // The routine runs up to its first wait inside startRoutine, so the board is cleared and input
    // blocked before a frame passes.
    game.startRoutine(game.AutoPlayToFinish());
    EXPECT_TRUE(game.chosenColors.empty());  // it starts the board over
    EXPECT_TRUE(game.blockInput);
    Click("Black");
    EXPECT_TRUE(game.chosenColors.empty());
    // Four frames of 0.25 seconds each outlast one wait of 0.2, which is enough for the four
    // clicks.
    Tick(1);
    EXPECT_EQ(MarksOf(game.correctPointsRow.get(), game.row.get()),
              (std::vector<Mark>{Right, Right, Right, Right, Right}));
    Tick(game.finishDelay);
    EXPECT_TRUE(game.finished);
    EXPECT_TRUE(game.MinigameSuccess());
    EXPECT_EQ(game.StarsReached(), 3u);
}

TEST_F(ColourOrderTest, ANewStartAfterAnAutoplayedRunTakesClicksOnAClearedBoard) {
    StartRun();
    Play({"Black", "Black", "Black", "Black"});
    game.startRoutine(game.AutoPlayToFinish());
    Tick(1 + game.finishDelay);
    ASSERT_TRUE(game.finished);
    // The autoplayed finish leaves the solved row shown and blockInput set; this start has to undo
    // both.
    StartRun();
    EXPECT_FALSE(game.blockInput);
    EXPECT_TRUE(game.rowsToDelete.empty());
    EXPECT_EQ(ShownSlots(game.row.get()), 0);
    EXPECT_EQ(ShownSlots(game.correctPointsRow.get()), 0);
    Click("Blue");
    EXPECT_EQ(game.chosenColors.size(), 1u);
    EXPECT_TRUE(game.row->child(0)->activeSelf());
}

TEST_F(ColourOrderTest, AStartAfterAnInterruptedRunLeavesNoRowsOrHighlightsOfIt) {
    StartRun();
    const int boardChildren = board.childCount();
    // The wrong row adds copies and Blue goes into the second row, so copies and highlights both
    // exist when the run is closed.
    Play({"Black", "Black", "Black", "Black", "Blue"});
    game.OnCloseMiniGameByX();
    EXPECT_FALSE(game.MinigameSuccess());
    StartRun();
    loop.tick(0.25);
    EXPECT_EQ(board.childCount(), boardChildren);
    EXPECT_TRUE(game.chosenPlaceHolders.empty());
    EXPECT_EQ(AlphaOf(Highlight("Blue")), 0);
    EXPECT_EQ(AlphaOf(Highlight("Black")), 0);
}

TEST_F(ColourOrderTest, APlacedColoursHighlightFadesInAndTheHighlightsFadeFullyOutAfterAWrongRow) {
    game.timeToFade = 1;
    StartRun();
    Click("Blue");
    EXPECT_EQ(AlphaOf(Highlight("Blue")), 0);
    loop.tick(0.25);
    loop.tick(0.25);
    // Two frames make half of the 1 second fade from 0 to 1.
    EXPECT_FLOAT_EQ(AlphaOf(Highlight("Blue")), 0.5f);
    Tick(1);
    EXPECT_EQ(AlphaOf(Highlight("Blue")), 1);
    // With the first Blue this makes the wrong row Blue, Blue, Green, Black. Its new fade-ins are
    // still running when it is judged, so the fade-out is put off through toRestart.
    Play({"Blue", "Green", "Black"});
    EXPECT_TRUE(game.toRestart);
    Tick(1.25);  // the last fade-in ends, then every highlight fades out
    EXPECT_FALSE(game.toRestart);
    Tick(1.25);
    EXPECT_EQ(AlphaOf(Highlight("Blue")), 0);
    EXPECT_EQ(AlphaOf(Highlight("Green")), 0);
    EXPECT_EQ(AlphaOf(Highlight("Black")), 0);
    EXPECT_TRUE(game.chosenPlaceHolders.empty());
}

TEST_F(ColourOrderTest, AFadeOfNoTimeSetsTheHighlightAtOnce) {
    game.timeToFade = 0;
    StartRun();
    // With a duration of 0, SetAlpha skips its loop and writes the end value within the click.
    Click("Red");
    EXPECT_EQ(AlphaOf(Highlight("Red")), 1);
    // Red is right in the first slot only, so the row is wrong. Its one highlight is listed four
    // times by then, and fading it out again does no harm.
    Play({"Red", "Red", "Red"});
    EXPECT_EQ(AlphaOf(Highlight("Red")), 0);  // the wrong row's highlights go with nothing left fading
}

TEST_F(ColourOrderTest, ClicksOnNothingOrAnElementOfNoColourPlaceOnlyAColourStillWaiting) {
    engine::GameObject& other = AddSprite("Lever", game.gameObject());
    other.addComponent<Root::ROOT_ClickCallback>();
    // The lever has no entry in elementColors, so GetElement returns null and its click picks no
    // colour.
    auto* lever = other.addComponent<Root::MinigameElementButton>();
    StartRun();
    game.OnButtonUp(nullptr);
    lever->ClickCallback()->Click(Root::ActionButtonEventType::ButtonUp, {});
    EXPECT_TRUE(game.chosenColors.empty());
    // A colour picked on a full row waits through the restart and goes in with the next click.
    Play({"Red", "Blue", "Green", "Yellow", "Black"});
    EXPECT_EQ(game.chosenColors.size(), 4u);
    // The restart empties the row but keeps currentColorActive, so Black still waits for the
    // lever's click.
    game.startRoutine(game.OnMinigameRestart());
    EXPECT_TRUE(game.chosenColors.empty());
    lever->ClickCallback()->Click(Root::ActionButtonEventType::ButtonUp, {});
    ASSERT_EQ(game.chosenColors.size(), 1u);
    EXPECT_EQ(game.chosenColors[0].colorType, "Black");
    // Placing Black used up the pick, so a second click on the lever adds nothing.
    lever->ClickCallback()->Click(Root::ActionButtonEventType::ButtonUp, {});
    EXPECT_EQ(game.chosenColors.size(), 1u);
}

// The length is set apart from the code, so a case can make the two disagree.
struct SetUpCase {
    const char* name;
    Colours code;
    int length;
};

class ColourOrderSetUp : public ColourOrderTest, public testing::WithParamInterface<SetUpCase> {};

TEST_P(ColourOrderSetUp, ABoardThatCannotBePlayedEndsTheRunAsAFailure) {
    game.correctColors = Code(GetParam().code);
    game.ammountOfCorrectColors = GetParam().length;
    StartRun();
    EXPECT_TRUE(game.finished);
    EXPECT_FALSE(game.MinigameSuccess());
    ASSERT_TRUE(confirmation->IsOpen());
    // The popup has one text for every set-up error; the check that failed is named in the log
    // message.
    EXPECT_EQ(UITestScene::TextOf(confirmation->titleText), "Protopype Error");
    EXPECT_EQ(UITestScene::TextOf(confirmation->descriptionText),
              "There are no correct colors asigned, or its size is lower then 4");
    EXPECT_EQ(UITestScene::TextOf(confirmation->okText), "OK");
}

// NoCode and ThreeColours fall under the minimum of 4, the latter although its length of 3 agrees.
// ShorterThanItsLength has 4 colours against a length of 5. LongerThanTheRowHasSlots agrees at 5,
// but the row then needs 5 + 1 = 6 children and has 5.
INSTANTIATE_TEST_SUITE_P(
    Codes, ColourOrderSetUp,
    testing::Values(SetUpCase{"NoCode", {}, 4}, SetUpCase{"ThreeColours", {"Red", "Blue", "Green"}, 3},
                    SetUpCase{"ShorterThanItsLength", {"Red", "Blue", "Green", "Yellow"}, 5},
                    SetUpCase{"LongerThanTheRowHasSlots", {"Red", "Blue", "Green", "Yellow", "Black"}, 5}),
    [](const testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Minigames
