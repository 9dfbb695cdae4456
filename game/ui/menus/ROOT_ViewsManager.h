#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/object.h"
#include "game/ui/menus/ROOT_SubView.h"
#include "game/ui/menus/ROOT_View.h"

namespace Root {

// The views of the game states: one shown at a time, the previously active one remembered for a
// restore, and at most one sub-view shown. Hiding a view also hides the current sub-view.
class ROOT_ViewsManager : public engine::Component {
public:
    // Add when absent; remove.
    void AddView(ROOT_View* view);
    void RemoveView(ROOT_View* view);
    void AddSubView(ROOT_SubView* subView);
    void RemoveSubView(ROOT_SubView* subView);
    bool HasView(const ROOT_View* view) const;

    // The first registered one with that object name, else none.
    ROOT_View* GetView(const std::string& name) const;
    ROOT_SubView* GetSubView(const std::string& name) const;
    // The first registered one of exactly type T; else the first T in the loaded scenes, inactive ones
    // included; else none. The overloads taking a T only pick the type.
    template <class T>
    T* GetView() const { return FindRegisteredOrInScenes<T>(_views); }
    template <class T>
        requires std::is_base_of_v<ROOT_View, T>
    T* GetView(const T* /*type*/) const { return GetView<T>(); }
    template <class T>
    T* GetSubView() const { return FindRegisteredOrInScenes<T>(_subViews); }
    template <class T>
        requires std::is_base_of_v<ROOT_SubView, T>
    T* GetSubView(const T* /*type*/) const { return GetSubView<T>(); }

    // Activates (and on its first use initialises) the view and hides every other; registers it first
    // when it is not registered. It is shown by ShowView.
    void PrepareView(ROOT_View* view, bool cameFromGameplay);
    // Hides the current view when it is another, makes this one current, shows it, raises ViewShown.
    void ShowView(ROOT_View* view);
    // The first registered view shown, every other hidden.
    void ShowFirstView(bool cameFromGameplay);
    // Hides every view; the last active one in registration order is remembered as the previous view.
    void HideViews();
    // Hides the current view, then shows the remembered previous one (once).
    void RestorePreviousView(bool cameFromGameplay);

    // Hides the current sub-view; then initialises, shows and announces this one (none only hides).
    void ShowSubView(ROOT_SubView* subView);
    void HideSubView();
    void HideSubView(ROOT_SubView* subView);
    // There is a current sub-view and it is visible.
    bool SubViewVisible() const;

    ROOT_View* CurrentView() const { return _currentView.get(); }
    ROOT_View* PreviousView() const { return _previousView.get(); }
    ROOT_SubView* CurrentSubView() const { return _currentSubView.get(); }

private:
    template <class T, class Base>
    static T* FindRegisteredOrInScenes(const std::vector<engine::Ptr<Base>>& registered) {
        for (const engine::Ptr<Base>& entry : registered) {
            Base* candidate = entry.get();
            if (candidate && typeid(*candidate) == typeid(T)) return static_cast<T*>(candidate);
        }
        return engine::findObjectOfType<T>(true);
    }
    // Activates the view, initialising it on its first activation.
    static void Activate(ROOT_View& view, bool cameFromGameplay);
    // The current sub-view hidden, then the view.
    void HideView(ROOT_View* view);

    std::vector<engine::Ptr<ROOT_View>> _views;
    std::vector<engine::Ptr<ROOT_SubView>> _subViews;
    engine::Ptr<ROOT_View> _currentView;
    engine::Ptr<ROOT_View> _previousView;
    engine::Ptr<ROOT_SubView> _currentSubView;
};

}  // namespace Root
