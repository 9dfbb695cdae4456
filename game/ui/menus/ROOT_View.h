#pragma once

#include "engine/core/component.h"

namespace Root {

// A scene-side full-screen view of a game state, kept by the views manager. Registered and deactivated
// at creation; initialised once, at its first activation; shown and hidden any number of times.
class ROOT_View : public engine::Component {
public:
    // InnerInit has run.
    bool Initialised() const { return _initialised; }

    // Once only: InnerInit with the flag of that moment.
    void Init(bool cameFromGameplay);
    // Activates the object, then OnShow.
    void Show();
    // OnHide when the object is active, then deactivates it.
    void Hide();

protected:
    virtual void InnerInit(bool /*cameFromGameplay*/) {}
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;

    // The creation hook: opened without the base scene, the view loads the base scene instead.
    void awake() override;
    void onDestroy() override;

    void SetInitialised(bool initialised) { _initialised = initialised; }

private:
    bool _initialised = false;
};

}  // namespace Root
