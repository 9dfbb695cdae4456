/*
 * Passes the description and score strings to their two labels through the shared label helper;
 * the score arrives as finished text, so any number formatting belongs to the caller.
 */
#include "game/ui/widgets/ScorePanel.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, ScorePanel, Root::ExternalPanel)

void ScorePanel::fields(engine::Fields& f) {
    f("levelDescriptionText", levelDescriptionText)("levelScoreText", levelScoreText);
}

void ScorePanel::SetLevelDescriptionText(const std::string& text) { PopupParts::SetLabel(levelDescriptionText, text); }

void ScorePanel::SetLevelScoreText(const std::string& text) { PopupParts::SetLabel(levelScoreText, text); }

}  // namespace Root
