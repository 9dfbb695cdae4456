/*
 * Shows a timed caption on a shared canvas, creating the canvas and the caption object when the
 * scene has none. TryPrepareForPlay gathers the four components that Play relies on, Play places
 * the caption and starts the fade-in, and OnUpdate counts the time, starts the fade-out and
 * finishes the event. The skip flag cuts across all of these: once it is set, preparing or
 * updating finishes the event instead of showing anything.
 */
#include "game/story/events/TimelineEventCUTSCENETEXT.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/controls/Text.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventCUTSCENETEXT, Root::TimelineEvent)

TimelineEventCUTSCENETEXT::TextPosition TimelineEventCUTSCENETEXT::TextPosition::ForPlace(const std::string& place) {
    // Anchor and pivot share one value, so the offset is measured from the matching edge: with 1
    // and -50 the caption's top edge sits 50 units below the top of the canvas.
    if (place == "up") return {.anchorYMax = 1, .anchorYMin = 1, .offsetY = -50, .pivotY = 1};
    if (place == "middle") return {.anchorYMax = 0.5f, .anchorYMin = 0.5f, .offsetY = 0, .pivotY = 0.5f};
    return {.anchorYMax = 0, .anchorYMin = 0, .offsetY = 50, .pivotY = 0};
}

void TimelineEventCUTSCENETEXT::Init(const std::string& text, float duration, const std::string& place, int fontSize) {
    _text = text;
    _duration = duration;
    _fontSize = fontSize;
    textPosition = TextPosition::ForPlace(place);
}

engine::Canvas* TimelineEventCUTSCENETEXT::FindOrCreateCanvas() {
    if (engine::GameObject* found = engine::findObject(CanvasName)) {
        // An object with the right name but no canvas is passed over, and a new one is made below.
        if (auto* canvas = found->getComponent<engine::Canvas>()) return canvas;
    }
    engine::GameObject& made = engine::GameObject::create(CanvasName, nullptr, std::make_unique<engine::RectTransform>());
    auto* canvas = made.addComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    made.addComponent<engine::GraphicRaycaster>();
    auto* scaler = made.addComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Offsets such as the caption's 50 are units of this reference size and scale with the real
    // screen.
    scaler->referenceResolution = {1920, 1080};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return canvas;
}

engine::GameObject* TimelineEventCUTSCENETEXT::FindOrCreateCaption(engine::Canvas& canvas) {
    if (engine::GameObject* found = engine::findObject(IntroOutroTemplateObject)) return found;
    const ROOT_UIManager* ui = Managers::UIManager();
    const engine::GameObject* captionTemplate = ui ? ui->CutscenesTextTemplate() : nullptr;
    if (!captionTemplate) return nullptr;
    engine::GameObject* caption = engine::instantiate(*captionTemplate, &canvas.gameObject());
    // The copy takes the name searched for above, so the next caption finds and reuses it instead
    // of adding a second one.
    if (caption) caption->setName(IntroOutroTemplateObject);
    return caption;
}

bool TimelineEventCUTSCENETEXT::TryPrepareForPlay() {
    if (_skip) {
        Finish();
        return false;
    }
    _canvas = FindOrCreateCanvas();
    engine::GameObject* caption = _canvas ? FindOrCreateCaption(*_canvas) : nullptr;
    if (caption) {
        _templateRectTransform = caption->getComponent<engine::RectTransform>();
        _templateTextComponent = caption->getComponentInChildren<Root::Text>();
        _templateAnimatorComponent = caption->getComponent<engine::Animator>();
    }
    // All four are required because Play uses them without further checks. It also gates OnUpdate,
    // so the timer never runs for a caption that was not prepared.
    _isReadyToPlay = _canvas && _templateRectTransform && _templateTextComponent && _templateAnimatorComponent;
    if (!_isReadyToPlay) {
        ROOT_DebugManager::TimelineError("CUTSCENETEXT needs a caption with a text and an animator: an active " +
                                             std::string(IntroOutroTemplateObject) +
                                             " or the UI manager's cutscenesTextTemplate",
                                         _text, this);
    }
    return _isReadyToPlay;
}

void TimelineEventCUTSCENETEXT::NotPlay() {
    // After a skip, TryPrepareForPlay has already finished the event; only a failed preparation is
    // finished here.
    if (!_skip) Finish();
}

void TimelineEventCUTSCENETEXT::Play() {
    if (_skip) return;
    // The default must be in place before OnUpdate compares the timer with the duration; a
    // duration of 0 or -1 becomes 5.
    if (_duration <= 0) _duration = DefaultDuration;
    engine::RectTransform& rect = *_templateRectTransform;
    // Only the vertical values are replaced here and below; the horizontal ones stay as the
    // caption object has them.
    rect.setPivot({rect.pivot().x, textPosition.pivotY});
    _templateAnimatorComponent->setTrigger(FadeIn);
    rect.setAnchorMin({rect.anchorMin().x, textPosition.anchorYMin});
    rect.setAnchorMax({rect.anchorMax().x, textPosition.anchorYMax});
    rect.setAnchoredPosition({rect.anchoredPosition().x, textPosition.offsetY});
    _templateTextComponent->setText(ITranslations::Translate(_text));
    if (_fontSize != 0) _templateTextComponent->setFontSize(_fontSize);
}

void TimelineEventCUTSCENETEXT::OnUpdate() {
    if (Finished()) return;
    if (_skip) {
        Finish();
        return;
    }
    if (!_isReadyToPlay || !Started()) return;
    // The timer grows at the end of each update, so the first one sees 0. With a duration of 5 the
    // fade-out starts once the timer passes 4.5 and the event finishes once it passes 5. With 0.3
    // the threshold is -0.2, so the fade-out starts in the first update.
    if (_timer > _duration) {
        Finish();
        return;
    }
    if (!_isFadingOut && _timer > _duration - FadeOutSeconds) {
        // The condition stays true until the end, so the flag keeps the trigger from being set
        // again in each update.
        _isFadingOut = true;
        // The caption may have gone since Play, so the animator is checked again.
        if (engine::Animator* animator = _templateAnimatorComponent.get()) animator->setTrigger(FadeOut);
    }
    _timer += static_cast<float>(engine::Time::deltaTime());
}

void TimelineEventCUTSCENETEXT::Skip() {
    // Set before the base skip, so that any preparing, playing or updating from here on already
    // sees it.
    _skip = true;
    TimelineEvent::Skip();
}

}  // namespace Root
