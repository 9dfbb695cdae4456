#pragma once

namespace Root {

// A result slot a step routine fills for its caller, who keeps it alive until the routine ends.
template <class T>
struct Ref {
    T Value{};
};

}  // namespace Root
