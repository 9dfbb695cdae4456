/*
 * Answers the name questions that objective kinds ask about their authored lists, and passes a
 * progress fraction to the objectives panel. The tests are static and keep no state; the two
 * OrEmpty forms treat an empty list as no restriction, while Listed rejects every name for one.
 */
#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"

namespace TimeManagement {

ENGINE_REGISTER_ABSTRACT(TimeManagement, SideObjectiveBase, Root::ROOT_Objective)

bool SideObjectiveBase::Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool SideObjectiveBase::ListedOrEmpty(const std::vector<std::string>& names, const std::string& name) {
    return names.empty() || Listed(names, name);
}

bool SideObjectiveBase::StartsWithAnyOrEmpty(const std::vector<std::string>& names, const std::string& name) {
    if (names.empty()) return true;
    return std::any_of(names.begin(), names.end(),
                       [&name](const std::string& prefix) { return name.starts_with(prefix); });
}

// An empty characterName matches every scene name. The hyphen in the searched text keeps similar
// names apart: "Bob" matches "Bob-2" but not "Bobby".
bool SideObjectiveBase::IsCharacter(const std::string& characterName, const std::string& sceneName) {
    if (characterName.empty() || sceneName == characterName) return true;
    return sceneName.find(characterName + "-") != std::string::npos;
}

void SideObjectiveBase::ShowOnPanelBar(float fraction) {
    if (Root::ROOT_ObjectivesUI* panel = Root::ROOT_ObjectivesUI::ModePanel()) panel->SetProgress(fraction);
}

}  // namespace TimeManagement
