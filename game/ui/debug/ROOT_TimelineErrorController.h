#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace Root {

// The reload buttons of the timeline error screen: the level's timeline, or the main sheets.
class ROOT_TimelineErrorController : public engine::Component {
public:
    engine::Ptr<engine::Button> reloadLevelButton;
    engine::Ptr<engine::Button> reloadMainSheetButton;

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
};

}  // namespace Root
