#include "game/meta/ROOT_Autoplay.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Autoplay, engine::Component)

namespace {

std::function<void()>& minigameAutoplay() {
    static std::function<void()> step;
    return step;
}

}  // namespace

ROOT_Autoplay* Managers::Autoplay() {
    return Managers::LookupAndInit<ROOT_Autoplay>();
}

bool ROOT_Autoplay::IsAutoplayEnabled() {
    const ROOT_Autoplay* autoplay = Managers::Autoplay();
    return autoplay && autoplay->IsOn();
}

void ROOT_Autoplay::SetMinigameAutoplay(std::function<void()> step) { minigameAutoplay() = std::move(step); }

void ROOT_Autoplay::update() {
    if (!_isOn) return;
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::IAutoplay* modeAutoplay = model ? model->Autoplay() : nullptr) modeAutoplay->OnUpdate();
    // A copy: the step may install another.
    if (const std::function<void()> step = minigameAutoplay()) step();
    AnswerRewardPopup();
}

void ROOT_Autoplay::AnswerRewardPopup() {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_TimelineRewardPopup* reward = ui ? ui->timelineRewardPopup.get() : nullptr;
    // Listed as open until its close starts, so its closing animation does not get a second press.
    if (!reward || !reward->closeButton || !ui->IsPopupOpened(reward->name())) return;
    reward->closeButton->press();
}

}  // namespace Root
