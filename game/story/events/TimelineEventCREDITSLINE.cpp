/*
 * Adds one translated line to the credits by copying the UI manager's template under a tagged
 * parent object. The parent is found by the first line that needs it and kept in a static Ptr, so
 * later lines reuse it along with its prepared canvas. TryPrepareForPlay must succeed before Play,
 * which uses the template and the parent without checking them again.
 */
#include "game/story/events/TimelineEventCREDITSLINE.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/controls/Text.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventCREDITSLINE, Root::TimelineEvent)

namespace {

// The scene's credits parent with its canvas drawn in front of the gameplay camera; none (prompted)
// without one.
engine::GameObject* FindCreditsParent() {
    engine::GameObject* parent = engine::findObjectWithTag(TimelineEventCREDITSLINE::CreditsParentTag);
    if (!parent) {
        ROOT_DebugManager::WarningPrompt("No credits parent tagged \"CreditsParent\" was found!");
        return nullptr;
    }
    auto* canvas = parent->getComponent<engine::Canvas>();
    if (!canvas) {
        ROOT_DebugManager::WarningPrompt("Credits parent doesn't have a Canvas component!");
        return nullptr;
    }
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    // With no camera manager the canvas gets no camera, but the parent is still returned and the
    // lines still play.
    canvas->worldCamera = cameras ? cameras->GameplayCamera() : nullptr;
    // Placed for the camera now: the first line may be drawn before the canvases' next placing.
    engine::Canvas::forceUpdateCanvases();
    return parent;
}

}  // namespace

// The translated text is stored, so a language change after Init does not reach this line.
void TimelineEventCREDITSLINE::Init(const std::string& text) { _text = ITranslations::Translate(text); }

bool TimelineEventCREDITSLINE::TryPrepareForPlay() {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!ui || !ui->CreditsLineTemplate()) return false;
    // The search and the canvas setup run only while no live parent is held; once a credits scene
    // is gone, the next line searches again.
    if (!_creditsParent) _creditsParent = FindCreditsParent();
    return static_cast<bool>(_creditsParent);
}

void TimelineEventCREDITSLINE::Play() {
    const ROOT_UIManager* ui = Managers::UIManager();
    engine::GameObject* line = engine::instantiate(*ui->CreditsLineTemplate(), _creditsParent.get());
    // A copy without a text component stays in the scene as it is, and the event finishes all the
    // same.
    if (Root::Text* text = line ? line->getComponentInChildren<Root::Text>() : nullptr) text->setText(_text);
    Finish();
}

}  // namespace Root
