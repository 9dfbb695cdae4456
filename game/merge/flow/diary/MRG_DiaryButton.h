#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace Root {
class ROOT_NotificationHandler;
class SkinableButton;
}  // namespace Root

namespace Merge {

// The HUD's diary button and its marker, on while the diary holds a new piece. Each HUD layout has
// one; a layout shown later takes the diary's marker when it is enabled.
class MRG_DiaryButton : public engine::Component {
public:
    engine::Ptr<Root::SkinableButton> DiaryButton;
    engine::Ptr<Root::ROOT_NotificationHandler> DiaryButtonNotification;

    void fields(engine::Fields& f) override;

    // The button that opens the diary; none without one.
    engine::Button* Button() const;
    void HandleNotification(bool on);
    bool NotificationShown() const { return _shown; }

protected:
    void onEnable() override;

private:
    bool _shown = false;
};

}  // namespace Merge
