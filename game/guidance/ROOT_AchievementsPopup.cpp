/*
 * Builds and drives the scrolling achievements list through a chain of routines. Open repairs
 * progress and starts OpenRoutine, which rebuilds the rows, waits for RowUpdatingRoutine to fill
 * them and then starts the auto scroll over the unseen ones. The three routine handles are kept so
 * that closing or reopening can stop the chain at any point. While the auto scroll runs the list
 * is locked, and whoever ends or stops it has to unlock it again.
 */
#include "game/guidance/ROOT_AchievementsPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/AchievementsRectScroller.h"
#include "game/guidance/ROOT_Achievement.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/guidance/ROOT_AchievementsPopupRow.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsPopup, Root::ROOT_ScrollableListPopup)

ROOT_AchievementsPopup* ROOT_UIManager::AchievementsPopup() const {
    return dynamic_cast<ROOT_AchievementsPopup*>(achievementsPopup.get());
}

namespace {

ROOT_AchievementsConfig* Config() {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs ? configs->AchievementsConfig() : nullptr;
}

constexpr float HOVER_SCROLL_SPEED = 0.5f;

}  // namespace

void ROOT_AchievementsPopup::fields(engine::Fields& f) {
    ROOT_ScrollableListPopup::fields(f);
    f("achievementRowParent", achievementRowParent)("scrollSpeed", scrollSpeed)("scrollRect", scrollRect);
}

// Destroyed achievements are left out, so the callers can use each pointer without a null check.
std::vector<ROOT_Achievement*> ROOT_AchievementsPopup::AllAchievements() const {
    std::vector<ROOT_Achievement*> all;
    if (const ROOT_AchievementsConfig* config = Config()) {
        for (const engine::Ptr<ROOT_Achievement>& achievement : config->achievements) {
            if (achievement) all.push_back(achievement.get());
        }
    }
    return all;
}

void ROOT_AchievementsPopup::Open() {
    ROOT_ScrollableListPopup::Open();
    // Opened over the map, it stands in front of the level bar.
    SetOnTop();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    const engine::GameObject* parent = achievementRowParent.get();
    if (const auto* layout = parent ? parent->getComponent<engine::VerticalLayoutGroup>() : nullptr) {
        // The scroll arithmetic adds up rows and gaps itself, so it takes the gap from the layout
        // that places the rows. Without a layout the spacing keeps its earlier value, at first 0.
        _rowSpacing = layout->spacing();
    }
    _rectScroller = getComponent<AchievementsRectScroller>();
    if (_rectScroller) _rectScroller->Init();
    // Progress is repaired before the rows are built, as each row works out its stages once, in
    // its Init.
    if (ROOT_AchievementsConfig* config = Config()) config->FixAchievements();
    InitiateOpenRoutine();
}

void ROOT_AchievementsPopup::InitiateOpenRoutine() {
    // A second opening ends the first; otherwise two routines would fill the same row list.
    StopOpening();
    _openRoutine = startRoutine(OpenRoutine());
}

void ROOT_AchievementsPopup::DestroyRows() {
    // The hover handlers hold indices into _rows, so they go before the rows do.
    _rowHovers.clear();
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : _rows) {
        if (row) engine::destroy(row->gameObject());
    }
    _rows.clear();
}

void ROOT_AchievementsPopup::AddRow(ROOT_Achievement* achievement, engine::GameObject& templateObject,
                                    engine::GameObject& parent) {
    // A stage passed but not yet registered unlocks (and is announced) now.
    achievement->UpdateState(true);
    engine::InstantiateOptions under;
    under.parent = &parent;
    engine::GameObject* made = engine::instantiate(templateObject, under);
    auto* row = made ? made->getComponent<ROOT_AchievementsPopupRow>() : nullptr;
    if (!row) return;
    row->Init(achievement, false);
    // Taken before the row is added, so it equals the row's position: 0 for the first. It stays
    // valid because rows are only appended or cleared all together.
    const int index = static_cast<int>(_rows.size());
    _rows.emplace_back(row);
    if (auto* selectable = made->getComponent<SelectableObject>()) {
        _rowHovers.push_back(selectable->onHover.subscribe([this, index] { ChangeScrollBarValue(index); }));
    }
}

engine::Routine ROOT_AchievementsPopup::OpenRoutine() {
    ClearView();
    std::vector<ROOT_Achievement*> achievements = AllAchievements();
    SortAchievements(achievements);
    engine::GameObject* templateObject = rowTemplate.get();
    engine::GameObject* parent = achievementRowParent.get();
    DestroyRows();
    if (!templateObject || !parent) co_return;
    // The template is active only while it is being copied, so the copies start active and the
    // template does not show as an extra row.
    templateObject->setActive(true);
    for (ROOT_Achievement* achievement : achievements) AddRow(achievement, *templateObject, *parent);
    templateObject->setActive(false);
    co_await engine::NextFrame{};

    SetRowsPosition(0);
    _rowUpdatingRoutine = startRoutine(RowUpdatingRoutine());
    // The handle is a member rather than a local so that StopOpening can tell whether the refresh,
    // and with it the dim, is still on.
    co_await _rowUpdatingRoutine;
    OpenRoutineFinishingActions();
}

// Texts, bars and lock looks are set for all rows in one go; the icons follow one row a frame, so
// twelve rows keep the dim up for about twelve frames. Stopping this routine early skips the line
// that hides the dim, which is why StopOpening hides it itself.
engine::Routine ROOT_AchievementsPopup::RowUpdatingRoutine() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui) ui->ShowLoadingDimOnTop();
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : _rows) {
        if (row) row->UpdateState(false);
    }
    // One row's icons a frame.
    const std::vector<engine::Ptr<ROOT_AchievementsPopupRow>> rows = _rows;
    // Walks a copy, since _rows may be cleared or refilled while the routine is suspended. Rows
    // destroyed meanwhile read as null and are skipped.
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : rows) {
        if (!row) continue;
        row->UpdateIcons();
        co_await engine::NextFrame{};
    }
    if (ui) ui->HideLoadingDim();
}

void ROOT_AchievementsPopup::OpenRoutineFinishingActions() {
    StopAutoScroll();
    _autoScrollRoutine = startRoutine(AutoScrollRoutine());
}

// Takes control from the player, visits each unseen row and gives control back. The unseen rows
// are listed once at the start, because each unlock marks its achievement seen and would change
// the answer.
engine::Routine ROOT_AchievementsPopup::AutoScrollRoutine() {
    SetControl(ControlType::None);
    SetScrollRect(true);
    const std::vector<ROOT_AchievementsPopupRow*> unseenNow = UnseenAchievementRows();
    // Raw pointers would dangle if a row were destroyed during a wait; these read as null instead.
    std::vector<engine::Ptr<ROOT_AchievementsPopupRow>> unseen(unseenNow.begin(), unseenNow.end());
    ROOT_InputManager* input = Managers::InputManager();
    if (!unseen.empty() && input) input->DeselectSelectedObjects();
    for (size_t i = 0; i < unseen.size(); ++i) {
        if (!unseen[i]) continue;
        co_await ScrollToRow(unseen[i].get(), true);
        // The pause falls between rows and not after the last: three unseen rows get two pauses.
        if (i + 1 < unseen.size()) co_await engine::WaitSeconds{1};
    }
    SetScrollRect(false);
    SetControl(ControlType::Singleplayer);
    CollectSelectableObjectsFromChildren();
    ROOT_AchievementsPopupRow* selected = nullptr;
    if (!unseen.empty()) {
        // The selection starts where the scroll ended, on the last unseen row, or on the first row
        // if there was nothing to show.
        selected = unseen.back().get();
    } else if (!_rows.empty()) {
        selected = _rows.front().get();
    }
    SelectableObject* selectable = selected ? selected->getComponent<SelectableObject>() : nullptr;
    if (selectable && input) input->SetSelectableObject(selectable);
}

void ROOT_AchievementsPopup::StopAutoScroll() {
    if (!_autoScrollRoutine) return;
    stopRoutine(_autoScrollRoutine);
    // The stopped routine never reaches its own closing lines, so the lock and the input control
    // are released here.
    SetScrollRect(false);
    SetControl(ControlType::Singleplayer);
}

// The flag, the scrollbar and the raycast blocking change together; ChangeScrollBarValue reads the
// flag, as hover events do not pass through the scrollbar.
void ROOT_AchievementsPopup::SetScrollRect(bool locked) {
    _listLocked = locked;
    if (engine::Scrollbar* bar = scrollbar.get()) bar->setInteractable(!locked);
    engine::ScrollRect* view = scrollRect.get();
    if (auto* group = view ? view->getComponent<engine::CanvasGroup>() : nullptr) group->blocksRaycasts = !locked;
}

void ROOT_AchievementsPopup::ChangeScrollBarValue(int index) {
    // A hover would stop the auto scroll half-way and leave the list locked: it waits for the scroll's end.
    if (_listLocked) return;
    const int count = static_cast<int>(_rows.size());
    // A single row has nowhere to scroll.
    const float target = count > 1 ? 1.0f - static_cast<float>(index) / static_cast<float>(count - 1) : 1.0f;
    Scroll(target, HOVER_SCROLL_SPEED);
}

float ROOT_AchievementsPopup::RowsPosition() const {
    const engine::GameObject* parent = achievementRowParent.get();
    return parent ? parent->transform().localPosition().y : 0;
}

void ROOT_AchievementsPopup::SetRowsPosition(float y) {
    engine::GameObject* parent = achievementRowParent.get();
    if (!parent) return;
    engine::Vector3 position = parent->transform().localPosition();
    position.y = y;
    parent->transform().setLocalPosition(position);
}

float ROOT_AchievementsPopup::ScrollLimit() const {
    const engine::GameObject* parent = achievementRowParent.get();
    const engine::GameObject* view = parent ? parent->parent() : nullptr;
    const auto* viewRect = view ? dynamic_cast<const engine::RectTransform*>(&view->transform()) : nullptr;
    float rows = 0;
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : _rows) {
        if (row) rows += row->GetHeight() + _rowSpacing;
    }
    const float visible = viewRect ? viewRect->rect().height : 0;
    // The loop adds a gap after every row, so the last one is taken off. Ten rows of 100 with gaps
    // of 10 in a view of 400 give 1100 - 10 - 400 = 690; three such rows give -80, which becomes
    // 0.
    return std::max(rows - _rowSpacing - visible, 0.0f);
}

engine::Routine ROOT_AchievementsPopup::ScrollToRow(ROOT_AchievementsPopupRow* shownRow, bool handleUnlock) {
    const engine::Ptr<ROOT_AchievementsPopupRow> row = shownRow;
    if (!row || !achievementRowParent) co_return;
    // Counts every row above as tall as this one. With height 100, gap 10 and a limit of 690, row
    // 3 goes to 330, while row 8 would need 880 and stops at 690. A row not in the list has index
    // -1 and ends at 0.
    const float target = std::clamp((_rowSpacing + row->GetHeight()) * static_cast<float>(GetRowIndex(row.get())),
                                    0.0f, ScrollLimit());
    const float start = RowsPosition();
    // At a speed of 7.5, a distance of 750 takes 750 / 100 / 7.5 = 1 second. The lower bound on
    // the speed prevents a division by zero. If the list is already in place the duration is 0 and
    // the loop, with its own division, is skipped.
    const double duration = std::abs(start - target) / 100.0 / std::max(scrollSpeed, 0.001f);
    // Unscaled time keeps the scroll moving while the game's time scale is zero.
    const double begun = engine::Time::unscaledTime();
    while (engine::Time::unscaledTime() - begun < duration) {
        const float t = static_cast<float>((engine::Time::unscaledTime() - begun) / duration);
        SetRowsPosition(engine::slerp(engine::Vector3{0, start, 0}, engine::Vector3{0, target, 0}, t).y);
        co_await engine::NextFrame{};
    }
    // The last frame of the loop usually falls short of the end, so the exact target is set here.
    SetRowsPosition(target);
    // Checked again, as the row may have been destroyed during the scroll.
    if (handleUnlock && row) co_await row->HandleUnlock();
}

// The pointers are plain ones, good for immediate use; a routine that waits has to wrap them
// first.
std::vector<ROOT_AchievementsPopupRow*> ROOT_AchievementsPopup::UnseenAchievementRows() const {
    std::vector<ROOT_AchievementsPopupRow*> unseen;
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : _rows) {
        const ROOT_Achievement* achievement = row ? row->Achievement() : nullptr;
        if (achievement && row->Unlocked() && !achievement->Seen()) unseen.push_back(row.get());
    }
    return unseen;
}

int ROOT_AchievementsPopup::GetRowIndex(const ROOT_AchievementsPopupRow* row) const {
    for (size_t i = 0; i < _rows.size(); ++i) {
        if (_rows[i].get() == row) return static_cast<int>(i);
    }
    return -1;
}

void ROOT_AchievementsPopup::StopOpening() {
    // The opening is stopped before the refresh it waits for, so it cannot go on to start the auto
    // scroll.
    stopRoutine(_openRoutine);
    if (_rowUpdatingRoutine.isRunning()) {
        stopRoutine(_rowUpdatingRoutine);
        // The dim of an unfinished refresh would stay over the screen.
        if (ROOT_UIManager* ui = Managers::UIManager()) ui->HideLoadingDim();
    }
    StopAutoScroll();
}

void ROOT_AchievementsPopup::OnClose() {
    ROOT_ScrollableListPopup::OnClose();
    StopOpening();
    // What the auto scroll had not reached yet still plays its unlock, and is seen when that ends.
    for (ROOT_AchievementsPopupRow* row : UnseenAchievementRows()) {
        // Only the star of the current stage is animated; those of earlier stages light at once.
        // Unlike HandleUnlock, nothing waits for the star here, so both animations start together.
        row->UnlockStars(row->CurrentStageIndex(), false, false);
        row->Unlock();
    }
}

void ROOT_AchievementsPopup::OnPopupClosed() {
    ROOT_ScrollableListPopup::OnPopupClosed();
    for (const engine::Ptr<ROOT_AchievementsPopupRow>& row : _rows) {
        if (row) row->OnRowClose();
    }
}

}  // namespace Root
