#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseDebugPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Example {

// The example mode's debug panel: a label and one button that logs; its buttons work only while the
// level's gameplay plays.
class E_DebugPanel : public Mechanics::BaseDebugPanel {
public:
    engine::Ptr<engine::Text> text;
    engine::Ptr<engine::Button> logButton;

    void fields(engine::Fields& f) override;

protected:
    void InitButtons() override;
    void update() override;
};

}  // namespace Example
