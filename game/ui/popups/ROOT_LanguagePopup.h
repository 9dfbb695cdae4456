#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup of the languages; it does not open while a language change reloads the translations.
class ROOT_LanguagePopup : public ROOT_Popup {
public:
    void Open() override;
};

}  // namespace Root
