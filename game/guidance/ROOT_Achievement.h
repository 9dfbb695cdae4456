#pragma once

#include <string>

#include "engine/base/text.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// Base of the staged achievements. So far its title and the count its deeds have scored.
class ROOT_Achievement : public engine::Component {
public:
    std::string title;
    int count = 0;

    void fields(engine::Fields& f) override { f("title", title); }
    std::string TrimmedTitle() const { return engine::trim(title); }
    // Adds the points of a deed; the stages, the profile's record and the popup come with the kinds.
    virtual void Score(int score, bool /*showPopup*/) { count += score; }
};

}  // namespace Root
