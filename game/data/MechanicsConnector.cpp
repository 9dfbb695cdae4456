/*
 * Keeps the game modes, their models and the current mode in one shared state. Init fills the
 * registrations, which link a key, an enum value and a level data class, while a model appears
 * only when GetMechanicsModel first asks for it. A mode can become current only once its model
 * exists, and listeners then hear of the change. Unknown keys read as NONE or null.
 */
#include "game/data/MechanicsConnector.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/text.h"
#include "engine/data/type_registry.h"

namespace Mechanics {

namespace {

struct Registration {
    std::string key;
    MechanicsEnum type;
    std::string levelDataClass;  // registered full name
};

// Nothing removes a single model, so model pointers handed out stay valid until ResetForTests
// replaces the whole state.
struct State {
    std::vector<Registration> registrations;
    std::vector<MechanicsEnum> availableKeys;
    std::map<MechanicsEnum, std::unique_ptr<MechanicsModel>> models;
    MechanicsEnum current = MechanicsEnum::NONE;
    bool initialized = false;
};

// Created on the first call, so it is ready even for code that runs during static initialization.
State& state() {
    static State instance;
    return instance;
}

// The result points into the registrations vector; a later Init or ResetForTests makes it invalid.
const Registration* findByKey(const std::string& key) {
    const auto& all = state().registrations;
    auto found = std::find_if(all.begin(), all.end(), [&](const Registration& r) { return r.key == key; });
    return found == all.end() ? nullptr : &*found;
}

const Registration* findByType(MechanicsEnum type) {
    const auto& all = state().registrations;
    auto found = std::find_if(all.begin(), all.end(), [&](const Registration& r) { return r.type == type; });
    return found == all.end() ? nullptr : &*found;
}

// The model of a mode, without creating one.
MechanicsModel* existingModel(MechanicsEnum type) {
    auto found = state().models.find(type);
    return found == state().models.end() ? nullptr : found->second.get();
}

// Gives a name for error texts even without a registration: MATCH_3 reads "M3" after Init but "5"
// before it.
std::string typeName(MechanicsEnum type) {
    if (const Registration* registration = findByType(type)) return registration->key;
    return type == MechanicsEnum::NONE ? "NONE" : std::to_string(static_cast<int>(type));
}

}  // namespace

void MechanicsConnector::Init() {
    State& s = state();
    // The order is also the search order of GetLocationType: a scene listed by both TM and M3
    // belongs to "TM".
    s.registrations = {
        {"TM", MechanicsEnum::TIME_MANAGEMENT, "TimeManagement.TM_LevelData"},
        {"MRG", MechanicsEnum::MERGE, "Merge.MRG_LevelData"},
        {"M3", MechanicsEnum::MATCH_3, "Match3.M3_LevelData"},
        {"HnS", MechanicsEnum::HACK_N_SLASH, "HackNSlash.HnS_LevelData"},
        {"ML", MechanicsEnum::MYSTERY_LOCATION, "MysteryLocation.ML_LevelData"},
        {"E", MechanicsEnum::EXAMPLE, "Example.E_LevelData"},
    };
    // Cleared so that a second Init does not list the modes twice. Models and the current mode are
    // left as they are.
    s.availableKeys.clear();
    for (const Registration& registration : s.registrations) s.availableKeys.push_back(registration.type);
    s.initialized = true;
}

bool MechanicsConnector::IsInitialized() { return state().initialized; }

const std::vector<MechanicsEnum>& MechanicsConnector::AvailableMechanicsKeys() { return state().availableKeys; }

bool MechanicsConnector::IsMechanicConnected() { return CurrentMechanicsModel() != nullptr; }

// NONE gives null here because GetMechanicsModel never stores a model under it.
MechanicsModel* MechanicsConnector::CurrentMechanicsModel() { return existingModel(state().current); }

MechanicsEnum MechanicsConnector::CurrentMechanicType() { return state().current; }

MechanicsModel* MechanicsConnector::GetMechanicsModel(MechanicsEnum key) {
    if (key == MechanicsEnum::NONE) return nullptr;
    // The lookup inserts an empty slot for a new key, and the reference lets the next line fill it
    // in place. Registrations are not consulted, so this works before Init too.
    std::unique_ptr<MechanicsModel>& model = state().models[key];
    if (!model) model = std::make_unique<MechanicsModel>(key);
    return model.get();
}

void MechanicsConnector::SetCurrentMechanic(const std::string& mechanicKey) {
    // An unknown key becomes NONE, so it clears the current mode instead of throwing.
    SetCurrentMechanic(GetMechanicType(mechanicKey));
}

void MechanicsConnector::SetCurrentMechanic(MechanicsEnum key) {
    if (key != MechanicsEnum::NONE && !existingModel(key)) {
        throw std::out_of_range("MechanicsConnector: there is no MechanicsModel for " + typeName(key) + ".");
    }
    // Set before the event so that listeners already read the new mode. The event is raised even
    // when the mode is the same as before.
    state().current = key;
    MechanicsModelChanged.raise();
}

MechanicsEnum MechanicsConnector::GetMechanicType(const std::string& mechanicKey) {
    const Registration* registration = findByKey(mechanicKey);
    return registration ? registration->type : MechanicsEnum::NONE;
}

std::string MechanicsConnector::GetMechanicKey(MechanicsEnum type) {
    const Registration* registration = findByType(type);
    if (!registration) {
        throw std::out_of_range("The given key '" + typeName(type) + "' was not present in the dictionary.");
    }
    return registration->key;
}

bool MechanicsConnector::AreMechanicsSpreadSheetsLoaded() {
    // With no models created yet there is nothing to wait for, and the result is true.
    for (const auto& [type, model] : state().models) {
        const IMainManager* mainManager = model->MainManager();
        if (mainManager && !mainManager->AreSheetsLoaded()) return false;
    }
    return true;
}

std::unique_ptr<MechanicLevelData> MechanicsConnector::CreateMechanicLevelData(const std::string& mechanicKey) {
    const Registration* registration = findByKey(mechanicKey);
    if (!registration) return nullptr;
    // The class is found by its registered full name, so renaming a level data class means
    // changing its entry in Init as well.
    return engine::TypeRegistry::createAs<MechanicLevelData>(registration->levelDataClass);
}

std::string MechanicsConnector::GetLocationType(const std::string& location) {
    // Trimming only detects a blank location; the search below uses the text as given, outer
    // spaces included.
    if (engine::trim(location).empty()) return "";
    for (const Registration& registration : state().registrations) {
        const MechanicsModel* model = existingModel(registration.type);
        const MechanicsModel::ConfigLocations* sheet = model ? model->ConfigLocationsSheet() : nullptr;
        if (sheet && sheet->scenes.count(location)) return registration.key;
    }
    return "";
}

void MechanicsConnector::ResetForTests() {
    State& s = state();
    s = State{};
    // The event is a static member outside State, so resetting the state does not drop its
    // listeners.
    MechanicsModelChanged.clear();
}

}  // namespace Mechanics
