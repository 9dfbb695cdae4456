/*
 * Shows a level's intro and outro as two picture buttons whose look depends on how far each
 * cutscene was watched. UpdateState reads the profile, builds one SideState per side and hands it
 * to Apply, which writes it to the widgets. The static builders only compute a state and touch no
 * widget, so level slots and the prologue and epilogue slots can share them. A click sets the
 * launcher's skip flags first and then starts the level, so only the chosen cutscene is left to
 * play.
 */
#include "game/story/replay/ScenePreviewSlot.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Image.h"

namespace Root {

ENGINE_REGISTER(Root, ScenePreviewSlot, engine::Component)
// A button's click effect may report its end by name.
ENGINE_METHOD(ScenePreviewSlot, OnClickEffectComplete)

// One side's parts, as handles.
struct ScenePreviewSlot::Parts {
    // IntroParts and OutroParts fill this struct by position. The image handles share one type, so
    // reordering them here without changing both lists would still compile and switch the wrong
    // icons.
    engine::Ptr<Button> button;
    engine::Ptr<engine::Image> curtainTm;
    engine::Ptr<engine::Image> curtainMl;
    engine::Ptr<engine::Image> lockIcon;
    engine::Ptr<engine::Image> movieIcon;
    engine::Ptr<engine::Image> watchedIcon;
    engine::Ptr<engine::Text> title;
    engine::Ptr<engine::Text> titleMl;
    engine::Ptr<engine::Text> numberMl;
};

namespace {

bool SameNameAnyCase(const std::string& a, const std::string& b) {
    // The bytes are taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF. Names of different length compare as unequal.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The words joined by single spaces; empty words (a missing number) leave no gap.
std::string JoinWords(std::initializer_list<std::string> words) {
    std::string joined;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        // The space goes in only before a second or later word, so "Level", "" and "Intro" give
        // "Level Intro" with neither a double nor a leading space.
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

void Enable(const engine::Ptr<engine::Image>& part, bool enabled) {
    // Switches the component and leaves its game object active.
    if (part) part->setEnabled(enabled);
}

void Enable(const engine::Ptr<engine::Text>& part, bool enabled, const std::string& text) {
    if (!part) return;
    part->setEnabled(enabled);
    // The text is written even when the part is disabled, so no older title remains in it.
    part->setText(text);
}

// The sheet's number of the level; empty (logged) when the story-levels sheet does not list it.
std::string SheetNumber(const std::string& levelName) {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const ROOT_StoryLevelsSheet* sheet = main ? main->StoryLevelsSheet() : nullptr;
    if (sheet) {
        const auto found = sheet->Rows().find(levelName);
        if (found != sheet->Rows().end()) return found->second.number;
    }
    // Reached both when the level is not listed and when the sheet itself is missing. UpdateState
    // asks for the number on every call, so the warning repeats with each opening.
    ROOT_DebugManager::Warn("Scene preview: the story-levels sheet has no level \"" + levelName +
                            "\"; its slot's titles show no number.");
    return "";
}

}  // namespace

void ScenePreviewSlot::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("introButton", introButton)("introCurtainTm", introCurtainTm)("introCurtainMl", introCurtainMl)(
        "introLockIcon", introLockIcon)("introMovieIcon", introMovieIcon)("introWatchedIcon", introWatchedIcon)(
        "introTitle", introTitle)("introTitleMl", introTitleMl)("introNumberMl", introNumberMl);
    f("outroButton", outroButton)("outroCurtainTm", outroCurtainTm)("outroCurtainMl", outroCurtainMl)(
        "outroLockIcon", outroLockIcon)("outroMovieIcon", outroMovieIcon)("outroWatchedIcon", outroWatchedIcon)(
        "outroTitle", outroTitle)("outroTitleMl", outroTitleMl)("outroNumberMl", outroNumberMl);
}

void ScenePreviewSlot::Init(const std::string& levelName) {
    _levelName = levelName;
    // Listeners are added without a guard, so this must run once per slot, as the popup does right
    // after making the copy; a second call would handle each click twice.
    if (Button* button = introButton.get()) button->onClick.addListener(this, &ScenePreviewSlot::OnIntroClick);
    if (Button* button = outroButton.get()) button->onClick.addListener(this, &ScenePreviewSlot::OnOutroClick);
}

void ScenePreviewSlot::UpdateState(const Miniatures& sceneMiniatures) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_LevelData* record = profile ? profile->GetLevelData(_levelName) : nullptr;
    const IMainManagerServices* main = Managers::MainManagerServices();
    const bool ml = main && main->IsLevelML(_levelName);
    const std::string number = SheetNumber(_levelName);
    // A level without a record counts as watched 0, so both sides come out locked.
    SideState intro = LevelSideState(record ? record->introWatched : 0, ml, number, "intro");
    // A level named "Forest" looks for "Forest_Intro" and "Forest_Outro", and a sprite called
    // "forest_intro" matches too.
    intro.picture = _levelName + "_Intro";
    SideState outro = LevelSideState(record ? record->outroWatched : 0, ml, number, "outro");
    outro.picture = _levelName + "_Outro";
    ApplyIntro(intro, sceneMiniatures);
    ApplyOutro(outro, sceneMiniatures);
}

void ScenePreviewSlot::PlayTimeline() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->TryPlayLevel(_levelName);
}

void ScenePreviewSlot::HandleClick(Button* /*clickedButton*/) {
    // The clicked button is not used: the side was already chosen by the skip flag its click
    // handler set.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->SetSkipGameplay(true);
}

ScenePreviewSlot::SideState ScenePreviewSlot::SeenSideState(int watched, bool ml) {
    // For a level that is not ml, 0 gives curtains and lock, 1 gives a clickable side with its
    // title, and 2 adds the watched icon.
    const bool seen = watched > 0;
    SideState state;
    state.interactable = seen;
    state.movieAndTitle = seen;
    state.curtainTm = !seen;
    state.curtainMl = !seen && !ml;
    state.lock = !seen;
    state.mlTexts = seen && ml;
    state.watched = watched == 2;
    return state;
}

ScenePreviewSlot::SideState ScenePreviewSlot::LevelSideState(int watched, bool ml, const std::string& number,
                                                             const std::string& sideKey) {
    SideState state = SeenSideState(watched, ml);
    // The two kinds fill different texts. An ml side leaves title empty, so the ordinary title,
    // though enabled once seen, shows nothing beside the ml texts.
    if (ml) {
        state.titleMl = ITranslations::Translate("mysteryLocation");
        state.numberMl = number;
    } else {
        // With the number 4 the words become the translated level word, 4 and the translated side,
        // parted by spaces. An empty number is left out.
        state.title = JoinWords({ITranslations::Translate("level"), number, ITranslations::Translate(sideKey)});
    }
    return state;
}

ScenePreviewSlot::SideState ScenePreviewSlot::GameSideState(int watched, const std::string& titleKey,
                                                            const std::string& picture) {
    // Passing false for ml keeps the ml texts off, since these sides carry a single title of their
    // own.
    SideState state = SeenSideState(watched, false);
    state.title = ITranslations::Translate(titleKey);
    state.picture = picture;
    return state;
}

ScenePreviewSlot::SideState ScenePreviewSlot::LockedSideState(const std::string& picture) {
    // The defaults of SideState already describe a locked side, the same flags that SeenSideState
    // gives for watched 0 and ml false, so only the picture is filled in.
    SideState state;
    state.picture = picture;
    return state;
}

std::shared_ptr<engine::Sprite> ScenePreviewSlot::FindMiniature(const Miniatures& miniatures, const std::string& name) {
    const auto found = std::ranges::find_if(
        miniatures, [&](const std::shared_ptr<engine::Sprite>& sprite) { return sprite && SameNameAnyCase(sprite->name(), name); });
    return found == miniatures.end() ? nullptr : *found;
}

void ScenePreviewSlot::ApplyIntro(const SideState& state, const Miniatures& miniatures) {
    Apply(IntroParts(), state, miniatures);
}

void ScenePreviewSlot::ApplyOutro(const SideState& state, const Miniatures& miniatures) {
    Apply(OutroParts(), state, miniatures);
}

void ScenePreviewSlot::Apply(const Parts& parts, const SideState& state, const Miniatures& miniatures) {
    if (Button* button = parts.button.get()) {
        const std::shared_ptr<engine::Sprite> picture = FindMiniature(miniatures, state.picture);
        // This is what keeps an unseen cutscene from being played: the click handlers do not check
        // the watched value again.
        button->setInteractable(state.interactable);
        if (Image* background = button->background.get()) background->setSprite(picture);
        // Without its miniature the cutscene cannot be chosen, seen or not.
        button->gameObject().setActive(picture != nullptr);
    }
    // The remaining parts are set whether or not a miniature was found, so they already match the
    // state when a later update brings the button back.
    Enable(parts.movieIcon, state.movieAndTitle);
    Enable(parts.title, state.movieAndTitle, state.title);
    Enable(parts.curtainTm, state.curtainTm);
    Enable(parts.curtainMl, state.curtainMl);
    Enable(parts.lockIcon, state.lock);
    Enable(parts.titleMl, state.mlTexts, state.titleMl);
    Enable(parts.numberMl, state.mlTexts, state.numberMl);
    Enable(parts.watchedIcon, state.watched);
}

ScenePreviewSlot::Parts ScenePreviewSlot::IntroParts() const {
    // The order must follow the members of Parts exactly; OutroParts repeats it for the other
    // side.
    return {introButton,     introCurtainTm, introCurtainMl, introLockIcon, introMovieIcon,
            introWatchedIcon, introTitle,    introTitleMl,   introNumberMl};
}

ScenePreviewSlot::Parts ScenePreviewSlot::OutroParts() const {
    return {outroButton,     outroCurtainTm, outroCurtainMl, outroLockIcon, outroMovieIcon,
            outroWatchedIcon, outroTitle,    outroTitleMl,   outroNumberMl};
}

void ScenePreviewSlot::OnIntroClick() {
    // The skip flags have to be set before PlayTimeline requests the level. Here the outro and the
    // gameplay are skipped, which leaves the intro.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->SetSkipOutro(true);
    HandleClick(introButton.get());
    PlayTimeline();
}

void ScenePreviewSlot::OnOutroClick() {
    // The mirror of the intro click: intro and gameplay are skipped, so the same level start
    // leaves just the outro.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->SetSkipIntro(true);
    HandleClick(outroButton.get());
    PlayTimeline();
}

}  // namespace Root
