#pragma once

namespace engine {
class GameObject;
}

namespace Root::DebugLayout {

// The debug panels' sizing: rows of a fixed height laid out with a fixed spacing.

// The object's height, as its layout element asks when it has one, and as its rectangle.
void SetHeight(engine::GameObject& object, float height);
// The content-size fitters on the object's children stop fitting vertically.
void StopVerticalFitting(engine::GameObject& object);
// Every vertical layout on the object and below it spaces its children so.
void SetVerticalSpacing(engine::GameObject& object, float spacing);

}  // namespace Root::DebugLayout
