/*
 * Holds one pointer per role of a game mode, so that code can reach the mode's parts through
 * interfaces without knowing its classes. A mode object passes itself to the Register overload for
 * its interface, which forwards to the matching setter; two overloads first check that their slot
 * is empty. Setters of engine::Ptr slots go through Fill, which also reports a refused value,
 * while the three raw-pointer slots are plainly assigned. Getters return null until something has
 * filled the slot, so callers test the result before using it.
 */
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/data/economy/IBalanceManager.h"
#include "game/data/modes/IAutoplay.h"
#include "game/data/modes/IBoardManager.h"
#include "game/data/modes/IBriefingManager.h"
#include "game/data/modes/IConfigManager.h"
#include "game/data/modes/IDebugManager.h"
#include "game/data/modes/IHintManager.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/IPlayerController.h"
#include "game/data/modes/IPlayerInventoryManager.h"
#include "game/data/modes/IPlayerProfile.h"
#include "game/data/modes/ITimeline.h"
#include "game/data/modes/ITutorialManager.h"
#include "game/data/modes/IUIManager.h"
#include "game/data/modes/MechanicConfigSpreadsheet.h"
#include "game/data/modes/MechanicsEnum.h"

namespace Mechanics {

// The interface slots of one game mode, filled by the mode's classes. A slot of a scene component reads
// as none once that component is destroyed; the player controller, the player profile and the config
// spreadsheet are plain objects the mode owns.
//
// SetX assigns a slot. Register is what a mode class calls for itself: the last registration wins,
// except for the board manager and the player profile, which keep the first until the slot is assigned.
class MechanicsModel {
public:
    // The key is fixed here and has no setter; every slot starts empty.
    explicit MechanicsModel(MechanicsEnum key) : _key(key) {}

    MechanicsEnum Key() const { return _key; }

    // A raw pointer that doesn't notice its object's destruction: the owner has to set null or a
    // replacement before deleting the object.
    IPlayerController* PlayerController() const { return _playerController; }
    void SetPlayerController(IPlayerController* value) { _playerController = value; }
    IPlayerProfile* PlayerProfile() const { return _playerProfile; }
    // Replaces whatever profile is held, unlike Register; passing null empties the slot and lets
    // the next Register fill it.
    void SetPlayerProfile(IPlayerProfile* value) { _playerProfile = value; }
    ITimeline* Timeline() const { return _timeline.get(); }
    // The text is the slot's name in the error message only, so keep it in step with the accessor
    // when renaming.
    void SetTimeline(ITimeline* value) { Fill(_timeline, value, "Timeline"); }
    IAutoplay* Autoplay() const { return _autoplay.get(); }
    void SetAutoplay(IAutoplay* value) { Fill(_autoplay, value, "Autoplay"); }
    IConfigManager* ConfigManager() const { return _configManager.get(); }
    void SetConfigManager(IConfigManager* value) { Fill(_configManager, value, "ConfigManager"); }
    IDebugManager* DebugManager() const { return _debugManager.get(); }
    void SetDebugManager(IDebugManager* value) { Fill(_debugManager, value, "DebugManager"); }
    ILevelManager* LevelManager() const { return _levelManager.get(); }
    void SetLevelManager(ILevelManager* value) { Fill(_levelManager, value, "LevelManager"); }
    IMainManager* MainManager() const { return _mainManager.get(); }
    void SetMainManager(IMainManager* value) { Fill(_mainManager, value, "MainManager"); }
    IUIManager* UIManager() const { return _uiManager.get(); }
    void SetUIManager(IUIManager* value) { Fill(_uiManager, value, "UIManager"); }
    IBalanceManager* BalanceManager() const { return _balanceManager.get(); }
    void SetBalanceManager(IBalanceManager* value) { Fill(_balanceManager, value, "BalanceManager"); }
    ITutorialManager* TutorialManager() const { return _tutorialManager.get(); }
    void SetTutorialManager(ITutorialManager* value) { Fill(_tutorialManager, value, "TutorialManager"); }
    IBriefingManager* BriefingManager() const { return _briefingManager.get(); }
    void SetBriefingManager(IBriefingManager* value) { Fill(_briefingManager, value, "BriefingManager"); }
    IHintManager* HintManager() const { return _hintManager.get(); }
    void SetHintManager(IHintManager* value) { Fill(_hintManager, value, "HintManager"); }
    IBoardManager* BoardManager() const { return _boardManager.get(); }
    // Assigns even when a live board manager is held, which Register refuses to do.
    void SetBoardManager(IBoardManager* value) { Fill(_boardManager, value, "BoardManager"); }
    IPlayerInventoryManager* PlayerInventoryManager() const { return _playerInventoryManager.get(); }
    void SetPlayerInventoryManager(IPlayerInventoryManager* value) {
        Fill(_playerInventoryManager, value, "PlayerInventoryManager");
    }
    IIngameMenu* IngameMenu() const { return _ingameMenu.get(); }
    void SetIngameMenu(IIngameMenu* value) { Fill(_ingameMenu, value, "IngameMenu"); }
    MechanicConfigSpreadsheet* ConfigSpreadsheet() const { return _configSpreadsheet; }
    // Assigned directly, without Fill, because the spreadsheet is no engine object whose lifetime
    // a slot could follow.
    void SetConfigSpreadsheet(MechanicConfigSpreadsheet* value) { _configSpreadsheet = value; }

    // The overload is picked by the argument's static type. A class that implements two of these
    // interfaces must cast to the one it means, and a bare nullptr is ambiguous; use the setter to
    // clear a slot.
    void Register(IPlayerController* value) { SetPlayerController(value); }
    void Register(IPlayerProfile* value) {
        // With profile A held, Register(B) does nothing and reports nothing. The test sees only
        // the raw pointer, so a profile that goes away must be cleared through
        // SetPlayerProfile(nullptr) before another can register.
        if (!_playerProfile) SetPlayerProfile(value);
    }
    void Register(ITimeline* value) { SetTimeline(value); }
    void Register(IAutoplay* value) { SetAutoplay(value); }
    void Register(IConfigManager* value) { SetConfigManager(value); }
    void Register(IDebugManager* value) { SetDebugManager(value); }
    void Register(ILevelManager* value) { SetLevelManager(value); }
    void Register(IMainManager* value) { SetMainManager(value); }
    void Register(IUIManager* value) { SetUIManager(value); }
    void Register(IBalanceManager* value) { SetBalanceManager(value); }
    void Register(ITutorialManager* value) { SetTutorialManager(value); }
    void Register(IBriefingManager* value) { SetBriefingManager(value); }
    void Register(IHintManager* value) { SetHintManager(value); }
    // A board manager destroyed since reads as none, so the next one takes the slot.
    void Register(IBoardManager* value) {
        // Asks the getter, not a flag, so that the slot's current state decides; while the first
        // manager lives, a second one is ignored silently.
        if (!BoardManager()) SetBoardManager(value);
    }
    void Register(IPlayerInventoryManager* value) { SetPlayerInventoryManager(value); }
    void Register(IIngameMenu* value) { SetIngameMenu(value); }

private:
    // A slot can only follow an engine object's lifetime; anything else is refused with an error.
    template <class I>
    void Fill(engine::Ptr<I>& slot, I* value, const char* slotName) {
        // The assignment comes before the check, so the former occupant is dropped even when the
        // new value is refused: a slot holding A, given a non-engine object B, ends up empty, not
        // back at A.
        slot = engine::Ptr<I>(value);
        // A null value is a deliberate clearing and stays silent; only a non-null value that left
        // the slot empty is an error.
        if (value && !slot) ReportNotAnObject(slotName);
    }
    // Kept out of the template so that this header needs no include of the debug manager.
    void ReportNotAnObject(const char* slotName) const;

    MechanicsEnum _key;
    // Null until registered; this class never deletes what its raw pointers refer to.
    IPlayerController* _playerController = nullptr;
    IPlayerProfile* _playerProfile = nullptr;
    // These slots observe their components without keeping them alive, which is why the getters
    // may turn null between two calls.
    engine::Ptr<ITimeline> _timeline;
    engine::Ptr<IAutoplay> _autoplay;
    engine::Ptr<IConfigManager> _configManager;
    engine::Ptr<IDebugManager> _debugManager;
    engine::Ptr<ILevelManager> _levelManager;
    engine::Ptr<IMainManager> _mainManager;
    engine::Ptr<IUIManager> _uiManager;
    engine::Ptr<IBalanceManager> _balanceManager;
    engine::Ptr<ITutorialManager> _tutorialManager;
    engine::Ptr<IBriefingManager> _briefingManager;
    engine::Ptr<IHintManager> _hintManager;
    engine::Ptr<IBoardManager> _boardManager;
    engine::Ptr<IPlayerInventoryManager> _playerInventoryManager;
    engine::Ptr<IIngameMenu> _ingameMenu;
    // Shares the raw-pointer rule of the controller and profile: the mode keeps it valid for as
    // long as it is set here.
    MechanicConfigSpreadsheet* _configSpreadsheet = nullptr;
};

}  // namespace Mechanics
