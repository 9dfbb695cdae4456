#pragma once

#include "engine/core/component.h"
#include "game/data/IInputBlocker.h"

namespace Root {

// Blocks all input while shown. So far only whether it blocks.
class ROOT_InputBlocker : public engine::Component, public IInputBlocker {
public:
    void Show() { _blocking = true; }
    void Hide() override { _blocking = false; }
    bool IsBlocking() const { return _blocking; }

private:
    bool _blocking = false;
};

}  // namespace Root
