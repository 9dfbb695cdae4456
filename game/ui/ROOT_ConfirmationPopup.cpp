#include "game/ui/ROOT_ConfirmationPopup.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ConfirmationPopup, engine::Component)

void ROOT_ConfirmationPopup::Open(std::function<void()>, const std::string& title, const std::string& msg,
                                  const std::string& confirm, std::optional<Sprite>, bool setOnTop, bool setLast,
                                  bool showCloseButton) {
    _shown = Shown{title, msg, confirm, setOnTop, setLast, showCloseButton};
}

}  // namespace Root
