#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider2D;
}

namespace Root {

class ControllerCursor;

// A world object that reacts to the controller cursor: while the cursor is within its range, it is the
// cursor's receiver (the last one updated in a frame wins when several are).
class CursorReceiver : public engine::Component {
public:
    // Its object is active in the scene and its collider enabled.
    bool IsActive() const;

protected:
    void start() override;
    void update() override;

private:
    engine::Ptr<ControllerCursor> _cursor;
    engine::Ptr<engine::Collider2D> _collider;
};

}  // namespace Root
