#pragma once

#include <string>

namespace Root {
class SkinableButton;
class SkinablePanel;
}  // namespace Root

namespace Match3 {

class M3_Spell;

// The translated description the Spells sheet gives the spell; empty without the sheet or its row.
std::string SpellDescriptionText(const std::string& spellId);
// The panel's text (its own, else the first text under it) shows the spell's description.
void ShowSpellDescription(Root::SkinablePanel& panel, const std::string& spellId);
// Where the pictures of the sheets' spells are, each named after its spell's id.
inline constexpr const char* SPELL_ICON_FOLDER = "Match3/Spells/";
// A spell an equipped item grants shows the item's picture on its button; a spell of the sheets its own
// picture, when there is one.
void ShowSpellSourceIcon(const M3_Spell& spell, Root::SkinableButton* button);

}  // namespace Match3
