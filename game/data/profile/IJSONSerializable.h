#pragma once

#include <string>

namespace Root {

// An object that can give its own JSON text.
class IJSONSerializable {
public:
    virtual ~IJSONSerializable() = default;
    virtual std::string Serialize() = 0;
};

}  // namespace Root
