#pragma once

#include <vector>

namespace engine::detail {

// The live instances of T that per-frame passes and queries walk, in the order they joined (components
// join on enable or construction and leave on disable or destruction), so no pass searches the scenes.
template <class T>
std::vector<T*>& instancesOf() {
    static std::vector<T*> list;
    return list;
}

}  // namespace engine::detail
