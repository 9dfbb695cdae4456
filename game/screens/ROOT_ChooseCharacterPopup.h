#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class EndlessScrollList;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Root {

class AnimationViewerSlot;
class ROOT_CharactersSheet;
class UI_ResizableCarouselSnap;
struct CharactersSheetData;

// One character variant shown on a page of the character choice.
struct CharacterDisplayData {
    std::string Id;  // stored in the profile when chosen
    std::string DisplayName;
    std::string Description;
    std::string SkeletonModel;
    std::string AnimationStart;  // played when the character becomes current
    std::string CharacterClass;
    engine::Ptr<Root::AnimationViewerSlot> AnimationViewerSlot;
    std::vector<std::string> ToggleItems;  // attachments switched on for this variant
    std::vector<std::string> Animations;  // names of every animation of the model
    bool IsVisible = false;  // the one variant of its page shown
};

// The character choice of a new profile: a carousel of animated characters, one page per character with
// its variants (body types), of which one is shown. The centred page is the current character; confirming
// asks once more, creates the profile and stores the character's id in it.
class ROOT_ChooseCharacterPopup : public ROOT_Popup {
public:
    static constexpr float DEFAULT_SKELETON_SCALE = 1.5f;
    static constexpr float PAGE_WIDTH_FACTOR = 0.4f;
    static constexpr float OPEN_ANIMATIONS_DELAY = 0.5f;  // seconds

    engine::Ptr<engine::EndlessScrollList> carouselList;
    engine::Ptr<UI_ResizableCarouselSnap> carouselSnap;
    engine::Ptr<engine::GameObject> charactersParent;  // the pages
    engine::Ptr<engine::GameObject> pageTemplate;
    engine::Ptr<engine::GameObject> characterTemplate;  // a model view, with its AnimationViewerSlot
    engine::Ptr<engine::Text> characterNameText;
    engine::Ptr<engine::ScrollRect> descriptionScrollRect;
    engine::Ptr<engine::Text> descriptionText;
    engine::Ptr<engine::Button> menuButton;
    engine::Ptr<engine::Button> nextButton;
    engine::Ptr<engine::Button> backButton;
    engine::Ptr<engine::Button> changeBodyTypeButton;
    engine::Ptr<engine::GameObject> plusMinusSwitchIcon;  // optional, hidden on every reload

    void fields(engine::Fields& f) override;

    void Init() override {}
    // Clears every page, then opens; the pages are added before the open animation ends.
    void Open() override;
    // Open, then one page per character class of the sheet, its rows the variants in row order.
    void Open(const ROOT_CharactersSheet& sheet);
    // The current character shown and every animation started after a short delay.
    void OnOpenAnimationFinish() override;

    engine::GameObject* CreateCharactersPage();
    void FillPage(const CharactersSheetData& row, engine::GameObject& page);
    // The page of the first character of that class centred at once.
    void SetPageInstant(const std::string& characterClass);
    void PlayCharacterAnimationsSequence(CharacterDisplayData& character, float delay, std::vector<std::string> animations);
    // The first variant of the page in the centre that is visible; none without one.
    CharacterDisplayData* CurrentCharacter();
    std::vector<CharacterDisplayData*> AllCharacters();
    const std::vector<engine::Ptr<engine::GameObject>>& Pages() const { return _pages; }

    void OnMenuButtonClick();
    void OnNextButtonClick();
    void OnNextButtonConfirm();
    void OnBackButtonClick();
    // Every page shows the variant after its visible one (the first after the last).
    void OnChangeBodyTypeButtonClick();
    void OnCenterChildChangeEnd();
    void OnChooseCharacterFinish();

private:
    void ReloadView();
    void Clear();
    void BindButtons();
    void ShowVisibleVariants();
    engine::Routine InitCarousel();
    void LoadCharacterSkeleton(CharacterDisplayData& character, engine::GameObject& page);
    void PlayCharacterAnimation(CharacterDisplayData& character, const std::string& animationName);
    engine::Routine PlayCharacterAnimationsSequenceRoutine(engine::Ptr<AnimationViewerSlot> slot, float delay,
                                                           std::vector<std::string> animations);
    void PlayAllCharactersAnimation(float delay);
    void ShowCurrentCharacterData();
    engine::Routine ResetDescriptionScroll();
    CharacterDisplayData* FindCharacter(const AnimationViewerSlot* slot);

    std::vector<engine::Ptr<engine::GameObject>> _pages;
    engine::Ptr<engine::GameObject> _currentChild;
    // By page name, in the order they were added; the map keeps no order of its own that matters.
    std::map<std::string, std::vector<CharacterDisplayData>> _characterDisplayDataByPageName;
    std::vector<engine::RoutineHandle> _animationRoutines;
};

}  // namespace Root
