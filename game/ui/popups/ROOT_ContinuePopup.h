#pragma once

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// The click-to-continue prompt: its text while open; it takes neither the back key nor counts as
// interactive.
class ROOT_ContinuePopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;

    engine::Ptr<engine::Text> text;
    engine::Ptr<engine::GameObject> switchContinueGo;

    void fields(engine::Fields& f) override;

    bool Interactive() const override { return false; }
    bool TryHandlingEscape() override { return false; }
    void Open() override;
    void Close() override;
};

}  // namespace Root
