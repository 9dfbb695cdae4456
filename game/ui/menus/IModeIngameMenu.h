#pragma once

namespace Root {

// A mode's in-game menu as the framework's in-game menu, its parent, connects it: the menu registers
// itself in its mode's model. Connecting twice only registers again.
class IModeIngameMenu {
public:
    virtual void Connect() = 0;
    // Its Init has run; the framework menu switches the modes' menus only then.
    virtual bool Initialized() const = 0;

protected:
    ~IModeIngameMenu() = default;
};

}  // namespace Root
