#pragma once

#include <string>

#include "engine/data/reflected.h"

namespace Root {

class ROOT_Slot;

// One step of the save conversion chain: brings a slot to its Version. Every registered subclass joins
// the chain on its own.
class BaseConverter : public engine::Reflected {
public:
    // The version a slot has after this converter.
    virtual std::string Version() const = 0;
    virtual void Convert(ROOT_Slot& save) = 0;

    // Negative, 0 or positive as the first version sorts before, with or after the second. Versions are
    // compared number by number ("0.10" after "0.9"); a part that is not a number sorts by its text.
    static int CompareByVersion(const BaseConverter& baseConverter1, const BaseConverter& baseConverter2);
    static int CompareVersions(const std::string& version1, const std::string& version2);
};

}  // namespace Root
