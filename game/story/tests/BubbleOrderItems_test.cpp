/*
 * Covers what an order bubble shows: rows of icons, ticking them off, reserving one for a flight,
 * markers for later orders, and the mood. Icon tests start from OrderBubble(), which hands back a
 * bubble that is laid out and fully faded in. For the customer tests, Customer() makes an object
 * that carries both a BubbleSpeaker and a FakeCustomer and leaves the speaker in a fixture field.
 * The test fills in the customer and then passes that speaker to SetSpeaker(), through which the
 * bubble finds the customer's figures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleItem.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/BubbleUi.h"
#include "game/story/bubbles/IBubbleCustomer.h"
#include "game/story/tests/BubbleTestSupport.h"

namespace Root {
namespace {

using testing_support::BubbleTest;
using Type = Bubble::BubbleType;

// Each call makes a new sprite, so two pictures of the same size are still different items. A test
// that needs equal pictures passes the same pointer twice.
std::shared_ptr<engine::Sprite> Picture(int width, int height) {
    return engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(width, height));
}

// What an order bubble reads of the customer speaking it.
class FakeCustomer : public engine::Component, public IBubbleCustomer {
public:
    float BubbleMood(bool fillBubble) const override { return fillBubble ? fillMood : mood; }
    bool IsOrdering() const override { return ordering; }
    bool HoldsKeyOutsideOrder() const override { return keyOutsideOrder; }
    int OrdersLeft() const override { return ordersLeft; }
    bool IsSideObjectiveCharacter() const override { return objectiveCharacter; }

    float mood = 0;
    float fillMood = 0;
    // The defaults describe a customer on its last order, which shows no markers, so a test sets
    // only the fields it is about.
    bool ordering = true;
    bool keyOutsideOrder = false;
    int ordersLeft = 1;
    bool objectiveCharacter = false;
};

class BubbleOrderTest : public BubbleTest {
protected:
    Bubble& OrderBubble(const BubbleSprites& pictures) {
        Bubble& bubble = ShowBubble(Type::Hearts);
        bubble.SetSprites(pictures);
        // The content sizes the balloon around the icons and shows them; then the fade-in ends.
        bubble.UpdateByType();
        TickFor(1);
        return bubble;
    }

    // Each call makes a new object and points speaker at it, so SetSpeaker(speaker) uses the
    // latest customer. Both components have to sit on one object for the bubble to get from the
    // speaker to the customer.
    FakeCustomer& Customer() {
        engine::GameObject& object = engine::GameObject::create("Customer");
        speaker = object.addComponent<BubbleSpeaker>();
        return *object.addComponent<FakeCustomer>();
    }

    static std::vector<const engine::GameObject*> ShownMarkers(const Bubble& bubble) {
        std::vector<const engine::GameObject*> shown;
        // The bubble's list can hold empty entries and markers hidden for reuse, so its length is
        // not the number on show.
        for (const auto& marker : bubble.NextOrdersMarkers()) {
            if (marker && marker->gameObject().activeSelf()) shown.push_back(&marker->gameObject());
        }
        return shown;
    }

    BubbleSpeaker* speaker = nullptr;
};

TEST_F(BubbleOrderTest, PicturesStandTwoToARowAndEveryRowIsAsWideAsTheWidest) {
    Bubble& bubble = OrderBubble({Picture(40, 20), Picture(60, 30), Picture(80, 40)});

    const engine::GameObject& items = bubble.itemsRT->gameObject();
    ASSERT_EQ(items.childCount(), 2);
    EXPECT_EQ(items.child(0)->name(), "HGroup");
    ASSERT_EQ(items.child(0)->childCount(), 2);
    ASSERT_EQ(items.child(1)->childCount(), 1);
    const engine::GameObject& icon = *items.child(0)->child(1);
    EXPECT_EQ(icon.name(), "Item");
    EXPECT_EQ(icon.child(0)->name(), "Checkmark");
    // Icons are drawn at three quarters of the picture's size: 60 by 30 becomes 45 by 22.5. In the
    // same way 40 gives the 30 and 80 gives the 60 used in the widths below.
    EXPECT_FLOAT_EQ(RectOf(&icon)->width(), 45);
    EXPECT_FLOAT_EQ(RectOf(&icon)->height(), 22.5f);
    // 30 + 4 + 45 for the first row; the last row's single 60 + 4 is stretched to it.
    EXPECT_FLOAT_EQ(RectOf(items.child(0))->width(), 79);
    EXPECT_FLOAT_EQ(RectOf(items.child(1))->width(), 79);
    EXPECT_EQ(bubble.BubbleItems.size(), 3u);
}

TEST_F(BubbleOrderTest, AnEmptyListKeepsTheIconsAndANewListReplacesThem) {
    Bubble& bubble = OrderBubble({Picture(40, 20), Picture(40, 20)});
    bubble.SetSprites({});
    EXPECT_EQ(bubble.BubbleItems.size(), 2u);
    EXPECT_EQ(bubble.Sprites().size(), 2u);

    // The old row is gone as soon as the call returns, with no frame in between, so only the new
    // row is counted.
    bubble.SetSprites({Picture(10, 10)});
    EXPECT_EQ(bubble.itemsRT->gameObject().childCount(), 1);
    EXPECT_EQ(bubble.BubbleItems.size(), 1u);
}

TEST_F(BubbleOrderTest, EqualPicturesAreTickedOffInTurnAndTheMarkTakesTheIconsOpacityInRealTime) {
    const auto bread = Picture(40, 40);
    Bubble& bubble = OrderBubble({bread, Picture(20, 20), bread});
    // With two icons to a row, this row holds the first bread and the small picture; the second
    // bread stands alone in the next row.
    const engine::GameObject& row = *bubble.itemsRT->gameObject().child(0);
    auto* firstIcon = row.child(0)->getComponent<engine::RawImage>();
    auto* firstMark = row.child(0)->child(0)->getComponent<engine::RawImage>();

    // With scaled time stopped, the change from icon to mark can only finish if it runs on real
    // time.
    engine::Time::setTimeScale(0);
    bubble.CheckItem(bread);
    // Ticking off takes the first match out of BubbleItems, while its icon stays in the row to
    // fade. The small picture moves to index 0 and the second bread to index 1.
    EXPECT_EQ(bubble.BubbleItems.size(), 2u);
    EXPECT_EQ(bubble.BubbleItems[1]->ItemSprite(), bread);
    TickFor(0.2);
    EXPECT_FLOAT_EQ(firstIcon->color.a, 0);
    EXPECT_FLOAT_EQ(firstMark->color.a, 1);

    bubble.CheckItem(bread);
    EXPECT_EQ(bubble.BubbleItems.size(), 1u);
    // No bread is left to match, so this call changes nothing and the small picture stays in the
    // list.
    bubble.CheckItem(bread);
    EXPECT_EQ(bubble.BubbleItems.size(), 1u);
}

TEST_F(BubbleOrderTest, AnIconReservedForAFlightIsNotHandedOutAgainUntilReleased) {
    const auto coffee = Picture(40, 40);
    Bubble& bubble = OrderBubble({coffee});
    // The lookup also reserves the icon it returns, which is why the same question gets null a
    // moment later.
    BubbleItem* target = bubble.GetBubbleItemBySprite(coffee);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->ItemRectTransform(), RectOf(&target->gameObject()));
    EXPECT_EQ(bubble.GetBubbleItemBySprite(coffee), nullptr);
    // A new sprite of the same size finds nothing, since the match is by sprite and not by look.
    EXPECT_EQ(bubble.GetBubbleItemBySprite(Picture(40, 40)), nullptr);
    // This releases the reservation, and the same icon can be handed out again.
    bubble.RefreshTemporaryBusyItems();
    EXPECT_EQ(bubble.GetBubbleItemBySprite(coffee), target);
}

TEST_F(BubbleOrderTest, ReplacingAPictureChangesTheIconButNotItsLookup) {
    const auto bread = Picture(40, 40);
    const auto paid = Picture(30, 30);
    Bubble& bubble = OrderBubble({bread});
    bubble.ReplaceItemSprite(paid, 0);
    const engine::GameObject& icon = *bubble.itemsRT->gameObject().child(0)->child(0);
    EXPECT_EQ(icon.getComponent<engine::RawImage>()->texture(), paid->texture());
    // The icon now draws the paid picture, but the item still answers to bread, the sprite it was
    // created for.
    EXPECT_EQ(bubble.BubbleItems[0]->ItemSprite(), bread);
    // Index 5 lies beyond the single icon; the call has to return without touching anything.
    bubble.ReplaceItemSprite(paid, 5);
}

TEST_F(BubbleOrderTest, NextOrderMarkersCountTheOrdersStillToCome) {
    struct Case {
        const char* what;
        bool ordering;
        bool keyOutsideOrder;
        int ordersLeft;
        bool objectiveCharacter;
        std::size_t markers;
    };
    // The order in progress is not counted: 3 left gives 2 markers, and 9 left gives 8, cut to the
    // maximum of 2. A key outside the order counts as one order to come even though the customer
    // is not ordering.
    for (const Case c : {Case{"three orders left", true, false, 3, false, 2}, Case{"many left", true, false, 9, false, 2},
                         Case{"the last order", true, false, 1, false, 0},
                         Case{"seated with a key its order lacks", false, true, 1, false, 1},
                         Case{"not ordering", false, false, 3, false, 0},
                         Case{"the side objective's character", true, false, 3, true, 0}}) {
        SCOPED_TRACE(c.what);
        Bubble& bubble = ShowBubble(Type::Hearts);
        bubble.maxNextOrderMarkers = 2;
        FakeCustomer& customer = Customer();
        // The customer is filled in before SetSpeaker(), because the markers are counted right
        // after that call with no frame in between.
        customer.ordering = c.ordering;
        customer.keyOutsideOrder = c.keyOutsideOrder;
        customer.ordersLeft = c.ordersLeft;
        customer.objectiveCharacter = c.objectiveCharacter;
        bubble.SetSpeaker(speaker);
        EXPECT_EQ(ShownMarkers(bubble).size(), c.markers);
    }
}

TEST_F(BubbleOrderTest, MarkersStepBehindTheBalloonAndAreReusedByTheNextSpeaker) {
    Bubble& bubble = ShowBubble(Type::Hearts);
    bubble.maxNextOrderMarkers = 2;
    Customer().ordersLeft = 3;
    bubble.SetSpeaker(speaker);
    const auto shown = ShownMarkers(bubble);
    ASSERT_EQ(shown.size(), 2u);
    // The second marker is checked at 10, twice as far out as the first at 5.
    EXPECT_FLOAT_EQ(RectOf(shown[0])->offsetMin().x, 5);
    EXPECT_FLOAT_EQ(RectOf(shown[1])->offsetMax().y, 10);
    // Being the first sibling puts the farther marker behind everything else in the balloon.
    EXPECT_EQ(shown[1]->siblingIndex(), 0);
    EXPECT_EQ(shown[0]->getComponent<engine::Image>()->sprite(), bubble.rectangularI->sprite());

    // A second customer with two orders left needs one marker. The other is hidden but stays in
    // the list, so the list still has two entries.
    Customer().ordersLeft = 2;
    bubble.SetSpeaker(speaker);
    EXPECT_EQ(ShownMarkers(bubble).size(), 1u);
    EXPECT_EQ(bubble.NextOrdersMarkers().size(), 2u);
}

TEST_F(BubbleOrderTest, MarkerOpacitiesFallToTheLastOnesAndASingleMarkerIsOpaque) {
    struct Case {
        int markers;
        std::vector<float> alphas;
    };
    // Opacity falls in equal steps from 1 to the last marker's value: with three markers the step
    // is (1 - 0.4) / 2 = 0.3, giving 1, 0.7 and 0.4. A single marker has no steps to share out and
    // stays at 1 instead of taking 0.4.
    for (const Case& c : {Case{3, {1, 0.7f, 0.4f}}, Case{1, {1}}, Case{0, {}}}) {
        SCOPED_TRACE(c.markers);
        Bubble& bubble = MakeBubble();
        // Both settings are in place before InitBubble(), as the opacities are read straight after
        // it.
        bubble.maxNextOrderMarkers = c.markers;
        bubble.alphaOfLastNextOrderMarker = 0.4f;
        bubble.InitBubble(false);
        ASSERT_EQ(bubble.nextOrdersMarkersAlphas.size(), c.alphas.size());
        for (std::size_t i = 0; i < c.alphas.size(); ++i) EXPECT_FLOAT_EQ(bubble.nextOrdersMarkersAlphas[i], c.alphas[i]);
    }
}

TEST_F(BubbleOrderTest, TheMoodComesFromTheSpeakingCustomerByTheBubblesKind) {
    for (const Type type : {Type::Fill, Type::Hearts}) {
        Bubble& bubble = ShowBubble(type);
        FakeCustomer& customer = Customer();
        // The two moods differ, so the result shows which one was read: 4 for a Fill bubble and
        // 2.5 for a Hearts one.
        customer.mood = 2.5f;
        customer.fillMood = 4;
        // A customer exists by now, but the bubble has not been given its speaker, so the mood
        // stays 0.
        bubble.UpdateMoodValue();
        EXPECT_FLOAT_EQ(bubble.Mood(), 0) << "without a speaker";
        bubble.SetSpeaker(speaker);
        bubble.UpdateMoodValue();
        EXPECT_FLOAT_EQ(bubble.Mood(), type == Type::Fill ? 4 : 2.5f);
    }
    Bubble& plain = ShowBubble(Type::Hearts);
    // This speaker's object has no customer component, and the mood is again 0.
    plain.SetSpeaker(engine::GameObject::create("Passer-by").addComponent<BubbleSpeaker>());
    plain.UpdateMoodValue();
    EXPECT_FLOAT_EQ(plain.Mood(), 0);
}

}  // namespace
}  // namespace Root
