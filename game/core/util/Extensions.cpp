#include "game/core/util/Extensions.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/core/layers.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace {

// The rounded degree factor the game uses everywhere; kept so angles match to the last bit.
constexpr float kDegreesToRadians = 0.017453292f;

// Swapped in while SetValue sets a control's value, so no listener hears of it.
engine::UIEvent<float> EmptySliderEvent;
engine::UIEvent<bool> EmptyToggleEvent;
engine::UIEvent<std::string> EmptyInputFieldEvent;

template <class Control, class Arg, class Set>
void SetWithoutListeners(Control& control, engine::UIEvent<Arg>& emptyEvent, Set set) {
    engine::UIEvent<Arg> listened = control.setOnValueChanged(std::move(emptyEvent));
    set(control);
    emptyEvent = control.setOnValueChanged(std::move(listened));
}

engine::Vector2 ScreenPoint(const engine::Camera* camera, engine::Vector3 world) {
    return engine::RectTransformUtility::worldToScreenPoint(camera, world);
}

float Along(engine::Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::array<engine::Vector3, 4> Extensions::Corners;

engine::Vector2 Extensions::WorldSizeToCanvasSize(engine::Vector2 size, float pixelsPerUnit) {
    return size * pixelsPerUnit;
}

engine::Vector2 Extensions::WorldToCanvasCoords(const engine::RectTransform* /*canvas*/, const engine::Camera* camera,
                                                engine::Vector3 worldPosition, float /*pixelsPerUnit*/) {
    if (!camera) camera = engine::Camera::main();
    const engine::Vector2 point = ScreenPoint(camera, worldPosition);
    // Halved as whole pixels: an odd width drops the half pixel.
    const int halfWidth = (camera ? camera->pixelWidth() : engine::Screen::width()) / 2;
    const int halfHeight = (camera ? camera->pixelHeight() : engine::Screen::height()) / 2;
    return {point.x - static_cast<float>(halfWidth), point.y - static_cast<float>(halfHeight)};
}

void Extensions::MatchOther(engine::RectTransform& rt, const engine::RectTransform& other) {
    const engine::Vector2 pivot = other.pivot();
    rt.setPosition(other.position());
    rt.setLocalScale(other.localScale());
    const float factor = IsObjectOnUI(&other.gameObject()) ? 1.0f : 100.0f;
    rt.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, other.width() * factor);
    rt.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, other.height() * factor);
    rt.setPivot(pivot);
}

void Extensions::SetLeft(engine::RectTransform& rt, float left) { rt.setOffsetMin({left, rt.offsetMin().y}); }

void Extensions::SetRight(engine::RectTransform& rt, float right) { rt.setOffsetMax({-right, rt.offsetMax().y}); }

void Extensions::SetTop(engine::RectTransform& rt, float top) { rt.setOffsetMax({rt.offsetMax().x, -top}); }

void Extensions::SetBottom(engine::RectTransform& rt, float bottom) { rt.setOffsetMin({rt.offsetMin().x, bottom}); }

engine::Bounds Extensions::TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    if (!source || !source->isAlive()) return {};
    Corners = source->worldCorners();
    const engine::Matrix4x4 toTarget = target.worldToLocalMatrix();
    engine::Bounds bounds{toTarget.multiplyPoint(Corners[0]), {}};
    for (size_t i = 1; i < Corners.size(); ++i) bounds.encapsulate(toTarget.multiplyPoint(Corners[i]));
    return bounds;
}

std::array<engine::Vector2, 4> Extensions::GetCorners(const engine::Bounds& bounds) {
    const engine::Vector2 c = bounds.center.xy();
    const engine::Vector2 e = bounds.extents.xy();
    return {{{c.x + e.x, c.y + e.y}, {c.x - e.x, c.y + e.y}, {c.x + e.x, c.y - e.y}, {c.x - e.x, c.y - e.y}}};
}

engine::Vector2 Extensions::Rotate(engine::Vector2 v, float degrees) {
    return RotateRadians(v, degrees * kDegreesToRadians);
}

engine::Vector2 Extensions::RotateRadians(engine::Vector2 v, float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float Extensions::GetProjectionLength(float parallelSize, float orthogonalSize, float angleDeg) {
    const float angle = angleDeg * kDegreesToRadians;
    return std::cos(angle) * parallelSize + std::sin(angle) * orthogonalSize;
}

std::vector<engine::Vector2> Extensions::ToVector2(std::span<const engine::Vector3> points) {
    std::vector<engine::Vector2> flat;
    flat.reserve(points.size());
    for (const engine::Vector3& point : points) flat.push_back(point.xy());
    return flat;
}

void Extensions::ClampToBoundaries(engine::Transform& transform, Vector4 boundaries, float maxOutsidePercent) {
    // World bounds already cover a rotation, so their size needs no projection.
    const auto* sprite = transform.gameObject().getComponent<engine::SpriteRenderer>();
    const engine::Vector2 size = sprite ? sprite->bounds().size().xy() : engine::Vector2::zero();
    ClampToBoundaries(transform, boundaries, maxOutsidePercent, size);
}

void Extensions::ClampToBoundaries(engine::Transform& transform, Vector4 boundaries, float maxOutsidePercent,
                                   engine::Vector2 spriteWorldSize) {
    if (boundaries.x >= boundaries.y || boundaries.z >= boundaries.w) return;
    const float share = engine::mathf::clamp01(maxOutsidePercent);
    // Half the sprite inside the box, then the allowed share of it outside.
    const engine::Vector2 margin = spriteWorldSize * (0.5f - share);
    engine::Vector3 position = transform.position();
    position.x = engine::mathf::clamp(position.x, boundaries.x + margin.x, boundaries.y - margin.x);
    position.y = engine::mathf::clamp(position.y, boundaries.z + margin.y, boundaries.w - margin.y);
    transform.setPosition(position);
}

bool Extensions::CheckCollision(Vector4 boundaries, engine::Vector2 point) {
    return boundaries.x <= point.x && point.x <= boundaries.y && boundaries.z <= point.y && point.y <= boundaries.w;
}

Extensions::Vector4 Extensions::CrossSection(Vector4 first, Vector4 second) {
    return {std::max(first.x, second.x), std::min(first.y, second.y), std::max(first.z, second.z),
            std::min(first.w, second.w)};
}

Extensions::CornersVisibility Extensions::GetCornersVisibility(const engine::RectTransform& rect,
                                                              const engine::Camera* camera,
                                                              const engine::RectTransform* container) {
    engine::Vector2 origin;
    engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (container) {
        const auto area = container->worldCorners();
        origin = ScreenPoint(camera, area[0]);
        size = ScreenPoint(camera, area[2]) - origin;
    }
    CornersVisibility visible{};
    const auto corners = rect.worldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector2 p = ScreenPoint(camera, corners[i]);
        visible[i] = origin.x <= p.x && p.x < origin.x + size.x && origin.y <= p.y && p.y < origin.y + size.y;
    }
    return visible;
}

bool Extensions::IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera,
                                    const engine::RectTransform* container) {
    const CornersVisibility visible = GetCornersVisibility(rect, camera, container);
    return std::all_of(visible.begin(), visible.end(), [](bool seen) { return seen; });
}

bool Extensions::IsVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera,
                               const engine::RectTransform* container) {
    const CornersVisibility visible = GetCornersVisibility(rect, camera, container);
    return std::any_of(visible.begin(), visible.end(), [](bool seen) { return seen; });
}

int Extensions::CountCornersVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera) {
    const CornersVisibility visible = GetCornersVisibility(rect, camera);
    return static_cast<int>(std::count(visible.begin(), visible.end(), true));
}

bool Extensions::IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool Extensions::IsVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

void Extensions::ScrollToCenter(engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                                engine::RectTransform::Axis axis) {
    if (axis == engine::RectTransform::Axis::Vertical) {
        scrollRect.setVerticalNormalizedPosition(ScrollToVerticalCeneter(scrollRect, target));
    } else {
        scrollRect.setHorizontalNormalizedPosition(ScrollToHorizontalCeneter(scrollRect, target));
    }
}

float Extensions::ScrollToVerticalCeneter(const engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
    return CentringPosition(scrollRect, target, 1);
}

float Extensions::ScrollToHorizontalCeneter(const engine::ScrollRect& scrollRect,
                                            const engine::RectTransform& target) {
    return CentringPosition(scrollRect, target, 0);
}

float Extensions::CentringPosition(const engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                                   int axis) {
    const engine::RectTransform& view = scrollRect.viewRect();
    const engine::Vector2 viewCentre = view.rect().center();
    const engine::Vector3 targetCentre = TransformBoundsTo(&target, view).center;
    const float offset = axis == 1 ? viewCentre.y - targetCentre.y : viewCentre.x - targetCentre.x;
    const float current = axis == 1 ? scrollRect.verticalNormalizedPosition() : scrollRect.horizontalNormalizedPosition();
    return engine::mathf::clamp01(current - NormalizeScrollDistance(scrollRect, axis, offset));
}

float Extensions::NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance) {
    if (axis < 0 || axis > 2) {
        Root::ROOT_DebugManager::ErrorPrompt("Extensions.NormalizeScrollDistance: axis " + std::to_string(axis) +
                                             " is none of 0 (x), 1 (y), 2 (z); 0 returned. Pass one of those.");
        return 0;
    }
    const engine::RectTransform& view = scrollRect.viewRect();
    const engine::Vector3 viewSize{view.width(), view.height(), 0};
    const engine::Vector3 contentSize = TransformBoundsTo(scrollRect.content.get(), view).size();
    // Content as large as the view cannot scroll along the axis.
    const float scrollable = Along(contentSize - viewSize, axis);
    return scrollable == 0 ? 0 : distance / scrollable;
}

engine::Routine Extensions::ScrollToNormalizedPositionHorizontal(engine::Ptr<engine::ScrollRect> scrollRect,
                                                                 float normalizedPosition) {
    if (!scrollRect) co_return;
    scrollRect->setHorizontalNormalizedPosition(normalizedPosition);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (scrollRect && scrollRect->horizontalNormalizedPosition() != normalizedPosition) {
        scrollRect->setHorizontalNormalizedPosition(normalizedPosition);
    }
}

void Extensions::SetValue(engine::Slider& slider, float value) {
    SetWithoutListeners(slider, EmptySliderEvent, [value](engine::Slider& s) { s.setValue(value); });
}

void Extensions::SetValue(engine::Toggle& toggle, bool value) {
    SetWithoutListeners(toggle, EmptyToggleEvent, [value](engine::Toggle& t) { t.setIsOn(value); });
}

void Extensions::SetValue(engine::InputField& inputField, std::string value) {
    SetWithoutListeners(inputField, EmptyInputFieldEvent,
                        [&value](engine::InputField& field) { field.setText(std::move(value)); });
}

void Extensions::Hide(engine::CanvasGroup& group) {
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
}

void Extensions::Show(engine::CanvasGroup& group) {
    group.alpha = 1;
    group.interactable = true;
    group.blocksRaycasts = true;
}

void Extensions::DoPulse(engine::GameObject& object, float time) {
    engine::Tween::punchScale(object, {-0.15f, -0.15f, 0}, time);
}

bool Extensions::IsObjectOnUI(const engine::GameObject* object) {
    for (; object; object = object->parent()) {
        if (engine::Layers::nameOf(object->layer()) == "UI") return true;
    }
    return false;
}

void Extensions::ClearAllChildrens(engine::Transform& transform) {
    // Destroying takes a child out of the list at once, so walk a copy.
    const engine::GameObject& parent = transform.gameObject();
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent.childCount(); ++i) children.push_back(parent.child(i));
    for (engine::GameObject* child : children) engine::destroy(*child);
}

std::string Extensions::GetPath(const engine::Transform& transform) { return transform.gameObject().path(); }

engine::GameObject* Extensions::FindObjectByName(const engine::Transform& areaToSearch, std::string_view objectName) {
    const engine::GameObject& area = areaToSearch.gameObject();
    for (int i = 0; i < area.childCount(); ++i) {
        if (area.child(i)->name() == objectName) return area.child(i);
    }
    for (int i = 0; i < area.childCount(); ++i) {
        if (engine::GameObject* found = FindObjectByName(area.child(i)->transform(), objectName)) return found;
    }
    return nullptr;
}

std::string Extensions::ToVisibleString(engine::TimeSpan span) {
    return TwoDigits(span.hours()) + ":" + TwoDigits(span.minutes()) + ":" + TwoDigits(span.seconds());
}

int Extensions::RandomIndex(std::size_t count) {
    const auto top = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return engine::Random::shared().range(0, static_cast<int>(std::min(count, top)));
}

float Extensions::SqrDistanceXY(const engine::Component& a, const engine::Component& b) {
    return (a.transform().position().xy() - b.transform().position().xy()).sqrMagnitude();
}

std::unique_ptr<engine::Reflected> Extensions::CreateNamedInstance(std::string_view classReference) {
    if (classReference.empty() || classReference == "(None)") return nullptr;
    const engine::TypeInfo* info = engine::TypeRegistry::findFullName(classReference);
    if (!info || !info->factory) return nullptr;
    return info->factory();
}
