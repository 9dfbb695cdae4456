/*
 * Builds and drives a paged bar of level buttons, one page for each levels pack that an episode
 * lists. Refresh destroys the old pages and buttons and makes new ones from the profile's level
 * hierarchy; Open then picks a page, fills the location panel and starts any waiting score
 * animation. When that animation ends, the next level is unlocked and, if it lies on another page,
 * the stored callback scrolls there. Page numbers are positions in the hierarchy's pack list and
 * are also used to index the page objects and the navbar titles, so these orders must agree. The
 * scroll's page events come back here and set the profile's current episode.
 */
#include "game/ui/popups/ROOT_NavbarPopup.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/page_scroll.h"
#include "engine/ui/rect_transform.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/ROOT_Episode.h"
#include "game/data/levels/ROOT_Level.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_LevelsPack.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/IContentScenes.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/ITranslations.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IMapManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/navigation/SelectableButton.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_LocationInfoPanel.h"
#include "game/ui/widgets/ROOT_LevelButton.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NavbarPopup, Root::ROOT_Popup)

namespace {

ROOT_PlayerProfile* Profile() { return Managers::PlayerProfile(); }

const ROOT_LevelsHierarchy* Hierarchy() { return ROOT_PlayerProfile::LevelsHierarchy(); }

bool AvailableInGame(const std::string& levelName) {
    const ROOT_PlayerProfile* profile = Profile();
    return profile && profile->IsLevelAvailableInGame(levelName);
}

// Reads the unlocked flag stored in the level's data, which is a different question from the
// profile's IsLevelUnlocked; a level without data counts as locked.
bool HasUnlockedData(const std::string& levelName) {
    const ROOT_PlayerProfile* profile = Profile();
    const ROOT_LevelData* data = profile ? profile->GetLevelData(levelName) : nullptr;
    return data && data->unlocked;
}

bool PackHolds(const ROOT_LevelsPack& pack, const std::string& levelName) {
    return std::any_of(pack.Levels.begin(), pack.Levels.end(),
                       [&](const ROOT_Level* level) { return level->id == levelName; });
}

// The result points into the sheet's own rows, so it must not be kept beyond the sheet; null means
// there is no sheet or no row for the level.
const StoryLevelSheetData* StoryRow(const std::string& levelName) {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const ROOT_StoryLevelsSheet* sheet = main ? main->StoryLevelsSheet() : nullptr;
    if (!sheet) return nullptr;
    const auto found = sheet->Rows().find(levelName);
    return found == sheet->Rows().end() ? nullptr : &found->second;
}

bool IsLevelML(const std::string& levelName) {
    const IMainManagerServices* main = Managers::MainManagerServices();
    return main && main->IsLevelML(levelName);
}

}  // namespace

void ROOT_NavbarPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("locationInfoPanel", locationInfoPanel)("activeLvlButtonIncreaseScaleValue", activeLvlButtonIncreaseScaleValue)(
        "lockedLvlButtonDecreaseScaleValue", lockedLvlButtonDecreaseScaleValue)("pageScroll", pageScroll)(
        "mysteryLocationButtonTemplate", mysteryLocationButtonTemplate)("defaultButtonTemplate", defaultButtonTemplate)(
        "pageTemplate", pageTemplate)("levelButtonsLayout", levelButtonsLayout)("buttonsPanel", buttonsPanel)(
        "onBoosterUnlockInputBlock", onBoosterUnlockInputBlock);
}

// ---- Building

void ROOT_NavbarPopup::Init() {
    ROOT_Popup::Init();
    WireScroll();
    for (const engine::Ptr<engine::GameObject>& object : objectsToActivateOnSwitch) {
        if (object) object->setActive(false);
    }
}

// Init, Refresh and Open all call this, because the scroll may be set or replaced between them.
// The same scroll is never subscribed to twice, and a new one first drops the subscriptions to the
// old.
void ROOT_NavbarPopup::WireScroll() {
    engine::PageScroll* scroll = pageScroll.get();
    if (scroll == _wiredScroll.get()) return;
    _scrollSubscriptions.clear();
    _wiredScroll = scroll;
    if (!scroll) return;
    // The callbacks hold an engine pointer and test it before use, so an event that arrives after
    // the popup is gone does nothing.
    engine::Ptr<ROOT_NavbarPopup> self(this);
    _scrollSubscriptions.push_back(scroll->pageChanged.subscribe([self](int page) {
        if (self) self->PageChanged.raise(page);
    }));
    _scrollSubscriptions.push_back(scroll->pageChangeEnd.subscribe([self](int page) {
        if (!self) return;
        // The episode is updated before the event goes out, so listeners to PageChangeEnd already
        // find the new current episode in the profile.
        self->OnSelectionPageChangeEnd(page);
        self->PageChangeEnd.raise(page);
    }));
}

void ROOT_NavbarPopup::Refresh(bool onEpisodeChange) {
    WireScroll();
    // Cleared before the rebuild and read after it, so that a value left from the last build
    // cannot decide whether the right arrow shows.
    isTutorialPage = false;
    SetButtonsPanelActive(true);
    CreateAllButtons(onEpisodeChange);
    if (isTutorialPage) HideRightArrow();
    else ShowRightArrow();
    // A bar built while closed shows the current level's page and its title until an opening says more.
    if (IsOpen()) return;
    if (const ROOT_PlayerProfile* profile = Profile()) SetPageFromLevelName(profile->CurrentLevel(), true);
    SetLocationInfoPanel(nullptr, std::nullopt, false);
}

// Works in three passes: pages, then buttons, then the set-up of each button. The pages must all
// exist first, because episodes may list packs in another order than the hierarchy does. If pack 1
// came before pack 0 and its buttons were made at once, page 1 would not exist yet and
// OnCreateNavbarButton would drop them.
void ROOT_NavbarPopup::CreateAllButtons(bool /*onEpisodeChanged*/) {
    ClearLevelButtons();
    // The button it points to has just been destroyed; SetNavbarButton chooses a new one below if
    // a score is still to be shown.
    _levelButtonToPlayScore = nullptr;
    std::vector<std::string> usedLevels;
    std::vector<ROOT_LevelsPack*> createdPacks;
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    static const std::vector<std::unique_ptr<ROOT_Episode>> noEpisodes;
    for (const auto& episode : hierarchy ? hierarchy->Episodes() : noEpisodes) {
        for (ROOT_LevelsPack* pack : episode->packs) {
            if (!pack) continue;
            std::vector<std::string> ids;
            for (const ROOT_Level* level : pack->Levels) ids.push_back(level->id);
            usedLevels.insert(usedLevels.end(), ids.begin(), ids.end());
            // A pack listed by a second episode finds its page number taken: its ids are appended
            // to the page's list, but no second page and no second set of buttons is made.
            auto [entry, added] = _levelButtonPages.try_emplace(GetNavbarPage(*pack), ids);
            if (!added) {
                entry->second.insert(entry->second.end(), ids.begin(), ids.end());
                continue;
            }
            CreateNavbarPage();
            createdPacks.push_back(pack);
        }
    }
    for (ROOT_LevelsPack* pack : createdPacks) {
        for (const ROOT_Level* level : pack->Levels) OnCreateNavbarButton(*pack, level->id);
    }
    int counter = 0;
    for (const auto& [levelID, button] : _levelButtons) {
        // The index handed on is the place in the whole list, not on the page, and the counter
        // moves on even past an entry whose button is gone.
        if (ROOT_LevelButton* made = button.get()) SetNavbarButton(counter, levelID, *made);
        ++counter;
    }
    _buttonsInitialized = true;
    InitializeTutorialPages(usedLevels);
}

void ROOT_NavbarPopup::ClearLevelButtons() {
    for (const auto& [levelID, button] : _levelButtons) {
        if (button) engine::destroy(button->gameObject());
    }
    for (const engine::Ptr<engine::GameObject>& page : _pages) {
        if (page) engine::destroy(*page);
    }
    // Removes what is left under the layout object, such as children placed there in advance. The
    // loop ends only because destroy takes the child off its parent at once; a deferred removal
    // would keep it running forever.
    if (engine::GameObject* parent = levelButtonsLayout.get()) {
        while (parent->childCount() > 0) engine::destroy(*parent->child(parent->childCount() - 1));
    }
    if (engine::PageScroll* scroll = pageScroll.get()) scroll->removeAllPages();
    _pages.clear();
    _levelButtons.clear();
    _levelButtonPages.clear();
    _buttonsInitialized = false;
}

// Falls back from the layout object to the scroll's content and then to the popup itself, so a
// page always gets a parent. ClearLevelButtons empties only the first of these; under the other
// two it removes just the pages it has recorded.
engine::GameObject* ROOT_NavbarPopup::PagesParent() const {
    if (engine::GameObject* parent = levelButtonsLayout.get()) return parent;
    const engine::PageScroll* scroll = pageScroll.get();
    if (scroll && scroll->content) return &scroll->content->gameObject();
    return const_cast<engine::GameObject*>(&gameObject());
}

void ROOT_NavbarPopup::CreateNavbarPage() {
    engine::GameObject* parent = PagesParent();
    engine::GameObject* page = nullptr;
    std::string name = "Page";
    if (engine::HorizontalLayoutGroup* original = pageTemplate.get()) {
        engine::InstantiateOptions under;
        under.parent = parent;
        engine::HorizontalLayoutGroup* copy = engine::instantiate(*original, under);
        page = copy ? &copy->gameObject() : nullptr;
        // The copy is named after the original's object, with a number added below. That number is
        // the count after the page was stored, so the first page ends in _1 although its index is
        // 0.
        name = original->gameObject().name();
    } else {
        page = &engine::GameObject::create("", parent, std::make_unique<engine::RectTransform>());
    }
    if (!page) return;
    // The template may be kept inactive in the scene, and its copy would then be inactive too.
    page->setActive(true);
    _pages.emplace_back(page);
    page->setName(name + "_" + std::to_string(_pages.size()));
    if (engine::PageScroll* scroll = pageScroll.get()) scroll->addPage(*page);
}

void ROOT_NavbarPopup::OnCreateNavbarButton(ROOT_LevelsPack& pack, const std::string& levelID) {
    const int page = GetNavbarPage(pack);
    // A pack outside the hierarchy has page -1 and gets no buttons; the same check covers a page
    // that could not be created.
    if (page < 0 || page >= static_cast<int>(_pages.size()) || !_pages[page]) return;
    ROOT_LevelButton* original = TemplateFor(levelID);
    if (!original) return;
    engine::InstantiateOptions under;
    under.parent = _pages[page].get();
    ROOT_LevelButton* button = engine::instantiate(*original, under);
    if (!button) return;
    button->gameObject().setActive(true);
    // Must come before InitButton, which reads the pack back from the button to decide whether it
    // has to shrink.
    button->SetPack(&pack);
    RegisterLevelButton(levelID, button);
}

// Tries the mystery template first, then the one of the level's game mode, then the default. A
// mystery level without a mystery template goes on to the mode's choice like any other level. The
// result may be null if no default is set, and then the level gets no button.
ROOT_LevelButton* ROOT_NavbarPopup::TemplateFor(const std::string& levelID) const {
    if (IsLevelML(levelID) && mysteryLocationButtonTemplate) return mysteryLocationButtonTemplate.get();
    const std::string key = ROOT_PlayerProfile::GetLevelType(levelID, true);
    const Mechanics::MechanicsModel* model =
        Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsConnector::GetMechanicType(key));
    const Mechanics::IUIManager* modeUI = model ? model->UIManager() : nullptr;
    if (!modeUI) return defaultButtonTemplate.get();
    if (ROOT_LevelButton* own = modeUI->GetLevelButtonTemplate()) return own;
    // A broken set-up, but the bar still shows the level.
    ROOT_DebugManager::ErrorPrompt("Mechanic: " + key + " doesn't have LevelButton connected to UIManager!");
    return defaultButtonTemplate.get();
}

void ROOT_NavbarPopup::SetNavbarButton(int levelCount, const std::string& sheetRowLevel, ROOT_LevelButton& button) {
    ROOT_PlayerProfile* profile = Profile();
    LevelData* data = profile ? profile->GetAllLevelData(sheetRowLevel) : nullptr;
    if (!data) {
        ROOT_DebugManager::Error("Missing level " + sheetRowLevel + " w MainSheet/Levels");
        return;
    }
    // The object carries the level's id as its name, and OnPopupShow reads the id back from there
    // when it unlocks levels, so the name must not be changed elsewhere.
    button.gameObject().setName(sheetRowLevel);
    InitButton(button, sheetRowLevel, data, levelCount, true);
    const std::vector<int>& stars = data->RootData().stars;
    // An entry of zero or more is an earned star and a negative one is not: {0, -1, -1} counts as
    // earned, {-1, -1, -1} does not.
    const bool starEarned = std::any_of(stars.begin(), stars.end(), [](int star) { return star >= 0; });
    const IMainManagerServices* main = Managers::MainManagerServices();
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    // At most one button waits for the score animation: that of the level last played, if the
    // player has just come from gameplay and the animation has not run yet on this popup. Open
    // starts it later, when the right page is set.
    if (profile->LastPlayedLevel() == sheetRowLevel && starEarned && !_scoreAnimated && main &&
        main->CameFromGameplay() && launcher && launcher->ScoreAnimationAllowed()) {
        _levelButtonToPlayScore = &button;
    }
}

// Used for the first set-up and again by OnScoreAnimationEnd for the next level. The second use
// passes withClick as false, so the button then receives an empty click callback.
void ROOT_NavbarPopup::InitButton(ROOT_LevelButton& button, const std::string& levelID, LevelData* data, int index,
                                  bool withClick) {
    engine::Ptr<ROOT_NavbarPopup> self(this);
    ROOT_LevelButton::Callback onClick;
    if (withClick) {
        // The level id is captured by value, because the string passed in belongs to a list that a
        // rebuild clears while callbacks may still be held.
        onClick = [self, levelID] {
            if (self) self->OnLevelButtonClick(levelID);
        };
    }
    const ROOT_PlayerProfile* profile = Profile();
    button.Init(
        levelID, data, index, std::move(onClick),
        [self, levelID] {
            if (self) self->OnScoreAnimationEnd(levelID);
        },
        [self, levelID] {
            if (self) self->OnScoreAnimation(levelID);
        },
        activeLvlButtonIncreaseScaleValue, lockedLvlButtonDecreaseScaleValue,
        profile ? profile->GetLevelVisibleNumber(levelID) : "", false);
    // After Init, which sets the template's scale: a long pack's buttons are all smaller.
    const ROOT_LevelsPack* pack = button.Pack();
    // A pack of exactly SMALL_PACK_SIZE levels keeps the normal size; one more level makes all its
    // buttons small.
    if (pack && pack->Levels.size() > SMALL_PACK_SIZE) button.ChangeButtonScale(SmallButtonSize);
}

// Keeps one entry per level id. A second button for the same id takes over the entry and its place
// in the order, so the list's indices do not shift, and the earlier button is no longer reached
// through the list.
void ROOT_NavbarPopup::RegisterLevelButton(const std::string& levelId, ROOT_LevelButton* levelButton) {
    for (auto& [id, button] : _levelButtons) {
        if (id != levelId) continue;
        button = levelButton;
        return;
    }
    _levelButtons.emplace_back(levelId, levelButton);
}

// ---- Opening and closing

void ROOT_NavbarPopup::Open(const std::string& locationName, const std::optional<Sprite>& locationSprite,
                            const std::string& nextLocation, const std::string& levelName,
                            const std::string& nextLevelName, bool showButtonsPanel) {
    WireScroll();
    if (levelName.empty()) {
        SetPageFromLocationName(locationName, true);
    } else {
        // While a score animation waits, the bar stays on the finished level's page so that it can
        // be seen; otherwise it goes straight to the next level if one is given.
        SetPageFromLevelName(HasLevelButtonToPlayScore() || nextLevelName.empty() ? levelName : nextLevelName, true);
    }
    CollectSelectableObjectsFromChildren();
    if (ROOT_MapMenu* menu = Managers::UIManager() ? Managers::UIManager()->MapMenu() : nullptr) {
        std::vector<SelectableObject*> slots;
        for (const engine::Ptr<SelectableObject>& object : SelectableObjects()) {
            if (object) slots.push_back(object.get());
        }
        menu->AddSlotsToView(slots);
    }
    // The popup itself opens a frame later; everything below prepares its page, panel and
    // selection before it shows.
    startRoutine(DelayedOpen());
    // The move to the next level is stored only when it leads to another location or another page.
    // With the finished level on page 1 and the next on page 2, OnScoreAnimationEnd runs it and
    // the bar scrolls there visibly; with both on page 1 there is nowhere to go.
    if (!nextLocation.empty() &&
        (locationName != nextLocation || GetPageFromLevelID(levelName) != GetPageFromLevelID(nextLevelName))) {
        engine::Ptr<ROOT_NavbarPopup> self(this);
        _onButtonUnlockCallback = [self, nextLevelName] {
            if (!self) return;
            self->SetPageFromLevelName(nextLevelName, false);
            // After the scroll, the selection goes to the button that leads back to the page just
            // left, if the scroll has one.
            const engine::PageScroll* scroll = self->pageScroll.get();
            self->SelectOnMapMenu(scroll ? scroll->previousButtonObject() : nullptr);
        };
    }
    SetButtonsPanelActive(showButtonsPanel);
    // The page shown may be another location's than the one asked for (the next level's, after a
    // location's last level): the picture goes with the page, as its title does.
    SetLocationInfoPanel(nullptr, PageLocationSprite(CurrentPage(), locationSprite), false);
    // Only the buttons on the page of the location's last unlocked level can be selected, so this
    // page can differ from the one shown when the bar has gone on to a next level elsewhere.
    RefreshLevelsSelectableButtons(GetPageFromLocationName(locationName));
    if (isTutorialPage) HideRightArrow();
    else ShowRightArrow();
    // Picks the level selected first. With both names empty it is the location's last unlocked
    // level; with both given and on one page, the next level; with both given on different pages,
    // the finished level. If only the next level is given, the name stays empty and the selection
    // is left as it was.
    std::string startLevel = levelName;
    if (levelName.empty() && nextLevelName.empty()) {
        const ROOT_PlayerProfile* profile = Profile();
        startLevel = profile ? profile->GetLastLevelUnlockedOnLocation(locationName) : "";
    } else if (!levelName.empty() && !nextLevelName.empty() && CheckIfLevelsAreOnTheSamePage(levelName, nextLevelName)) {
        startLevel = nextLevelName;
    }
    SetStartSlotOnLevelButton(startLevel);
    if (ROOT_LevelButton* waiting = _levelButtonToPlayScore.get()) {
        // Cleared before the animation starts, so that another Open does not play it a second
        // time.
        _levelButtonToPlayScore = nullptr;
        waiting->PlayButtonScoreAnimation();
    }
}

engine::Routine ROOT_NavbarPopup::DelayedOpen() {
    co_await engine::NextFrame();
    // Something else may have opened the popup during the frame waited, and it must not be opened
    // twice.
    if (IsOpen()) co_return;
    Open();
    // Collected again, since Open gathered the objects while the popup was still closed.
    CollectSelectableObjectsFromChildren();
}

// Returns to the page remembered by Close, but never beyond the page of the last level unlocked on
// the shown page's location. With that page at 4, a remembered 2 gives 2, while 5 or a negative
// value gives 4.
void ROOT_NavbarPopup::OpenWithPreviousPage() {
    Open();
    const ROOT_PlayerProfile* profile = Profile();
    const int lastUnlockedPage =
        profile ? GetPageFromLevelID(profile->GetLastLevelUnlockedOnLocation(GetLocationNameFromPage(CurrentPage())))
                : 0;
    ChangePage(_previousPage >= 0 && _previousPage < lastUnlockedPage ? _previousPage : lastUnlockedPage, false);
}

void ROOT_NavbarPopup::Close() {
    // Stored before the base class closes the popup, and only if it is visible, so closing a
    // hidden bar does not overwrite the page remembered earlier.
    if (Visible()) _previousPage = CurrentPage();
    ROOT_Popup::Close();
}

// Plays the unlock for levels that were unlocked while the bar was not shown: the data says
// unlocked, the animation has not been played and the level is available in the game.
void ROOT_NavbarPopup::OnPopupShow() {
    const ROOT_PlayerProfile* profile = Profile();
    for (const auto& [levelID, button] : _levelButtons) {
        ROOT_LevelButton* made = button.get();
        if (!made) continue;
        made->ToggleAnimator(true);
        const ROOT_LevelData* data = profile ? profile->GetLevelData(levelID) : nullptr;
        if (data && !data->unlockAnimationPlayed && data->unlocked && AvailableInGame(levelID)) {
            UnlockLevel(made->gameObject().name());
        }
    }
}

void ROOT_NavbarPopup::onDestroy() {
    _onButtonUnlockCallback = nullptr;
    ROOT_Popup::onDestroy();
}

// ---- Pages

int ROOT_NavbarPopup::CurrentPage() const {
    const engine::PageScroll* scroll = pageScroll.get();
    return scroll ? scroll->currentPage() : 0;
}

// Packs are compared by address, so the argument must be the hierarchy's own object; a copy with
// the same levels gives -1.
int ROOT_NavbarPopup::GetNavbarPage(const ROOT_LevelsPack& pack) {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) return -1;
    const auto& packs = hierarchy->Packs();
    for (size_t i = 0; i < packs.size(); ++i) {
        if (packs[i].get() == &pack) return static_cast<int>(i);
    }
    return -1;
}

// Has three answers besides a real match. An empty id means the current page, a level without a
// row in the story sheet means page 0, and -1 means that the row exists but no pack holds the
// level, or that there is no hierarchy. Callers that compare two pages rely on these values too.
int ROOT_NavbarPopup::GetPageFromLevelID(const std::string& levelID) const {
    if (levelID.empty()) return CurrentPage();
    if (!StoryRow(levelID)) return 0;
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) return -1;
    const auto& packs = hierarchy->Packs();
    for (size_t i = 0; i < packs.size(); ++i) {
        if (PackHolds(*packs[i], levelID)) return static_cast<int>(i);
    }
    return -1;
}

// Without a profile the id passed on is empty, so the answer is the page already shown.
int ROOT_NavbarPopup::GetPageFromLocationName(const std::string& locationName) const {
    const ROOT_PlayerProfile* profile = Profile();
    return GetPageFromLevelID(profile ? profile->GetLastLevelUnlockedOnLocation(locationName) : "");
}

bool ROOT_NavbarPopup::CheckIfLevelsAreOnTheSamePage(const std::string& levelName1,
                                                     const std::string& levelName2) const {
    return GetPageFromLevelID(levelName1) == GetPageFromLevelID(levelName2);
}

std::string ROOT_NavbarPopup::GetLocationNameFromPage(int page) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy || page < 0 || page >= static_cast<int>(hierarchy->Packs().size())) return "";
    return GetLocationNameFromLevelPack(*hierarchy->Packs()[page]);
}

std::string ROOT_NavbarPopup::GetLocationNameFromLevelPack(const ROOT_LevelsPack& pack) const {
    const std::string level = LocationLevelOfPack(pack);
    return level.empty() ? "" : IContentScenes::SceneForContent(level);
}

// Chooses the level that stands for a pack: the current level if it is in the pack, otherwise the
// last unlocked one in pack order, otherwise the first. With levels a, b and c, of which a and c
// are unlocked, it gives c. It is empty only for an empty pack or an empty id.
std::string ROOT_NavbarPopup::LocationLevelOfPack(const ROOT_LevelsPack& pack) const {
    if (pack.Levels.empty()) return "";
    const ROOT_PlayerProfile* profile = Profile();
    const std::string current = profile ? profile->CurrentLevel() : "";
    if (PackHolds(pack, current)) return current;
    std::string level = pack.Levels.front()->id;
    for (const ROOT_Level* candidate : pack.Levels) {
        if (HasUnlockedData(candidate->id)) level = candidate->id;
    }
    return level;
}

// The picture follows the page's representative level; the caller's sprite is used when the page
// is out of range or no marker is found for that level.
std::optional<Sprite> ROOT_NavbarPopup::PageLocationSprite(int page, const std::optional<Sprite>& otherwise) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    const IMapManager* map = IMapManager::Current();
    if (!hierarchy || !map || page < 0 || page >= static_cast<int>(hierarchy->Packs().size())) return otherwise;
    const std::string level = LocationLevelOfPack(*hierarchy->Packs()[page]);
    const ROOT_LocationMarker* marker = level.empty() ? nullptr : map->GetLocationMarkerByLevelID(level);
    return marker ? marker->LocationPreviewSprite() : otherwise;
}

void ROOT_NavbarPopup::ChangePage(int newPage, bool instant) {
    engine::PageScroll* scroll = pageScroll.get();
    // A change to the page already shown never reaches the scroll, so callers cannot count on page
    // events after every call.
    if (!scroll || newPage == scroll->currentPage()) return;
    scroll->changePage(newPage, instant);
}

void ROOT_NavbarPopup::SetPageFromLevelName(const std::string& levelName, bool instant) {
    // A level not available in the game sends the bar to the first page, whichever pack it belongs
    // to.
    const int newPage = AvailableInGame(levelName) ? GetPageFromLevelID(levelName) : 0;
    if (ROOT_DebugManager* debug = Managers::DebugManager()) {
        debug->Log("SetPageFromLevelName changing page from " + std::to_string(CurrentPage()) + " to " +
                   std::to_string(newPage) + " from level " + levelName);
    }
    ChangePage(newPage, instant);
}

void ROOT_NavbarPopup::SetPageFromLocationName(const std::string& locationName, bool instant) {
    ChangePage(GetPageFromLocationName(locationName), instant);
}

// Makes the current episode match the page the scroll has settled on. The level is chosen by the
// same rule as in LocationLevelOfPack, so the location and the episode of a page come from the
// same level as long as the page's list matches its pack.
void ROOT_NavbarPopup::OnSelectionPageChangeEnd(int page) {
    if (page < 0 || page >= PageCount()) return;
    const auto found = _levelButtonPages.find(page);
    if (found == _levelButtonPages.end() || found->second.empty()) return;
    const std::vector<std::string>& levels = found->second;
    ROOT_PlayerProfile* profile = Profile();
    if (!profile) return;
    std::string chosen;
    if (std::find(levels.begin(), levels.end(), profile->CurrentLevel()) != levels.end()) {
        chosen = profile->CurrentLevel();
    } else {
        for (const std::string& level : levels) {
            if (HasUnlockedData(level)) chosen = level;
        }
        if (chosen.empty()) chosen = levels.front();
    }
    if (chosen.empty()) return;
    profile->SetCurrentEpisode(profile->GetEpisodeIdFromLevelName(chosen));
    // The map menu's episode labels follow once the map menu shows them.
}

void ROOT_NavbarPopup::SetIsAnyButtonUnlockedOnNextPage() {
    ROOT_PlayerProfile* profile = Profile();
    if (!profile) return;
    const int next = CurrentPage() + 1;
    bool any = false;
    // On the last page there is nothing to look at and false is stored: with three pages and page
    // 2 shown, next is 3.
    if (next < PageCount()) {
        const std::vector<std::string>& levels = _levelButtonPages.at(next);
        any = std::any_of(levels.begin(), levels.end(), HasUnlockedData);
    }
    profile->SetIsAnyButtonUnlockedOnNextPage(any);
}

// ---- Buttons

ROOT_LevelButton* ROOT_NavbarPopup::GetLevelButton(const std::string& levelName) const {
    for (const auto& [id, button] : _levelButtons) {
        if (id == levelName) return button.get();
    }
    return nullptr;
}

bool ROOT_NavbarPopup::CheckLevelButtonByLevelName(const std::string& levelName) const {
    const auto found = std::find_if(_levelButtons.begin(), _levelButtons.end(),
                                    [&](const auto& entry) { return entry.first == levelName; });
    if (found == _levelButtons.end()) {
        ROOT_DebugManager::Info("Cant find " + levelName + " in buttons");
        return false;
    }
    if (!found->second) {
        ROOT_DebugManager::Error("Cant find level button for " + levelName);
        return false;
    }
    return true;
}

// A score animation on one button blocks clicks on all of them, which is why the clicked level's
// name plays no part.
bool ROOT_NavbarPopup::OnLevelButtonClickCancel(const std::string& /*levelName*/) const {
    return std::any_of(_levelButtons.begin(), _levelButtons.end(),
                       [](const auto& entry) { return entry.second && entry.second->PlayingScoreAnimation(); });
}

void ROOT_NavbarPopup::OnLevelButtonClick(const std::string& levelName) {
    if (OnLevelButtonClickCancel(levelName)) return;
    const ROOT_PlayerProfile* profile = Profile();
    if (!profile) return;
    if (!profile->IsLevelUnlocked(levelName)) {
        ShowLockedMessage(levelName);
        return;
    }
    IMapManager* map = IMapManager::Current();
    if (!map) {
        ROOT_DebugManager::Error("ROOT_NavbarPopup: no map manager opens the briefing of " + levelName + ".");
        return;
    }
    // The marker is selected before the briefing opens, so the map already stands on the level's
    // location.
    map->SelectNewLocationMarker(map->GetLocationMarkerByLevelID(levelName), false);
    map->OpenLevelBriefing(levelName, profile->CurrentDifficulty(), false, false);
}

// Tells a level held back by its unlock list from one that is simply not reached. If the config
// lets the list override the previous level, the list alone decides. Otherwise the level must
// already be unlocked in its data while the list is still unmet; a level failing both gets the
// plain locked message. A missing config counts as no override.
bool ROOT_NavbarPopup::WaitsForUnlockBy(const std::string& levelName) const {
    const ROOT_PlayerProfile* profile = Profile();
    if (!profile) return false;
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    const bool overrides = config && config->IsUnlockByOverridesPreviousLevel();
    const bool unlockedByList = profile->IsLevelUnlockedByUnlockBy(levelName);
    if (overrides) return !unlockedByList;
    return HasUnlockedData(levelName) && !unlockedByList;
}

void ROOT_NavbarPopup::ShowLockedMessage(const std::string& levelName) const {
    std::string message = "ui_navbar_locked";
    if (WaitsForUnlockBy(levelName)) {
        message = "ui_story_blocked_level_number";
        const ROOT_PlayerProfile* profile = Profile();
        std::vector<std::string> waiting;
        if (const StoryLevelSheetData* row = StoryRow(levelName)) {
            // Names only the levels still to be done: if the list is a and b and a is completed,
            // just b goes to the map manager. The profile needs no check here, because
            // WaitsForUnlockBy is false without one.
            for (const std::string& id : row->unlockBy) {
                if (!profile->IsLevelCompleted(id)) waiting.push_back(id);
            }
        }
        if (IMapManager* map = IMapManager::Current()) map->SetRequiredLevelToUnlockBy(profile->GetLevelVisibleNumbers(waiting));
    }
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    popup->Open(nullptr, ITranslations::Translate("ui_navbar_locked_header"), ITranslations::Translate(message),
                ITranslations::Translate("ui_ok"), std::nullopt, true, true, false);
}

// Hides by transparency and leaves the objects active. The canvas groups' input settings are not
// touched, so it is the loop over the buttons that stops or allows clicks on levels.
void ROOT_NavbarPopup::SetButtonsPanelActive(bool active) {
    const float alpha = active ? 1.0f : 0.0f;
    if (engine::PageScroll* scroll = pageScroll.get()) {
        if (auto* group = scroll->getComponent<engine::CanvasGroup>()) group->alpha = alpha;
    }
    if (engine::GameObject* panel = buttonsPanel.get()) {
        if (auto* group = panel->getComponent<engine::CanvasGroup>()) group->alpha = alpha;
    }
    for (const auto& [id, button] : _levelButtons) {
        if (button) button->SetInteractable(active);
    }
}

void ROOT_NavbarPopup::DisableAllSelectableButtons() {
    for (const auto& [id, button] : _levelButtons) {
        SelectableButton* selectable = button ? button->getComponent<SelectableButton>() : nullptr;
        if (selectable) selectable->setEnabled(false);
    }
}

// A page without a list, such as -1, falls back to the highest page; null is returned only when no
// page exists. The pointer leads into the page map and is valid until the next rebuild clears it.
const std::vector<std::string>* ROOT_NavbarPopup::PageLevels(int page) const {
    if (_levelButtonPages.empty()) return nullptr;
    const auto found = _levelButtonPages.find(page);
    return found == _levelButtonPages.end() ? &_levelButtonPages.rbegin()->second : &found->second;
}

void ROOT_NavbarPopup::RefreshLevelsSelectableButtons(int page) {
    // All are switched off first, so that buttons of the page shown before do not stay selectable.
    DisableAllSelectableButtons();
    const std::vector<std::string>* levels = PageLevels(page);
    if (!levels) return;
    for (const std::string& level : *levels) {
        ROOT_LevelButton* button = GetLevelButton(level);
        SelectableButton* selectable = button ? button->getComponent<SelectableButton>() : nullptr;
        if (selectable) selectable->setEnabled(true);
    }
}

// Sets the selection in two places: the input manager for now, and the map menu's start slot. An
// object that is null or has no selectable component changes neither.
void ROOT_NavbarPopup::SelectOnMapMenu(engine::GameObject* object) const {
    SelectableObject* selectable = object ? object->getComponent<SelectableObject>() : nullptr;
    if (!selectable) return;
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetSelectableObject(selectable);
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_MapMenu* menu = ui ? ui->MapMenu() : nullptr) menu->OverrideStartSlot(selectable);
}

void ROOT_NavbarPopup::SetStartSlotOnLevelButton(const std::string& levelName) {
    if (levelName.empty()) return;
    ROOT_LevelButton* button = GetLevelButton(levelName);
    if (button) SelectOnMapMenu(&button->gameObject());
}

engine::GameObject* ROOT_NavbarPopup::RightArrow() const {
    engine::GameObject* panel = buttonsPanel.get();
    return panel ? panel->findChild(NEXT_BUTTON_NAME) : nullptr;
}

// The arrow's object stays active and only its canvas group changes; without that group the arrow
// remains as it is.
void ROOT_NavbarPopup::HideRightArrow() {
    engine::GameObject* arrow = RightArrow();
    if (!arrow) return;
    if (auto* group = arrow->getComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        group->interactable = false;
    }
}

void ROOT_NavbarPopup::ShowRightArrow() {
    engine::GameObject* arrow = RightArrow();
    if (!arrow) return;
    // The arrow may have been inactive from the start, and restoring the canvas group alone would
    // not show it.
    arrow->setActive(true);
    if (auto* group = arrow->getComponent<engine::CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = true;
    }
}

// ---- Location panel

void ROOT_NavbarPopup::SetLocationInfoPanel(ROOT_LocationMarker* marker) {
    SetLocationInfoPanel(marker, marker ? marker->locationPreviewSprite : std::nullopt, false);
}

// The star counts need a marker: they cover the levels on the marker's locations that belong to
// the current episode. Calls without one, as from Open and Refresh, pass 0 of 0. The title does
// not depend on the marker but comes from the page shown, so the page must be set before this is
// called.
void ROOT_NavbarPopup::SetLocationInfoPanel(ROOT_LocationMarker* marker, const std::optional<Sprite>& sprite,
                                            bool /*locationUnlocked*/) {
    ROOT_PlayerProfile* profile = Profile();
    int earned = 0;
    int maximum = 0;
    bool mlLocation = false;
    const std::string episode = profile ? profile->CurrentEpisode() : "";
    const ROOT_Slot::LevelsTable* table = profile ? profile->AllLevelsDatas() : nullptr;
    if (marker && table) {
        for (const auto& [levelID, data] : *table) {
            const std::string location = ROOT_PlayerProfile::GetLocationNameFromLevelName(levelID);
            if (std::find(marker->locations.begin(), marker->locations.end(), location) == marker->locations.end()) {
                continue;
            }
            mlLocation = IsLevelML(levelID);
            if (!profile->DoesEpisodeContainsLevel(episode, levelID)) continue;
            if (!data) continue;
            const std::vector<int>& stars = data->RootData().stars;
            // Every entry adds to the maximum and only those of zero or more to the earned stars:
            // {0, 0, -1} and {0, -1, -1} make 3 of 6.
            for (const int star : stars) {
                ++maximum;
                if (star >= 0) ++earned;
            }
        }
    }
    ROOT_LocationInfoPanel* panel = locationInfoPanel.get();
    if (!panel) return;
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const ROOT_NavbarSheet* navbar = main ? main->NavbarSheet() : nullptr;
    const int page = CurrentPage();
    std::string title;
    // A page without a title in the sheet gives an empty one.
    if (navbar && page >= 0 && page < static_cast<int>(navbar->Titles().size())) title = navbar->Titles()[page];
    panel->Init(title, episode, sprite, earned, maximum, mlLocation, true, page, false);
}

void ROOT_NavbarPopup::RefreshLocationInfoButtonReward(const std::string& id, const std::string& locationName) {
    if (ROOT_LocationInfoPanel* panel = locationInfoPanel.get()) panel->RefreshReward(id, locationName);
}

int ROOT_NavbarPopup::GetStartsAmount(const LevelData& levelData) {
    // Counts all star entries, earned or not: {0, -1, -1} gives 3.
    return static_cast<int>(levelData.RootData().stars.size());
}

// ---- Score and unlock

int ROOT_NavbarPopup::IndexAcrossPacks(const std::string& levelName) const {
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) return 0;
    int index = 0;
    for (const auto& pack : hierarchy->Packs()) {
        for (const ROOT_Level* level : pack->Levels) {
            if (level->id == levelName) break;
            ++index;
        }
    }
    return index;
}

void ROOT_NavbarPopup::OnScoreAnimationEnd(const std::string& levelName) {
    // From now on SetNavbarButton picks no button for a score animation, so later rebuilds of this
    // popup do not repeat it.
    _scoreAnimated = true;
    if (onBoosterUnlockInputBlock) {
        if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
        onBoosterUnlockInputBlock = false;
    }
    ROOT_PlayerProfile* profile = Profile();
    const std::string next = profile ? profile->GetNextLevel(levelName) : "";
    // Without a profile next is empty, so the profile is never used when null, here or in the
    // condition below.
    LevelData* data = next.empty() ? nullptr : profile->GetAllLevelData(next);
    if (data && AvailableInGame(next) && !data->RootData().completed && profile->IsLevelUnlocked(next)) {
        const bool otherPage = GetPageFromLevelID(next) != GetPageFromLevelID(levelName);
        // A next level on another page is unlocked again even if its animation has been played,
        // since that path also has to move the bar on.
        if (otherPage || !data->RootData().unlockAnimationPlayed) {
            if (ROOT_LevelButton* button = GetLevelButton(next)) {
                // UnlockLevel returns early for a button still marked as the next level, so the
                // mark has to go first.
                button->SetIsNextLevel(false);
                InitButton(*button, next, data, IndexAcrossPacks(next), false);
            }
            UnlockLevel(next);
        }
        if (otherPage && _onButtonUnlockCallback) {
            // The callback is taken out of the member before it runs, so a second animation end
            // cannot scroll again, and the function stays alive while it is running.
            std::function<void()> moveOn = std::move(_onButtonUnlockCallback);
            _onButtonUnlockCallback = nullptr;
            moveOn();
        }
    }
    // Sent on every path, even when there is no next level, and only after the unlock and the page
    // change have been started.
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnNavbarScoreAnimationEnd(levelName);
}

void ROOT_NavbarPopup::UnlockLevel(const std::string& levelName) {
    if (!CheckLevelButtonByLevelName(levelName) || !AvailableInGame(levelName)) return;
    ROOT_LevelButton* button = GetLevelButton(levelName);
    // The button is not null here, because CheckLevelButtonByLevelName has already passed.
    if (button->IsNextLevel()) return;
    button->HandleUnlock(_onButtonUnlockCallback);
    const ROOT_LevelsHierarchy* hierarchy = Hierarchy();
    if (!hierarchy) return;
    for (size_t i = 0; i < hierarchy->Packs().size(); ++i) {
        const ROOT_LevelsPack& pack = *hierarchy->Packs()[i];
        if (!PackHolds(pack, levelName)) continue;
        // The last level of its pack: the page lays its buttons out again at their new widths.
        if (pack.Levels.back()->id != levelName || i >= _pages.size() || !_pages[i]) return;
        if (auto* layout = _pages[i]->getComponent<engine::HorizontalLayoutGroup>()) {
            layout->setChildScaleWidth(false);
            layout->setChildScaleWidth(true);
            layout->setChildControlWidth(true);
        }
        return;
    }
}

// True only once the episode's last level has also been completed; being last is not enough.
bool ROOT_NavbarPopup::IsLevelLastInEpisode(const std::string& levelName) const {
    ROOT_PlayerProfile* profile = Profile();
    return profile && profile->GetLastEpisodeLevel(profile->CurrentEpisode()) == levelName &&
           profile->IsLevelCompleted(levelName);
}

}  // namespace Root
