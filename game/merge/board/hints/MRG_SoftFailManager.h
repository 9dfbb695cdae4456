#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Root {
class ROOT_ConfirmationPopup;
}

namespace Merge {

class MRG_EnergyOrbNodeData;
class MRG_EventManager;
class MRG_NodeData;

// Notices after each change of the board that no move is left (no group, nothing in flight, nothing
// waiting beside the board, no flying objects) and stops the level with a popup: an offer to buy when
// the level lists items for it, else a hard fail with retry and give up.
class MRG_SoftFailManager : public engine::Component {
public:
    void Init() { SubscribeToEvents(); }
    void SubscribeToEvents();
    void UnsubscribeFromEvents();

    // The board is stuck.
    bool CheckSoftFail() const;
    bool IsAnythingInShop() const;
    // The energy orbs in flight.
    std::vector<MRG_EnergyOrbNodeData*> GetGroupInAction() const;
    // Opens the popup when soft fail is on, the board is stuck, the level goes on and the popup is not
    // showing already.
    void CheckSoftFailOnItemAction();
    // The popup this manager opened is still open.
    bool IsPopupShown() const;

    virtual void ShowHardFailConfirmationPopup();
    virtual void ShowSoftFailConfirmationPopup(std::function<void()> onSuccess, std::function<void()> onCancel);
    // The answers of the soft-fail popup; the mode has no shop yet.
    virtual void ShowMergeItemsShop() {}
    virtual void OnSoftFailCancelClick() {}
    void OnSoftFailOkayClick() { ShowMergeItemsShop(); }

protected:
    void onDestroy() override { UnsubscribeFromEvents(); }

private:
    void OnBoardChanged(MRG_NodeData* node);
    // Opens the shared confirmation popup with the translations of the keys; answers close it first.
    void OpenPopup(std::function<void()> onConfirm, std::function<void()> onCancel, const char* title,
                   const char* message, const char* confirm);

    std::vector<engine::Subscription> _subscriptions;
    // Ours from its opening until answered; the shared popup may serve others afterwards.
    mutable engine::Ptr<Root::ROOT_ConfirmationPopup> _shownPopup;
};

}  // namespace Merge
