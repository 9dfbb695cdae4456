#pragma once

namespace Root {

// An objectives panel as code below the levels opens and closes it (the pause screen, the in-game
// menu); the levels' objectives panel implements it.
class IObjectivesPanel {
public:
    // Shows the panel; allowAutoClose lets it close by itself after its delay.
    virtual void Open(bool allowAutoClose) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The current mode's main gameplay holds a side objective that is not complete yet.
    virtual bool GameplayObjectiveOpen() const = 0;

protected:
    ~IObjectivesPanel() = default;
};

}  // namespace Root
