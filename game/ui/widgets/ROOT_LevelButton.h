#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class AwardIcon;
class LevelData;
class ROOT_LevelsPack;
class SkinableButton;
class SkinableImage;

// One level on the map's level bar: its number, a skin by its state (current, unlocked, debug), the
// stars earned and the unlock and score animations. Each game mode derives its own button.
class ROOT_LevelButton : public engine::Component {
public:
    using Callback = std::function<void()>;
    using StarSprites = std::vector<std::optional<Sprite>>;

    static constexpr const char* CURRENT_STATE = "Current";
    static constexpr const char* UNLOCKED_STATE = "Unlocked";
    static constexpr const char* CURRENT_BOOL = "current";
    static constexpr const char* UNLOCK_TRIGGER = "unlock";
    static constexpr const char* UNLOCKED_TRIGGER = "unlocked";

    std::vector<engine::Ptr<AwardIcon>> stars;                  // used by the modes' buttons
    std::vector<engine::Ptr<SkinableImage>> starsBackgrounds;   // used by the modes' buttons
    engine::Ptr<engine::Text> levelNumberLabel;
    float decreaseValue = 0.7f;  // handed in for locked buttons, used by the modes' buttons

    void fields(engine::Fields& f) override;

    // Called by the level bar for every button of a page. onEpisodeChanged is for the modes' buttons.
    virtual void Init(const std::string& levelName, LevelData* levelData, int index, Callback onClickCallback,
                      Callback onScoreAnimationEnd, Callback onScoreAnimation, float increaseValue,
                      float decreaseValue, const std::string& levelNumber, bool onEpisodeChanged);
    // Applies a state: "Current" or "Unlocked"; the modes pass their own.
    virtual void SetButton(const std::string& buttonState);
    // The skin and the "current" flag of a state; a debug level ("d" in its last id part) gets the
    // debug skin and nothing else.
    void SetButtonState(const std::string& state);
    // Starts the unlock animation; the callback runs when it ends.
    virtual void HandleUnlock(Callback onButtonUnlockCallback);
    // Called by the unlock animation at its end.
    void OnUnlockAnimationEnd();
    // Called when the score animation ends; a failing callback is logged and kept.
    virtual void OnScoreAnimationEnd();
    // The modes' buttons play it.
    virtual void PlayButtonScoreAnimation() {}
    void OnSelect() {}
    void ToggleAnimator(bool show);
    // Each icon whose star was earned shows the sprite of the difficulty it was earned at.
    void InitStarSprites(const std::vector<engine::Ptr<AwardIcon>>& awardIcons, const StarSprites& sprites);
    // The scale becomes (s, s, 0); the width follows the change of scale.
    void SetButtonScale(float scaleValue);
    // Scale and width multiplied by the factor.
    void ChangeButtonScale(float scaleValue);
    virtual void SetCurrentLevel(const std::string& levelName);
    void SetInteractable(bool interactable);

    // The object is active in the scene and the button interactable.
    bool Unlocked() const;
    bool IsLevelUnlocked() const;
    virtual float DefaultButtonScale() const;
    bool PlayingScoreAnimation() const { return _playingScoreAnimation; }
    void SetPlayingScoreAnimation(bool playing) { _playingScoreAnimation = playing; }
    bool IsNextLevel() const { return _isNextLevel; }
    void SetIsNextLevel(bool next) { _isNextLevel = next; }
    bool IsVisible() const { return _isVisible; }
    ROOT_LevelsPack* Pack() const { return _pack; }
    void SetPack(ROOT_LevelsPack* pack) { _pack = pack; }
    LevelData* GetLevelData() const { return _levelData; }
    const std::string& LevelName() const { return levelName; }
    int Index() const { return _index; }
    bool IsCurrent() const { return isCurrent; }
    SkinableButton* GetButton() const { return _button.get(); }
    engine::Animator* GetAnimator() const { return animator.get(); }

protected:
    void awake() override;
    // Fires the animator's score trigger and marks the animation playing while the animator holds it; a
    // button without an animator has nothing to wait for, so its end runs at once.
    void PlayScoreTrigger(const char* trigger);
    void onBecameVisible() override { _isVisible = true; }
    void onBecameInvisible() override { _isVisible = false; }

    engine::Ptr<engine::Animator> animator;
    StarSprites starSprites;
    float _increaseValue = 1;
    Callback onButtonUnlockCallback;
    Callback onScoreAnimationEnd;
    Callback onScoreAnimation;
    Callback onUnlockAnimationEnd;
    bool isCurrent = false;
    bool isNotMl = true;
    std::string levelName;
    std::vector<int> starsList;
    engine::Ptr<SkinableButton> _button;
    int _index = 0;

private:
    // The button's own layout rectangle; none on a plain transform.
    engine::RectTransform* Rect() const;

    LevelData* _levelData = nullptr;
    ROOT_LevelsPack* _pack = nullptr;
    bool _playingScoreAnimation = false;
    bool _isNextLevel = false;
    bool _isVisible = false;
};

}  // namespace Root
