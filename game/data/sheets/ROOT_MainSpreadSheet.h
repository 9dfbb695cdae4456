#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "game/data/economy/ROOT_ResourcesSheet.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/data/sheets/DictionarySheet.h"
#include "game/data/sheets/MasterValuesSheet.h"
#include "game/data/sheets/SpreadSheet.h"
#include "game/data/sheets/TutorialsSheet.h"

namespace Root {

// The main spreadsheet every game has: the index of the other documents, the locations, the navbar pages,
// the story levels, the master values, the resources and the tutorials, loaded together at start-up and
// kept for the whole run; its loading ends with the cutscenes document. Tab names come from the main
// configuration.
class ROOT_MainSpreadSheet final : public SpreadSheet {
public:
    explicit ROOT_MainSpreadSheet(std::string spreadsheetId);

    // The configured display name, read each time ("MainSpreadSheet" without a configuration).
    std::string Name() const override;

    // The spreadsheet id the index gives for a document key.
    bool TryGetSpreadSheetId(const std::string& key, std::string& spreadsheetId) const;

    // Each none until LoadSheets has built it. Types are written in full: the getters take their names.
    const Root::DictionarySheet* SheetsHash() const { return _sheetsHash.get(); }
    const Root::LocationsSheet* LocationsSheet() const { return _locationsSheet.get(); }
    // The scene of a location number: the first row of the locations sheet named "<number>_...";
    // false without such a row or without the sheet. The scenes manager's lookup of the game's locations.
    bool LocationScene(int locationNo, std::string& scene) const;
    const Root::ROOT_NavbarSheet* NavbarSheet() const { return _navbarSheet.get(); }
    // Writable: the level numbers are filled in once the player profile exists.
    Root::ROOT_StoryLevelsSheet* StoryLevelsSheet() const { return _storyLevelsSheet.get(); }
    const Root::MasterValuesSheet* GameMasterValuesSheet() const { return _gameMasterValuesSheet.get(); }
    const Root::ROOT_ResourcesSheet* ResourcesSheet() const { return _resourcesSheet.get(); }
    const Root::TutorialsSheet* TutorialsSheet() const { return _tutorialsSheet.get(); }
    const Root::CutscenesSpreadSheet* CutscenesSpreadSheet() const { return _cutscenesSpreadSheet.get(); }

protected:
    engine::Routine LoadSheets() override;

private:
    std::unique_ptr<Root::DictionarySheet> _sheetsHash;
    std::unique_ptr<Root::LocationsSheet> _locationsSheet;
    std::unique_ptr<Root::ROOT_NavbarSheet> _navbarSheet;
    std::unique_ptr<Root::ROOT_StoryLevelsSheet> _storyLevelsSheet;
    std::unique_ptr<Root::MasterValuesSheet> _gameMasterValuesSheet;
    std::unique_ptr<Root::ROOT_ResourcesSheet> _resourcesSheet;
    std::unique_ptr<Root::TutorialsSheet> _tutorialsSheet;
    std::unique_ptr<Root::CutscenesSpreadSheet> _cutscenesSpreadSheet;
};

}  // namespace Root
