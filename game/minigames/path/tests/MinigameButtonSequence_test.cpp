/*
 * Runs button sequences in their three modes and checks which entry each click is credited to,
 * what shows, and when the run ends; two tests without the fixture check the object placer alone.
 * A test fills the entries with AddEntries, calls StartSequence, which spawns the objects, and
 * then uses Click and Wait. Objects are addressed by spawn order and marks by entry, two
 * numberings that differ once an entry has several copies. Settings, miss area and log capture
 * have to be in place before the start.
 */
#include "game/minigames/path/MinigameButtonSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/path/ButtonSequenceObjectPlacer.h"

namespace Minigames {
namespace {

using SequenceMode = MinigameButtonSequence::MinigameSettingsMode;
using Root::testing_support::MinigameScene;
using Root::testing_support::UITestScene;

constexpr double FrameSeconds = 0.05;
// Both colour fields default to white, so two different colours are needed to tell the next number
// from the rest.
const engine::Color Valid{0, 1, 0, 1};
const engine::Color Other{0.5f, 0.5f, 0.5f, 1};

// What each entry heard.
struct EntryCounts {
    int correct = 0;
    int incorrect = 0;
};

// A button sequence over an 8 x 6 area at (0, 100), objects of 1 x 1 with a number label, marks at spots of
// their own; the templates wait inactive outside the minigame.
class ButtonSequenceTest : public testing::Test, public MinigameScene {
protected:
    ButtonSequenceTest() {
        sequence.transform().setPosition({0, 100, 0});
        // This collider gives the spawn area: x from -4 to 4 and y from 97 to 103 around (0, 100).
        sequence.gameObject().addComponent<engine::BoxCollider2D>()->setSize({8, 6});
        engine::GameObject& background = UITestScene::AddRect("Background", &sequence.gameObject());
        sequence.minigameBackground = background.addComponent<engine::Image>();
        sequence.checkMarkTemplate = &Template("Check");
        sequence.failMarkTemplate = &Template("Fail");
        sequence.validButtonToPressColor = Valid;
        sequence.nonValidButtonToPressColor = Other;
        sequence.SetRandom(&random);
    }

    static engine::GameObject& Template(const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.setActive(false);
        return object;
    }
    engine::GameObject& ButtonTemplate(const std::string& name, bool withCollider = true) {
        engine::GameObject& object = Template(name);
        if (withCollider) object.addComponent<engine::BoxCollider2D>();
        object.addComponent<Root::ROOT_ClickCallback>();
        object.addComponent<Root::MinigameElementButton>();
        engine::GameObject::create("Number", &object).addComponent<engine::Text>();
        return object;
    }
    // Entries in order, each of amount objects.
    void AddEntries(const std::vector<int>& amounts) {
        // The listeners below keep an index and not a reference into counts, so the vector may
        // move its storage. Call AddEntries once per test: a second call would number from 0 again
        // and share the counters of the first entries.
        counts.resize(amounts.size());
        for (size_t i = 0; i < amounts.size(); ++i) {
            ObjectsData entry;
            entry.buttonTemplate = &ButtonTemplate("Button" + std::to_string(i));
            entry.buttonAmount = amounts[i];
            entry.correctClickIconSpawn = &engine::GameObject::create("MarkSpot" + std::to_string(i)).transform();
            entry.OnCorrectClick.addListener([this, i] { ++counts[i].correct; });
            entry.OnIncorrectClick.addListener([this, i] { ++counts[i].incorrect; });
            sequence.buttonsToSpawn.push_back(std::move(entry));
        }
    }
    void StartSequence(SequenceMode mode) {
        sequence.minigameMode = mode;
        Start(sequence, &AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10));
    }
    engine::GameObject& Object(size_t index) const { return *sequence.SpawnedObjects().at(index); }
    // Sends the release alone, directly to the callback. No collider is consulted here, so a test
    // can also click an object that is not due, which is how wrong clicks are made.
    void Click(size_t index) const {
        Object(index).getComponent<Root::ROOT_ClickCallback>()->Click(Root::ActionButtonEventType::ButtonUp, {});
    }
    bool Shown(size_t index) const { return Object(index).activeSelf(); }
    bool ColliderOn(size_t index) const { return Object(index).getComponent<engine::Collider2D>()->enabled(); }
    const engine::Text& Label(size_t index) const { return *sequence.NumberIndicators().at(index); }
    bool CheckShown(size_t entry) const { return sequence.buttonsToSpawn[entry].correctCheckmark->activeSelf(); }
    bool FailShown(size_t entry) const { return sequence.buttonsToSpawn[entry].failCheckmark->activeSelf(); }
    void Wait(double seconds) {
        // The slack of 1e-9 keeps rounding in the summed steps from adding a frame: 1.4 s is 28
        // frames, 1.6 s is 32.
        for (double t = 0; t < seconds - 1e-9; t += FrameSeconds) {
            loop.tick(FrameSeconds);
            if (!sequence.finished) sequence.OnUpdate(static_cast<float>(FrameSeconds));
        }
    }

    engine::Random random{11};
    std::vector<EntryCounts> counts;
    MinigameButtonSequence& sequence = AddMinigame<MinigameButtonSequence>("Sequence");
};

TEST_F(ButtonSequenceTest, InOrderAWrongClickShowsTheCurrentEntrysFailMarkForOneAndAHalfSeconds) {
    AddEntries({1, 1, 1});
    StartSequence(SequenceMode::RequireClickOrder);
    // Entry 0 is the current one, so it gets the fail mark and the event, though the clicked
    // object belongs to entry 2.
    Click(2);
    EXPECT_TRUE(FailShown(0));
    EXPECT_EQ(counts[0].incorrect, 1);
    EXPECT_EQ(counts[2].incorrect, 0);
    EXPECT_EQ(sequence.ButtonsPressedCount(), 0);
    Wait(1.4);
    EXPECT_TRUE(FailShown(0));
    Wait(0.2);
    EXPECT_FALSE(FailShown(0));
}

TEST_F(ButtonSequenceTest, InOrderTheNumberLabelsFollowTheProgressAndOnlyTheNextObjectTakesClicks) {
    AddEntries({1, 1, 1});
    StartSequence(SequenceMode::RequireClickOrder);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Label(i).text(), std::to_string(i + 1));
    EXPECT_EQ(Label(0).color, Valid);
    EXPECT_EQ(Label(1).color, Other);
    EXPECT_EQ(Label(2).color, Other);
    Click(0);
    EXPECT_TRUE(CheckShown(0));
    EXPECT_FALSE(Label(0).gameObject().activeSelf()) << "a pressed label hides";
    EXPECT_EQ(Label(1).color, Valid);
    EXPECT_FALSE(ColliderOn(0));
    EXPECT_TRUE(ColliderOn(1));
    Click(1);
    Click(2);
    // The flag turns true with the last correct click, while finished follows after FinishSeconds,
    // 1.5: still false at 1.4 s, true at 1.6 s.
    EXPECT_TRUE(sequence.MinigameFinished());
    Wait(1.4);
    EXPECT_FALSE(sequence.finished);
    Wait(0.2);
    ASSERT_TRUE(sequence.finished);
    EXPECT_TRUE(sequence.MinigameSuccess());
    EXPECT_FALSE(CheckShown(0)) << "the finish hides the marks";
}

TEST_F(ButtonSequenceTest, InAnyOrderPressingOneObjectAgainCountsAgain) {
    AddEntries({1, 1, 1});
    StartSequence(SequenceMode::NoClickOrder);
    // Progress is a count and does not record which object was pressed: three clicks on object 1
    // complete entries 0, 1 and 2 in turn, so entry 2 shows its check mark although its object was
    // never touched.
    for (int click = 0; click < 3; ++click) Click(1);
    EXPECT_EQ(counts[0].correct + counts[1].correct + counts[2].correct, 3);
    EXPECT_TRUE(CheckShown(2));
    Wait(1.6);
    EXPECT_TRUE(sequence.finished);
    EXPECT_TRUE(sequence.MinigameSuccess());
}

TEST_F(ButtonSequenceTest, ThePopupsCloseCallbackIsAWrongClickForTheCurrentEntry) {
    AddEntries({1, 1});
    StartSequence(SequenceMode::NoClickOrder);
    Click(0);
    // One correct click has moved the sequence on to entry 1, so the close counts against that
    // entry and leaves entry 0 alone.
    popup->Close();
    EXPECT_EQ(counts[1].incorrect, 1);
    EXPECT_TRUE(FailShown(1));
    EXPECT_FALSE(FailShown(0));
}

// Marks, events and labels go by the entry of each object, so more objects than entries never look past
// the last entry, and an entry is done with its last object.
TEST_F(ButtonSequenceTest, EntriesOfSeveralObjectsMapEachObjectToItsEntry) {
    AddEntries({2, 1, 3});
    StartSequence(SequenceMode::RequireClickOrder);
    ASSERT_EQ(sequence.SpawnedObjects().size(), 6u);
    // Amounts 2, 1 and 3 give objects 0 and 1 to entry 0, object 2 to entry 1 and objects 3 to 5
    // to entry 2. Copies are named after the template plus a number from 1, while the labels count
    // through the whole sequence.
    EXPECT_EQ(sequence.ObjectEntries(), (std::vector<size_t>{0, 0, 1, 2, 2, 2}));
    EXPECT_EQ(Object(1).name(), "Button0 2");
    EXPECT_EQ(Label(5).text(), "6");
    Click(0);
    EXPECT_FALSE(CheckShown(0)) << "one of two objects pressed";
    // Object 1 is due and still belongs to entry 0, so the fail mark shows there. The progress
    // stays, and the loop below goes on from object 1.
    Click(3);
    EXPECT_TRUE(FailShown(0));
    EXPECT_EQ(counts[0].incorrect, 1);
    for (size_t i = 1; i < 6; ++i) Click(i);
    // OnCorrectClick fires for each object of an entry, unlike the check mark, which waits for the
    // last one.
    EXPECT_EQ(counts[0].correct, 2);
    EXPECT_EQ(counts[1].correct, 1);
    EXPECT_EQ(counts[2].correct, 3);
    for (size_t entry = 0; entry < 3; ++entry) EXPECT_TRUE(CheckShown(entry)) << entry;
    EXPECT_TRUE(sequence.MinigameFinished());
}

TEST_F(ButtonSequenceTest, TheLastEntryOfSeveralObjectsEndsTheRunOnlyWithItsLastObject) {
    AddEntries({1, 3});
    StartSequence(SequenceMode::NoClickOrder);
    Click(0);
    Click(1);
    EXPECT_FALSE(sequence.MinigameFinished());
    // Entry 1 needs three correct clicks after the one for entry 0. Objects 1, 1 and 2 supply
    // them, so the run ends at the fourth click with object 3 unpressed.
    Click(1);
    EXPECT_FALSE(sequence.MinigameFinished());
    Click(2);
    EXPECT_TRUE(sequence.MinigameFinished());
}

TEST_F(ButtonSequenceTest, ALaterStartReusesTheObjectsAndMarksAndCountsFromZero) {
    AddEntries({1, 2});
    StartSequence(SequenceMode::NoClickOrder);
    // Copies the pointers, so the later comparison shows that the very same objects are used
    // again; the child count shows that nothing else was added to the background.
    const std::vector<engine::Ptr<engine::GameObject>> objects = sequence.SpawnedObjects();
    const engine::GameObject* check = sequence.buttonsToSpawn[0].correctCheckmark.get();
    const int children = sequence.minigameBackground->gameObject().childCount();
    Click(0);
    sequence.OnCloseMiniGameByX();
    StartSequence(SequenceMode::NoClickOrder);
    EXPECT_EQ(sequence.SpawnedObjects(), objects);
    EXPECT_EQ(sequence.buttonsToSpawn[0].correctCheckmark.get(), check);
    EXPECT_EQ(sequence.minigameBackground->gameObject().childCount(), children);
    EXPECT_EQ(sequence.ButtonsPressedCount(), 0);
    EXPECT_FALSE(CheckShown(0));
    for (size_t i = 0; i < objects.size(); ++i) EXPECT_TRUE(Shown(i)) << i;
}

TEST_F(ButtonSequenceTest, OneAfterTheOtherOnlyTheNextObjectShowsAndMissesCountUntilTheLastClick) {
    AddEntries({1, 1});
    engine::GameObject& missArea = engine::GameObject::create("MissArea", &sequence.gameObject());
    sequence.missClickableArea = missArea.addComponent<engine::BoxCollider2D>();
    auto* missClick = missArea.addComponent<Root::ROOT_ClickCallback>();
    int misses = 0;
    sequence.onMiss.addListener([&] { ++misses; });
    StartSequence(SequenceMode::ClickAndShowNextMode);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    missClick->Click(Root::ActionButtonEventType::ButtonUp, {});
    EXPECT_EQ(misses, 1);
    Click(0);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(ColliderOn(0));
    Click(1);
    // The last correct click has completed the sequence and the run is waiting out its 1.5 s,
    // during which misses no longer count.
    missClick->Click(Root::ActionButtonEventType::ButtonUp, {});
    EXPECT_EQ(misses, 1) << "no miss after the last correct click";
    // The area is listened to once, however often the run starts.
    Wait(1.6);
    StartSequence(SequenceMode::ClickAndShowNextMode);
    missClick->Click(Root::ActionButtonEventType::ButtonUp, {});
    // One more than before; a second listener from the second start would have made it 3.
    EXPECT_EQ(misses, 2);
}

TEST_F(ButtonSequenceTest, MissesCountOnlyOneAfterTheOther) {
    AddEntries({1});
    engine::GameObject& missArea = engine::GameObject::create("MissArea", &sequence.gameObject());
    sequence.missClickableArea = missArea.addComponent<engine::BoxCollider2D>();
    auto* missClick = missArea.addComponent<Root::ROOT_ClickCallback>();
    int misses = 0;
    sequence.onMiss.addListener([&] { ++misses; });
    StartSequence(SequenceMode::RequireClickOrder);
    missClick->Click(Root::ActionButtonEventType::ButtonUp, {});
    EXPECT_EQ(misses, 0);
}

TEST_F(ButtonSequenceTest, ScatteredObjectsStayInsideTheArea) {
    AddEntries({1, 1, 1, 1});
    StartSequence(SequenceMode::NoClickOrder);
    const engine::Bounds area = sequence.BoundsArea();
    EXPECT_NEAR(area.extents.x, 4, 1e-4f);
    EXPECT_FALSE(sequence.getComponent<engine::Collider2D>()->enabled()) << "its own collider only measures";
    for (size_t i = 0; i < 4; ++i) {
        // The whole box is tested, not the centre: with 1 x 1 objects the centres must lie within
        // x -3.5 to 3.5 and y 97.5 to 102.5. The slack of 1e-4 absorbs float rounding.
        const engine::Bounds bounds = Object(i).getComponent<engine::Collider2D>()->bounds();
        EXPECT_GE(bounds.min().x, area.min().x - 1e-4f) << i;
        EXPECT_LE(bounds.max().x, area.max().x + 1e-4f) << i;
        EXPECT_GE(bounds.min().y, area.min().y - 1e-4f) << i;
        EXPECT_LE(bounds.max().y, area.max().y + 1e-4f) << i;
        EXPECT_TRUE(ColliderOn(i)) << i;
    }
}

TEST_F(ButtonSequenceTest, WithoutRandomPositionsEachObjectGoesToItsSpawnOrReportsTheEmptyField) {
    AddEntries({1, 1});
    sequence.randomPositions = false;
    engine::GameObject& spot = engine::GameObject::create("Spot");
    spot.transform().setPosition({2, 101, 0});
    sequence.buttonsToSpawn[0].buttonSpawn = &spot.transform();
    engine::LogCapture log;
    // AddEntries leaves buttonSpawn empty and only entry 0 was given one since, so the start logs
    // entry 1 by its template's name.
    StartSequence(SequenceMode::NoClickOrder);
    EXPECT_EQ(Object(0).transform().position(), (engine::Vector3{2, 101, 0}));
    EXPECT_TRUE(log.contains("button template Button1 has an empty buttonSpawn field!"));
}

TEST_F(ButtonSequenceTest, ANextObjectWithoutColliderIsReported) {
    AddEntries({1});
    ObjectsData bare;
    bare.buttonTemplate = &ButtonTemplate("Bare", false);
    sequence.buttonsToSpawn.push_back(std::move(bare));
    engine::LogCapture log;
    StartSequence(SequenceMode::RequireClickOrder);
    // The correct click makes the bare object the next one, whose collider would be switched on;
    // with none there, the log names the object by template name and copy number.
    Click(0);
    EXPECT_TRUE(log.contains("Minigame button sequencer -object Bare 1 don't have collider 2D component!"));
}

TEST_F(ButtonSequenceTest, EntriesWithoutObjectsAreReportedAndLeftOutOfTheSequence) {
    AddEntries({1, 0});
    engine::LogCapture log;
    StartSequence(SequenceMode::RequireClickOrder);
    // The log counts entries from 1, so index 1 reads as entry 2.
    EXPECT_TRUE(log.contains("entry 2 spawns no object"));
    ASSERT_EQ(sequence.SpawnedObjects().size(), 1u);
    Click(0);
    EXPECT_TRUE(sequence.MinigameFinished());
}

TEST_F(ButtonSequenceTest, WithNoObjectAtAllEveryClickIsWrongAndTheRunGoesOn) {
    engine::LogCapture log;
    StartSequence(SequenceMode::NoClickOrder);
    EXPECT_TRUE(log.contains("no objects to press"));
    // No object matches a null button and there is no current entry to mark. An empty sequence
    // must not pass as complete, or this run would end with nothing pressed.
    sequence.OnButtonUp(nullptr);
    EXPECT_FALSE(sequence.MinigameFinished());
    EXPECT_FALSE(sequence.finished);
}

// Many objects in a 10 x 10 area: apart unless only one shows at a time.
TEST(ButtonSequenceObjectPlacerTest, ObjectsCloserThanTheMinimumAreDrawnAgainUnlessAskedToIgnoreIt) {
    Root::testing_support::ScopedGameState state{"placer"};
    const engine::Bounds area = engine::Bounds::fromCenterSize({0, 0, 0}, {10, 10, 0});
    for (bool ignore : {false, true}) {
        int closePairs = 0;
        // Five objects make 10 pairs, so twenty seeds give 200, and a single lucky layout does not
        // decide the outcome.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random random{seed};
            ButtonSequenceObjectPlacer placer(5, nullptr, {}, &random);
            engine::GameObject& parent = engine::GameObject::create("Parent");
            std::vector<engine::Ptr<engine::GameObject>> objects;
            for (int i = 0; i < 5; ++i) objects.emplace_back(&engine::GameObject::create("O", &parent));
            placer.PlaceObjectsOnRandomSpots(objects, area, &parent.transform(),
                                             std::vector<engine::Bounds>(5, {{}, {0.5f, 0.5f, 0}}), ignore);
            for (size_t i = 0; i < objects.size(); ++i) {
                for (size_t j = 0; j < i; ++j) {
                    const engine::Vector3 a = objects[i]->transform().localPosition();
                    const engine::Vector3 b = objects[j]->transform().localPosition();
                    closePairs += engine::distance(a, b) < ButtonSequenceObjectPlacer::MinDistanceBetweenObjects;
                }
            }
        }
        if (ignore) {
            EXPECT_GT(closePairs, 0);
        } else {
            EXPECT_EQ(closePairs, 0);
        }
    }
}

TEST(ButtonSequenceObjectPlacerTest, ThePlayfieldIsCutIntoChunksWithoutDividingByZero) {
    Root::testing_support::ScopedGameState state{"placer"};
    struct Case {
        int count, columns, rows;
    };
    // With at least one object the grid has more chunks than objects: 6 for 3, 16 for 8. No
    // objects give a grid of 0 x 0, whose dimensions must not be divided by.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 2, 1}, Case{2, 2, 2}, Case{3, 3, 2}, Case{8, 4, 4}}) {
        const ButtonSequenceObjectPlacer placer(c.count, nullptr, {});
        EXPECT_EQ(placer.chunksDimensionsLengths[0], c.columns) << c.count;
        EXPECT_EQ(placer.chunksDimensionsLengths[1], c.rows) << c.count;
        EXPECT_EQ(placer.chunkWidth, 0.f) << "no playfield, no size";
    }
    engine::Random random{3};
    engine::GameObject& field = UITestScene::AddRect("Field", nullptr);
    auto* image = field.addComponent<engine::Image>();
    image->rectTransform().setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 7);
    image->rectTransform().setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 5);
    // The border of 1 is taken off each dimension once, half on either side: 7 - 1 = 6 over 3
    // columns and 5 - 1 = 4 over 2 rows give chunks of 2 x 2, from (-3, -2) to (3, 2).
    ButtonSequenceObjectPlacer placer(3, image, {1, 1}, &random);
    EXPECT_FLOAT_EQ(placer.chunkWidth, 2);
    EXPECT_FLOAT_EQ(placer.chunkHeight, 2);
    // Chunks are numbered from 1, row by row, and the pair is row then column: with 3 columns, 5 =
    // 3 + 2 is row 2, column 2.
    EXPECT_EQ(placer.GetChunkPlace(5), (std::pair<int, int>{2, 2}));
    const std::vector<engine::Vector2> points = placer.GetPositionsToPlace();
    ASSERT_EQ(placer.chosenChunksNumbers.size(), 3u);
    for (size_t i = 0; i < points.size(); ++i) {
        const int number = placer.chosenChunksNumbers[i];
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 6);
        const auto [row, column] = placer.GetChunkPlace(number);
        // Chunk 5, for example, spans x from -3 + 2 = -1 to 1 and y from -2 + 2 = 0 to 2.
        EXPECT_GE(points[i].x, -3 + 2.f * static_cast<float>(column - 1) - 1e-4f);
        EXPECT_LE(points[i].x, -3 + 2.f * static_cast<float>(column) + 1e-4f);
        EXPECT_GE(points[i].y, -2 + 2.f * static_cast<float>(row - 1) - 1e-4f);
        EXPECT_LE(points[i].y, -2 + 2.f * static_cast<float>(row) + 1e-4f);
    }
    // Three different numbers out of six: no chunk is used twice, which keeps two objects from
    // sharing one.
    EXPECT_NE(placer.chosenChunksNumbers[0], placer.chosenChunksNumbers[1]);
    EXPECT_NE(placer.chosenChunksNumbers[1], placer.chosenChunksNumbers[2]);
    EXPECT_NE(placer.chosenChunksNumbers[0], placer.chosenChunksNumbers[2]);
}

}  // namespace
}  // namespace Minigames
