#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// The dim with a turning loading icon and a message, shown above everything while a debug reload or a
// download runs; it goes back to its own place when hidden.
class ROOT_LoadingDim : public engine::Component {
public:
    engine::Ptr<engine::GameObject> loadingIcon;
    engine::Ptr<engine::Text> message;

    void fields(engine::Fields& f) override;

    // Once: remembers its parent, its sibling index and the on-top canvas.
    void Init();
    // Moves under the on-top canvas as its last child and shows itself with an empty message.
    void Show();
    // Back to the remembered place, hidden.
    void Hide();
    // Activating resets the loading icon's rotation and shows the text.
    void SetActive(bool active, const std::string& text);

private:
    bool _initialized = false;
    engine::Ptr<engine::GameObject> _parent;
    int _siblingIndex = 0;
    engine::Ptr<engine::GameObject> _onTopCanvas;
};

}  // namespace Root
