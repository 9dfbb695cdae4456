#pragma once

#include "engine/core/object.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class Button;
}

namespace Root {

// A menu with a back button: a click starts the menu's back action unless one is already running.
class ROOT_BackButtonMenu : public Menu {
public:
    engine::Ptr<engine::Button> backButton;

    void fields(engine::Fields& f) override;

    // The menu's init, then the back button gets its click handling (once, however often it runs).
    void Init() override;
    // The back action has ended; the next click starts another.
    void BackActionFinished() { _backActionRunning = false; }
    bool BackActionRunning() const { return _backActionRunning; }

protected:
    virtual void OnBackButtonClick() = 0;

private:
    void OnBackButtonClicked();

    bool _backActionRunning = false;
};

}  // namespace Root
