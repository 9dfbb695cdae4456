#include "game/content/ROOT_ScenesManager.h"

#include <optional>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "game/core/ROOT_MainConfig.h"
#include "game/core/ROOT_MainManager.h"
#include "game/levels/MechanicsConnector.h"
#include "game/levels/ROOT_LevelLauncher.h"

namespace Root {

namespace {

ROOT_ScenesManager::LocationLookup& mainLocationLookup() {
    static ROOT_ScenesManager::LocationLookup lookup;
    return lookup;
}

std::string cutscenesSceneName() {
    if (const ROOT_MainConfig* config = ROOT_MainManager::Config()) return config->CutscenesSceneName();
    return "00_cutscenes";
}

// The location number of an id of at least two "_"-separated parts.
std::optional<int> locationNumberOf(const std::string& contentID) {
    const std::vector<std::string> parts = engine::split(contentID, '_');
    if (parts.size() < 2) return std::nullopt;
    return engine::parseInt(parts.front());
}

std::string modeSceneOf(const Mechanics::MechanicsModel* model, int locationNo) {
    const auto* sheet = model ? model->ConfigLocationsSheet() : nullptr;
    if (!sheet) return "";
    auto found = sheet->LocationIdToLocationName.find(locationNo);
    return found == sheet->LocationIdToLocationName.end() ? "" : found->second;
}

// The current mode's scene, or without a current mode the first found among the registered modes.
std::string modesSceneOf(int locationNo) {
    using Mechanics::MechanicsConnector;
    if (MechanicsConnector::IsMechanicConnected()) {
        return modeSceneOf(MechanicsConnector::CurrentMechanicsModel(), locationNo);
    }
    for (Mechanics::MechanicsEnum type : MechanicsConnector::AvailableMechanicsKeys()) {
        std::string scene = modeSceneOf(MechanicsConnector::GetMechanicsModel(type), locationNo);
        if (!scene.empty()) return scene;
    }
    return "";
}

}  // namespace

std::string ROOT_ScenesManager::GetSceneForContent(const std::string& contentID) const {
    if (contentID.empty()) return "";
    if (ROOT_LevelLauncher::IsContentCutscene(contentID)) return cutscenesSceneName();
    const std::optional<int> locationNo = locationNumberOf(contentID);
    if (!locationNo) return "";
    std::string scene;
    if (mainLocationLookup() && mainLocationLookup()(*locationNo, scene)) return scene;
    return modesSceneOf(*locationNo);
}

void ROOT_ScenesManager::SetMainLocationLookup(LocationLookup lookup) { mainLocationLookup() = std::move(lookup); }

ENGINE_REGISTER(Root, ROOT_ScenesManager, engine::Component)

}  // namespace Root
