#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Difficulty.h"
#include "game/data/modes/MechanicsEnum.h"
#include "game/ui/widgets/ExternalPanel.h"

namespace Root {

class LevelRewardUIData;
class ROOT_BriefingPopup;
class ROOT_LevelData;
class ScorePanel;

// Fills and opens the briefing popup before a level: the level's mode adds its rewards and texts, and
// every mode shares the score panel and the play button.
class ROOT_BriefingManager : public engine::Component {
public:
    ROOT_BriefingManager();

    std::shared_ptr<LevelRewardUIData> defaultDummyUIData;  // for a reward id the UI configuration lacks
    engine::Ptr<ScorePanel> externalBriefingScorePanel;    // the template of the shared score panel

    void fields(engine::Fields& f) override;

    // Takes the popup from the UI manager; the registry runs it when it first finds the manager.
    virtual void Init();

    // Clears what the last briefing spawned, lets the level's mode fill the popup, adds the score panel and
    // opens it. Play runs onClickCallback; the back button closes, then runs onBackCallback when given.
    void OpenBriefingForLevel(const std::string& levelID, Difficulty difficulty, std::function<void()> onClickCallback,
                              std::function<void()> onBackCallback = nullptr);
    // The look of a reward id from the UI configuration; an unknown id logs an error and gives the dummy.
    std::shared_ptr<LevelRewardUIData> GetRewardUIDataByName(const std::string& name) const;
    // The mode key of the level's saved type; NONE (an error) without a record of the level.
    virtual Mechanics::MechanicsEnum GetMechanicTypeByLevelID(const std::string& levelID) const;

    bool IsBriefingPopupOpened() const;
    ROOT_BriefingPopup* BriefingPopup() const { return _briefingPopup.get(); }
    // The level of the open briefing; empty when closed.
    const std::string& CurrentLevelId() const { return _currentLevelId; }
    // The extra panels shown with the current briefing.
    const std::vector<engine::Ptr<ExternalPanel>>& CurrentExternalPanels() const { return _currentExternalPanels; }
    void SetCurrentExternalPanels(std::vector<engine::Ptr<ExternalPanel>> panels) {
        _currentExternalPanels = std::move(panels);
    }

protected:
    // The mode's rewards, the play button, the score panel, the level's number, then the mode's texts.
    virtual void PrepareBriefingPopup(const std::string& levelID, Mechanics::MechanicsEnum mechanicsKey,
                                      Difficulty difficulty, std::function<void()> onClickCallback);
    virtual void InitPlayButton(std::function<void()> onClickCallback, const std::string& levelID);
    // A copy of the score panel template under the popup's main layout, with the level's description and
    // best score.
    virtual void PrepareExternalPanel(const ROOT_LevelData* levelData, const std::string& levelID);
    virtual void ShowResources() {}
    virtual void HideResources() {}

private:
    void ClearPreviousBriefing();
    // "Level <number>" as the title, none for a level without one: a mode that sets no title of its own
    // shows its level's, not the title of the briefing before.
    void ShowLevelNumber(const std::string& levelID);
    void OnBriefingOpenAction(Mechanics::MechanicsEnum mechanicsKey, const std::string& levelID);
    void OnBriefingClosedAction(Mechanics::MechanicsEnum mechanicsKey);

    engine::Ptr<ROOT_BriefingPopup> _briefingPopup;
    std::vector<engine::Ptr<ExternalPanel>> _currentExternalPanels;
    std::string _currentLevelId;
};

}  // namespace Root
