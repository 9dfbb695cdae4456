#pragma once

namespace Root {

// What the story timeline needs of the screen's curtain, which the UI manager owns above the data.
class IScreenCurtain {
public:
    // A timeline's fade from black: frees the curtain from an earlier timeline fade-out first.
    virtual void SheetFadeIn(float duration) = 0;

protected:
    ~IScreenCurtain() = default;
};

}  // namespace Root
