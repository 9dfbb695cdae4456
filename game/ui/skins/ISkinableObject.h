#pragma once

namespace Root {

// A control that takes its look from the skins: applies its location or game record, applies the game
// record, and joins the refresh of the interface once.
class ISkinableObject {
public:
    virtual ~ISkinableObject() = default;
    virtual void UISkin() = 0;
    virtual void UIGameSkin() = 0;
    virtual void Refresh() = 0;
};

}  // namespace Root
