/*
 * Splits a row's speaker text into a scene object's speaker component and a flag for the bubble's
 * tip.
 */
#include "game/story/events/TutorialSpeaker.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/story/bubbles/BubbleSpeaker.h"

namespace Root {

TutorialSpeaker FindTutorialSpeaker(const std::string& speakerText) {
    TutorialSpeaker found;
    if (speakerText.empty()) return found;
    const FUNCTIONS::TimelineParams params = FUNCTIONS::GetTimelineParams(speakerText, "name");
    // "Cat(dtp)" sets noTip even when no object "Cat" is found and the speaker stays null.
    found.noTip = params.contains("dtp");
    const std::string& name = params.at("name");
    const engine::GameObject* object = name.empty() ? nullptr : engine::findObject(name);
    found.speaker = object ? object->getComponent<BubbleSpeaker>() : nullptr;
    return found;
}

}  // namespace Root
