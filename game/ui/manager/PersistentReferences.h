#pragma once

namespace Root {

class ROOT_CanvasesReferences;

// Registry of the base scene's canvas set, found on first use and cached like a manager.
class PersistentReferences {
public:
    PersistentReferences() = delete;

    static ROOT_CanvasesReferences* Canvases();
};

}  // namespace Root
