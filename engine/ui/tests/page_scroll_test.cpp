/*
 * Tests a pager that lays pages side by side in a content rect and slides that rect to show one of
 * them. The fixture wires the pager to two buttons, records its events as strings in one log, adds
 * three pages and then empties the log, so that a test sees just the events it causes. Tests turn
 * pages by click, by direct call or by drag events, then compare the current page, the content's x
 * position and, in some, the order of the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/page_scroll.h"
#include "ui_event_fixture.h"

namespace engine::test {
namespace {

// A pager 400 wide on an overlay canvas, its arrows beside it, three pages of one button each.
class PageScrollTest : public UiEventTest {
protected:
    // The content rect and buttons are assigned and the events subscribed before the first page is
    // added, so the pager is complete by then. The canvas already exists, as its member
    // initialiser runs before this.
    void SetUp() override {
        GameObject& root = makeRect("Pager", canvas.gameObject(), {}, {400, 200});
        prev = &makeButton("Prev", canvas.gameObject(), {-300, 0});
        next = &makeButton("Next", canvas.gameObject(), {300, 0});
        GameObject& holder = makeRect("Content", root, {}, {400, 200});
        pager = root.addComponent<PageScroll>();
        pager->content = static_cast<RectTransform*>(&holder.transform());
        pager->prevButton = prev;
        pager->nextButton = next;
        subscriptions.push_back(pager->pageChanged.subscribe([this](int page) { log.push_back("changed " + std::to_string(page)); }));
        subscriptions.push_back(pager->pageChangeEnd.subscribe([this](int page) { log.push_back("end " + std::to_string(page)); }));
        subscriptions.push_back(pager->leftButtonsDisabled.subscribe([this] { log.push_back("left off"); }));
        subscriptions.push_back(pager->rightButtonsDisabled.subscribe([this] { log.push_back("right off"); }));
        for (int i = 0; i < 3; ++i) AddPage("Page" + std::to_string(i));
        frame();
        // Drops what adding the pages and the first frame may have logged; the tests compare the
        // whole log.
        log.clear();
    }
    void AddPage(const std::string& name) {
        // The page starts out under the canvas; addPage then makes it a child of the content,
        // where the tests look it up by index.
        GameObject& page = makeRect(name, canvas.gameObject(), {}, {400, 200});
        makeButton(name + "Button", page);
        pager->addPage(page);
    }
    PointerEventData pointerAt(Vector2 point) {
        PointerEventData data(system);
        data.position = point;
        return data;
    }
    // The content moves left as the page number grows: 0 for the first page, -400 for the second,
    // -800 for the third.
    float ContentX() const { return pager->content->anchoredPosition().x; }

    Canvas& canvas = makeCanvas("Canvas");
    Button* prev = nullptr;
    Button* next = nullptr;
    PageScroll* pager = nullptr;
    std::vector<Subscription> subscriptions;
    std::vector<std::string> log;
};

TEST_F(PageScrollTest, PagesSitSideBySideAndTheFirstIsShown) {
    EXPECT_EQ(pager->pageCount(), 3);
    EXPECT_EQ(pager->currentPage(), 0);
    for (int i = 0; i < 3; ++i) {
        const auto& rect = static_cast<const RectTransform&>(pager->content->gameObject().child(i)->transform());
        EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 400.0f * static_cast<float>(i));
    }
    EXPECT_FALSE(prev->interactable());
    EXPECT_TRUE(next->interactable());
}

TEST_F(PageScrollTest, TheNextButtonGlidesInRealTimeAndEndsOnThePage) {
    // Scaled time stands still from here on, so the glide can finish only if it runs on unscaled
    // time.
    Time::setTimeScale(0);
    clickAt(centre + Vector2{300, 0});
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_TRUE(pager->gliding());
    // The change is announced when the glide starts; the end event follows once the content has
    // arrived.
    EXPECT_EQ(log, (std::vector<std::string>{"changed 1"}));
    frame();
    EXPECT_FALSE(pager->gliding()) << "0.3 s of glide are over after the frames of the click and one more";
    EXPECT_FLOAT_EQ(ContentX(), -400.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"changed 1", "end 1"}));
    EXPECT_TRUE(prev->interactable());
    // The scale is global and would leak into later tests. A failed EXPECT does not leave the
    // function, so this line is still reached.
    Time::setTimeScale(1);
}

TEST_F(PageScrollTest, ChangesAtOnceAreClampedAndTheEndButtonsReportTurningOff) {
    struct Case {
        int asked, shown;
        std::vector<std::string> log;
    };
    // The cases build on each other: the second asks for page 2 while the first has already left
    // the pager there, so no event is due. Asking for 5 is clamped to the last page, 2, and -3 to
    // 0.
    const Case cases[] = {
        {5, 2, {"changed 2", "right off", "end 2"}},
        {2, 2, {}},
        {-3, 0, {"changed 0", "left off", "end 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        log.clear();
        pager->changePage(c.asked, true);
        EXPECT_EQ(pager->currentPage(), c.shown);
        EXPECT_FLOAT_EQ(ContentX(), -400.0f * static_cast<float>(c.shown));
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(PageScrollTest, ASwipePastTheThresholdTurnsThePageAndAShortOneSpringsBack) {
    struct Case {
        float dx;
        int page;
    };
    // These run in sequence on one pager: -100 turns page 0 to page 1, -30 is too short and
    // springs back to 1, and 100 returns to 0.
    for (const Case c : {Case{-100, 1}, Case{-30, 1}, Case{100, 0}}) {
        SCOPED_TRACE(c.dx);
        PointerEventData data = pointerAt(centre);
        pager->onBeginDrag(data);
        data.position = centre + Vector2{c.dx, 0};
        pager->onDrag(data);
        // During the drag the content follows the pointer one to one: the second case starts at
        // -400 and reads -430 here.
        EXPECT_FLOAT_EQ(ContentX(), -400.0f * static_cast<float>(pager->currentPage()) + c.dx);
        pager->onEndDrag(data);
        // Gives the glide after the release time to finish before the position is compared.
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(pager->currentPage(), c.page);
        EXPECT_FLOAT_EQ(ContentX(), -400.0f * static_cast<float>(c.page));
    }
}

TEST_F(PageScrollTest, AWiderSpacingPutsTheOtherPagesFurtherOut) {
    pager->pageSpacing = 2000;
    pager->changePage(1, true);
    AddPage("Page3");
    // The new page has index 3, so it sits at 3 * 2000. Adding it leaves page 1 in view.
    EXPECT_FLOAT_EQ(static_cast<const RectTransform&>(pager->content->gameObject().child(3)->transform()).anchoredPosition().x,
                    6000.0f);
    EXPECT_FLOAT_EQ(ContentX(), -2000.0f);
}

TEST_F(PageScrollTest, ARebuildKeepsTheAskedPage) {
    pager->changePage(2, true);
    pager->removeAllPages();
    EXPECT_EQ(pager->pageCount(), 0);
    for (int i = 0; i < 3; ++i) AddPage("Again" + std::to_string(i));
    // Page 2 did not exist while the first two pages were added back, yet the pager returns to it
    // once the third is there, at 2 * -400.
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -800.0f);
    EXPECT_FALSE(next->interactable());
}

}  // namespace
}  // namespace engine::test
