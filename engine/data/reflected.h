#pragma once

namespace engine {

class Fields;

// Base of every class that declares its fields once for scene files, clones and saves.
class Reflected {
public:
    virtual ~Reflected() = default;

    // Declares the members that scene data and saves set, in declaration order.
    virtual void fields(Fields&) {}
};

}  // namespace engine
