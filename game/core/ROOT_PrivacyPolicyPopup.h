#pragma once

#include <string>

#include "engine/data/fields.h"

namespace Root {

// The popup that asks the player to accept the privacy policy. Only the link record the publishing
// manager lists is declared so far; the popup itself comes with the UI toolkit.
class ROOT_PrivacyPolicyPopup {
public:
    // One link button of the popup: its label and the address it opens.
    struct LinkButtonParams : engine::Reflected {
        std::string text;
        std::string link;

        void fields(engine::Fields& f) override { f("text", text)("link", link); }
        friend bool operator==(const LinkButtonParams& a, const LinkButtonParams& b) {
            return a.text == b.text && a.link == b.link;
        }
    };
};

}  // namespace Root
