#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace engine {
class Animator;
class Canvas;
class RectTransform;
}  // namespace engine

namespace Root {

class Text;

// A caption over an intro or outro: the shared caption object on the "IntroOutroCanvas" fades in with
// the translated text, fades out during the last 0.5 s and the event finishes after its duration (5 s
// by default). Without a caption object, text or animator it neither plays nor finishes.
class TimelineEventCUTSCENETEXT : public TimelineEvent {
public:
    // Where the caption sits: anchors' y, pivot's y and the anchored y offset.
    struct TextPosition {
        float anchorYMax = 0;
        float anchorYMin = 0;
        float offsetY = 50;
        float pivotY = 0;

        // "up" (top edge, 50 down), "middle", anything else the bottom edge, 50 up.
        static TextPosition ForPlace(const std::string& place);
    };

    static constexpr const char* FadeOut = "FadeOut";
    static constexpr const char* FadeIn = "FadeIn";
    static constexpr const char* CanvasName = "IntroOutroCanvas";
    static constexpr const char* IntroOutroTemplateObject = "IntroOutroTemplateObject";
    static constexpr float DefaultDuration = 5;
    static constexpr float FadeOutSeconds = 0.5f;

    // text: a translation key; duration: seconds (0 or less: 5); place: "up", "middle" or the bottom;
    // fontSize: 0 keeps the caption's size.
    void Init(const std::string& text, float duration, const std::string& place, int fontSize);
    // Finished at once; the caption is left as it is.
    void Skip() override;
    void OnUpdate() override;

    const std::string& TextKey() const { return _text; }
    float Duration() const { return _duration; }
    int FontSize() const { return _fontSize; }
    const TextPosition& Position() const { return textPosition; }
    bool IsReadyToPlay() const { return _isReadyToPlay; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    // A caption that cannot be shown is reported and leaves its block.
    void NotPlay() override;

private:
    // The scene's caption canvas, made over the screen when there is none.
    static engine::Canvas* FindOrCreateCanvas();
    // The scene's caption object, copied from the UI manager's template when there is none.
    static engine::GameObject* FindOrCreateCaption(engine::Canvas& canvas);

    std::string _text;
    float _duration = -1;
    int _fontSize = 0;
    float _timer = 0;
    engine::Ptr<engine::Canvas> _canvas;
    engine::Ptr<engine::RectTransform> _templateRectTransform;
    engine::Ptr<Root::Text> _templateTextComponent;
    engine::Ptr<engine::Animator> _templateAnimatorComponent;
    TextPosition textPosition;
    bool _isReadyToPlay = false;
    bool _isFadingOut = false;
    bool _skip = false;
};

}  // namespace Root
