/*
 * Keeps the player's save slots in memory and moves them to and from the key-value store.
 * Construction makes a default slot, decodes the stored texts over it and writes everything back;
 * selecting a slot decodes its text again and refreshes the systems that depend on it. All saves
 * meet in WriteToStore, which can skip slots known to be unchanged by comparing them with the
 * objects it last wrote. SetStoryData has to run before construction if the profile is to start
 * with a current level.
 */
#include "game/data/profile/ROOT_PlayerProfile.h"

#include <stdexcept>

#include <algorithm>
#include <utility>

#include "engine/core/find.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/services/IInputBlocker.h"
#include "game/data/services/ITranslations.h"
#include "game/data/services/IAchievementStates.h"
#include "game/data/services/ITutorials.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"

namespace Root {

namespace {

struct StoryData {
    ROOT_MainSpreadSheet* mainSpreadSheet = nullptr;
    const ROOT_LevelsHierarchy* levelsHierarchy = nullptr;
};

// One instance shared by the static accessors, usable before any profile exists. It holds plain
// pointers, so whoever sets them must keep the objects alive.
StoryData& storyData() {
    static StoryData data;
    return data;
}

engine::Prefs& Store() { return engine::Prefs::instance(); }

bool IsUnlockedAndNotCompleted(const ROOT_Slot::LevelsTable::value_type& entry) {
    const ROOT_LevelData& record = entry.second->RootData();
    return record.unlocked && !record.completed;
}

}  // namespace

void ROOT_PlayerProfile::SetStoryData(ROOT_MainSpreadSheet* mainSpreadSheet,
                                      const ROOT_LevelsHierarchy* levelsHierarchy) {
    storyData() = {mainSpreadSheet, levelsHierarchy};
}

ROOT_MainSpreadSheet* ROOT_PlayerProfile::MainSpreadSheet() { return storyData().mainSpreadSheet; }

const ROOT_LevelsHierarchy* ROOT_PlayerProfile::LevelsHierarchy() { return storyData().levelsHierarchy; }

// Returns a reference to a lasting empty list when the sheet is missing, so callers need no null
// check.
const std::vector<std::string>& ROOT_PlayerProfile::StoryLevelIds() {
    static const std::vector<std::string> none;
    const ROOT_MainSpreadSheet* spreadSheet = MainSpreadSheet();
    const ROOT_StoryLevelsSheet* sheet = spreadSheet ? spreadSheet->StoryLevelsSheet() : nullptr;
    return sheet ? sheet->LevelIds() : none;
}

void ROOT_PlayerProfile::PreparePlayerProfile(bool isIntroAvailable, const std::function<void()>& create) {
    if (Managers::IsPlayerProfileInitialized()) return;
    // Read before create(), because the profile's constructor saves and overwrites this key with
    // its own selection.
    const int storedSlot = Store().getInt(SELECTED_SLOT_KEY, 0);
    create();
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Thrown before the profile is marked as initialised, so a failed creation is not recorded as
    // a finished one.
    if (!profile) throw std::runtime_error("CreateNewPlayerProfile registered no player profile.");
    Managers::MarkPlayerProfileAsInitialized();
    if (!isIntroAvailable) profile->SelectedSlot()->isIntroWatched = 1;
    if (profile->FirstLaunch()) {
        profile->Save(false);
        return;
    }
    // A stored index that names no slot is ignored by SelectSlot, and the current selection stays.
    profile->SelectSlot(storedSlot);
}

void ROOT_PlayerProfile::CreateDefault() {
    Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
    // The constructor's save has just written 0 here: slot 0 is selected first.
    Managers::PlayerProfile()->SelectSlot(Store().getInt(SELECTED_SLOT_KEY, 0));
}

ROOT_PlayerProfile::ROOT_PlayerProfile() {
    const ROOT_MainSpreadSheet* spreadSheet = MainSpreadSheet();
    const ROOT_StoryLevelsSheet* sheet = spreadSheet ? spreadSheet->StoryLevelsSheet() : nullptr;
    if (sheet && LevelsHierarchy()) {
        const std::string firstLevel = LevelsHierarchy()->FirstLevelName();
        // A first level without a row in the sheet is not taken.
        if (sheet->Rows().count(firstLevel)) currentLevel = firstLevel;
    }
    InitSlots();
    // Has to precede PrepareSlots, whose save writes this flag back. A missing key reads as 1,
    // which means a first launch.
    _firstLaunch = Store().getInt(FIRST_LAUNCH_KEY, 1) == 1;
    PrepareSlots();
    PrepareLastLevel();
}

void ROOT_PlayerProfile::PrepareSlots() {
    for (int i = 0; i < MAX_SLOTS_NUMBER; ++i) ReadSlotToIndex(i);
    ForcedSave(false);
}

// Sets the last level only when the slot's final record is the sheet's final level; otherwise the
// member keeps its value.
void ROOT_PlayerProfile::PrepareLastLevel() {
    const std::vector<std::string> sheetIds = StoryLevelIds();
    const ROOT_Slot::LevelsTable& table = Slot().levelsDatas;
    if (!sheetIds.empty() && !table.empty() && table.back().first == sheetIds.back()) _lastLevel = sheetIds.back();
}

std::string ROOT_PlayerProfile::SlotKey(int index) const { return STORE_SAVE_PREFIX() + std::to_string(index); }

void ROOT_PlayerProfile::ReadSlotToIndex(int index) {
    const std::string text = Store().getString(SlotKey(index));
    // Slot 0 is tried even without text; other indexes are skipped when empty, so the list does
    // not grow for slots never stored. With texts at 0 and 2 only, index 1 is skipped and index 2
    // then extends the list from one slot to three.
    if (index == 0 || !text.empty()) DecodeSlotAtIndex(text, index);
}

void ROOT_PlayerProfile::DecodeSlotAtIndex(const std::string& text, int index) {
    // A slot stored after a missing index: the gap is filled with default slots.
    while (index >= SlotsCount()) AddNewSlotWithoutChecks();
    std::shared_ptr<ROOT_Slot> slot = DeserializeSlot(text);
    if (!slot) {
        // The slot already at the index stays in place. The text must be copied now, since the
        // next full write puts that slot's data under the same key.
        if (!text.empty()) KeepUnreadableText(SlotKey(index), text);
        return;
    }
    // The old object is replaced, not updated: pointers to it taken earlier no longer lead to the
    // slot in the list.
    slots[static_cast<size_t>(index)] = slot;
    slot->UpdateData();
}

void ROOT_PlayerProfile::KeepUnreadableText(const std::string& key, const std::string& text) {
    const std::string backupKey = key + UNREADABLE_SUFFIX;
    Store().setString(backupKey, text);
    ROOT_DebugManager::ErrorPrompt("The save " + key + " couldn't be read and is replaced by a new profile; " +
                                   "its text is kept under " + backupKey + ".");
}

void ROOT_PlayerProfile::LogDeserializationError(const std::exception& failure) {
    // No stack trace: C++ exceptions carry none.
    ROOT_DebugManager::Error(
        "Save couldn't be deserialized! Reset the saved data (clear the key-value store) if it persists.\n" +
        std::string(failure.what()));
}

std::shared_ptr<ROOT_Slot> ROOT_PlayerProfile::DeserializeSlot(const std::string& slotData) {
    return DeserializeAnySlot<ROOT_Slot>(slotData);
}

void ROOT_PlayerProfile::AddNewSlotWithoutChecks() { slots.push_back(std::make_shared<ROOT_Slot>()); }

void ROOT_PlayerProfile::AddNewSlotWithoutChecks(const std::string& name) {
    slots.push_back(std::make_shared<ROOT_Slot>(name));
}

ROOT_Slot* ROOT_PlayerProfile::SelectedSlot() const {
    if (selectedSlot < 0 || selectedSlot >= SlotsCount()) return nullptr;
    return slots[static_cast<size_t>(selectedSlot)].get();
}

ROOT_Slot& ROOT_PlayerProfile::Slot() const {
    // The list is never empty and the selection stays inside it (see ResetAll and DeleteSlot).
    ROOT_Slot* slot = SelectedSlot();
    return slot ? *slot : *slots.front();
}

// Loads the slot from its stored text, not from the object in memory. The dependent systems are
// refreshed before the selection event, so its handlers find them ready.
void ROOT_PlayerProfile::SelectSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= SlotsCount()) return;
    // The slot left may hold changes not saved yet.
    MarkSlotChanged(Slot());
    DecodeSlotAtIndex(Store().getString(SlotKey(slotIndex)), slotIndex);
    selectedSlot = slotIndex;
    PrepareSelectedSlot();
    if (auto* events = Managers::EventManager()) events->OnPlayerProfileSelected(Slot().playerName);
}

void ROOT_PlayerProfile::SelectLastSlot() { SelectSlot(SlotsCount() - 1); }

// Needs selectedSlot to be set already, because the level choice at the end works on the selected
// slot.
void ROOT_PlayerProfile::PrepareSelectedSlot() {
    LoadAchievements();
    if (auto* tutorials = Managers::Lookup<ITutorials>()) tutorials->ResetTutorials();
    if (auto* resourcesManager = Managers::ResourcesManager()) resourcesManager->ResetResourceManager();
    if (auto* blocker = engine::findObjectOfType<IInputBlocker>(true)) blocker->Hide();
    ChooseCurrentLevel();
}

void ROOT_PlayerProfile::LoadAchievements() {
    for (IAchievementStates* config : engine::findObjectsOfType<IAchievementStates>(true)) {
        if (config->Initialized()) config->LoadAchievements();
    }
}

// Searches from the end for an unlocked level not yet completed, and falls back to the first
// record. With A completed, B and C unlocked and D locked, C is chosen. An empty table leaves the
// current level as it was.
void ROOT_PlayerProfile::ChooseCurrentLevel() {
    const ROOT_Slot::LevelsTable& table = Slot().levelsDatas;
    if (table.empty()) return;
    const auto found = std::find_if(std::make_reverse_iterator(table.end()), std::make_reverse_iterator(table.begin()),
                                    IsUnlockedAndNotCompleted);
    currentLevel = found != std::make_reverse_iterator(table.begin()) ? found->first : table.front().first;
}

void ROOT_PlayerProfile::AddSlot(const std::string& name) {
    if (AreThereAnyAvailableSlots()) AddNewSlotWithoutChecks(name);
}

void ROOT_PlayerProfile::DeleteSlot(int slotIndex) {
    // An index naming no slot deletes nothing, not even the only one.
    if (slotIndex < 0 || slotIndex >= SlotsCount()) return;
    if (SlotsCount() == 1) {
        // The player always keeps one slot; the main menu then asks for a first profile again.
        AddSlot(ITranslations::Translate("default_player_name"));
        // There are two slots now, so this call takes the normal path and removes the old one.
        DeleteSlot(0);
        return;
    }
    slots.erase(slots.begin() + slotIndex);
    // Cleaning matters here: the slots after the deleted one move down an index, and the text left
    // under the last key would otherwise be read as a slot at the next start.
    Save(true);
    // With three slots and index 2 selected, two remain, so the selection becomes 1. The save
    // above comes first because SelectLastSlot reads the slot's text back from the store under its
    // new index.
    if (selectedSlot == SlotsCount()) {
        selectedSlot = SlotsCount() - 1;
        SelectLastSlot();
    }
}

void ROOT_PlayerProfile::ResetAll() {
    InitSlots();
    // Only one slot is left: a selection past it would name no slot.
    selectedSlot = 0;
    Save(true);
}

void ROOT_PlayerProfile::InitSlots() {
    slots.clear();
    AddNewSlotWithoutChecks();
}

namespace {

// Logs a failed save and passes the result through, so the three save methods can return it
// directly.
bool Reported(bool saved) {
    if (!saved) ROOT_DebugManager::Error("The player profile couldn't be saved: the store did not write.");
    return saved;
}

}  // namespace

// Writes every slot and finishes with the store's save(); ForcedSave differs by handing that last
// step to saveInBackground().
bool ROOT_PlayerProfile::Save(bool cleanFirst) {
    TryToCleanPrefs(cleanFirst);
    WriteToStore(true);
    return Reported(Store().save());
}

bool ROOT_PlayerProfile::ForcedSave(bool cleanFirst) {
    TryToCleanPrefs(cleanFirst);
    WriteToStore(true);
    return Reported(Store().saveInBackground());
}

// The frequent, cheaper save: it rewrites just the slots that may have changed. Inside an open
// batch it only notes the request, and true then means postponed, not written.
bool ROOT_PlayerProfile::SaveChanges() {
    if (_openSaveBatches > 0) {
        _saveWaitsForBatch = true;
        return true;
    }
    _saveWaitsForBatch = false;
    WriteToStore(false);
    return Reported(Store().saveInBackground());
}

void ROOT_PlayerProfile::WriteToStore(bool everySlot) {
    engine::Prefs& store = Store();
    store.setString(VERSION_KEY, Version);
    store.setInt(SELECTED_SLOT_KEY, selectedSlot);
    store.setInt(FIRST_LAUNCH_KEY, _firstLaunch ? 1 : 0);
    // New entries start as empty weak pointers, which match no slot, so added slots are written
    // the first time.
    _storedSlots.resize(slots.size());
    for (int i = 0; i < SlotsCount(); ++i) {
        const std::shared_ptr<ROOT_Slot>& slot = slots[static_cast<size_t>(i)];
        // A slot's old text is kept only if the same object was last written at this index. A
        // deletion shifts the slots, breaks that match and causes a rewrite. Weak pointers are
        // used because a new slot placed at a freed one's address would fool a raw pointer.
        std::weak_ptr<const ROOT_Slot>& stored = _storedSlots[static_cast<size_t>(i)];
        // The slot selected at the last write may have changed since; a cleaned store holds no text to keep.
        const bool keep = !everySlot && i != selectedSlot && i != _writtenSelection && stored.lock() == slot &&
                          store.hasKey(SlotKey(i));
        if (keep) continue;
        store.setString(SlotKey(i), slot->Serialize());
        stored = slot;
    }
    _writtenSelection = selectedSlot;
}

// Forgets that the slot was written, so the next SaveChanges serializes it again even when it is
// no longer selected.
void ROOT_PlayerProfile::MarkSlotChanged(const ROOT_Slot& slot) {
    for (std::weak_ptr<const ROOT_Slot>& stored : _storedSlots) {
        if (stored.lock().get() == &slot) stored.reset();
    }
}

// Batches may be nested, as they are counted. The profile is held by reference and must outlive
// the batch.
ROOT_PlayerProfile::SaveBatch::SaveBatch(ROOT_PlayerProfile& profile) : _profile(profile) {
    ++_profile._openSaveBatches;
}

ROOT_PlayerProfile::SaveBatch::~SaveBatch() {
    // Only the outermost batch saves, and only if a save was requested meanwhile: ten SaveChanges
    // calls inside it end in one write.
    if (--_profile._openSaveBatches == 0 && _profile._saveWaitsForBatch) _profile.SaveChanges();
}

// Empties the store but carries over the privacy consent and the unreadable texts. The closing
// event comes before the caller writes the slots, so its handlers see a store without them.
void ROOT_PlayerProfile::TryToCleanPrefs(bool clean) {
    if (!clean) return;
    auto* events = Managers::EventManager();
    if (events) events->OnPrePrefsCleared();
    // Read before deleteAll, which would erase the answer.
    const bool privacyPolicyAccepted = CONSTANTS::PRIVACY_POLICY_ACCEPTED();
    engine::Prefs& store = Store();
    // Texts of unreadable slots are the player's data: they outlive a cleaning.
    std::vector<std::pair<std::string, std::string>> unreadable;
    for (const auto& entry : store.allEntries()) {
        if (entry.key.ends_with(UNREADABLE_SUFFIX)) unreadable.emplace_back(entry.key, entry.value);
    }
    store.deleteAll();
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(privacyPolicyAccepted);
    for (const auto& [key, text] : unreadable) store.setString(key, text);
    if (events) events->OnPostPrefsCleared();
}

// An invalid selection gives an empty name here and makes the setter do nothing, unlike Slot(),
// which falls back to the first slot.
std::string ROOT_PlayerProfile::CurrentName() const {
    const ROOT_Slot* slot = SelectedSlot();
    return slot ? slot->playerName : std::string();
}

void ROOT_PlayerProfile::SetCurrentName(const std::string& name) {
    if (ROOT_Slot* slot = SelectedSlot()) slot->playerName = name;
}

std::vector<std::string> ROOT_PlayerProfile::SlotsNames() const {
    std::vector<std::string> names;
    for (const auto& slot : slots) names.push_back(slot->playerName);
    return names;
}

}  // namespace Root
