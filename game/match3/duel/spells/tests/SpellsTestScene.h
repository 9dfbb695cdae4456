#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/match3/base/M3_SheetData.h"
#include "game/match3/duel/board/tests/M3BoardTestScene.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/match3/duel/spells/M3_SpellsFactory.h"
#include "game/match3/duel/spells/M3_SpellsManager.h"

namespace Match3::testing_support {

// A duel on a real board with the spells manager in the scene, and spells built from sheet-like rows.
class SpellsTestScene : public BoardTestScene {
public:
    M3_SpellsManager* spells = managers.addComponent<M3_SpellsManager>();

    // A row of the Spells sheet: type, arguments and tags as the designer writes them.
    static M3_SpellsSheetData Row(const std::string& type, std::vector<std::string> args = {},
                                  std::vector<std::string> tags = {}, bool passive = false) {
        M3_SpellsSheetData row;
        row.id = "spell_" + type;
        row.name = "name_" + type;
        row.spellTypeId = type;
        row.args = std::move(args);
        row.tags = std::move(tags);
        row.passive = passive;
        return row;
    }

    // The row's spell cast by caster, with the cost given.
    static std::shared_ptr<M3_Spell> Make(const M3_SpellsSheetData& row, M3_Character& caster,
                                          const M3_ManaCost& cost = {}) {
        M3_SpellTypeEnum type = M3_SpellTypeEnum::NONE;
        std::shared_ptr<M3_SpellAction> action = M3_SpellsFactory::CreateSpellAction(row.spellTypeId, type);
        auto spell = std::make_shared<M3_Spell>();
        spell->Init(type, row, std::move(action), cost, "M3_Config/Spells");
        spell->AttachCharacterToCast(&caster);
        return spell;
    }

    // The board laid out by rows of letters, kept by the gameplay core as a level keeps it.
    void SetBoard(const std::vector<std::string>& rows) {
        BoardTestScene::SetBoard(rows);
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
    }

    std::shared_ptr<M3_Spell> PlayerSpell(const std::string& type, std::vector<std::string> args = {},
                                          std::vector<std::string> tags = {}) {
        return Make(Row(type, std::move(args), std::move(tags)), *player);
    }
};

}  // namespace Match3::testing_support
