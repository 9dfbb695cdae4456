#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/content/MinigamePopupType.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Animator;
class Button;
class Image;
class RawImage;
class Slider;
class Text;
class Texture2D;
}  // namespace engine

namespace Root {

struct MinigameTutorialData;

// The one popup every minigame runs in: its frame, three stars (or special-currency icons) over a
// progress slider with three star marks, the direction, rotation, play, restart and hint pads. It hands
// the pointer to the player controllers while open; the back key never closes it.
class MinigamePopup : public ROOT_Popup {
public:
    static constexpr const char* MINIGAME_ANIMATION_UNLOCK_STATE_TRIGGER = "unlock";
    static constexpr const char* MINIGAME_ANIMATION_LOCK_STATE_TRIGGER = "lock";

    MinigamePopupType type = MinigamePopupType::Popup1024x768;
    std::vector<engine::Ptr<engine::Image>> frameObjects;
    std::vector<engine::Ptr<engine::GameObject>> starsObjects;
    engine::Ptr<engine::RawImage> star1Image, star2Image, star3Image;
    engine::Ptr<engine::RawImage> star1Background, star2Background, star3Background;
    engine::Ptr<engine::RawImage> star1Frame, star2Frame, star3Frame;
    engine::Ptr<engine::RawImage> specialCurrency1Image, specialCurrency2Image, specialCurrency3Image;
    engine::Ptr<engine::RawImage> specialCurrency1Background, specialCurrency2Background, specialCurrency3Background;
    engine::Ptr<engine::RawImage> specialCurrency1Frame, specialCurrency2Frame, specialCurrency3Frame;
    engine::Ptr<engine::Animator> star1Animator, star2Animator, star3Animator;
    engine::Ptr<engine::Animator> specialCurrency1Animator, specialCurrency2Animator, specialCurrency3Animator;
    // Slider values at which the first, second and third star are lost.
    float star1Progress = 0.25f;
    float star2Progress = 0.5f;
    float star3Progress = 0.75f;
    engine::Ptr<engine::Slider> progressSlider;
    engine::Ptr<engine::Button> upButton, downButton, leftButton, rightButton;
    engine::Ptr<engine::Button> rotateRightButton, rotateLeftButton;
    engine::Ptr<engine::Button> PlayButton, RestartButton, HintButton;
    engine::Ptr<engine::GameObject> counter;
    engine::Ptr<engine::Text> counterText;

    void fields(engine::Fields& f) override;

    bool ClearBeforeLoad() const override { return true; }
    bool TryHandlingEscape() override { return false; }

    // Takes the pointer, opens over the story dim, and offers the hint only for a tutorial with both a
    // picture and a text key. callback runs when the popup itself is closed (Close).
    void Open(std::function<void()> callback, const MinigameTutorialData* tutorial);
    using ROOT_Popup::Open;
    using ROOT_Popup::Close;
    // Gives the pointer back, runs the open's callback, closes.
    void Close() override;
    // Gives the pointer back, hides the story dim, closes; the callback does not run.
    void CloseWithoutCallback();
    // The end of the closing animation also takes the story dim away.
    void OnAnimationFinish() override;
    // Opens the UI manager's tutorial popup for the running minigame.
    void OnHintButtonClick();
    // Keeps the textures the nine star images show now.
    void SetInitialStarsIcons();
    // Puts back the textures SetInitialStarsIcons kept.
    void ResetToInitialStarsIcons();
    // The stars' images, backgrounds and frames shown or hidden, their animators switched with them.
    void ToggleStars(bool show);
    void ToggleSpecialCurrency(bool show);
    void SetCounterActive(bool active);
    void SetCounterText(const std::string& text);
    // The textures SetInitialStarsIcons kept: images, then frames, then backgrounds, first star first.
    const std::array<std::shared_ptr<engine::Texture2D>, 9>& InitialStarIcons() const { return _initialStarIcons; }

protected:
    // The hint pad opens the tutorial popup.
    void start() override;

private:
    using IconParts = std::array<engine::RawImage*, 9>;  // images, then frames, then backgrounds
    using IconAnimators = std::array<engine::Animator*, 3>;
    IconParts StarParts() const;
    IconParts SpecialCurrencyParts() const;
    static void Toggle(const IconParts& parts, const IconAnimators& animators, bool show);
    static void ReleasePointer();
    static void ShowStoryDim(bool show);

    std::function<void()> _callback;
    std::array<std::shared_ptr<engine::Texture2D>, 9> _initialStarIcons;
};

}  // namespace Root
