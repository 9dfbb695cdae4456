/*
 * Keeps one line object and rewrites its renderer's colour, width and points on each draw,
 * creating the object on demand.
 */
#include "game/core/debug/LineDrawer.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"

namespace Root {

LineDrawer::LineDrawer(float lineSize) {
    lineRenderer = engine::GameObject::create("LineObj").addComponent<LineRenderer>();
    this->lineSize = lineSize;
}

void LineDrawer::init(float lineSize) {
    // An existing line keeps its width: init(0.5f) after init(0.2f) changes nothing.
    if (lineRenderer) return;
    *this = LineDrawer(lineSize);
}

void LineDrawer::DrawLineInGameView(engine::Vector3 start, engine::Vector3 end, engine::Color color) {
    if (!lineRenderer) init(0.2f);
    LineRenderer& line = *lineRenderer;
    line.startColor = color;
    line.endColor = color;
    line.startWidth = lineSize;
    line.endWidth = lineSize;
    // Replaces both points, so a redraw moves the line instead of extending it.
    line.positions = {start, end};
}

void LineDrawer::Destroy() {
    if (lineRenderer) engine::destroy(lineRenderer->gameObject());
}

}  // namespace Root
