/*
 * Does small jobs that popups repeat: rounding, running a stored action once, showing panel parts,
 * building and clearing rows, and wiring a button that closes its popup. The functions keep no
 * state between calls.
 */
#include "game/ui/popups/PopupParts.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Panel.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/skins/SkinParts.h"

namespace Root::PopupParts {

double KeepDecimals(double value, int decimals) {
    // With 2 decimals 0.125 is scaled to 12.5, rounded to 12 and returned as 0.12. Ties go to even
    // because nearbyint follows the current rounding mode, which is that by default.
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

void RunOnce(std::function<void()>& stored) {
    std::function<void()> action = std::exchange(stored, nullptr);
    if (action) action();
}

void ShowPanelParts(Panel* panel, bool shown) {
    if (!panel) return;
    SetShown(panel->background, shown);
    SetShown(panel->frame, shown);
}

void DestroyChildren(engine::GameObject& parent) {
    // Collected first, because destroying a child inside the index loop could shift the indexes
    // and skip some.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent.childCount(); ++i) children.push_back(parent.child(i));
    for (engine::GameObject* child : children) engine::destroy(*child);
}

engine::GameObject* AddRow(const engine::GameObject& rowTemplate, engine::GameObject& parent,
                           const std::optional<Sprite>& icon, const std::string& text) {
    engine::GameObject* row = engine::instantiate(rowTemplate, &parent);
    if (!row) return nullptr;
    if (engine::Image* image = FirstBelow<engine::Image>(*row)) image->setSprite(SkinParts::EngineSprite(icon));
    if (engine::Text* label = FirstBelow<engine::Text>(*row)) label->setText(text);
    return row;
}

void WireCallbackThenClose(engine::Button& button, std::function<void()> callback, ROOT_Popup& popup) {
    // Without this, a button wired again would also run the callback of its earlier use and close
    // twice.
    button.onClick.removeAllListeners();
    if (callback) button.onClick.addListener(std::move(callback));
    button.onClick.addListener<ROOT_Popup>(&popup, &ROOT_Popup::Close);
}

}  // namespace Root::PopupParts
