#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Difficulty.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

// One level's row of a level menu: intro, gameplay and outro buttons, each opening the level's briefing
// whose play starts the level from that part.
class ROOT_COMMON_LevelMenuRow : public engine::Component {
public:
    engine::Ptr<engine::Button> introButton;
    engine::Ptr<engine::Button> playButton;  // wired by the derived rows, to PlayGameplay
    engine::Ptr<engine::Button> outroButton;
    engine::Ptr<engine::Text> levelLabel;
    engine::Ptr<engine::Text> debugLevelLabel;
    engine::Ptr<engine::RectTransform> _buttonsParent;

    void fields(engine::Fields& f) override;

    // Stores the location and level; the debug label shows the id, the level label the name.
    virtual void Init(const std::string& locationName, const std::string& levelID, const std::string& name);
    // At the profile's current difficulty: from the intro, from the gameplay (intro skipped), only the
    // outro (intro and gameplay skipped).
    void PlayIntro();
    void PlayGameplay();
    void PlayGameplay(Difficulty difficulty);
    void PlayOutro();

    engine::RectTransform* ButtonsParent() const { return _buttonsParent.get(); }
    const std::string& LocationName() const { return _locationName; }
    const std::string& LevelName() const { return _levelName; }

protected:
    void start() override;

private:
    void OpenBriefing(Difficulty difficulty, bool skipIntro, bool skipGameplay) const;
    static Difficulty CurrentDifficulty();

    std::string _locationName;
    std::string _levelName;
};

}  // namespace Root
