/*
 * Puts a spell's description and picture into the widgets it is handed. The description comes from
 * the spell's row in the current config, the picture either from a resource named after the
 * spell's id or from the item that granted the spell. Both are looked up afresh at each call and
 * nothing is kept here.
 */
#include "game/match3/duel/hud/M3_SpellTexts.h"

#include <memory>
#include <utility>

#include "engine/media/resources.h"
#include "engine/media/sprite.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/match3/base/M3_ConfigSheets.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinablePanel.h"

namespace Match3 {

std::string SpellDescriptionText(const std::string& spellId) {
    // A null config, a null sheet and an id without a row all end in the empty string, so a panel
    // then loses its former text instead of keeping another spell's.
    const M3_ConfigSpreadSheet* config = M3_ConfigSpreadSheet::Current();
    const M3_SpellsSheet* spells = config ? config->SpellsSheet() : nullptr;
    const M3_SpellsSheetData* row = spells ? spells->Find(spellId) : nullptr;
    return row ? Root::ITranslations::Translate(row->description) : std::string();
}

void ShowSpellDescription(Root::SkinablePanel& panel, const std::string& spellId) {
    Root::Text* text = panel.text ? panel.text.get() : panel.getComponentInChildren<Root::Text>(true);
    if (text) text->setText(SpellDescriptionText(spellId));
}

void ShowSpellSourceIcon(const M3_Spell& spell, Root::SkinableButton* button) {
    Root::Image* icon = button ? button->icon.get() : nullptr;
    // An empty source counts as the sheets and never reaches the inventory.
    if (spell.SpellSource.empty() || spell.SpellSource == M3_Spell::SHEETS_SOURCE) {
        // A spell of the sheets shows its own picture, kept under its id.
        std::shared_ptr<engine::Sprite> own =
            engine::Resources::load<engine::Sprite>(std::string(SPELL_ICON_FOLDER) + spell.ID);
        // Without a picture the icon keeps the sprite it already has.
        if (icon && own) icon->setSprite(std::move(own));
        return;
    }
    const Root::ROOT_PlayerInventoryManager* inventory = Root::Managers::PlayerInventoryManager();
    if (icon && inventory) icon->setSprite(Root::SkinParts::EngineSprite(inventory->GetItemSprite(spell.SpellSource)));
}

}  // namespace Match3
