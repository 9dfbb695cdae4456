/*
 * Keeps the texts, options and confirm action of the latest Open() call; a further Open() replaces
 * them all. OnConfirm() uses up the action, while Close() clears the rest.
 */
#include "game/ui/ROOT_ConfirmationPopup.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ConfirmationPopup, engine::Component)

void ROOT_ConfirmationPopup::Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
                                  const std::string& confirm, std::optional<Sprite>, bool setOnTop, bool setLast,
                                  bool showCloseButton) {
    _shown = Shown{title, msg, confirm, setOnTop, setLast, showCloseButton};
    _onConfirm = std::move(onConfirm);
}

void ROOT_ConfirmationPopup::Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
                                  const std::string& confirm, bool setOnTop, bool setLast, bool showCloseButton) {
    // The extra nullopt selects the overload with a button sprite, which ignores that argument.
    Open(std::move(onConfirm), title, msg, confirm, std::nullopt, setOnTop, setLast, showCloseButton);
}

void ROOT_ConfirmationPopup::OnConfirm() {
    std::function<void()> action = std::exchange(_onConfirm, nullptr);
    if (action) action();
}

void ROOT_ConfirmationPopup::Close() {
    // The confirm action is left in place, so OnConfirm() still works after closing. The state
    // goes before the event, so listeners already see the popup as closed.
    _shown.reset();
    if (auto* events = Managers::EventManager()) events->OnConfirmationPopupClose();
}

}  // namespace Root
