#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace Root {
class ObjectiveSet;
class SkinableButton;
}  // namespace Root

namespace Merge {

// One objective entry of the merge HUD: its button (icon and done-mark background) and the crown set
// that flies to it when its objective completes. The objectives fill it; a tap describes it.
class MRG_HudObjective : public engine::Component {
public:
    engine::Ptr<Root::SkinableButton> skinableButton;
    engine::Ptr<Root::ObjectiveSet> objectiveSet;

    void fields(engine::Fields& f) override;

    // Takes its own rectangle when unset, makes its button describe it, and hides itself.
    void Init();
    // Stores what the entry shows with the score back at 0, shows the entry and refreshes the HUD's
    // objective description when it describes this entry.
    void SetObjectiveData(const std::string& itemName, const std::string& description, int goal);
    void SetScore(int score);
    // The current HUD's objective description opens or closes for this entry.
    void ShowDescription();

    const std::string& Description() const { return _description; }
    const std::string& ItemName() const { return _itemName; }
    int Goal() const { return _goal; }
    int Score() const { return _score; }
    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    Root::SkinableButton* SkinableButton() const { return skinableButton.get(); }
    Root::ObjectiveSet* ObjectiveSet() const { return objectiveSet.get(); }

private:
    engine::Ptr<engine::RectTransform> _rectTransform;
    std::string _description;
    std::string _itemName;
    int _goal = 0;
    int _score = 0;
};

}  // namespace Merge
