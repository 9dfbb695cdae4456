#pragma once

#include <string>

namespace Root {

class BubbleSpeaker;

// Who speaks a tutorial bubble, read from a row's "name(dtp)" speaker text.
struct TutorialSpeaker {
    BubbleSpeaker* speaker = nullptr;  // none without a text or an active object of that name
    bool noTip = false;                // "dtp": the bubble has no tip
};

TutorialSpeaker FindTutorialSpeaker(const std::string& speakerText);

}  // namespace Root
