#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Root {

class Button;

// One cutscene pair of the scene preview gallery: a picture button for the level's intro and one for
// its outro, each covered by curtains and a lock until the cutscene has been seen.
class ScenePreviewSlot : public engine::Component {
public:
    using Miniatures = std::vector<std::shared_ptr<engine::Sprite>>;

    // The look of one side (intro or outro), decided from the profile.
    struct SideState {
        bool interactable = false;
        bool movieAndTitle = false;
        bool curtainTm = true;
        bool curtainMl = true;
        bool lock = true;
        bool mlTexts = false;
        bool watched = false;
        std::string title;
        std::string titleMl;
        std::string numberMl;
        std::string picture;  // the miniature's name, compared without regard to case
    };

    engine::Ptr<Button> introButton;  // its background shows the miniature
    engine::Ptr<engine::Image> introCurtainTm;
    engine::Ptr<engine::Image> introCurtainMl;
    engine::Ptr<engine::Image> introLockIcon;
    engine::Ptr<engine::Image> introMovieIcon;
    engine::Ptr<engine::Image> introWatchedIcon;
    engine::Ptr<engine::Text> introTitle;
    engine::Ptr<engine::Text> introTitleMl;
    engine::Ptr<engine::Text> introNumberMl;
    engine::Ptr<Button> outroButton;
    engine::Ptr<engine::Image> outroCurtainTm;
    engine::Ptr<engine::Image> outroCurtainMl;
    engine::Ptr<engine::Image> outroLockIcon;
    engine::Ptr<engine::Image> outroMovieIcon;
    engine::Ptr<engine::Image> outroWatchedIcon;
    engine::Ptr<engine::Text> outroTitle;
    engine::Ptr<engine::Text> outroTitleMl;
    engine::Ptr<engine::Text> outroNumberMl;

    void fields(engine::Fields& f) override;

    // None for the prologue and epilogue slots.
    const std::string& LevelName() const { return _levelName; }

    // Keeps the level id and wires the buttons: the intro button replays the intro only, the outro
    // button the outro only.
    void Init(const std::string& levelName);
    // Both sides from the profile and the miniatures.
    virtual void UpdateState(const Miniatures& sceneMiniatures);
    // Plays the slot's cutscene; the skip flags its button set choose which.
    virtual void PlayTimeline();
    // The launcher's SkipGameplay.
    void HandleClick(Button* clickedButton);
    void OnClickEffectComplete() {}

    // The parts that show whether the side was seen (0 never, 1 skipped, 2 watched to its end).
    static SideState SeenSideState(int watched, bool ml);
    // A level side: seen when watched is above 0; ml for a mystery-location level; number from the
    // story-levels sheet; sideKey "intro" or "outro".
    static SideState LevelSideState(int watched, bool ml, const std::string& number, const std::string& sideKey);
    // The prologue's or epilogue's own side.
    static SideState GameSideState(int watched, const std::string& titleKey, const std::string& picture);
    // The locked side of the prologue and epilogue slots.
    static SideState LockedSideState(const std::string& picture);
    // The first miniature of that name, in any case; none when missing.
    static std::shared_ptr<engine::Sprite> FindMiniature(const Miniatures& miniatures, const std::string& name);

protected:
    void ApplyIntro(const SideState& state, const Miniatures& miniatures);
    void ApplyOutro(const SideState& state, const Miniatures& miniatures);

private:
    struct Parts;
    static void Apply(const Parts& parts, const SideState& state, const Miniatures& miniatures);
    Parts IntroParts() const;
    Parts OutroParts() const;
    void OnIntroClick();
    void OnOutroClick();

    std::string _levelName;
};

}  // namespace Root
