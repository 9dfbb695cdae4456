#pragma once

#include "engine/core/component.h"

namespace Root {

// A part of a view the views manager shows at most one of at a time; initialised once, when first shown.
class ROOT_SubView : public engine::Component {
public:
    bool Initialised() const { return _initialised; }
    // The object is active in the hierarchy.
    bool IsVisible() const;

    // Once only: InnerInit.
    void Init();
    // Activates the object, then OnShow.
    void Show();
    // Deactivates the object, then OnHide (always, unlike a view).
    void Hide();

protected:
    virtual void InnerInit() {}
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

    // The creation hook: registered; deactivated while not initialised.
    void awake() override;
    void onDestroy() override;

    void SetInitialised(bool initialised) { _initialised = initialised; }

private:
    bool _initialised = false;
};

}  // namespace Root
