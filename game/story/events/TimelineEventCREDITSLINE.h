#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace engine {
class GameObject;
}

namespace Root {

// One line of the credits: a copy of the UI manager's credits line template under the object tagged
// "CreditsParent", with the translated text; finishes at once, also when the line cannot be shown.
class TimelineEventCREDITSLINE : public TimelineEvent {
public:
    static constexpr const char* CreditsParentTag = "CreditsParent";

    // text: a translation key, translated at once.
    void Init(const std::string& text);

    const std::string& Text() const { return _text; }
    // The credits parent every line shares; none before the first line found it or once it is gone.
    static engine::GameObject* CreditsParent() { return _creditsParent.get(); }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override { Finish(); }

private:
    std::string _text;
    // Weak, so nothing reaches into a credits scene that has gone.
    static inline engine::Ptr<engine::GameObject> _creditsParent;
};

}  // namespace Root
