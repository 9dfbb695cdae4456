#pragma once

#include "game/timemanagement/simulation/objectives/TimeoutSideObjective.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace TimeManagement {

class OperativeTarget;
class Stageable;
class TM_Operative;

// Once the watched stageable reaches its trigger stage it must be brought back to its reset stage in
// time; the clock holds while a worker is on its way to it.
class SideObjectiveChangeStageBeforeTimeout : public TimeoutSideObjective {
public:
    std::string stageableName;
    std::string stageableOnFailAnimation;
    int triggerStageIndex = 0;
    int resetStageIndex = 0;
    bool displayTimeoutOnSlider = false;

    void fields(engine::Fields& f) override;
    void Init() override;
    void Complete(bool succeeded) override;
    void OnUpdate(float deltaTime) override;

    void OnStageableChanged(Stageable* stageable, int stageIndex);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);

    bool StageableNameFoundInSlaves(const std::vector<std::string>& names) const;
    bool ShowSlider() const { return _showSlider; }

private:
    void RefreshSlider() const;

    bool _showSlider = false;
    engine::Ptr<engine::Slider> _slider;
    engine::Ptr<engine::GameObject> _stageableObject;
};

}  // namespace TimeManagement
