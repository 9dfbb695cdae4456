#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/data/modes/MechanicConfigSpreadsheet.h"
#include "game/match3/base/M3_ConfigSheets.h"

namespace Match3 {

class M3_MainConfig;

// The mode's configuration document "M3_Config": the framework's four worksheets, then the tiles,
// spells, characters, objectives, opponents and inventory items, read once at start-up. Without the
// mode's main config none of the six is made; a worksheet that cannot be read stays unset.
class M3_ConfigSpreadSheet : public ::Mechanics::MechanicConfigSpreadsheet {
public:
    static constexpr const char* NAME = "M3_Config";

    M3_ConfigSpreadSheet() = default;
    explicit M3_ConfigSpreadSheet(std::string spreadsheetId) : MechanicConfigSpreadsheet(std::move(spreadsheetId)) {}

    std::string Name() const override { return NAME; }

    // Each none until loaded (or when its worksheet could not be read).
    const M3_TilesSheet* TilesSheet() const { return _tiles.get(); }
    const M3_SpellsSheet* SpellsSheet() const { return _spells.get(); }
    const M3_CharactersSheet* CharactersSheet() const { return _characters.get(); }
    const Root::ROOT_ObjectiveSheet* ObjectiveSheet() const { return _objectives.get(); }
    const M3_OpponentsSheet* OpponentsSheet() const { return _opponents.get(); }
    const M3_InventoryItemsSheet* InventoryItemsSheet() const { return _inventoryItems.get(); }

    // The six worksheets, in the order they are requested and built.
    enum Tab { Tiles, Spells, Characters, Objectives, Opponents, InventoryItems, TabCount };
    using Tabs = std::array<std::string, TabCount>;
    // A worksheet's text; none when its request failed.
    using Texts = std::array<std::optional<std::string>, TabCount>;

    // The worksheet names the config gives, in tab order.
    static Tabs WorksheetNames(const M3_MainConfig& config);
    // Builds the sheets from their files' texts, each named after its worksheet; a missing text warns
    // and leaves that sheet unset (what LoadSheets does once the requests are done).
    void BuildSheets(const Tabs& worksheets, const Texts& texts);
    // Logs "Couldn't load <sheetName> sheet!".
    static void CouldntLoadSheetWarning(const std::string& sheetName);

    // The match-3 mode's loaded document, or none.
    static M3_ConfigSpreadSheet* Current();

protected:
    engine::Routine LoadSheets() override;

private:
    std::unique_ptr<M3_TilesSheet> _tiles;
    std::unique_ptr<M3_SpellsSheet> _spells;
    std::unique_ptr<M3_CharactersSheet> _characters;
    std::unique_ptr<Root::ROOT_ObjectiveSheet> _objectives;
    std::unique_ptr<M3_OpponentsSheet> _opponents;
    std::unique_ptr<M3_InventoryItemsSheet> _inventoryItems;
};

}  // namespace Match3
