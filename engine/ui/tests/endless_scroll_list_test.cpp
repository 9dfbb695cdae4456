/*
 * Checks that recycling a horizontal row of four children reorders the siblings and shifts the
 * wrapped child to the opposite end, by moving the content, calling recycle() directly and reading
 * back names and world positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/endless_scroll_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/tests/rect_test_support.h"

namespace engine {
namespace {

// Four children a hundred apart around the centre of a view at the origin.
class EndlessScrollListTest : public testing::Test {
protected:
    void SetUp() override {
        RectTransform& view = test::makeRect("View");
        scroll = view.gameObject().addComponent<ScrollRect>();
        list = view.gameObject().addComponent<EndlessScrollList>();
        content = &test::makeRect("Content", &view.gameObject());
        scroll->content = content;
        for (const char* name : {"A", "B", "C", "D"}) test::makeRect(name, &content->gameObject());
        for (int i = 0; i < 4; ++i) child(i).setAnchoredPosition({-150.0f + 100.0f * i, 0});
    }
    // Looks up by current sibling index, so after a recycle child(0) is whichever child now comes
    // first. The unchecked cast relies on makeRect having built the children.
    RectTransform& child(int index) const {
        return static_cast<RectTransform&>(content->gameObject().child(index)->transform());
    }
    std::string order() const {
        std::string names;
        for (int i = 0; i < 4; ++i) names += content->gameObject().child(i)->name();
        return names;
    }

    ScrollRect* scroll = nullptr;
    EndlessScrollList* list = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(EndlessScrollListTest, AChildDriftingPastHalfTheRowMovesToTheOtherEnd) {
    struct Case {
        float contentX;
        std::string order;
        float firstX;  // world x of the child now first
    };
    // At -120, A sits at -270 and wraps behind D, leaving B first at -50 - 120 = -170. At 120, D
    // reaches 270 and wraps to 270 - 400 = -130. At -40, A is only at -190, so nothing moves.
    const Case cases[] = {{-120, "BCDA", -170}, {120, "DABC", -130}, {-40, "ABCD", -190}};
    for (const Case& c : cases) {
        // Rebuilds the row so that one case's reordering cannot carry into the next.
        SetUp();
        content->setAnchoredPosition({c.contentX, 0});
        list->recycle();
        EXPECT_EQ(order(), c.order) << c.contentX;
        EXPECT_NEAR(child(0).position().x, c.firstX, 1e-3) << c.contentX;
    }
}

}  // namespace
}  // namespace engine
