#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/story/timeline/TimelineEvent.h"

namespace TimeManagement {

// Arms the level's critter: holds it back from the moment the row is read, and sets up its hiding
// places when the row plays or is skipped.
class TimelineEventCRITTER : public Root::TimelineEvent {
public:
    static constexpr const char* INSTANTSHOW_PARAMETER = "instantShow";
    static constexpr const char* DONTHIDE_PARAMETER = "dontHide";

    // names: the hiding places; args may hold "instantShow" and "dontHide".
    void Init(const std::vector<std::string>& names, const std::deque<std::string>& args);

    void Skip() override;

    const std::vector<std::string>& CritterNames() const { return _critterName; }
    bool InstantShow() const { return _instantShow; }
    bool DontHide() const { return _dontHide; }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    std::vector<std::string> _critterName;
    bool _instantShow = false;
    bool _dontHide = false;
};

}  // namespace TimeManagement
