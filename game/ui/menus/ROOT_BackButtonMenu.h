#pragma once

#include "engine/core/object.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class Button;
}

namespace Root {

// A menu with one back button whose back action never runs twice at once: a click while it runs does
// nothing until the derived menu says it is over.
class ROOT_BackButtonMenu : public Menu {
public:
    engine::Ptr<engine::Button> backButton;

    void fields(engine::Fields& f) override;

    // The menu's init, then the back button gets OnClick (one listener, however often Init runs).
    void Init() override;
    // Starts the back action unless one runs.
    void OnClick();
    void DoClick() { OnClick(); }
    // The back action is over; the next click starts another.
    void BackActionFinished() { _duringBackAction = false; }

protected:
    // The derived menu's back action; it calls BackActionFinished when done.
    virtual void OnBackButtonClick() = 0;

    bool _duringBackAction = false;
};

}  // namespace Root
