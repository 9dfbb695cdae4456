/*
 * Implements the shared helpers that need no template: plane geometry, boundary boxes, object tree
 * searches and timeline sheet scans. The three sheet scans share ScanRows and differ in the
 * keyword and in how an actor text is shortened. The private functions at the end are the
 * untemplated halves of the header's GetRandom, GetClosest and CreateInstance. Nothing here keeps
 * state of its own, but random picks advance the shared generator.
 */
#include "game/core/Extensions.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/core/layers.h"
#include "engine/data/type_registry.h"
#include "game/core/ROOT_TimelineSheet.h"

namespace {

// The rounded degree factor the game uses everywhere; kept so angles match to the last bit.
constexpr float kDegreesToRadians = 0.017453292f;

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The linear search keeps the order of first appearance, which a sorted set would lose.
void AddUnique(std::vector<std::string>& list, std::string text) {
    // A nameless entry names nothing the loaders could find.
    if (text.empty()) return;
    if (std::find(list.begin(), list.end(), text) != list.end()) return;
    list.push_back(std::move(text));
}

// Dots are trimmed from a row's event before an exact, case-sensitive comparison. pick then turns
// each actor text into the text to list, so "cat_1" and "cat_2" under TemplateName leave one
// "cat".
template <class Pick>
std::vector<std::string> ScanRows(const Root::ROOT_TimelineSheet& sheet, std::string_view keyword, Pick pick) {
    std::vector<std::string> found;
    for (const Root::TimelineSheetData& row : sheet.Rows()) {
        if (engine::trim(row.ev, ".") != keyword) continue;
        for (const std::string& actor : row.actors) AddUnique(found, pick(actor));
    }
    return found;
}

std::string Whole(const std::string& name) { return name; }

// Without a "_" find gives npos and the whole text is kept. A leading "_" gives an empty name,
// which AddUnique drops.
std::string TemplateName(const std::string& actor) { return actor.substr(0, actor.find('_')); }

}  // namespace

engine::Vector2 Extensions::WorldSizeToCanvasSize(engine::Vector2 size, float pixelsPerUnit) {
    return size * pixelsPerUnit;
}

// The order is not a walk around the outline: going from the second corner to the third crosses
// the diagonal.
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

// The result is signed: 0 degrees gives parallelSize, 90 about orthogonalSize and 180 about
// -parallelSize. Sizes 4 and 2 at 30 degrees give about 3.46 + 1 = 4.46.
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
    ClampToBoundaries(transform, boundaries, maxOutsidePercent, engine::Vector2::zero());
}

void Extensions::ClampToBoundaries(engine::Transform& transform, Vector4 boundaries, float maxOutsidePercent,
                                   engine::Vector2 spriteWorldSize) {
    // A box that is empty on one axis leaves both axes alone.
    if (boundaries.x >= boundaries.y || boundaries.z >= boundaries.w) return;
    // For a size of 2 and a share of 0.25 the margin is 0.5, so a box from 0 to 10 holds the
    // centre within 0.5 to 9.5. A share above 0.5 makes the margin negative and lets the centre
    // itself leave the box.
    const float share = engine::mathf::clamp01(maxOutsidePercent);
    // Half the sprite inside the box, then the allowed share of it outside.
    const engine::Vector2 margin = spriteWorldSize * (0.5f - share);
    engine::Vector3 position = transform.position();
    position.x = engine::mathf::clamp(position.x, boundaries.x + margin.x, boundaries.y - margin.x);
    position.y = engine::mathf::clamp(position.y, boundaries.z + margin.y, boundaries.w - margin.y);
    transform.setPosition(position);
}

// A box whose minimum exceeds its maximum, as CrossSection gives for boxes apart, contains no
// point.
bool Extensions::CheckCollision(Vector4 boundaries, engine::Vector2 point) {
    return boundaries.x <= point.x && point.x <= boundaries.y && boundaries.z <= point.y && point.y <= boundaries.w;
}

// The x ranges 0..4 and 3..8 give 3..4, while 0..2 and 5..8 give the inverted 5..2.
Extensions::Vector4 Extensions::CrossSection(Vector4 first, Vector4 second) {
    return {std::max(first.x, second.x), std::min(first.y, second.y), std::max(first.z, second.z),
            std::min(first.w, second.w)};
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

// Below the direct children the search goes depth first: with children A and C, a match at A/B/X
// is returned before a shallower one at C/X.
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

std::vector<std::string> Extensions::GetAllActors(const Root::ROOT_TimelineSheet& sheet) {
    return ScanRows(sheet, "SPAWN", TemplateName);
}

std::vector<std::string> Extensions::GetAllThemes(const Root::ROOT_TimelineSheet& sheet) {
    return ScanRows(sheet, "THEME", Whole);
}

std::vector<std::string> Extensions::GetAllScenes(const Root::ROOT_TimelineSheet& sheet) {
    return ScanRows(sheet, "SCENE", Whole);
}

// The count must be above zero; GetRandom returns early for an empty range. Capping it at the
// largest int keeps the cast from overflowing.
int Extensions::RandomIndex(std::size_t count) {
    const auto top = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return engine::Random::shared().range(0, static_cast<int>(std::min(count, top)));
}

// Squares sort like the distances themselves, so GetClosest can compare them without a square
// root.
float Extensions::SqrDistanceXY(const engine::Component& a, const engine::Component& b) {
    return (a.transform().position().xy() - b.transform().position().xy()).sqrMagnitude();
}

// Yields the base type only; CreateInstance checks for T and lets an object of another type be
// destroyed.
std::unique_ptr<engine::Reflected> Extensions::CreateNamedInstance(std::string_view classReference) {
    if (classReference.empty() || classReference == "(None)") return nullptr;
    const engine::TypeInfo* info = engine::TypeRegistry::findFullName(classReference);
    if (!info || !info->factory) return nullptr;
    return info->factory();
}
