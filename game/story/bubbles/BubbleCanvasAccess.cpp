/*
 * Looks the bubble canvas up anew on each call and keeps no pointer, so a missing UI manager or
 * canvas simply gives null or no alignment.
 */
#include "game/story/bubbles/BubbleCanvasAccess.h"

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/content/IBubbleCanvas.h"
#include "game/core/managers/Managers.h"
#include "game/story/bubbles/IBubbleHost.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

IBubbleCanvas* SceneBubbleCanvas() {
    ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->BubbleCanvas() : nullptr;
}

// The cast crosses from one interface to the other on the same object; a null canvas stays null.
IBubbleHost* SceneBubbleHost() { return dynamic_cast<IBubbleHost*>(SceneBubbleCanvas()); }

void AlignSceneBubbles(bool onLateUpdate) {
    if (IBubbleCanvas* canvas = SceneBubbleCanvas()) canvas->AlignBubbles(onLateUpdate);
}

engine::Vector3 SceneBubblePoint(engine::Vector3 worldPoint) {
    IBubbleHost* host = SceneBubbleHost();
    if (!host) return worldPoint;
    engine::Vector3 point = host->GetLocalPointByWorldPoint(worldPoint);
    // A host that is not a component keeps the z of the converted point.
    if (auto* canvas = dynamic_cast<engine::Component*>(host)) point.z = canvas->transform().localPosition().z;
    return point;
}

}  // namespace Root
