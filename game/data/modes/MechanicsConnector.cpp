/*
 * Holds the table of game modes and the program-wide record of which one is current. Maps derived
 * from the table translate between key, namespace and enum value, and a class finds its mode
 * through its root namespace. Init turns the registered classes into the per-mode types map, while
 * models are created on request into a pool. SetCurrentMechanic only picks from that pool, so a
 * mode's model has to be requested before the mode can become current.
 */
#include "game/data/modes/MechanicsConnector.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "engine/base/demangle.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/ILevelManager.h"

namespace Mechanics {

namespace {

using MechanicsTypes = MechanicsConnector::MechanicsTypes;
using MechanicsMetaData = MechanicsConnector::MechanicsMetaData;

// The mode table, in its insertion order.
const std::vector<MechanicsMetaData>& modeTable() {
    // Every lookup map is built from these rows. Type, key and namespace must each be unique, and
    // the namespace must be spelled as in the mode's C++ code, because classes are matched by it.
    static const std::vector<MechanicsMetaData> table{
        {MechanicsEnum::TIME_MANAGEMENT, "TM", "TimeManagement"},
        {MechanicsEnum::MERGE, "MRG", "Merge"},
        {MechanicsEnum::MATCH_3, "M3", "Match3"},
        {MechanicsEnum::HACK_N_SLASH, "HnS", "HackNSlash"},
        {MechanicsEnum::MYSTERY_LOCATION, "ML", "MysteryLocation"},
        {MechanicsEnum::EXAMPLE, "E", "Example"},
    };
    return table;
}

// A map over the mode table, one entry per row.
template <class K, class V, class Entry>
std::map<K, V> tableMap(Entry entry) {
    std::map<K, V> map;
    // insert keeps the first entry for a key, so a later row repeating it would be dropped from
    // that map.
    for (const MechanicsMetaData& row : modeTable()) map.insert(entry(row));
    return map;
}

struct State {
    // In order of creation. The models sit behind unique_ptr, so their addresses stay valid when
    // the vector grows.
    std::vector<std::pair<MechanicsEnum, std::unique_ptr<MechanicsModel>>> pool;
    // Not owned; SetCurrentMechanic takes it from the pool.
    MechanicsModel* currentModel = nullptr;
    MechanicsEnum currentType = MechanicsEnum::NONE;
    // Empty until first set, which lets SetMechanicKeyToTypes tell "not set yet" from an empty
    // map.
    std::optional<std::map<std::string, MechanicsTypes>> keyToTypes;
    bool initialized = false;
};

State& state() {
    // Created on first call, so it is ready even for code that runs during static initialization.
    static State instance;
    return instance;
}

// Gives nothing for a type without a table row, such as NONE; callers choose between throwing and
// returning null.
std::optional<std::string> keyOf(MechanicsEnum type) {
    const auto& keys = MechanicsConnector::MechanicTypeToKey();
    const auto found = keys.find(type);
    if (found == keys.end()) return std::nullopt;
    return found->second;
}

// The leading name of a readable class name when a "::" follows it: "Match3" of "Match3::Sub::X",
// nothing of "X" or of "Holder<Match3::X>".
std::string rootNamespaceOf(const std::string& className) {
    // The unsigned char parameter matters: isalnum is undefined for negative char values.
    const auto nameEnd = std::find_if(className.begin(), className.end(), [](unsigned char c) {
        return !(std::isalnum(c) || c == '_');
    });
    const std::string_view rest(nameEnd, className.end());
    // For "Match3::Sub::X" the name ends at index 6 and the rest is "::Sub::X"; for
    // "Holder<Match3::X>" the rest begins with "<", so no namespace is reported.
    if (!rest.starts_with("::")) return "";
    return std::string(className.begin(), nameEnd);
}

}  // namespace

const std::map<std::string, MechanicsMetaData>& MechanicsConnector::MechanicKeyToMetaData() {
    static const auto map = tableMap<std::string, MechanicsMetaData>(
        [](const MechanicsMetaData& row) { return std::pair(row.mechanicKey, row); });
    return map;
}

const std::map<std::string, MechanicsEnum>& MechanicsConnector::MechanicNamespaceToType() {
    static const auto map = tableMap<std::string, MechanicsEnum>(
        [](const MechanicsMetaData& row) { return std::pair(row.mechanicNamespace, row.mechanicsEnum); });
    return map;
}

const std::map<MechanicsEnum, std::string>& MechanicsConnector::MechanicTypeToKey() {
    static const auto map = tableMap<MechanicsEnum, std::string>(
        [](const MechanicsMetaData& row) { return std::pair(row.mechanicsEnum, row.mechanicKey); });
    return map;
}

// A function-local static, so classes can be registered before main, whatever the order of static
// initialization. It lies outside State and therefore survives ResetForTests.
std::map<std::string, MechanicsTypes>& MechanicsConnector::Registrations() {
    static std::map<std::string, MechanicsTypes> registered;
    return registered;
}

void MechanicsConnector::Init() {
    std::map<std::string, MechanicsTypes> types;
    // Indexing alone creates an empty entry, so a mode with no registered classes is still found
    // by GetMechanicTypes.
    for (const MechanicsMetaData& row : modeTable()) types[row.mechanicKey];
    for (const auto& [key, registered] : Registrations()) {
        auto known = types.find(key);
        if (known == types.end()) {
            Root::ROOT_DebugManager::ErrorPrompt("MechanicsConnector::Init: classes registered under \"" + key +
                                                 "\", which is no mode key; they are ignored.");
            continue;
        }
        // Copied rather than moved, which leaves the registrations whole for another Init after
        // ResetForTests.
        known->second = registered;
    }
    // Has no effect if a types map is already set.
    SetMechanicKeyToTypes(std::move(types));
    SetAsInitialized();
}

bool MechanicsConnector::IsInitialized() { return state().initialized; }

void MechanicsConnector::SetIsInitialized(bool value) { state().initialized = value; }

const std::map<std::string, MechanicsTypes>& MechanicsConnector::MechanicKeyToTypes() {
    static const std::map<std::string, MechanicsTypes> none;
    // Before Init callers get an empty map, so lookups find nothing instead of failing.
    return state().keyToTypes ? *state().keyToTypes : none;
}

void MechanicsConnector::SetMechanicKeyToTypes(std::map<std::string, MechanicsTypes> types) {
    // The first map wins and later ones are dropped, so pointers returned by GetMechanicTypes stay
    // valid until the state is reset.
    if (!state().keyToTypes) state().keyToTypes = std::move(types);
}

bool MechanicsConnector::IsMechanicConnected() { return CurrentMechanicsModel() != nullptr; }

ILevelManager* MechanicsConnector::CurrentLevelManager() {
    const MechanicsModel* model = CurrentMechanicsModel();
    return model ? model->LevelManager() : nullptr;
}

Root::ROOT_Minigame* MechanicsConnector::CurrentMainGameplay() {
    const ILevelManager* levelManager = CurrentLevelManager();
    return levelManager ? levelManager->MainGameplay() : nullptr;
}

// Needs a current model as well as a matching type, so asking for NONE after the mode was cleared
// gives false.
bool MechanicsConnector::IsThisMechanicConnected(MechanicsEnum type) {
    return IsMechanicConnected() && type == CurrentMechanicsType();
}

MechanicsModel* MechanicsConnector::CurrentMechanicsModel() { return state().currentModel; }

void MechanicsConnector::SetCurrentMechanicsModel(MechanicsModel* model) { state().currentModel = model; }

MechanicsEnum MechanicsConnector::CurrentMechanicsType() { return state().currentType; }

void MechanicsConnector::SetCurrentMechanicsType(MechanicsEnum type) { state().currentType = type; }

// Derived from the current model's entry in the pool, whereas CurrentMechanicsType returns the
// separately stored value. With no current model nothing matches and the result is NONE.
MechanicsEnum MechanicsConnector::CurrentMechanicType() {
    const auto& pool = state().pool;
    const auto found = std::find_if(pool.begin(), pool.end(),
                                    [](const auto& entry) { return entry.second.get() == state().currentModel; });
    return found == pool.end() ? MechanicsEnum::NONE : found->first;
}

MechanicsModel* MechanicsConnector::GetMechanicsModel(MechanicsEnum type) {
    // Keeps NONE out of the pool, so no model is ever created for it here.
    if (type == MechanicsEnum::NONE) return nullptr;
    if (MechanicsModel* model = PeekMechanicsModel(type)) return model;
    // The first request for a mode creates its model; later ones return the same object.
    return state().pool.emplace_back(type, std::make_unique<MechanicsModel>(type)).second.get();
}

// Looks without creating, for callers that must not add a mode to the pool.
MechanicsModel* MechanicsConnector::PeekMechanicsModel(MechanicsEnum type) {
    const auto& pool = state().pool;
    const auto found = std::find_if(pool.begin(), pool.end(), [&](const auto& entry) { return entry.first == type; });
    return found == pool.end() ? nullptr : found->second.get();
}

// Lists only modes whose model has been created, not the whole table.
std::vector<MechanicsEnum> MechanicsConnector::AvailableMechanicsKeys() {
    std::vector<MechanicsEnum> keys;
    for (const auto& entry : state().pool) keys.push_back(entry.first);
    return keys;
}

void MechanicsConnector::SetCurrentMechanic(const std::string& mechanicKey) {
    // An unknown key becomes NONE, which clears the current model.
    SetCurrentMechanic(GetMechanicType(mechanicKey));
}

void MechanicsConnector::SetCurrentMechanic(MechanicsEnum type) {
    const std::string name = engine::enumToName(type);
    Root::ROOT_DebugManager::Info("SetCurrentMechanic " + name);
    SetCurrentMechanicsType(type);
    if (type == MechanicsEnum::NONE) {
        SetCurrentMechanicsModel(nullptr);
    } else if (MechanicsModel* model = PeekMechanicsModel(type)) {
        SetCurrentMechanicsModel(model);
    } else {
        Root::ROOT_DebugManager::Error("<span style='color:red'>SetCurrentMechanic() ERROR: There is no " + name +
                                       " mechanic in pool!</span>");
        return;
    }
    // Comes after type and model are both set, so whoever reacts reads the new pair. It runs for
    // NONE too, but not when the pool has no such model.
    OnMechanicsModelChanged(type);
}

MechanicsEnum MechanicsConnector::GetMechanicType(const std::string& mechanicKey) {
    const auto& table = MechanicKeyToMetaData();
    const auto found = table.find(mechanicKey);
    return found == table.end() ? MechanicsEnum::NONE : found->second.mechanicsEnum;
}

// Throws for a type without a table row, NONE included, so check first where that can occur.
std::string MechanicsConnector::GetMechanicKey(MechanicsEnum type) {
    if (std::optional<std::string> key = keyOf(type)) return *key;
    throw std::out_of_range("The given key '" + engine::enumToName(type) + "' was not present in the dictionary.");
}

const MechanicsTypes* MechanicsConnector::GetMechanicTypes(const std::string& mechanicKey) {
    const auto& types = MechanicKeyToTypes();
    const auto found = types.find(mechanicKey);
    return found == types.end() ? nullptr : &found->second;
}

const MechanicsTypes* MechanicsConnector::GetMechanicTypes(MechanicsEnum type) {
    const std::optional<std::string> key = keyOf(type);
    return key ? GetMechanicTypes(*key) : nullptr;
}

std::unique_ptr<MechanicLevelData> MechanicsConnector::CreateMechanicLevelData(const std::string& mechanicKey) {
    const MechanicsTypes* types = GetMechanicTypes(mechanicKey);
    // Null when the key is unknown, when Init has not run, or when the mode registered no level
    // data factory.
    return types && types->levelDataType ? types->levelDataType() : nullptr;
}

std::unique_ptr<MechanicLevelData> MechanicsConnector::CreateMechanicLevelData(MechanicsEnum type) {
    const std::optional<std::string> key = keyOf(type);
    return key ? CreateMechanicLevelData(*key) : nullptr;
}

MechanicsEnum MechanicsConnector::GetMechanicTypeFromNamespace(const std::string& nameSpace) {
    const auto& namespaces = MechanicNamespaceToType();
    const auto found = namespaces.find(nameSpace);
    return found == namespaces.end() ? MechanicsEnum::NONE : found->second;
}

// A class Match3::Board gives "Match3" and so MATCH_3; a class in another namespace, or in none,
// gives NONE.
MechanicsEnum MechanicsConnector::GetMechanicTypeFromClass(const std::type_info& mechanicClass) {
    return GetMechanicTypeFromNamespace(rootNamespaceOf(engine::demangle(mechanicClass.name())));
}

// Throws for a class outside every mode, unlike GetMechanicTypeFromClass.
std::string MechanicsConnector::GetMechanicKeyFromClass(const std::type_info& mechanicClass) {
    return GetMechanicKey(GetMechanicTypeFromClass(mechanicClass));
}

std::string MechanicsConnector::GetLocationType(const std::string& location) {
    // Trimming serves only this blank check; the search below uses the name as given.
    if (engine::trim(location).empty()) return "";
    // Goes through the pool in creation order, so if two modes list the same location, the model
    // created first decides. Modes without a model or a loaded Locations sheet are passed over.
    for (const auto& [type, model] : state().pool) {
        const MechanicConfigSpreadsheet* config = model->ConfigSpreadsheet();
        const Root::LocationsSheet* locations = config ? config->LocationsSheet() : nullptr;
        if (!locations || !locations->Rows().count(location)) continue;
        if (std::optional<std::string> key = keyOf(type)) return *key;
    }
    return "";
}

bool MechanicsConnector::AreMechanicsSpreadSheetsLoaded() {
    // A model without a main manager counts as loaded, and an empty pool gives true, so the answer
    // covers only modes created so far.
    return std::all_of(state().pool.begin(), state().pool.end(), [](const auto& entry) {
        const IMainManager* mainManager = entry.second->MainManager();
        return !mainManager || mainManager->AreSheetsLoaded();
    });
}

void MechanicsConnector::ResetForTests() {
    // Destroys the pooled models, so pointers obtained earlier must not be used afterwards. Types
    // map, current mode and initialized flag go back to their defaults, and Init can fill the
    // types again.
    state() = State{};
    MechanicsModelChanged.clear();
}

}  // namespace Mechanics
