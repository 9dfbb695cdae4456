/*
 * Fills a carousel with animated character models from the character sheet and turns the player's
 * pick into the current character of the profile. Opening clears the former pages, binds the
 * buttons and starts a routine that sets up the carousel one frame later; the sheet's pages and
 * variants are added in between. The variants are kept in a map keyed by page name, so a page
 * object and its data find each other through that name alone. When the centred page or the
 * visible variant changes, the texts are refreshed and the running animation sequences are
 * replaced. The Next button leads through a confirmation and the new profile popup before the id
 * is stored.
 */
#include "game/screens/ROOT_ChooseCharacterPopup.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/anim/skeleton_state.h"
#include "engine/base/text.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/media/asset_bundle.h"
#include "engine/media/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/endless_scroll_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/data/sheets/ROOT_CharactersSheet.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/debug/AnimationViewerSlot.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/widgets/UI_ResizableCarouselSnap.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ChooseCharacterPopup, Root::ROOT_Popup)

ROOT_ChooseCharacterPopup* ROOT_UIManager::ChooseCharacterPopup() const {
    // Null when the field is empty or holds another kind of object, so callers have to check.
    return dynamic_cast<ROOT_ChooseCharacterPopup*>(chooseCharacterPopup.get());
}

namespace {

const char* const kDefaultPlayerName = "New Player";
const char* const kActorsFolder = "Actors";

const ROOT_UIConfig* UIConfig() {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs ? configs->UIConfig() : nullptr;
}

std::string IdleAnimation() {
    const ROOT_UIConfig* config = UIConfig();
    // Without a config manager or config, a default-constructed config supplies the name, so there
    // is a name to play either way.
    return config ? config->AnimationIdle() : ROOT_UIConfig{}.AnimationIdle();
}

std::string AmbientAnimation() {
    const ROOT_UIConfig* config = UIConfig();
    return config ? config->AnimationAmbient() : ROOT_UIConfig{}.AnimationAmbient();
}

// The model's actor template, from its bundle or from the built-in actors.
std::shared_ptr<engine::GameObject> LoadActorTemplate(const std::string& skeletonModel) {
    const std::string name = FUNCTIONS::GetActorTemplateName(skeletonModel);
    // The name becomes part of a path, so it is checked before either way of loading. A refused
    // name gives null, which LoadCharacterSkeleton reports as a model that could not be loaded.
    if (!FUNCTIONS::IsSafePathPart(name, "an actor template of the character choice")) return nullptr;
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        return engine::Resources::load<engine::GameObject>(std::string(kActorsFolder) + "/" + name);
    }
    // In a bundle the asset is looked up by the model's own name, not by the template name, so
    // this second string needs its own check.
    if (!FUNCTIONS::IsSafePathPart(skeletonModel, "an actor asset of the character choice")) return nullptr;
    // One bundle per template, in lower case: a template named "Hero" is looked for in the file
    // "ab_hero".
    const auto bundle =
        engine::AssetBundle::open(std::filesystem::path(CONSTANTS::ASSET_BUNDLES_PATH()) / ("ab_" + engine::toLower(name)));
    return bundle ? bundle->loadAsset<engine::GameObject>(skeletonModel) : nullptr;
}

engine::SkeletonAnimation* SkeletalAnimationOf(const ROOT_Actor& actor) {
    // The component named on the actor wins; the one on its own object is the fallback, and the
    // result may still be null.
    if (engine::SkeletonAnimation* named = actor.skeletonAnimation.get()) return named;
    return actor.gameObject().getComponent<engine::SkeletonAnimation>();
}

engine::RectTransform* RectOf(engine::GameObject& object) { return object.getComponent<engine::RectTransform>(); }

void Bind(const engine::Ptr<engine::Button>& button, ROOT_ChooseCharacterPopup* popup,
          void (ROOT_ChooseCharacterPopup::*handler)()) {
    if (engine::Button* target = button.get()) {
        // The listener holds a plain pointer to the popup, so the popup must live as long as the
        // binding does.
        target->onClick.addListener([popup, handler] { (popup->*handler)(); });
    }
}

void Unbind(const engine::Ptr<engine::Button>& button) {
    // Removes every listener of the button, including any that other code has added.
    if (engine::Button* target = button.get()) target->onClick.removeAllListeners();
}

// Every track the state plays has come to the end of its animation at least once.
bool AllTracksCompleted(const engine::AnimationState& state) {
    for (int track = 0; track < engine::AnimationState::maxTracks; ++track) {
        const engine::TrackEntry* entry = state.current(track);
        // Animations here are started looped and so have no real end; one full pass is what
        // counts. Empty tracks are skipped, which makes a state that plays nothing count as
        // completed.
        if (entry && !entry->isComplete()) return false;
    }
    return true;
}

}  // namespace

void ROOT_ChooseCharacterPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("carouselList", carouselList)("carouselSnap", carouselSnap)("charactersParent", charactersParent)(
        "pageTemplate", pageTemplate)("characterTemplate", characterTemplate);
    f("characterNameText", characterNameText)("descriptionScrollRect", descriptionScrollRect)(
        "descriptionText", descriptionText);
    f("menuButton", menuButton)("nextButton", nextButton)("backButton", backButton)(
        "changeBodyTypeButton", changeBodyTypeButton)("plusMinusSwitchIcon", plusMinusSwitchIcon);
}

// --- Opening ---

void ROOT_ChooseCharacterPopup::Open() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (engine::Button* back = backButton.get()) {
        // Hidden while the current profile still carries the default name, so such a player has no
        // Back button here; without a profile it is shown.
        back->gameObject().setActive(!profile || profile->CurrentName() != kDefaultPlayerName);
    }
    // Runs before the base class opens the popup, so the pages of an earlier visit are cleared
    // first.
    ReloadView();
    ROOT_Popup::Open();
    ROOT_InputManager* input = Managers::InputManager();
    if (!input) return;
    input->SetView(this);
    // The carousel's own next button, not nextButton of this popup, gets the first selection,
    // provided it has a SelectableObject.
    const engine::Button* next = carouselSnap ? carouselSnap->NextButton() : nullptr;
    if (auto* selectable = next ? next->gameObject().getComponent<SelectableObject>() : nullptr) {
        input->SetSelectableObject(selectable);
    }
}

void ROOT_ChooseCharacterPopup::Open(const ROOT_CharactersSheet& sheet) {
    // This has already started InitCarousel, but that routine waits a frame, so the pages added
    // below are in place when the carousel is first read.
    Open();
    std::map<std::string, engine::GameObject*> pageOfClass;
    for (const std::string& characterClass : sheet.GetAllCharacterClasses()) {
        // Pages are made for all classes before any row is filled in, so their order follows the
        // class list and not the rows. Null is stored when a page could not be made.
        pageOfClass[characterClass] = CreateCharactersPage();
    }
    for (const std::string& id : sheet.IdsInRowOrder()) {
        const CharactersSheetData& row = sheet.Rows().at(id);
        // A class that is not in the list gets a null entry from the lookup, and its row is
        // skipped just like that of a page that could not be made.
        if (engine::GameObject* page = pageOfClass[row.characterClass]) FillPage(row, *page);
    }
    // The first character a player meets is the sheet's first.
    if (!sheet.IdsInRowOrder().empty()) SetPageInstant(sheet.Rows().at(sheet.IdsInRowOrder().front()).characterClass);
}

void ROOT_ChooseCharacterPopup::ReloadView() {
    if (engine::GameObject* icon = plusMinusSwitchIcon.get()) icon->setActive(false);
    // Has to come before BindButtons: it removes the old listeners, and without that each reload
    // would add one more call per click.
    Clear();
    BindButtons();
    ShowVisibleVariants();
    startRoutine(InitCarousel());
}

void ROOT_ChooseCharacterPopup::Clear() {
    for (const engine::Ptr<engine::Button>* button : {&menuButton, &nextButton, &backButton, &changeBodyTypeButton}) {
        Unbind(*button);
    }
    // Detached before the pages are destroyed, so a change of centre during the clean-up does not
    // call back into this popup.
    if (UI_ResizableCarouselSnap* snap = carouselSnap.get()) snap->CenterChildChanged = nullptr;
    if (engine::Text* description = descriptionText.get()) description->setText("");
    startRoutine(ResetDescriptionScroll());
    // The sequences are stopped before the characters they play are erased below.
    for (engine::RoutineHandle& routine : _animationRoutines) stopRoutine(routine);
    _animationRoutines.clear();
    for (const engine::Ptr<engine::GameObject>& page : _pages) {
        // A page may already have been destroyed elsewhere, in which case its pointer is null. The
        // model views are children of their page.
        if (engine::GameObject* made = page.get()) engine::destroy(*made);
    }
    _pages.clear();
    // Ends the life of every CharacterDisplayData, so pointers from AllCharacters or
    // CurrentCharacter must not be kept across a reload.
    _characterDisplayDataByPageName.clear();
    _currentChild = nullptr;
}

void ROOT_ChooseCharacterPopup::BindButtons() {
    Bind(menuButton, this, &ROOT_ChooseCharacterPopup::OnMenuButtonClick);
    Bind(nextButton, this, &ROOT_ChooseCharacterPopup::OnNextButtonClick);
    Bind(backButton, this, &ROOT_ChooseCharacterPopup::OnBackButtonClick);
    Bind(changeBodyTypeButton, this, &ROOT_ChooseCharacterPopup::OnChangeBodyTypeButtonClick);
    if (UI_ResizableCarouselSnap* snap = carouselSnap.get()) {
        // Fits with Clear, which sets this callback to null; the two are meant to run as a pair in
        // ReloadView.
        snap->CenterChildChanged = [this] { OnCenterChildChangeEnd(); };
    }
}

void ROOT_ChooseCharacterPopup::ShowVisibleVariants() {
    for (CharacterDisplayData* character : AllCharacters()) {
        // The slot is null for a variant whose model could not be loaded; such a variant keeps its
        // flag but has nothing to show.
        if (AnimationViewerSlot* slot = character->AnimationViewerSlot.get()) {
            slot->gameObject().setActive(character->IsVisible);
        }
    }
}

// The pages are laid out on this frame; the list and the snap read them on the next.
engine::Routine ROOT_ChooseCharacterPopup::InitCarousel() {
    co_await engine::NextFrame();
    if (engine::EndlessScrollList* list = carouselList.get()) list->recycle();
    if (UI_ResizableCarouselSnap* snap = carouselSnap.get()) {
        snap->Init();
        // Remembers the starting page, so the first notice from the snap is not taken for a change
        // unless another page is in the centre.
        _currentChild = snap->TargetChild();
    }
}

void ROOT_ChooseCharacterPopup::OnOpenAnimationFinish() {
    ROOT_Popup::OnOpenAnimationFinish();
    ShowCurrentCharacterData();
    PlayAllCharactersAnimation(OPEN_ANIMATIONS_DELAY);
}

// --- Pages ---

engine::GameObject* ROOT_ChooseCharacterPopup::CreateCharactersPage() {
    engine::GameObject* original = pageTemplate.get();
    engine::GameObject* parent = charactersParent.get();
    // Callers must expect null; a class without a page simply has its rows left out.
    if (!original || !parent) return nullptr;
    engine::GameObject* page = engine::instantiate(*original, parent);
    if (!page) return nullptr;
    page->setActive(true);
    _pages.emplace_back(page);
    // The name is the key into the character map. Numbering follows the size of _pages, which only
    // grows between two clears, so the names differ: a template "Page" gives "Page_1", "Page_2"
    // and so on. Renaming a page later would cut it off from its characters.
    page->setName(original->name() + "_" + std::to_string(_pages.size()));
    page->transform().setLocalScale({1, 1, 1});
    engine::RectTransform* rect = RectOf(*page);
    // A page without a RectTransform is still used, just without size or position.
    if (!rect) return page;
    const engine::RectTransform* carousel = carouselSnap ? RectOf(carouselSnap->gameObject()) : nullptr;
    // Taken from the page's own width before it is resized. A page 1000 wide becomes 400, and the
    // one with sibling index 2 is placed at x = 800, so pages stand side by side without gaps.
    const float width = PAGE_WIDTH_FACTOR * rect->rect().width;
    rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    if (carousel) rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, carousel->rect().height);
    page->transform().setLocalPosition({width * static_cast<float>(page->siblingIndex()), 0, 0});
    return page;
}

void ROOT_ChooseCharacterPopup::FillPage(const CharactersSheetData& row, engine::GameObject& page) {
    CharacterDisplayData character;
    character.Id = ITranslations::Translate(row.id);
    character.DisplayName = ITranslations::Translate(row.displayName);
    character.Description = ITranslations::Translate(row.description);
    character.SkeletonModel = row.spineModel;
    character.AnimationStart = row.animationStart;
    character.CharacterClass = row.characterClass;
    character.ToggleItems = row.toggleItems;
    // The first row of a page creates its empty list here, which makes that row the visible
    // variant on the next line; later rows find the list filled and start hidden. This is how a
    // page begins with exactly one visible variant.
    std::vector<CharacterDisplayData>& variants = _characterDisplayDataByPageName[page.name()];
    character.IsVisible = variants.empty();
    variants.push_back(std::move(character));
    // Works on the element in the list, since the local one has been moved from. The reference
    // must not be kept: the next push_back may move the elements.
    LoadCharacterSkeleton(variants.back(), page);
}

void ROOT_ChooseCharacterPopup::LoadCharacterSkeleton(CharacterDisplayData& character, engine::GameObject& page) {
    const std::shared_ptr<engine::GameObject> actorTemplate = LoadActorTemplate(character.SkeletonModel);
    // This actor is a helper without a parent: it supplies the skeleton data, while the player
    // sees the view made further down. It is destroyed on both ways out.
    engine::GameObject* made = actorTemplate ? engine::instantiate(*actorTemplate, nullptr) : nullptr;
    ROOT_Actor* actor = made ? made->getComponent<ROOT_Actor>() : nullptr;
    const engine::GameObject* viewTemplate = characterTemplate.get();
    if (!actor || !viewTemplate) {
        ROOT_DebugManager::Error("Could not load " + character.SkeletonModel + " model.");
        // The template may have been instantiated and still lack a ROOT_Actor, or the view
        // template may be missing. The variant stays in its page's list with a null slot, which
        // the other methods check for.
        if (made) engine::destroy(*made);
        return;
    }
    actor->Init("", "");
    actor->SetSkeleton(ROOT_Actor::SkeletonType::S, false);
    engine::GameObject* view = engine::instantiate(*viewTemplate, &page);
    view->setName(character.SkeletonModel + "_" + character.CharacterClass);
    view->setActive(true);
    AnimationViewerSlot* slot = view->getComponent<AnimationViewerSlot>();
    // Sequences hold on to this slot and use it to find their character again, so it serves as the
    // variant's identity.
    character.AnimationViewerSlot = slot;
    const engine::SkeletonAnimation* skeletal = SkeletalAnimationOf(*actor);
    const std::shared_ptr<const engine::SkeletonData> data = skeletal ? skeletal->data() : nullptr;
    // Without a slot or data the list of animations stays empty, and PlayCharacterAnimation then
    // reports any name as not found.
    if (slot && data) {
        for (const std::string& item : character.ToggleItems) {
            actor->ToggleAnimationAttachment(item);
            actor->SetAttachments();
            slot->InitAnimation(data);
            slot->ToggleAtachment(item);
        }
        for (const engine::SkeletonData::Animation& animation : data->animations()) {
            // Must be filled before the idle animation is started below, because
            // PlayCharacterAnimation accepts only names from this list.
            character.Animations.push_back(animation.name);
        }
        slot->InitAnimation(data);
        PlayCharacterAnimation(character, IdleAnimation());
    }
    view->transform().setLocalScale({DEFAULT_SKELETON_SCALE, DEFAULT_SKELETON_SCALE, 1});
    if (engine::RectTransform* rect = RectOf(*view)) {
        // Both anchors and the pivot at the middle of the lower edge: the model stands on the
        // bottom of the page, and its scale makes it grow upwards from there.
        rect->setAnchorMin({0.5f, 0});
        rect->setAnchorMax({0.5f, 0});
        rect->setPivot({0.5f, 0});
    }
    // The view was active while it was set up; from here on the variant's flag decides.
    view->setActive(character.IsVisible);
    engine::destroy(*made);
}

void ROOT_ChooseCharacterPopup::SetPageInstant(const std::string& characterClass) {
    for (CharacterDisplayData* character : AllCharacters()) {
        if (character->CharacterClass != characterClass) continue;
        const AnimationViewerSlot* slot = character->AnimationViewerSlot.get();
        UI_ResizableCarouselSnap* snap = carouselSnap.get();
        // The slot sits on the view, whose parent is the page, so the parent is what the carousel
        // can centre.
        if (snap && slot) snap->SetScreenInstant(slot->gameObject().parent());
        // Ends at the first character of the class even if its model did not load; the carousel
        // then stays where it is, as it does for an unknown class.
        return;
    }
}

// --- Characters ---

std::vector<CharacterDisplayData*> ROOT_ChooseCharacterPopup::AllCharacters() {
    std::vector<CharacterDisplayData*> all;
    // Goes through _pages and not the map, to keep the order in which pages were made: by name,
    // "Page_10" would come before "Page_2". Within a page the row order holds.
    for (const engine::Ptr<engine::GameObject>& page : _pages) {
        if (!page) continue;
        const auto found = _characterDisplayDataByPageName.find(page->name());
        // A page that got no row has no entry in the map.
        if (found == _characterDisplayDataByPageName.end()) continue;
        // These pointers lead into the lists of the map and hold until a variant is added or the
        // popup is cleared.
        for (CharacterDisplayData& character : found->second) all.push_back(&character);
    }
    return all;
}

CharacterDisplayData* ROOT_ChooseCharacterPopup::CurrentCharacter() {
    const UI_ResizableCarouselSnap* snap = carouselSnap.get();
    // Asks the snap directly and does not use _currentChild, so the answer is right even before
    // OnCenterChildChangeEnd has run.
    const engine::GameObject* target = snap ? snap->TargetChild() : nullptr;
    if (!target) return nullptr;
    const auto found = _characterDisplayDataByPageName.find(target->name());
    if (found == _characterDisplayDataByPageName.end()) return nullptr;
    for (CharacterDisplayData& character : found->second) {
        if (character.IsVisible) return &character;
    }
    return nullptr;
}

CharacterDisplayData* ROOT_ChooseCharacterPopup::FindCharacter(const AnimationViewerSlot* slot) {
    for (CharacterDisplayData* character : AllCharacters()) {
        // Must not be called with null: that would match the first variant whose model did not
        // load.
        if (character->AnimationViewerSlot.get() == slot) return character;
    }
    return nullptr;
}

void ROOT_ChooseCharacterPopup::ShowCurrentCharacterData() {
    const CharacterDisplayData* character = CurrentCharacter();
    // Without a current character the former texts stay as they are.
    if (!character) return;
    if (engine::Text* description = descriptionText.get()) description->setText(character->Description);
    startRoutine(ResetDescriptionScroll());
    if (engine::Text* name = characterNameText.get()) name->setText(character->DisplayName);
}

// The new text is laid out by the end of the second frame; only then does the top stay the top.
engine::Routine ROOT_ChooseCharacterPopup::ResetDescriptionScroll() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    if (engine::ScrollRect* scroll = descriptionScrollRect.get()) scroll->setVerticalNormalizedPosition(1);
}

// --- Animations ---

void ROOT_ChooseCharacterPopup::PlayCharacterAnimation(CharacterDisplayData& character, const std::string& animationName) {
    AnimationViewerSlot* slot = character.AnimationViewerSlot.get();
    engine::SkeletonGraphic* graphic = slot ? slot->SkeletalGraphic.get() : nullptr;
    // Checked against the names read from the skeleton, so a wrong name in the sheet ends in a
    // logged error and leaves the running animation alone.
    const bool known = std::find(character.Animations.begin(), character.Animations.end(), animationName) !=
                       character.Animations.end();
    if (!known) {
        ROOT_DebugManager::Error("Could not load " + animationName + " animation from " + character.SkeletonModel +
                                 " model.");
        return;
    }
    if (!graphic) return;
    // Looped on track 0, where it replaces what was playing. The last animation of a sequence
    // therefore goes on repeating after its routine has ended.
    graphic->state().setAnimation(0, animationName, true);
    // Updates the graphic at once with no time passed, so the animation does not advance.
    graphic->update(0);
}

void ROOT_ChooseCharacterPopup::PlayCharacterAnimationsSequence(CharacterDisplayData& character, float delay,
                                                                std::vector<std::string> animations) {
    // The handle is kept so that the sequence can be stopped. The routine gets the slot and not
    // the character, whose address can change or end while it waits.
    _animationRoutines.push_back(
        startRoutine(PlayCharacterAnimationsSequenceRoutine(character.AnimationViewerSlot, delay, std::move(animations))));
}

// The character is found again after every wait: a reload may have removed it.
engine::Routine ROOT_ChooseCharacterPopup::PlayCharacterAnimationsSequenceRoutine(engine::Ptr<AnimationViewerSlot> slot,
                                                                                   float delay,
                                                                                   std::vector<std::string> animations) {
    // The slot and the names are taken by value, because a coroutine runs on after its caller's
    // arguments are gone. A delay of 0 starts without waiting.
    if (delay > 0) co_await engine::WaitSeconds{delay};
    for (const std::string& name : animations) {
        CharacterDisplayData* character = slot ? FindCharacter(slot.get()) : nullptr;
        if (!character) co_return;
        PlayCharacterAnimation(*character, name);
        engine::WaitUntil completed{[slot] {
            const engine::SkeletonGraphic* graphic = slot ? slot->SkeletalGraphic.get() : nullptr;
            // A graphic that has gone away also ends the wait, otherwise the routine would hang;
            // the next turn then finds no character and stops. With {start, ambient}, start plays
            // through once, then ambient takes over and keeps looping.
            return !graphic || AllTracksCompleted(graphic->state());
        }};
        co_await completed;
    }
}

void ROOT_ChooseCharacterPopup::PlayAllCharactersAnimation(float delay) {
    // Old sequences are stopped first, or one still waiting could put its next animation over the
    // new ones.
    for (engine::RoutineHandle& routine : _animationRoutines) stopRoutine(routine);
    _animationRoutines.clear();
    // Hidden variants get the idle animation as well, so they are already moving when they are
    // switched in.
    for (CharacterDisplayData* character : AllCharacters()) PlayCharacterAnimationsSequence(*character, delay, {IdleAnimation()});
    if (CharacterDisplayData* current = CurrentCharacter()) {
        // The current character has an idle sequence from the loop too. Both use track 0, where
        // the later call replaces the earlier one, so this one is started last.
        PlayCharacterAnimationsSequence(*current, delay, {current->AnimationStart, AmbientAnimation()});
    }
}

// --- Carousel and buttons ---

void ROOT_ChooseCharacterPopup::OnCenterChildChangeEnd() {
    const UI_ResizableCarouselSnap* snap = carouselSnap.get();
    engine::GameObject* target = snap ? snap->TargetChild() : nullptr;
    // A notice without a real change ends here, so the animations of the current character do not
    // start over.
    if (target == _currentChild.get()) return;
    _currentChild = target;
    ShowCurrentCharacterData();
    PlayAllCharactersAnimation(0);
}

void ROOT_ChooseCharacterPopup::OnChangeBodyTypeButtonClick() {
    // Switches every page, not just the centred one, so the choice carries over when the player
    // scrolls on.
    for (auto& [page, variants] : _characterDisplayDataByPageName) {
        (void)page;
        const auto visible = std::find_if(variants.begin(), variants.end(),
                                          [](const CharacterDisplayData& character) { return character.IsVisible; });
        // A page without a visible variant is left as it is.
        if (visible == variants.end()) continue;
        // Cleared before the next flag is set. On a page with a single variant both are the same
        // element, and the other order would leave it hidden.
        visible->IsVisible = false;
        // Wraps round: with three variants, 0 leads to 1, 1 to 2 and 2 back to 0.
        const auto next = std::next(visible) == variants.end() ? variants.begin() : std::next(visible);
        next->IsVisible = true;
    }
    // Applies the new flags to the views; the text and the animations after it read the same flags
    // through CurrentCharacter.
    ShowVisibleVariants();
    ShowCurrentCharacterData();
    PlayAllCharactersAnimation(0);
}

void ROOT_ChooseCharacterPopup::OnMenuButtonClick() {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_SettingsPopup* settings = ui ? ui->SettingsPopup() : nullptr) settings->Open();
}

void ROOT_ChooseCharacterPopup::OnNextButtonClick() {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* confirmation = ui ? ui->ConfirmationPopup() : nullptr;
    if (!confirmation) return;
    // The answer may come long after this call, so the callback holds a checked pointer and does
    // nothing once the popup is gone.
    engine::Ptr<ROOT_ChooseCharacterPopup> self(this);
    confirmation->Open([self] { if (self) self->OnNextButtonConfirm(); }, nullptr,
                       ITranslations::Translate("escape_gameplay_title"),
                       ITranslations::Translate("ui_choose_character_confirmation"), ITranslations::Translate("ui_yes"),
                       ITranslations::Translate("ui_no"), std::nullopt, std::nullopt, ButtonSkinType::confirmation,
                       ButtonSkinType::cancel, true);
}

void ROOT_ChooseCharacterPopup::OnNextButtonConfirm() {
    // Clear, which destroys the pages, is called on a reload and not here, so the choice can still
    // be read when the profile is finished.
    Close();
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_NewProfilePopup* newProfile = ui ? ui->NewProfilePopup() : nullptr;
    if (!newProfile) return;
    engine::Ptr<ROOT_ChooseCharacterPopup> self(this);
    newProfile->Open(ROOT_NewProfilePopup::ProfilePopupType::Create, [self] {
        if (self) self->OnChooseCharacterFinish();
    });
}

void ROOT_ChooseCharacterPopup::OnChooseCharacterFinish() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Read from the carousel at this late point, not at the click on Next, so the page and variant
    // must stay unchanged until the profile is created.
    const CharacterDisplayData* character = CurrentCharacter();
    // Without a profile or a current character no id is stored, but the steps below still run.
    if (profile && character) profile->SetCurrentCharacterId(character->Id);
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!ui) return;
    if (ROOT_LoadingMenu* loading = ui->LoadingMenu()) loading->ResetInitialize();
    // Open made this popup the input view; control now passes to the main menu.
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(ui->MainMenu());
}

void ROOT_ChooseCharacterPopup::OnBackButtonClick() { Close(); }

}  // namespace Root
