/*
 * Keeps the registered views and sub views and switches between them. PrepareView activates and
 * initialises a view and hides the others; ShowView then makes it current, shows it and reports
 * the event. HideViews remembers an active view for RestorePreviousView to bring back. At most one
 * sub view is current, and hiding a view hides that sub view first.
 */
#include "game/ui/menus/ROOT_ViewsManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ViewsManager, engine::Component)

namespace {

template <class T>
bool ContainsEntry(const std::vector<engine::Ptr<T>>& list, const T* entry) {
    return std::any_of(list.begin(), list.end(), [entry](const engine::Ptr<T>& item) { return item.get() == entry; });
}

template <class T>
void AddOnce(std::vector<engine::Ptr<T>>& list, T* entry) {
    // Null is refused before the search, because a null entry would compare equal to a reference
    // whose object is gone.
    if (entry && !ContainsEntry(list, entry)) list.emplace_back(entry);
}

// By identity, so a view being destroyed (already reading as none) still leaves the list.
template <class T>
void Remove(std::vector<engine::Ptr<T>>& list, const T* entry) {
    std::erase_if(list, [entry](const engine::Ptr<T>& item) { return item.identity() == entry; });
}

template <class T>
T* FindByName(const std::vector<engine::Ptr<T>>& list, const std::string& name) {
    for (const engine::Ptr<T>& entry : list) {
        // References to destroyed objects are passed over; if names repeat, the one registered
        // first wins.
        if (entry && entry->name() == name) return entry.get();
    }
    return nullptr;
}

}  // namespace

void ROOT_ViewsManager::AddView(ROOT_View* view) { AddOnce(_views, view); }
void ROOT_ViewsManager::RemoveView(ROOT_View* view) { Remove(_views, view); }
void ROOT_ViewsManager::AddSubView(ROOT_SubView* subView) { AddOnce(_subViews, subView); }
void ROOT_ViewsManager::RemoveSubView(ROOT_SubView* subView) { Remove(_subViews, subView); }

bool ROOT_ViewsManager::HasView(const ROOT_View* view) const { return ContainsEntry(_views, view); }

ROOT_View* ROOT_ViewsManager::GetView(const std::string& name) const { return FindByName(_views, name); }
ROOT_SubView* ROOT_ViewsManager::GetSubView(const std::string& name) const { return FindByName(_subViews, name); }

void ROOT_ViewsManager::Activate(ROOT_View& view, bool cameFromGameplay) {
    // Activation comes before Init, so a view still asleep gets its creation hook first. It must
    // already be in the list by then, or that hook would deactivate it again.
    view.gameObject().setActive(true);
    if (!view.Initialised()) view.Init(cameFromGameplay);
}

void ROOT_ViewsManager::HideView(ROOT_View* view) {
    if (!view) return;
    // The current sub view goes with whichever view is hidden; it is not checked whether it
    // belongs to that view.
    HideSubView();
    view->Hide();
}

void ROOT_ViewsManager::PrepareView(ROOT_View* view, bool cameFromGameplay) {
    if (!view) return;
    if (!HasView(view)) {
        // Walks a copy, because hiding runs view code that may add or remove entries. The new view
        // joins the list only afterwards, so it is not hidden with the others.
        for (const engine::Ptr<ROOT_View>& other : std::vector(_views)) HideView(other.get());
        AddView(view);
        Activate(*view, cameFromGameplay);
        return;
    }
    for (const engine::Ptr<ROOT_View>& entry : std::vector(_views)) {
        if (entry.get() == view) {
            Activate(*view, cameFromGameplay);
        } else {
            HideView(entry.get());
        }
    }
}

void ROOT_ViewsManager::ShowView(ROOT_View* view) {
    if (!view) return;
    // Showing the current view again skips the hiding, but OnShow and the event still run.
    if (ROOT_View* current = _currentView.get(); current && current != view) HideView(current);
    // Set before Show, so code reached from OnShow already finds the new view current.
    _currentView = view;
    view->Show();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnViewShown(view);
}

void ROOT_ViewsManager::ShowFirstView(bool cameFromGameplay) {
    ROOT_View* first = nullptr;
    for (const engine::Ptr<ROOT_View>& entry : std::vector(_views)) {
        // The first live entry is chosen and later ones are hidden: with a destroyed entry, the
        // title and the map in that order, the title is shown and the map hidden.
        if (!entry) continue;
        if (!first) {
            first = entry.get();
            continue;
        }
        HideView(entry.get());
    }
    if (!first) return;
    Activate(*first, cameFromGameplay);
    ShowView(first);
}

void ROOT_ViewsManager::HideViews() {
    for (const engine::Ptr<ROOT_View>& entry : std::vector(_views)) {
        ROOT_View* view = entry.get();
        if (!view) continue;
        // Has to be read before hiding switches the object off. If several views are active, the
        // last in the list is remembered; if none is, the earlier memory stays.
        if (view->gameObject().activeSelf()) _previousView = view;
        HideView(view);
    }
}

void ROOT_ViewsManager::RestorePreviousView(bool cameFromGameplay) {
    HideView(_currentView.get());
    if (ROOT_View* previous = _previousView.get()) {
        Activate(*previous, cameFromGameplay);
        ShowView(previous);
    }
    // The memory is used up: another restore without a HideViews in between only hides the current
    // view.
    _previousView = nullptr;
}

void ROOT_ViewsManager::ShowSubView(ROOT_SubView* subView) {
    // The old sub view goes first, even if it is the one asked for again. Passing null therefore
    // just hides.
    HideSubView();
    _currentSubView = subView;
    if (!subView) return;
    // Init must precede Show: the creation hook deactivates a sub view that is not yet
    // initialised.
    subView->Init();
    subView->Show();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnSubViewShown(subView);
}

void ROOT_ViewsManager::HideSubView() {
    ROOT_SubView* current = _currentSubView.get();
    if (!current) return;
    current->Hide();
    _currentSubView = nullptr;
}

void ROOT_ViewsManager::HideSubView(ROOT_SubView* subView) {
    if (!subView) return;
    // Hiding a sub view that is not the current one leaves the current one in place.
    if (_currentSubView.get() == subView) _currentSubView = nullptr;
    subView->Hide();
}

bool ROOT_ViewsManager::SubViewVisible() const {
    const ROOT_SubView* current = _currentSubView.get();
    // A current sub view whose parent is inactive counts as not visible.
    return current && current->IsVisible();
}

// The lookup may find nothing, so callers test the result for null.
ROOT_ViewsManager* Managers::ViewsManager() {
    return Managers::Lookup<ROOT_ViewsManager>();
}

}  // namespace Root
