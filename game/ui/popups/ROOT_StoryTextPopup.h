#pragma once

#include <string>

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The story's text popup: a line of text in its header, shown by the timeline; neither interactive nor
// closed by the back key.
class ROOT_StoryTextPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;

    bool Interactive() const override { return false; }
    bool TryHandlingEscape() override { return false; }
    // The text goes into the header as it is, then the popup opens.
    void Open(const std::string& text);
};

}  // namespace Root
