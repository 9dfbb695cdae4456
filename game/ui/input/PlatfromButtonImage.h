#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/input/PlatformImageGetter.h"

namespace Root {

class Image;

// The glyph of the controller button that presses a UI button: shown only while the platform's glyph
// source has a picture for it, and refreshed whenever the controls change.
class PlatfromButtonImage : public engine::Component {
public:
    PlatformControllerButton button = PlatformControllerButton::None;

    void fields(engine::Fields& f) override;

    // Takes the image on its object, shows the glyph and follows control changes; the own button calls
    // it on its first frame.
    void Init();
    void DisplayImage();

protected:
    void onDestroy() override;

private:
    engine::Ptr<Image> _image;
    std::vector<engine::Subscription> _subscriptions;  // one per Init
};

}  // namespace Root
