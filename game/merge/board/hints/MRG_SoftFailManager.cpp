/*
 * Reacts to three board events by asking whether a move is left and, if not, opens one of two
 * variants of the shared confirmation popup. CheckSoftFailOnItemAction is the gate between events
 * and popups, and CheckSoftFail is the verdict, which relies on the hint manager's search. Both
 * variants go through OpenPopup, which remembers the popup in _shownPopup and wraps the answers so
 * that they release it. IsPopupShown reads that pointer to keep further events from opening a
 * second popup.
 */
#include "game/merge/board/hints/MRG_SoftFailManager.h"

#include <optional>
#include <utility>

#include "engine/data/type_registry.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_MainConfig.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/hints/MRG_HintManager.h"
#include "game/merge/board/hints/MRG_SoftFailLevelFacts.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_SoftFailManager, engine::Component)

namespace {

// Without a language manager the key itself becomes the text.
std::string Translated(const char* key) {
    const Root::ROOT_LangManager* lang = Root::Managers::LangManager();
    return lang ? lang->Item(key) : key;
}

MRG_SoftFailLevelFacts* Level() { return Root::Managers::Lookup<MRG_SoftFailLevelFacts>(); }

}  // namespace

MRG_SoftFailManager* MRG_Managers::SoftFailManager() { return Find<MRG_SoftFailManager>(); }

void MRG_SoftFailManager::SubscribeToEvents() {
    // Dropping the old subscriptions first makes a repeated call harmless: otherwise each event
    // would arrive twice.
    UnsubscribeFromEvents();
    MRG_EventManager* hub = MRG_Managers::EventManager();
    if (!hub) return;
    _subscriptions.push_back(hub->ProducePiece.subscribe(this, &MRG_SoftFailManager::OnBoardChanged));
    _subscriptions.push_back(hub->ResetNode.subscribe(this, &MRG_SoftFailManager::OnBoardChanged));
    _subscriptions.push_back(hub->ItemEndMoveOnBoard.subscribe(this, &MRG_SoftFailManager::OnBoardChanged));
}

void MRG_SoftFailManager::UnsubscribeFromEvents() { _subscriptions.clear(); }

// The node is ignored, since a change in one cell can open or close moves anywhere; the whole
// board is judged again.
void MRG_SoftFailManager::OnBoardChanged(MRG_NodeData* /*node*/) { CheckSoftFailOnItemAction(); }

bool MRG_SoftFailManager::CheckSoftFail() const {
    const MRG_HintManager* hints = MRG_Managers::HintManager();
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    // A missing manager gives no verdict, which counts as not stuck.
    if (!hints || !board) return false;
    const std::optional<MRG_HintManager::Groups> groups = hints->GetGroupsToHint();
    // Without a board there is nothing to judge yet.
    if (!groups || !groups->empty()) return false;
    // Orbs in flight and pieces waiting beside the board may still bring a move, so the verdict is
    // left to a later event.
    if (!GetGroupInAction().empty() || !board->ItemsInBubble().empty()) return false;
    const MRG_FlyingManager* flying = MRG_Managers::FlyingManager();
    // Having no flying manager counts as having no flying objects.
    return !flying || !flying->IsFlyingAvailable();
}

bool MRG_SoftFailManager::IsAnythingInShop() const {
    const MRG_SoftFailLevelFacts* level = Level();
    // Without level facts nothing is on offer, which leads to the hard fail.
    return level && level->HasSoftFailItems();
}

std::vector<MRG_EnergyOrbNodeData*> MRG_SoftFailManager::GetGroupInAction() const {
    const MRG_EnergyManager* energy = MRG_Managers::EnergyManager();
    return energy ? energy->EnergyOrbInAction() : std::vector<MRG_EnergyOrbNodeData*>{};
}

void MRG_SoftFailManager::CheckSoftFailOnItemAction() {
    const MRG_MainConfig* config = MRG_ConfigSpreadsheet::CurrentMainConfig();
    if (!config || !config->EnableSoftFail) return;
    // One popup at a time: later events of the same stuck board would stack it again.
    if (IsPopupShown() || !CheckSoftFail()) return;
    // A finished level may well leave a board without moves, and that must not count as a failure.
    // If no level facts are found, the level is taken as still running.
    if (const MRG_SoftFailLevelFacts* level = Level(); level && level->IsLevelCompleted()) return;
    if (!IsAnythingInShop()) {
        ShowHardFailConfirmationPopup();
        return;
    }
    // The popup holds on to these answers and may outlive this component, so they check the
    // pointer before they use it.
    const engine::Ptr<MRG_SoftFailManager> self(this);
    ShowSoftFailConfirmationPopup([self] { if (self) self->OnSoftFailOkayClick(); },
                                  [self] { if (self) self->OnSoftFailCancelClick(); });
}

bool MRG_SoftFailManager::IsPopupShown() const {
    // The popup can also close without one of our answers running. Forgetting it here lets the
    // next event ask again, and is why the pointer is mutable in a const method.
    if (_shownPopup && !_shownPopup->IsOpen()) _shownPopup = nullptr;
    return bool(_shownPopup);
}

void MRG_SoftFailManager::ShowHardFailConfirmationPopup() {
    // Neither answer captures anything: the services are looked up when the player answers, and a
    // missing one makes the answer do nothing.
    const auto retry = [] {
        if (Root::IMainManagerServices* main = Root::Managers::MainManagerServices()) main->ReplayContent();
    };
    const auto giveUp = [] {
        const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
        if (Root::ROOT_SettingsPopup* settings = ui ? ui->SettingsPopup() : nullptr) settings->OnConfirmMapButton(false);
    };
    OpenPopup(retry, giveUp, "ui_level_failed", "ui_try_again", "ui_retry");
}

void MRG_SoftFailManager::ShowSoftFailConfirmationPopup(std::function<void()> onSuccess, std::function<void()> onCancel) {
    OpenPopup(std::move(onSuccess), std::move(onCancel), "board_softfail_title", "board_softfail", "ui_buy");
}

void MRG_SoftFailManager::OpenPopup(std::function<void()> onConfirm, std::function<void()> onCancel, const char* title,
                                    const char* message, const char* confirm) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    // _shownPopup stays as it was, so the next board event tries again.
    if (!popup) return;
    const engine::Ptr<MRG_SoftFailManager> self(this);
    // An answer frees the popup before it runs, so that a stuck board after a retry may ask again.
    const auto answered = [self](const std::function<void()>& action) {
        // The action is captured by copy because the parameters of OpenPopup are gone by the time
        // the player answers. An empty action only releases the popup.
        return [self, action] {
            if (self) self->_shownPopup = nullptr;
            if (action) action();
        };
    };
    popup->Open(answered(onConfirm), answered(onCancel), Translated(title), Translated(message), Translated(confirm),
                Translated("ui_give_up"), std::nullopt, std::nullopt, Root::ButtonSkinType::confirmation,
                Root::ButtonSkinType::cancel, true, false);
    // Recorded after Open, because IsPopupShown forgets a popup that is not open.
    _shownPopup = popup;
}

}  // namespace Merge
