/*
 * Carries the mode's start-up through the event hub: the base class loads the sheets,
 * InitSpreadSheets then raises the hub's event, and the subscription made in start answers by
 * handing the spells sheet to the spells manager. Without a hub the chain ends after the loading,
 * and the spells are not set up from here. The lookups for opponents and mana types stand apart
 * from this chain and change no state of the manager.
 */
#include "game/match3/duel/level/M3_MainManager.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/duel/movement/M3_PlayerController.h"
#include "game/match3/duel/spells/M3_SpellAction.h"
#include "game/match3/duel/spells/M3_SpellsManager.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_MainManager, ::Mechanics::BaseMainManager)

M3_MainManager* M3_Managers::MainManager() { return Find<M3_MainManager>(); }

namespace {

// The board's input reaches the duel through the mode's player controller, which the framework makes.
[[maybe_unused]] const bool registeredAsM3PlayerController =
    ::Mechanics::MechanicsConnector::RegisterPlayerControllerType<M3_PlayerController>("M3");

}  // namespace

void M3_MainManager::start() {
    // Subscribed first: the loading the base starts announces its end on the hub.
    if (M3_EventManager* hub = M3_Managers::EventManager()) {
        _configLoaded = hub->ConfigSpreadSheetsLoaded.subscribe([this] { OnConfigSpreadSheetsLoaded(); });
    }
    BaseMainManager::start();
}

engine::Routine M3_MainManager::InitSpreadSheets() {
    // On this manager: the hub may be gone by the time the sheets are read.
    const engine::Ptr<M3_MainManager> self(this);
    co_await BaseMainManager::InitSpreadSheets();
    // Loading can span frames, and this manager may be destroyed meanwhile; the event is then not
    // raised.
    if (!self) co_return;
    if (M3_EventManager* hub = M3_Managers::EventManager()) hub->OnConfigSpreadSheetsLoaded();
}

void M3_MainManager::OnConfigSpreadSheetsLoaded() {
    M3_SpellsManager* spells = M3_Managers::SpellsManager();
    if (!spells) return;
    // A missing configuration still reaches Init, as a null sheet; only a missing spells manager
    // skips the call.
    const M3_ConfigSpreadSheet* config = M3_ConfigSpreadSheet::Current();
    spells->Init(config ? config->SpellsSheet() : nullptr);
}

engine::Routine M3_MainManager::LoadLocation() { co_await engine::NextFrame{}; }

std::string M3_MainManager::GetOpponentByLevel(const std::string& levelName) const {
    const auto found = _opponentsByLevel.find(levelName);
    // An unknown level gives an empty string, and find leaves the map without a new entry for it.
    return found == _opponentsByLevel.end() ? "" : found->second;
}

std::optional<M3_ManaType> M3_MainManager::GetManaTypeEnum(std::string_view type) {
    const std::optional<M3_ManaType> mana = M3_SpellAction::ReadManaType(type);
    if (!mana) {
        Root::ROOT_DebugManager::Error("Error on parsing enum M3_ManaType type: M3_ManaType type not found! Type:" +
                                       std::string(type) + "\nno mana type has that name");
    }
    return mana;
}

}  // namespace Match3
