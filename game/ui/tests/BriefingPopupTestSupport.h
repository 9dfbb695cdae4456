#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/BriefingStar.h"

namespace Root::testing_support {

inline engine::GameObject& AddBriefingPart(const std::string& part, engine::GameObject& parent) {
    return UITestScene::AddRect(part, &parent);
}

// A briefing popup of kind T as the base scene holds it: level number and header labels, a preview, the
// three reward areas inside their holder, the main layout, three stars in a row (the middle one larger),
// play, the yes/no pair and the return button; with the named animator controller when one is given.
template <class T = ROOT_BriefingPopup>
T* AddBriefingPopup(UITestScene& scene, const std::string& name, const std::string& controller = "") {
    return scene.AddPopup<T>(name, [&controller](T& popup) {
        engine::GameObject& root = popup.gameObject();
        if (!controller.empty()) {
            auto* animator = root.addComponent<engine::Animator>();
            animator->setController(controller);
            animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        }
        popup.levelNumber = AddBriefingPart("LevelText", root).addComponent<engine::Text>();
        popup.mlHeader = AddBriefingPart("Header", root).addComponent<engine::Text>();
        popup.levelPreview = AddBriefingPart("Preview", root).addComponent<engine::Image>();
        engine::GameObject& rewards = AddBriefingPart("Rewards", root);
        popup.levelRewardsMainParent = &rewards.transform();
        popup.mainRewardsParent = &AddBriefingPart("Main", rewards).transform();
        popup.bonusRewardsParent = &AddBriefingPart("Bonus", rewards).transform();
        popup.additionalRewardsParent = &AddBriefingPart("Additional", rewards).transform();
        popup.mainLayout = &AddBriefingPart("MainLayout", root).transform();
        engine::GameObject& starsRow = AddBriefingPart("Stars", root);
        popup.starsLayout = &starsRow;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& star = AddBriefingPart("Star" + std::to_string(i + 1), starsRow);
            star.transform().setLocalPosition({-150.0f + 150.0f * i, 0, 0});
            if (i == 1) star.transform().setLocalScale({1.5f, 1.5f, 1});
            popup.stars[i] = star.addComponent<BriefingStar>();
        }
        popup.playButton = AddBriefingPart("Play", root).addComponent<engine::Button>();
        engine::GameObject& choices = AddBriefingPart("Choices", root);
        popup.choiceButtons = &choices;
        popup.choiceButtonYes = AddBriefingPart("Yes", choices).addComponent<engine::Button>();
        popup.choiceButtonNo = AddBriefingPart("No", choices).addComponent<engine::Button>();
        popup.returnButton = AddBriefingPart("Close", root).addComponent<engine::Button>();
    });
}

}  // namespace Root::testing_support
