#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Root {
class SkinableImage;
class SkinablePanel;
class SkinableSlider;
class SkinableText;
}  // namespace Root

namespace Merge {

class MRG_HudObjective;

// The panel beside an objective entry that describes its objective: text, piece picture, progress text
// and bar. Tapping an entry opens it there; tapping the same entry again closes it.
class MRG_ObjectiveDescription : public engine::Component {
public:
    static constexpr const char* PROGRESS_FORMAT = "{0} / {1}";

    engine::Ptr<Root::SkinableText> Description;
    engine::Ptr<engine::Animator> Animator;  // not used
    float Offset = 0;                        // extra horizontal distance from the entry
    engine::Ptr<Root::SkinableImage> Icon;
    engine::Ptr<Root::SkinableText> ProgressText;
    engine::Ptr<Root::SkinableSlider> Slider;
    std::string LastObjectiveName;
    bool Toggle = false;  // true while hidden

    void fields(engine::Fields& f) override;

    // Takes the panel and canvas group of its own object, hidden, describing nothing.
    void Init();
    void ShowPanel();
    void HidePanel();
    void ToggleObjectiveDescription(MRG_HudObjective& entry);
    // Shows the panel for another entry or when hidden, hides it for the entry shown.
    void ToggleObjectiveDescriptionPanel(const std::string& name);
    // Only for the entry shown last: its text, picture and progress.
    void Refresh(MRG_HudObjective& entry);
    void SetProgress(const MRG_HudObjective& entry);
    // The panel goes under the entry's rectangle, to its right.
    void SetPosition(engine::RectTransform* rectTransform);
    void SetDescription(const std::string& text);

    // "{0} / {1}" with score and goal.
    static std::string FormatProgress(int score, int goal);
    // Score over goal; a goal of 0 (or less) shows full.
    static float ProgressValue(int score, int goal);

    Root::SkinablePanel* SkinablePanel() const { return _skinablePanel.get(); }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }

private:
    engine::Ptr<Root::SkinablePanel> _skinablePanel;
    engine::Ptr<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Merge
