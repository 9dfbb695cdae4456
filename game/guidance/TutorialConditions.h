#pragma once

#include <string>

#include "game/guidance/TutorialCondition.h"

// The framework's condition kinds. Each answers from the game as it is at the moment of the check; what
// it looks for being absent (a level record, a popup, a marker) is an answer, never an error. The static
// Holds of a kind is its check on its own, for modes whose conditions share the rule.
namespace Root {

// "levComp" / "levNotComp": the level's record is completed (or not). "[all]", naming no level, asks
// whether every level recorded is completed; no record at all is false either way.
class LevelFinishedCondition : public TutorialCondition {
public:
    static constexpr const char* ALL_LEVELS = "[all]";

    explicit LevelFinishedCondition(bool expectedValue) { ExpectedValue = expectedValue; }
    bool Check() const override { return Holds(Argument, ExpectedValue); }
    static bool Holds(const std::string& levelID, bool completed);
    // Whether any (every) level recorded in the selected slot is completed; every needs one record.
    static bool LevelsCompleted(bool every);
};

// "popupOpen" / "popupNotOpen": the popup of that name is open, or any popup for an empty argument.
class PopupOpenedCondition : public TutorialCondition {
public:
    explicit PopupOpenedCondition(bool expectedValue) { ExpectedValue = expectedValue; }
    bool Check() const override { return Holds(Argument, ExpectedValue); }
    static bool Holds(const std::string& popupName, bool open);
};

// "tutSeen": the tutorial is saved as seen or finished in the running chain; an empty argument asks
// whether any tutorial is saved as seen.
class TutorialSeenCondition : public TutorialCondition {
public:
    bool Check() const override { return Holds(Argument); }
    static bool Holds(const std::string& tutorialID);
};

// "curLevel": the level launched now is that level (both have the same record in the slot).
class CurrentLevelCondition : public TutorialCondition {
public:
    bool Check() const override { return Holds(Argument); }
    static bool Holds(const std::string& levelID);
};

// "resOwned": the player holds some of the resource.
class ResourceOwnedCondition : public TutorialCondition {
public:
    bool Check() const override;
};

// The kinds without a keyword, for code.

// The collectible of that name is bought, or any collectible for an empty argument.
class CollectiblePurchasedCondition : public TutorialCondition {
public:
    bool Check() const override { return Holds(Argument, ExpectedValue); }
    static bool Holds(const std::string& collectible, bool purchased);
};

// A boolean field of the main configuration holds true, whatever the expected value.
class ConfigParameterSetCondition : public TutorialCondition {
public:
    bool Check() const override { return Holds(Argument); }
    static bool Holds(const std::string& fieldName);
};

class CurrentContentCondition : public TutorialCondition {};

// The map's marker of that location is the current or the selected one; without a map it reads as the
// opposite of the expected value.
class LocationMarkerEnabledCondition : public TutorialCondition {
public:
    bool Check() const override { return Holds(Argument, ExpectedValue); }
    static bool Holds(const std::string& location, bool enabled);
};

// The in-game objectives panel is open and the expected value is false.
class ObjectiveIsOpenedCondition : public TutorialCondition {
public:
    bool Check() const override { return Holds(ExpectedValue); }
    static bool Holds(bool expectedValue);
};

// The level launched now is (or is not) that level id.
class PreviouslyPlayedLevelCondition : public TutorialCondition {
public:
    bool Check() const override { return Holds(Argument, ExpectedValue); }
    static bool Holds(const std::string& levelID, bool played);
};

class SourceContentCondition : public TutorialCondition {};

// The story achievement of that title is seen; a title not configured asks whether any story achievement
// is seen.
class StoryAchievementsSeenCondition : public TutorialCondition {
public:
    static constexpr const char* STORY_ACHIEVEMENTS_PREFIX = "StoryAchievement";

    bool Check() const override { return Holds(Argument, ExpectedValue); }
    static bool Holds(const std::string& title, bool seen);
};

}  // namespace Root
