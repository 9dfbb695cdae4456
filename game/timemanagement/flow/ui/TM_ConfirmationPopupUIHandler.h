#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace TimeManagement {

// Keeps the tutorial spotlight with the confirmation popup: lifted above or below it while the popup
// shows, put back when it closes.
class TM_ConfirmationPopupUIHandler : public engine::Component {
public:
    void SetTutorialHighlightOnTop(bool setLast);
    void OnConfirmationPopupClose();

protected:
    // Listens to the bus for as long as it lives.
    void start() override;
    engine::Subscription _setTop;
    engine::Subscription _closed;
};

}  // namespace TimeManagement
