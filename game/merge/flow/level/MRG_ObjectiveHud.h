#pragma once

#include <string>

namespace Root {
class ObjectiveSet;
}

namespace Merge {

class MRG_HUD;
class MRG_HudObjective;
class MRG_NodeData;

// What the objectives ask of the HUD and of the board's pieces, in one place; each call does nothing
// without its entry.
namespace MRG_ObjectiveHud {

// The merge in-game menu's current HUD; none outside a merge level.
MRG_HUD* CurrentHud();
// The entry shows the item, the display name and the goal, with a score of 0.
void ShowEntry(MRG_HudObjective* entry, const std::string& itemName, const std::string& displayName, int goal);
// The entry's score, and the current HUD's objective description for it.
void SetScore(MRG_HudObjective* entry, int score);
// The entry's crown set; none without an entry or set.
Root::ObjectiveSet* CrownSet(MRG_HudObjective* entry);
// The main objective's crown on the current HUD.
void ShowMainCrown();
// The side entry's done mark: its button's background.
void ShowDoneMark(MRG_HudObjective* entry);
// A short punch of the entry's scale.
void Pulse(MRG_HudObjective* entry);
// Where the crown set flies to: the entry's button background.
bool FlightTarget(MRG_HudObjective* entry, float& x, float& y, float& z);

// The piece id of the node's piece; empty without a node or piece.
std::string PieceIdOf(const MRG_NodeData* node);

}  // namespace MRG_ObjectiveHud

}  // namespace Merge
