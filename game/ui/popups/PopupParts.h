#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Button;
}  // namespace engine

namespace Root {

class Panel;
class ROOT_Popup;

// Small steps the popups share on their optional parts: a part that is not set is skipped.
namespace PopupParts {

template <class T>
void SetShown(const engine::Ptr<T>& part, bool shown) {
    if (T* component = part.get()) component->gameObject().setActive(shown);
}

inline void SetShown(const engine::Ptr<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.get()) object->setActive(shown);
}

template <class T>
void SetLabel(const engine::Ptr<T>& label, const std::string& text) {
    if (engine::Text* component = label.get()) component->setText(text);
}

// The value kept to that many decimals, a tie going to the even digit.
double KeepDecimals(double value, int decimals);

// Runs the stored action once: it is forgotten first, so the action may store the next one.
void RunOnce(std::function<void()>& stored);

// The first component of that kind below the object (not on it), inactive objects included.
template <class T>
T* FirstBelow(const engine::GameObject& root) {
    for (T* found : root.getComponentsInChildren<T>(true)) {
        if (&found->gameObject() != &root) return found;
    }
    return nullptr;
}

// A panel's background and frame shown or hidden; nothing without a panel.
void ShowPanelParts(Panel* panel, bool shown);

// Destroys every child of the object.
void DestroyChildren(engine::GameObject& parent);

// A copy of the row template under the parent, its first image below showing the icon and its first
// label below the text.
engine::GameObject* AddRow(const engine::GameObject& rowTemplate, engine::GameObject& parent,
                           const std::optional<Sprite>& icon, const std::string& text);

// The button's code-added listeners replaced by the callback (when given), then the popup's Close().
void WireCallbackThenClose(engine::Button& button, std::function<void()> callback, ROOT_Popup& popup);

}  // namespace PopupParts

}  // namespace Root
