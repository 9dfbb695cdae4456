#pragma once

#include <string>
#include <utility>

#include "engine/data/fields.h"

namespace Root {

// One link button of the privacy-policy popup: its label and the address it opens.
struct LinkButtonParams : engine::Reflected {
    std::string text;
    std::string link;

    LinkButtonParams() = default;
    LinkButtonParams(std::string linkText, std::string address) : text(std::move(linkText)), link(std::move(address)) {}

    const std::string& Text() const { return text; }
    const std::string& Link() const { return link; }

    void fields(engine::Fields& f) override { f("text", text)("link", link); }
    friend bool operator==(const LinkButtonParams& a, const LinkButtonParams& b) {
        return a.text == b.text && a.link == b.link;
    }
};

}  // namespace Root
