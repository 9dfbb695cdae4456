#pragma once

#include <string>

#include "game/core/util/FUNCTIONS.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

class ROOT_ObjectivesUI;

// Shows the level objective's text on the shared briefing panel, with a progress frame of "pgf"
// segments; an empty text hides the objective. It finishes at once; a skip plays it all the same.
class TimelineEventOBJECTIVE : public TimelineEvent {
public:
    static constexpr const char* PROGRESS_FRAME_PARAMETER = "pgf";

    void Init(std::string txt, std::string arg);
    const std::string& Text() const { return _text; }
    const FUNCTIONS::TimelineParams& Params() const { return _params; }

    void Skip() override { TryPlaying(); }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override { Finish(); }

private:
    void Show(ROOT_ObjectivesUI& panel) const;

    std::string _text;
    FUNCTIONS::TimelineParams _params;
};

}  // namespace Root
