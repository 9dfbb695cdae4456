#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/ui/widgets/ExternalPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace Root {

// The panel every mode's briefing shares: the level's description and its best score.
class ScorePanel : public ExternalPanel {
public:
    engine::Ptr<engine::Text> levelDescriptionText;
    engine::Ptr<engine::Text> levelScoreText;

    void fields(engine::Fields& f) override;

    // The briefing that holds the panel shows and hides it.
    void Show() override {}
    void Hide() override {}
    void SetLevelDescriptionText(const std::string& text);
    void SetLevelScoreText(const std::string& text);
};

}  // namespace Root
