#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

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

    void SetNotification(bool on);
    bool NotificationShown() const { return _shown; }

protected:
    void onEnable() override;

private:
    bool _shown = false;
};

}  // namespace Merge
