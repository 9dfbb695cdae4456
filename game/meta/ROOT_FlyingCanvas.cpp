#include "game/meta/ROOT_FlyingCanvas.h"

#include "engine/data/type_registry.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_FlyingCanvas, engine::Component)

ROOT_FlyingCanvas* ROOT_CanvasesReferences::FlyingCanvas() const {
    return dynamic_cast<ROOT_FlyingCanvas*>(flyingCanvas.get());
}

ROOT_FlyingCanvas* ROOT_CanvasesReferences::FlyingCanvasOnTop() const {
    return dynamic_cast<ROOT_FlyingCanvas*>(flyingCanvasOnTop.get());
}

ROOT_FlyingCanvas* ROOT_UIManager::FlyingCanvas() const { return dynamic_cast<ROOT_FlyingCanvas*>(_flyingCanvas.get()); }

ROOT_FlyingCanvas* ROOT_UIManager::FlyingCanvasOnTop() const {
    return dynamic_cast<ROOT_FlyingCanvas*>(_flyingCanvasOnTop.get());
}

}  // namespace Root
