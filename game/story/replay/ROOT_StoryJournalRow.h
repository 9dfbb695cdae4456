#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class Button;
class LevelData;
class SkinableImage;

// One line of the story journal: the level's intro and outro buttons, each replaying its cutscene once
// seen and answering with the locked message before.
class ROOT_StoryJournalRow : public engine::Component {
public:
    engine::Ptr<Button> introButton;
    engine::Ptr<SkinableImage> introEyeIcon;  // the watched-to-the-end mark
    engine::Ptr<engine::Image> introLockedIcon;
    engine::Ptr<engine::Text> introButtonText;
    engine::Ptr<Button> outroButton;
    engine::Ptr<SkinableImage> outroEyeIcon;
    engine::Ptr<engine::Image> outroLockedIcon;
    engine::Ptr<engine::Text> outroButtonText;
    engine::Ptr<engine::Text> levelNumberText;
    engine::Ptr<engine::RectTransform> buttonsParent;  // set in the scene; the journal's first selectable

    void fields(engine::Fields& f) override;

    const std::string& LevelName() const { return _levelName; }
    const std::string& LevelNumber() const { return levelNumber; }
    engine::RectTransform* ButtonsParent() const { return buttonsParent.get(); }

    // levelNumber is the row's index in the journal; rootLevel the level's saved record (none: no data).
    virtual void Init(int levelNumber, const std::string& levelName, std::shared_ptr<LevelData> rootLevel);
    // Plays only the chosen cutscene of the level (the skip flags set by the button).
    virtual void PlayTimeline();
    // The label, the locks and the eye marks from the profile.
    virtual void Refresh();

    // The row's level becomes the last played one, its cutscene plays, and the launcher knows the
    // content came from the journal.
    void HandleClick();
    // The confirmation popup's "locked" message; it calls nothing back.
    static void ShowLockedMessage();

protected:
    // The button's handler: with playable, the launcher skips the other cutscene and the click runs
    // (skipOutro for the intro button, else skipIntro); otherwise the locked message.
    void OnCutsceneButton(bool playable, bool skipOutro, bool skipIntro);
    // Listens to the buttons' clicks (once per row).
    void ListenToButtons();
    static void ShowPart(const engine::Component* part, bool shown);
    static void SetLabel(const engine::Ptr<engine::Text>& label, const std::string& text);
    // Text shown, lock hidden when unlocked; the reverse otherwise; the eye mark at 2 only.
    static void ShowSide(const engine::Ptr<engine::Text>& text, const engine::Ptr<engine::Image>& lock,
                         const engine::Ptr<SkinableImage>& eye, bool unlocked, bool watchedToTheEnd);
    // Intro: skips the outro; outro: skips the intro.
    virtual void OnIntroButton();
    virtual void OnOutroButton();

    std::string _levelName;
    std::shared_ptr<LevelData> _levelData;
    std::string levelNumber;
    bool _introPlayable = false;  // decided at Init, from the profile of that moment
    bool _outroPlayable = false;

private:
    bool _listening = false;
};

}  // namespace Root
