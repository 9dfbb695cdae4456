#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/data/modes/MechanicConfigSpreadsheet.h"
#include "game/merge/base/MRG_ConfigSheets.h"

namespace Merge {

class MRG_MainConfig;

// The mode's configuration document "Merge_Config": the framework's four worksheets, then the
// pieces, producers, energy orbs, coins, hierarchies and objective texts, read once at start-up.
// Without the mode's main config none of the six is made.
class MRG_ConfigSpreadsheet : public ::Mechanics::MechanicConfigSpreadsheet {
public:
    MRG_ConfigSpreadsheet() = default;
    explicit MRG_ConfigSpreadsheet(std::string spreadsheetId) : MechanicConfigSpreadsheet(std::move(spreadsheetId)) {}

    std::string Name() const override { return "Merge_Config"; }

    // Each none until loaded.
    const MRG_PiecesSheet* PiecesSheet() const { return _pieces.get(); }
    const MRG_ProductablePiecesSheet* ProductablePiecesSheet() const { return _productable.get(); }
    const MRG_EnergyOrbSheet* EnergyOrbSheet() const { return _energyOrbs.get(); }
    const MRG_CoinSheet* CoinSheet() const { return _coins.get(); }
    const MRG_HierarchiesSheet* HierarchiesSheet() const { return _hierarchies.get(); }
    const Root::ROOT_ObjectiveSheet* ObjectiveSheet() const { return _objectives.get(); }

    // The six worksheets, in the order they are requested and built.
    enum Tab { Pieces, Productable, EnergyOrb, Coin, Hierarchies, Objectives, TabCount };
    using Tabs = std::array<std::string, TabCount>;

    // The worksheet names the config gives, in tab order.
    static Tabs WorksheetNames(const MRG_MainConfig& config);
    // Builds the six sheets from their files' texts, each named after its worksheet (what LoadSheets
    // does once the requests are done; tests and tools call it directly).
    void BuildSheets(const Tabs& worksheets, const Tabs& texts);

    // The config manager's main config, else the scene's one that has not handed itself over yet; none
    // without either.
    static const MRG_MainConfig* CurrentMainConfig();
    // The merge mode's loaded document, or none.
    static MRG_ConfigSpreadsheet* Current();

protected:
    engine::Routine LoadSheets() override;

private:
    std::unique_ptr<MRG_PiecesSheet> _pieces;
    std::unique_ptr<MRG_ProductablePiecesSheet> _productable;
    std::unique_ptr<MRG_EnergyOrbSheet> _energyOrbs;
    std::unique_ptr<MRG_CoinSheet> _coins;
    std::unique_ptr<MRG_HierarchiesSheet> _hierarchies;
    std::unique_ptr<Root::ROOT_ObjectiveSheet> _objectives;
};

}  // namespace Merge
