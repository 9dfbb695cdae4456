#pragma once

#include "engine/core/object.h"

namespace engine {

// Destroys a game object with its children, or one component. At once: it reads as destroyed (handles none),
// leaves its parent's child list, is deactivated (onDisable) and gets onDestroy; its memory lives until the
// frame's end, so code still running on it completes. A Transform goes only with its object.
void destroy(Object& object);

template <class T>
void destroy(const Ptr<T>& handle) {
    if (Object* target = dynamic_cast<Object*>(handle.get())) destroy(*target);
}

}  // namespace engine
