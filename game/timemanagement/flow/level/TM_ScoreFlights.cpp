/*
 * Launches the coin and star flights that carry score rewards across the UI manager's flying
 * canvas to the HUD. The managers are looked up again on each call, so no state is kept here and a
 * missing manager matters just for that call. Both functions choose sprites, an end point and a
 * target object, then hand the filled options to the canvas's FlyItem. They differ when no flight
 * can start: a coin is dropped, while a star is displayed directly, because displaying it is the
 * flight's callback and would otherwise never run.
 */
#include "game/timemanagement/flow/level/TM_ScoreFlights.h"

#include <array>
#include <functional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"
#include "game/meta/ROOT_FlyingCanvas.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement::TM_ScoreFlights {

namespace {

Root::ROOT_FlyingCanvas* Canvas() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    return ui ? ui->FlyingCanvas() : nullptr;
}

// Sprites that yield no engine sprite are left out, so the list can be shorter than the skin's,
// and it is empty without a UI manager or skin.
std::vector<std::shared_ptr<engine::Sprite>> CoinSprites() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_UIConfig* skin = ui ? ui->GameSkin() : nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (!skin) return sprites;
    for (const Root::Sprite& sprite : skin->PayoutSpritesFlying()) {
        if (std::shared_ptr<engine::Sprite> loaded = Root::SkinParts::EngineSprite(sprite)) sprites.push_back(loaded);
    }
    return sprites;
}

// The picture follows the difficulty of the current main gameplay, so without one the list stays
// empty even when the UI manager exists.
std::vector<std::shared_ptr<engine::Sprite>> StarSprites() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay();
    if (!ui || !gameplay) return {};
    std::shared_ptr<engine::Sprite> star = Root::SkinParts::EngineSprite(ui->GetDifficultyStarSprite(gameplay->CurrentDifficulty, true));
    if (!star) return {};
    return {star};
}

engine::Image* StarImage(const Root::ROOT_ScoreBased_HUD& hud, int starNumber) {
    const std::array<engine::Image*, 3> images{hud.star1Image.get(), hud.star2Image.get(), hud.star3Image.get()};
    // Stars count from 1 and the array from 0: star 3 reads images[2], while 0 or 4 gives null
    // before any indexing. An unassigned image gives null too, so callers handle both alike.
    return starNumber >= 1 && starNumber <= 3 ? images[static_cast<size_t>(starNumber - 1)] : nullptr;
}

// Where the bar's fill ends now, as a world point of the main camera; the HUD's middle without a bar.
engine::Vector3 BarEnd(const Root::ROOT_ScoreBased_HUD& hud) {
    const engine::Slider* bar = hud.progressSlider.get();
    const auto* area = bar ? dynamic_cast<const engine::RectTransform*>(&bar->transform()) : nullptr;
    if (!area) return Root::ROOT_FlyingCanvas::WorldPointOf(hud.transform());
    const engine::Rect rect = area->rect();
    // The rect is in the bar's local space: with x -100, width 200 and a value of 0.25 the end
    // lies at x -50, halfway up, before transformPoint makes it a world point.
    const engine::Vector3 end =
        area->transformPoint({rect.x + rect.width * bar->normalizedValue(), rect.y + rect.height * 0.5f, 0});
    return Root::ROOT_FlyingCanvas::WorldPointOf(*area, end);
}

}  // namespace

void FlyCoin(Root::ROOT_ScoreBased_HUD& hud, engine::Vector3 from) {
    Root::ROOT_FlyingCanvas* canvas = Canvas();
    // The template is dereferenced below, so it has to be checked here along with the canvas.
    if (!canvas || !canvas->Template()) return;
    Root::ROOT_FlyingCanvas::FlightOptions options;
    options.sprites = CoinSprites();
    options.scale = true;
    engine::Slider* bar = hud.progressSlider.get();
    options.target = bar ? &bar->gameObject() : &hud.gameObject();
    canvas->FlyItem(*canvas->Template(), Root::FlyingObjectType::Coin, from, BarEnd(hud), std::move(options));
}

void FlyStar(Root::ROOT_ScoreBased_HUD& hud, int starNumber) {
    // The HUD may be gone by the time the star lands, so the callback holds an engine::Ptr and
    // tests it first.
    engine::Ptr<Root::ROOT_ScoreBased_HUD> shownOn(&hud);
    auto show = [shownOn, starNumber] {
        if (shownOn) shownOn->DisplayStar(starNumber);
    };
    Root::ROOT_FlyingCanvas* canvas = Canvas();
    // The star's own template wins and the general one stands in for it. A null canvas also gives
    // a null flyer, so the one check below covers the canvas used at the end.
    engine::GameObject* flyer = canvas ? (canvas->StarTemplate() ? canvas->StarTemplate() : canvas->Template()) : nullptr;
    if (!flyer) {
        show();
        return;
    }
    Root::ROOT_FlyingCanvas::FlightOptions options;
    options.sprites = StarSprites();
    options.callback = std::move(show);
    engine::Image* place = StarImage(hud, starNumber);
    options.target = place ? &place->gameObject() : &hud.gameObject();
    // A star in range whose image is unassigned also flies to the origin, but its callback still
    // runs.
    const engine::Vector3 to = place ? Root::ROOT_FlyingCanvas::WorldPointOf(place->transform()) : engine::Vector3{};
    canvas->FlyItem(*flyer, Root::FlyingObjectType::Star, {}, to, std::move(options));
}

}  // namespace TimeManagement::TM_ScoreFlights
