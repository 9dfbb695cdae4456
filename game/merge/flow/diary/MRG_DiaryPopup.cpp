/*
 * Builds the diary's tab strip and keeps one page per tab, of which the one behind ActualTabToggle
 * is shown. AddTab copies the tab template and moves the copy's page into the page container, then
 * OpenFirstTab or a tap goes through ShowTab, which shows the page and tints the background. Piece
 * state changes are passed down by hierarchy and then by id. Scrolling the strip recounts which
 * markers lie out of view and lights the arrow on their side. Init has to run before a tab is
 * shown, as it finds the background image and hooks up the buttons.
 */
#include "game/merge/flow/diary/MRG_DiaryPopup.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/merge/flow/diary/MRG_DiaryItemPanel.h"
#include "game/merge/flow/diary/MRG_DiaryManager.h"
#include "game/merge/flow/diary/MRG_TabContent.h"
#include "game/merge/flow/diary/MRG_TabToggle.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/widgets/ROOT_NotificationHandler.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_DiaryPopup, Root::ROOT_Popup)

namespace {

constexpr engine::Vector2 kTabSize{200, 70};
// Left and right margin of a page inside its container; AddTab applies it with opposite signs to
// the two offsets.
constexpr float kPageInset = 100;
constexpr int kScrollSteps = 7;  // frames of one arrow press

void ShowMarker(const engine::Ptr<Root::ROOT_NotificationHandler>& marker, bool on) {
    Root::ROOT_NotificationHandler* handler = marker.get();
    if (!handler) return;
    if (on) handler->StartNotification();
    else handler->StopNotification();
}

void ShowPage(const MRG_TabToggle& tab, bool shown) {
    if (MRG_TabContent* page = tab.TabContent()) page->gameObject().setActive(shown);
}

}  // namespace

// Tabs, ActualTabToggle and ScrollRoutine are not listed: they are run-time state, filled by
// AddTab, ShowTab and SmoothScroll.
void MRG_DiaryPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("TabContentTemplate", TabContentTemplate)("TabTemplate", TabTemplate);
    f("TabHorizontalLayoutGroup", TabHorizontalLayoutGroup)("TabToggleGroup", TabToggleGroup);
    f("TabContainerImage", TabContainerImage)("ScrollRect", ScrollRect)("leftButton", leftButton);
    f("rightButton", rightButton)("leftButtonNotification", leftButtonNotification);
    f("rightButtonNotification", rightButtonNotification)("buttonScrollValue", buttonScrollValue);
}

void MRG_DiaryPopup::Init() {
    ROOT_Popup::Init();
    // ShowTab paints this image, so the pages' container must carry one for the tab's colour to
    // show behind the page.
    if (TabToggleGroup) TabContainerImage = TabToggleGroup->gameObject().getComponent<engine::Image>();
    if (engine::Text* title = Header()) {
        const Root::ROOT_LangManager* lang = Root::Managers::LangManager();
        // Without a language manager the title shows the text key itself.
        title->setText(lang ? lang->Item("ui_MRGDiaryTitle") : "ui_MRGDiaryTitle");
    }
    if (engine::ScrollRect* strip = ScrollRect.get()) {
        strip->onValueChanged.removeListener(this, &MRG_DiaryPopup::OnStripScrolled);
        strip->onValueChanged.addListener(this, &MRG_DiaryPopup::OnStripScrolled);
    }
    // Init may run twice (the framework's and the mode's): each listener is added once.
    if (engine::Button* right = rightButton.get()) {
        right->onClick.removeListener(this, &MRG_DiaryPopup::OnRightButton);
        right->onClick.addListener(this, &MRG_DiaryPopup::OnRightButton);
    }
    if (engine::Button* left = leftButton.get()) {
        left->onClick.removeListener(this, &MRG_DiaryPopup::OnLeftButton);
        left->onClick.addListener(this, &MRG_DiaryPopup::OnLeftButton);
    }
}

void MRG_DiaryPopup::ClearTabs() {
    for (const auto& [key, tab] : Tabs) {
        if (!tab) continue;
        // AddTab moved the page out of the tab into the page container, so destroying the tab
        // alone would leave its page behind.
        if (MRG_TabContent* page = tab->TabContent()) engine::destroy(page->gameObject());
        engine::destroy(tab->gameObject());
    }
    Tabs.clear();
    // The open tab was one of those just destroyed; OnToggleClick and CenterAfterOpening treat
    // null as no open tab.
    ActualTabToggle = nullptr;
}

void MRG_DiaryPopup::Open() {
    ROOT_Popup::Open();
    // The diary is filled when the sheets are read, which may be before the level's textures are.
    for (const auto& [key, tab] : Tabs) {
        MRG_TabContent* page = tab ? tab->TabContent() : nullptr;
        if (!page) continue;
        for (const engine::Ptr<MRG_DiaryItemPanel>& panel : page->DiaryItemPanels) {
            if (panel) panel->ShowPicture();
        }
    }
    // Both arrows start unlit; SetNotificationsOnArrowButtons lights them again from the marker
    // positions when the strip scrolls.
    ToggleNotificationLeftArrow(false);
    ToggleNotificationRightArrow(false);
    startRoutine(CenterAfterOpening());
}

// The strip is laid out by then.
engine::Routine MRG_DiaryPopup::CenterAfterOpening() {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // Read after the two waits and not before, because the tabs may have been cleared or another
    // one opened in the meantime.
    MRG_TabToggle* tab = ActualTabToggle.get();
    if (!tab) co_return;
    CenterStripOn(*tab);
    if (MRG_TabContent* page = tab->TabContent()) page->ScrollToStart();
}

void MRG_DiaryPopup::Close() {
    ROOT_Popup::Close();
    // SmoothScroll starts the routine on the diary manager, not on this popup, so it must be
    // stopped there too.
    if (MRG_DiaryManager* diary = MRG_DiaryManager::Find()) diary->stopRoutine(ScrollRoutine);
}

// Returns null when there is no template. The key is stored as given, and GetTab ignores its case.
// Adding the same hierarchy twice makes two tabs, of which GetTab finds the first.
MRG_TabToggle* MRG_DiaryPopup::AddTab(const std::string& hierarchy, const std::string& displayName,
                                      const std::string& labelColor) {
    const MRG_TabToggle* tabTemplate = TabTemplate.get();
    if (!tabTemplate) return nullptr;
    engine::GameObject* strip = TabHorizontalLayoutGroup ? &TabHorizontalLayoutGroup->gameObject() : &gameObject();
    engine::GameObject* copy = engine::instantiate(tabTemplate->gameObject(), strip);
    copy->setActive(true);
    copy->setName(hierarchy);
    auto* tab = copy->getComponent<MRG_TabToggle>();
    tab->hierarchy = hierarchy;
    if (Root::SkinableButton* button = tab->SkinableButton()) {
        if (auto* clickable = button->gameObject().getComponent<engine::Button>()) {
            // The listener holds engine pointers and tests both, so a click that comes after the
            // popup or the tab is gone does nothing.
            clickable->onClick.addListener([self = engine::Ptr<MRG_DiaryPopup>(this), target = engine::Ptr<MRG_TabToggle>(tab)] {
                if (self && target) self->OnToggleClick(target.get());
            });
        }
    }
    if (engine::RectTransform* rect = tab->RectTransform()) rect->setSizeDelta(kTabSize);
    // Lowering first evens out mixed capitals in the sheet: "FLOWER beds" becomes "flower beds"
    // and then "Flower Beds".
    if (engine::Text* label = tab->LabelText()) label->setText(engine::toTitleCase(engine::toLower(displayName)));
    if (MRG_TabContent* page = tab->TabContent()) {
        engine::GameObject* container = TabToggleGroup ? &TabToggleGroup->gameObject() : &gameObject();
        // Pages live beside each other in the container, not under their tabs, so they neither
        // move with the strip nor take up room in it. The placement below is then set afresh for
        // the new parent.
        page->gameObject().setParent(container, false);
        if (engine::RectTransform* rect = page->RectTransform.get()) {
            rect->setLocalPosition({0, 0, 0});
            rect->setOffsetMin({kPageInset, 0});
            rect->setOffsetMax({-kPageInset, 0});
            rect->setLocalScale({1, 1, 1});
        }
        page->ParentTabToggle = tab;
        // Pages start hidden, which lets OpenFirstTab show one without hiding the others.
        page->gameObject().setActive(false);
    }
    // Kept on the tab as well as on its button graphic, since ShowTab later copies it to the page
    // background.
    tab->color = MRG_DiaryManager::LabelColor(hierarchy, labelColor);
    if (Root::SkinableButton* button = tab->SkinableButton()) {
        if (auto* clickable = button->gameObject().getComponent<engine::Button>()) {
            if (engine::Graphic* graphic = clickable->targetGraphic.get()) graphic->color = tab->color;
        }
    }
    Tabs.emplace_back(hierarchy, tab);
    return tab;
}

MRG_TabToggle* MRG_DiaryPopup::GetTab(const std::string& hierarchy) const {
    for (const auto& [key, tab] : Tabs) {
        if (tab && engine::equalsIgnoreCase(key, hierarchy)) return tab.get();
    }
    return nullptr;
}

void MRG_DiaryPopup::OpenFirstTab() {
    if (engine::ScrollRect* strip = ScrollRect.get()) strip->gameObject().setAsLastSibling();
    // Skips entries whose tab no longer exists; with no living tab nothing opens and
    // ActualTabToggle stays as it was.
    const auto first = std::find_if(Tabs.begin(), Tabs.end(), [](const auto& entry) { return bool(entry.second); });
    if (first == Tabs.end()) return;
    ShowTab(*first->second);
}

// Hides nothing itself: a caller that switches tabs must first hide the page open so far, as
// OnToggleClick does, or two pages show at once.
void MRG_DiaryPopup::ShowTab(MRG_TabToggle& tab) {
    ActualTabToggle = &tab;
    if (engine::Image* background = TabContainerImage.get()) background->color = tab.color;
    ShowPage(tab, true);
}

void MRG_DiaryPopup::UpdateDiaryItemPanelState(const std::string& id, const std::string& hierarchy,
                                               MRG_DiaryItemState state) {
    // A piece whose hierarchy has no tab is passed over silently.
    MRG_TabToggle* tab = GetTab(hierarchy);
    if (MRG_TabContent* page = tab ? tab->TabContent() : nullptr) page->UpdateDiaryItemPanelState(id, hierarchy, state);
}

void MRG_DiaryPopup::OnToggleClick(MRG_TabToggle* tab) {
    if (!tab) return;
    // Hiding comes before showing, so a tap on the tab that is already open hides its page and
    // shows it again, leaving it visible.
    if (MRG_TabToggle* open = ActualTabToggle.get()) ShowPage(*open, false);
    if (MRG_TabContent* page = tab->TabContent()) page->ScrollToStart();
    ShowTab(*tab);
    CenterStripOn(*tab);
}

// Turns the tab's place into the strip's 0 to 1 scroll position. With content 1000 wide, a view of
// 400 and a tab centre at 500, the range is 600 and the result (500 - 200) / 600 = 0.5. A centre
// at 100 gives a negative value, clamped to 0, so tabs near the ends are not centred but the strip
// stays within its edges.
void MRG_DiaryPopup::CenterStripOn(const MRG_TabToggle& tab) {
    engine::ScrollRect* strip = ScrollRect.get();
    engine::RectTransform* content = strip ? strip->content.get() : nullptr;
    const engine::RectTransform* rect = tab.RectTransform();
    if (!content || !rect) return;
    const float contentWidth = content->width();
    const float viewWidth = strip->viewport ? strip->viewport->width() : 0;
    const float range = contentWidth - viewWidth;
    // Content that fits the view has nothing to scroll, and a zero range would divide by zero.
    if (range <= 0) return;
    // The tab's centre, measured from the content's left edge.
    const float centre = rect->anchoredPosition().x - content->rect().x;
    strip->setHorizontalNormalizedPosition(std::clamp((centre - viewWidth / 2) / range, 0.0f, 1.0f));
}

void MRG_DiaryPopup::SmoothScroll(float add) {
    if (MRG_DiaryManager* diary = MRG_DiaryManager::Find()) {
        // A press during a running scroll ends it, so two routines never pull at the strip
        // together; the new target counts from wherever the strip is by then.
        diary->stopRoutine(ScrollRoutine);
        ScrollRoutine = diary->startRoutine(ScrollBy(add));
    }
}

// Moves the strip by a seventh of add per frame until it has passed the target. From 0.25 with add
// 0.5 the target is 0.75 and each step is about 0.071. The sign of add picks the comparison, so
// the same loop serves both directions.
engine::Routine MRG_DiaryPopup::ScrollBy(float add) {
    engine::ScrollRect* strip = ScrollRect.get();
    if (!strip || add == 0) co_return;
    const float target = strip->horizontalNormalizedPosition() + add;
    // Tested on each pass because the scroll view can be destroyed between frames. The loop uses
    // only locals, not the popup's members.
    const engine::Ptr<engine::ScrollRect> view(strip);
    while (view) {
        const float position = view->horizontalNormalizedPosition();
        if (!((add > 0 && position <= target) || (add < 0 && position >= target))) break;
        const float next = position + add / kScrollSteps;
        view->setHorizontalNormalizedPosition(next);
        // At an edge the position stops moving: the target is out of reach.
        if (view->horizontalNormalizedPosition() == position) break;
        co_await engine::NextFrame{};
    }
}

// One corner inside the viewport is enough, so a marker cut by the edge counts as in view: in a
// view from x 0 to 400, a marker from 390 to 410 does, one from 410 to 430 does not.
bool MRG_DiaryPopup::IsMarkerInView(const MRG_TabToggle& tab) const {
    const engine::ScrollRect* strip = ScrollRect.get();
    const engine::RectTransform* marker = tab.RectTransformNotification();
    const engine::RectTransform* viewport = strip ? strip->viewport.get() : nullptr;
    // Without a marker or viewport there is nothing to point at, so true keeps the tab out of the
    // arrow count.
    if (!marker || !viewport) return true;
    // Corner 0 is the bottom left and corner 2 the top right, which gives all four edges.
    const std::array<engine::Vector3, 4> view = viewport->worldCorners();
    const float left = view[0].x, right = view[2].x, bottom = view[0].y, top = view[2].y;
    const std::array<engine::Vector3, 4> corners = marker->worldCorners();
    return std::any_of(corners.begin(), corners.end(), [&](const engine::Vector3& c) {
        return c.x >= left && c.x <= right && c.y >= bottom && c.y <= top;
    });
}

void MRG_DiaryPopup::SetNotificationsOnArrowButtons() {
    int leftCount = 0;
    int rightCount = 0;
    for (const auto& [key, tab] : Tabs) {
        if (!tab || !tab->IsNotificationActive() || IsMarkerInView(*tab)) continue;
        if (IsTabOnLeftSide(*tab)) ++leftCount;
        else ++rightCount;
    }
    ToggleNotificationLeftArrow(leftCount > 0);
    ToggleNotificationRightArrow(rightCount > 0);
}

// The nearer arrow button decides. With the buttons at x 0 and 800 and a marker at -100, the
// distances are 100 and 900, so it is left. Squares compare the same as distances and need no
// root. Equal distances, or a missing marker or button, give false, which the caller counts as
// right.
bool MRG_DiaryPopup::IsTabOnLeftSide(const MRG_TabToggle& tab) const {
    const engine::RectTransform* marker = tab.RectTransformNotification();
    if (!marker || !leftButton || !rightButton) return false;
    const engine::Vector3 at = marker->position();
    const engine::Vector3 toLeft = at - leftButton->transform().position();
    const engine::Vector3 toRight = at - rightButton->transform().position();
    return toLeft.sqrMagnitude() < toRight.sqrMagnitude();
}

void MRG_DiaryPopup::ToggleNotificationLeftArrow(bool on) { ShowMarker(leftButtonNotification, on); }

void MRG_DiaryPopup::ToggleNotificationRightArrow(bool on) { ShowMarker(rightButtonNotification, on); }

}  // namespace Merge
