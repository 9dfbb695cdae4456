#pragma once

namespace Root {

// A mode's in-game menu that ends a level's day with a popup of its own. The menu implements it; the
// story's last gameplay event finds it by lookup and opens the popup when the menu has one.
class IDayEndPopupOpener {
public:
    virtual void OpenDayEndPopup() = 0;

protected:
    ~IDayEndPopupOpener() = default;
};

}  // namespace Root
