#pragma once

#include "engine/core/object.h"
#include "game/ui/menus/ROOT_View.h"

namespace engine {
class Animator;
}

namespace Root {

class ROOT_MainMenu;

// The title screen's full-screen view: its Play button asks the game stack to move on, and showing it
// scales the main menu's transition in.
class ROOT_MainMenuView : public ROOT_View {
public:
    static constexpr const char* SET_SCALE_TRIGGER = "set_scale";

    engine::Ptr<engine::Animator> transitionAnimator;

    void fields(engine::Fields& f) override;

    engine::Animator* TransitionAnimator() const { return transitionAnimator.get(); }
    void OnPlayButton();

protected:
    void InnerInit(bool cameFromGameplay) override;
    void OnShow() override;
    void OnHide() override {}

private:
    engine::Ptr<ROOT_MainMenu> _mainMenu;
};

}  // namespace Root
