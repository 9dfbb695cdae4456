/*
 * Runs one speech bubble through its life: it takes text or icons, sizes a balloon round them,
 * points a tip at the speaker, and fades and scales in and out. InitBubble comes first, since it
 * finds the tip parts and the collider. The type picks a content component, which UpdateByType
 * calls, while update slides the bubble to its target and watches the label's font. The sizing
 * code writes bubbleSize, which the collider and the show and hide tweens read. Hide ends in
 * Remove, which clears the speaker, icons and flags and switches the object off.
 */
#include "game/story/bubbles/Bubble.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/bubbles/BubbleCanvasAccess.h"
#include "game/story/bubbles/BubbleComponent.h"
#include "game/story/bubbles/BubbleComponentHearts.h"
#include "game/story/bubbles/BubbleItem.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/IBubbleCustomer.h"
#include "game/story/bubbles/BubbleUi.h"

namespace Root {

// StartAlphaTween and StartScaleTweens name SetAlpha, SetWidth, SetHeight and Remove as strings,
// so a rename has to be made in both places.
ENGINE_REGISTER(Root, Bubble, Root::InputView)
ENGINE_METHOD(Bubble, SetAlpha)
ENGINE_METHOD(Bubble, SetWidth)
ENGINE_METHOD(Bubble, SetHeight)
ENGINE_METHOD(Bubble, Remove)
ENGINE_METHOD(Bubble, Hide)

namespace {

// The layout group spaces icons by this and BuildIconBlock counts it in the row width, so both
// must use the same value.
constexpr float kIconRowSpacing = 4;

// A UI object under parent at its origin, unscaled.
engine::GameObject& MakeUiObject(const char* name, engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::create(name, &parent, std::make_unique<engine::RectTransform>());
    object.transform().setLocalScale({1, 1, 1});
    object.transform().setLocalPosition({0, 0, 0});
    return object;
}

// A name's position is the numeric value of its BubbleType: GetBubbleTypeFromString casts the
// index to the type, so the order here must follow the enum.
constexpr std::array<std::string_view, 10> kTypeNames{
    "Simple", "Hearts", "Fill", "Thought", "Compound", "Mind", "SimpleNoTip", "TutorialQuestion",
    "TutorialQuestionNoTip", "None"};

// The tip's anchor leaves the balloon's bottom edge; the background group sits beside the tip.
struct TipPlacement {
    engine::Vector2 tipPivot;
    float tipDegrees;
    engine::Vector2 backgroundsPivot;
    engine::Vector2 backgroundsPosition;
};

TipPlacement PlacementOf(Bubble::TipPlace place) {
    switch (place) {
        case Bubble::TipPlace::Left: return {{0.5f, 0}, -90, {0, 0.5f}, {12.5f, 0}};
        case Bubble::TipPlace::Right: return {{0.5f, 0}, 90, {1, 0.5f}, {-12.5f, 0}};
        case Bubble::TipPlace::Down: break;
    }
    return {{0.5f, 0.5f}, 0, {0.5f, 0}, {0, 12.5f}};
}

// Equal minimum and maximum anchors pin the rectangle to a point, so its size does not stretch
// with the parent.
void Anchor(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 pivot) {
    rect.setAnchorMin(anchor);
    rect.setAnchorMax(anchor);
    rect.setPivot(pivot);
}

// Zero counts as positive, so a scale that has reached 0 can grow again when SetWidth or SetHeight
// multiplies by this sign.
float SignOf(float value) { return value < 0 ? -1.f : 1.f; }

// A mirrored copy of the object's scale along one axis.
engine::Vector3 Mirrored(engine::Vector3 scale, bool horizontal) {
    if (horizontal) scale.x = -scale.x;
    else scale.y = -scale.y;
    return scale;
}

// Fits at once instead of at the next layout pass, because SetText reads the width straight
// afterwards. Width goes before height, as the height of wrapped text depends on it.
void FitText(engine::ContentSizeFitter& fitter) {
    fitter.setLayoutHorizontal();
    fitter.setLayoutVertical();
}

}  // namespace

// The strings are the keys of the stored data; changing one cuts the member off from values saved
// under the old key.
void Bubble::fields(engine::Fields& f) {
    InputView::fields(f);
    f("heartsTemplate", heartsTemplate)("fillTemplate", fillTemplate)("thoughtTemplate", thoughtTemplate)(
        "compoundTemplate", compoundTemplate)("mindTemplate", mindTemplate)("simpleNoTipTemplate", simpleNoTipTemplate)(
        "tutorialQuestionTemplate", tutorialQuestionTemplate)("tutorialQuestionNoTipTemplate",
                                                              tutorialQuestionNoTipTemplate);
    f("longSimpleTipTemplate", longSimpleTipTemplate)("jaggedTipTemplate", jaggedTipTemplate)(
        "longTipRightTemplate", longTipRightTemplate)("mindTipTemplate", mindTipTemplate);
    SpriteField(f, *this, "normalBackground", normalBackground);
    SpriteField(f, *this, "normalBackgroundMask", normalBackgroundMask);
    SpriteField(f, *this, "mindTipSmall", mindTipSmall);
    SpriteField(f, *this, "mindTipBig", mindTipBig);
    f("font", font)("fontSize", fontSize)("iconsScale", iconsScale)("sideTipXAxisPosition", sideTipXAxisPosition)(
        "textRectWidth", textRectWidth)("globalWidthOffset", globalWidthOffset)("globalMargin", globalMargin)(
        "textMargin", textMargin)("mindMargin", mindMargin)("tipMarginY", tipMarginY)("tipPlace", tipPlace)(
        "mindTipMinMarginX", mindTipMinMarginX)("mindTipMarginY", mindTipMarginY)("heartsOverlapping",
                                                                                  heartsOverlapping)(
        "showTime", showTime)("alignTime", alignTime);
    f("_bubbleMiddlePosition", _bubbleMiddlePosition)("textRT", textRT)("textLE", textLE)("textCSF", textCSF)(
        "textT", textT)("backgroundsRT", backgroundsRT)("rectangularRT", rectangularRT)("rectangularI", rectangularI)(
        "rectangularMaskRT", rectangularMaskRT)("rectangularMaskImageI", rectangularMaskImageI)(
        "rectangularMaskImageRT", rectangularMaskImageRT)("tipSimpleRT", tipSimpleRT)("itemsRT", itemsRT)(
        "bubbleRT", bubbleRT)("tutorialArrowRT", tutorialArrowRT);
    TextureField(f, *this, "checkRawTexture", checkRawTexture);
    f("animator", animator)("nextOrderMarkerTemplate", nextOrderMarkerTemplate)("maxNextOrderMarkers",
                                                                                 maxNextOrderMarkers)(
        "alphaOfLastNextOrderMarker", alphaOfLastNextOrderMarker);
}

// The checkout flag is taken on each call, but the parts are set up only once.
void Bubble::InitBubble(bool isOnCheckout) {
    _isOnCheckout = isOnCheckout;
    if (initialized) return;
    if (engine::Image* rectangle = rectangularI.get()) rectangle->setSprite(normalBackground);
    if (engine::Image* mask = rectangularMaskImageI.get()) mask->setSprite(normalBackgroundMask);
    if (engine::Text* label = textT.get()) {
        label->setFont(font);
        label->setFontSize(fontSize);
    }
    // The order counts: FindTipParts searches under _tipRT, and SetMasksEnabled then switches off
    // the tip mask that was found.
    _tipRT = tipSimpleRT;
    FindTipParts();
    SetMasksEnabled(false);
    _boxCollider = getComponent<engine::BoxCollider2D>();
    ComputeNextOrderMarkerAlphas();
    // Until this is set, SetSprites does not align the scene's bubbles and SetMood only stores its
    // value.
    initialized = true;
}

// The first marker is opaque and the last has the set alpha; a single marker is opaque.
void Bubble::ComputeNextOrderMarkerAlphas() {
    // A negative setting becomes 0; converted to the vector's unsigned size it would ask for a
    // huge one.
    const int count = std::max(maxNextOrderMarkers, 0);
    nextOrdersMarkersAlphas.assign(count, 1.f);
    if (count < 2) return;
    // With three markers and a last alpha of 0.4 the fall is 0.6 / 2 = 0.3, which gives 1, 0.7 and
    // 0.4. The return above keeps the divisor from being 0.
    const float fall = (1 - alphaOfLastNextOrderMarker) / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) nextOrdersMarkersAlphas[i] = 1 - fall * static_cast<float>(i);
}

// Replaces both callbacks, so passing an empty function clears the former one. The first runs once
// the show animation has had its time, the second when hiding begins.
void Bubble::AddCallbacks(std::function<void()> openAnimationFinish, std::function<void()> onBubbleHidden) {
    _openAnimationFinishCallback = std::move(openAnimationFinish);
    _bubbleHiddenCallback = std::move(onBubbleHidden);
}

// Null is allowed, and Deactivate passes it: the tip goes back to Down and the marker step returns
// at once.
void Bubble::SetSpeaker(BubbleSpeaker* value) {
    speaker = value;
    UpdateTipPlace(value ? value->BubbleTipPlace() : TipPlace::Down);
    ActivateNextOrdersMarkers();
}

// The same type is skipped only when content exists, so a type whose template was missing can be
// tried again.
void Bubble::SetType(BubbleType value) {
    if (value == _type && _bubbleComponent) return;
    // The canvas pools Mind bubbles with the Mind tip; keep the pair whoever sets the type.
    if (value == BubbleType::Mind) SetTipType(TipType::Mind);
    _type = value;
    if (value != BubbleType::None) {
        // MakeContent gives null when the template is missing; the content already held then
        // stays.
        if (BubbleComponent* made = MakeContent(value)) _bubbleComponent = made;
    }
    BubbleComponent* content = _bubbleComponent.get();
    if (!content) return;
    // The content is given its bubble before UpdateByType calls into it.
    content->SetBubble(this);
    UpdateByType();
}

// Clones the template of a type. The table is indexed by the type's numeric value, so its rows
// must follow the enum; Simple and Fill share fillTemplate. It has no row for None, for which at()
// would throw, so SetType must keep None away from here.
BubbleComponent* Bubble::MakeContent(BubbleType type) {
    struct Source {
        engine::Ptr<BubbleComponent> Bubble::*origin;
        engine::Ptr<engine::RectTransform> Bubble::*parent;  // none: the bubble object
    };
    static constexpr std::array<Source, 9> sources{{
        {&Bubble::fillTemplate, nullptr},
        {&Bubble::heartsTemplate, nullptr},
        {&Bubble::fillTemplate, nullptr},
        {&Bubble::thoughtTemplate, &Bubble::backgroundsRT},
        {&Bubble::compoundTemplate, &Bubble::rectangularRT},
        {&Bubble::mindTemplate, nullptr},
        {&Bubble::simpleNoTipTemplate, nullptr},
        {&Bubble::tutorialQuestionTemplate, &Bubble::rectangularRT},
        {&Bubble::tutorialQuestionNoTipTemplate, &Bubble::rectangularRT},
    }};
    const Source& source = sources.at(static_cast<size_t>(type));
    const BubbleComponent* origin = (this->*source.origin).get();
    if (!origin) {
        ROOT_DebugManager::ErrorPrompt("Bubble " + gameObject().name() + " has no content template for " +
                                       std::string(kTypeNames.at(static_cast<size_t>(type))));
        return nullptr;
    }
    // The clone goes under the bubble object when the table names no parent or the named one is
    // not set.
    engine::RectTransform* parent = source.parent ? (this->*source.parent).get() : nullptr;
    engine::InstantiateOptions options;
    options.parent = parent ? &parent->gameObject() : &gameObject();
    return engine::instantiate(*origin, options);
}

// Points _tipRT at the built-in tip or at a new clone of a template. None, or a template that is
// not set, leaves _tipRT as it was.
void Bubble::SetTipType(TipType newTipType) {
    if (newTipType == tipType) return;
    tipType = newTipType;
    const engine::Ptr<engine::RectTransform>* origin = nullptr;
    switch (newTipType) {
        case TipType::SimpleLong: origin = &longSimpleTipTemplate; break;
        case TipType::Mind: origin = &mindTipTemplate; break;
        case TipType::Jagged: origin = &jaggedTipTemplate; break;
        case TipType::Tilt: origin = &longTipRightTemplate; break;
        case TipType::Simple:
        case TipType::SimpleCentered: _tipRT = tipSimpleRT; break;
        case TipType::None: break;
    }
    if (origin && origin->get()) {
        engine::InstantiateOptions options;
        options.parent = &gameObject();
        _tipRT = engine::instantiate(**origin, options);
    }
    const bool builtIn = newTipType == TipType::Simple || newTipType == TipType::SimpleCentered;
    if (!builtIn) SetObjectActive(tipSimpleRT.get(), false);
    // Comes after the clone is stored in _tipRT, because the two images are looked up among its
    // children.
    if (newTipType == TipType::Mind) FindMindTipParts();
}

// The images are found by position, child 0 the small one and child 1 the big one, so the child
// order in the template matters.
void Bubble::FindMindTipParts() {
    engine::RectTransform* tip = _tipRT.get();
    if (!tip) return;
    mindTipSmallRI = ChildComponent<engine::Image>(tip, 0);
    mindTipBigRI = ChildComponent<engine::Image>(tip, 1);
    if (engine::Image* small = mindTipSmallRI.get()) small->setSprite(mindTipSmall);
    if (engine::Image* big = mindTipBigRI.get()) big->setSprite(mindTipBig);
}

void Bubble::SetText(std::string_view cad) {
    // Also switches the bubble to text: SetDefaultSize chooses between text and pictures by
    // whether _sprites is empty.
    _sprites.clear();
    engine::Text* label = textT.get();
    engine::LayoutElement* element = textLE.get();
    engine::ContentSizeFitter* fitter = textCSF.get();
    if (!label) return;
    label->setText(std::string(cad));
    if (!element || !fitter) return;
    element->setEnabled(false);
    FitText(*fitter);
    if (!textRT || textRT->width() <= element->preferredWidth()) return;
    // Too wide for one line: wrap at the preferred width.
    element->setEnabled(true);
    FitText(*fitter);
}

// An empty list is passed on to listeners but changes neither the stored sprites nor the layout;
// SetText and Deactivate are what clear them.
void Bubble::SetSprites(BubbleSprites sprites) {
    if (sprites.empty()) {
        onSetSprites.raise(sprites);
        return;
    }
    _sprites = std::move(sprites);
    BuildIconBlock();
    if (initialized) AlignSceneBubbles(true);
    // Raised last, so listeners find the icon rows already built.
    onSetSprites.raise(_sprites);
}

// Puts two icons in a row and gives each row the width of the widest. Icons 30 and 40 wide make 30
// + 4 + 40 = 74. A third icon, 30 wide, opens a new row that counts as 34, since the gap is added
// when a row opens, and that row is then set to 74 as well.
void Bubble::BuildIconBlock() {
    // Emptied first, as the entries refer to items under the objects destroyed below.
    BubbleItems.clear();
    engine::RectTransform* items = itemsRT.get();
    if (!items) return;
    // Destroyed objects leave their parent at once, so the first child is always the next one.
    while (items->gameObject().childCount() > 0) engine::destroy(*items->gameObject().child(0));
    std::vector<engine::RectTransform*> rows;
    float rowWidth = 0;
    float widest = 0;
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        const bool opensRow = i % 2 == 0;
        if (opensRow) {
            rows.push_back(&MakeIconRow(*items));
            rowWidth = 0;
        }
        rowWidth += AddIcon(*rows.back(), _sprites[i]) + (opensRow ? kIconRowSpacing : 0);
        widest = std::max(widest, rowWidth);
    }
    for (engine::RectTransform* row : rows) row->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, widest);
    // Forces the layout now, so that code reading the size of itemsRT right afterwards, such as
    // SetDefaultSize, gets the new one.
    engine::Canvas::forceUpdateCanvases();
}

engine::RectTransform& Bubble::MakeIconRow(engine::RectTransform& items) {
    engine::GameObject& row = MakeUiObject("HGroup", items.gameObject());
    auto& group = *row.addComponent<engine::HorizontalLayoutGroup>();
    group.setSpacing(kIconRowSpacing);
    // The group only places the icons. AddIcon sizes each from its texture, and child control or
    // forced expansion would override that size.
    group.setChildControlWidth(false);
    group.setChildControlHeight(false);
    group.setChildForceExpandWidth(false);
    group.setChildForceExpandHeight(false);
    group.setChildAlignment(engine::TextAnchor::MiddleCenter);
    return static_cast<engine::RectTransform&>(row.transform());
}

// Returns the icon's width for the caller's row sum. A null sprite, or one without a texture,
// still gets an item of size zero, so BubbleItems starts out with one entry per sprite, in the
// same order.
float Bubble::AddIcon(engine::RectTransform& row, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject& item = MakeUiObject("Item", row.gameObject());
    engine::RawImage& icon = *item.addComponent<engine::RawImage>();
    const std::shared_ptr<engine::Texture2D> texture = sprite ? sprite->texture() : nullptr;
    icon.setTexture(texture);
    engine::GameObject& mark = MakeUiObject("Checkmark", item);
    engine::RawImage& check = *mark.addComponent<engine::RawImage>();
    check.setTexture(checkRawTexture);
    // The check mark starts out fully transparent, and SetAlpha does not reach down to it.
    check.color = {1, 1, 1, 0};
    auto& rect = static_cast<engine::RectTransform&>(item.transform());
    const engine::Vector2 size = texture ? texture->size() * iconsScale : engine::Vector2{};
    SetRectSize(&rect, size);
    item.addComponent<BubbleItem>()->Init(sprite, &rect, &icon, &check, animator.get());
    BubbleItems.emplace_back(item.getComponent<BubbleItem>());
    return size.x;
}

void Bubble::SetMood(float value) {
    // Customers feed the mood every frame; only a change redraws.
    if (value == mood) return;
    mood = value;
    // Other types do not redraw for the mood. The new value is stored by now, so a later
    // UpdateMasksSize still uses it.
    if (!initialized || (_type != BubbleType::Hearts && _type != BubbleType::Fill)) return;
    // When RedrawMood returns true the content has dealt with the change; otherwise the full type
    // update runs.
    if (BubbleComponent* content = _bubbleComponent.get(); content && content->RedrawMood()) return;
    UpdateByType();
}

// Takes the mood from the customer component on the speaker's object; without a speaker or such a
// component the mood stays as it is.
void Bubble::UpdateMoodValue() {
    const BubbleSpeaker* owner = speaker.get();
    const IBubbleCustomer* customer = owner ? owner->gameObject().getComponent<IBubbleCustomer>() : nullptr;
    if (!customer) return;
    SetMood(customer->BubbleMood(_type == BubbleType::Fill));
}

// The item leaves the list before it is checked, so with two equal sprites the first call marks
// one and the second call the other. A sprite that is not listed is ignored.
void Bubble::CheckItem(const std::shared_ptr<engine::Sprite>& inventorySprite) {
    const auto found = std::find_if(BubbleItems.begin(), BubbleItems.end(), [&](const engine::Ptr<BubbleItem>& item) {
        return item && item->ItemSprite() == inventorySprite;
    });
    if (found == BubbleItems.end()) return;
    BubbleItem* item = found->get();
    BubbleItems.erase(found);
    item->Check();
}

// Finds an item and reserves it: with duplicates, each call returns another free one, then null
// when none is left. RefreshTemporaryBusyItems releases them. Unlike CheckItem, this leaves the
// list unchanged.
BubbleItem* Bubble::GetBubbleItemBySprite(const std::shared_ptr<engine::Sprite>& sprite) {
    for (const engine::Ptr<BubbleItem>& entry : BubbleItems) {
        BubbleItem* item = entry.get();
        if (!item || item->ItemSprite() != sprite || item->isTemporaryBusy) continue;
        item->isTemporaryBusy = true;
        return item;
    }
    return nullptr;
}

void Bubble::RefreshTemporaryBusyItems() {
    for (const engine::Ptr<BubbleItem>& item : BubbleItems) {
        if (item) item->isTemporaryBusy = false;
    }
}

void Bubble::ReplaceItemSprite(const std::shared_ptr<engine::Sprite>& newSprite, int itemIndex) {
    engine::GameObject* row = FirstChild(itemsRT ? &itemsRT->gameObject() : nullptr);
    engine::RawImage* icon = row ? ChildComponent<engine::RawImage>(&row->transform(), itemIndex) : nullptr;
    if (icon) icon->setTexture(newSprite ? newSprite->texture() : nullptr);
}

void Bubble::AnimateLastHeart() {
    if (BubbleComponent* content = _bubbleComponent.get()) content->AnimateComponent();
}

// Does nothing unless the current content's object carries a hearts component.
void Bubble::AnimateLastHeartOnService(float animationTime, engine::Vector3 heartSize) {
    BubbleComponent* content = _bubbleComponent.get();
    auto* hearts = content ? content->getComponent<BubbleComponentHearts>() : nullptr;
    if (hearts) hearts->AnimateLastHeartOnService(animationTime, heartSize);
}

void Bubble::PlayCheckoutAnimation() {
    if (engine::Animator* checkout = animator.get()) checkout->setTrigger(Checkout);
}

// Counts the orders after the current one, plus one when HoldsKeyOutsideOrder is true. With 4
// orders left and a limit of 2, min(3, 2) = 2, the extra makes 3, and the last line cuts it back
// to 2. With no orders left the result can be -1, which the loop in ActivateNextOrdersMarkers
// treats as none.
int Bubble::NextOrderMarkerCount() const {
    const BubbleSpeaker* owner = speaker.get();
    const IBubbleCustomer* customer = owner ? owner->gameObject().getComponent<IBubbleCustomer>() : nullptr;
    if (!customer) return 0;
    const bool extra = customer->HoldsKeyOutsideOrder();
    if (!customer->IsOrdering() && !extra) return 0;
    if (customer->IsSideObjectiveCharacter()) return 0;
    const int count = std::min(customer->OrdersLeft() - 1, maxNextOrderMarkers) + (extra ? 1 : 0);
    return std::min(count, maxNextOrderMarkers);
}

// Hides the markers and then shows as many as are needed, reusing those made before and cloning
// the missing ones. Markers count from 1, so marker i is stored at index i - 1.
void Bubble::ActivateNextOrdersMarkers() {
    if (!speaker) return;
    DeactivateNextOrderMarkers();
    const int count = NextOrderMarkerCount();
    for (int i = 1; i <= count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        if (at < _nextOrdersMarkers.size() && _nextOrdersMarkers[at]) {
            SetObjectActive(_nextOrdersMarkers[at].get(), true);
            continue;
        }
        if (engine::RectTransform* marker = CreateAdditionalNextOrderMarker(i)) _nextOrdersMarkers.emplace_back(marker);
    }
}

void Bubble::DeactivateNextOrderMarkers() {
    for (const engine::Ptr<engine::RectTransform>& marker : _nextOrdersMarkers) SetObjectActive(marker.get(), false);
}

engine::RectTransform* Bubble::CreateAdditionalNextOrderMarker(int markerIndex) {
    const engine::RectTransform* origin = nextOrderMarkerTemplate.get();
    engine::GameObject* parent = rectangularRT ? rectangularRT->gameObject().parent() : nullptr;
    if (!origin || !parent) return nullptr;
    engine::GameObject* copy = engine::instantiate(origin->gameObject(), parent);
    if (engine::Image* image = copy->getComponent<engine::Image>()) {
        // The marker takes the balloon's current sprite so that it looks like another balloon of
        // the same shape.
        if (const engine::Image* balloon = rectangularI.get()) image->setSprite(balloon->sprite());
        const std::size_t alphaAt = static_cast<std::size_t>(markerIndex - 1);
        if (alphaAt < nextOrdersMarkersAlphas.size()) SetGraphicAlpha(image, nextOrdersMarkersAlphas[alphaAt]);
    }
    // In a canvas the first sibling is drawn first, so the marker appears behind the balloon
    // rectangle and behind markers made earlier.
    copy->setAsFirstSibling();
    copy->setActive(true);
    auto* rect = static_cast<engine::RectTransform*>(&copy->transform());
    // Each marker is shifted 5 further than the one before: marker 1 by 5, marker 3 by 15. Equal
    // offsets at both corners move the rectangle without resizing it.
    const float offset = 5 * static_cast<float>(markerIndex);
    rect->setOffsetMin({offset, offset});
    rect->setOffsetMax({offset, offset});
    return rect;
}

void Bubble::Activate() {
    _isActive = true;
    // Show fades from the alpha set last, so it has to be 0 here for the bubble to fade in from
    // nothing.
    SetAlpha(0);
    Show();
    UpdateByType();
}

// A bubble that is hiding is left to finish. Otherwise running value tweens are stopped, so a
// second call restarts the animation instead of running two sets at once.
void Bubble::Show() {
    if (_isHiding) return;
    gameObject().setActive(true);
    engine::Tween::stopValueTweens(gameObject());
    StartAlphaTween(1, "alphaTo1", false);
    // Must come before the scale tweens, which start and end at these values. A bubble of 200 by
    // 100 grows from 120 by 30, which is a scale of 0.6 by 0.3, to full size.
    RefreshScaleMinMax();
    StartScaleTweens({_scaleXMin, _scaleXMax, "scaleXToMax", engine::Ease::InBack},
                     {_scaleYMin, _scaleYMax, "scaleYToMax", engine::Ease::OutBack});
    if (_openAnimationFinishCallback) {
        // The wait uses real time, as the tweens ignore the time scale too, so slowing or stopping
        // game time does not hold back the callback.
        startRoutine(WaitForAnimationFinish(showTime + alignTime, _openAnimationFinishCallback));
    }
}

void Bubble::Hide() {
    if (!_isActive || _isHiding) return;
    // Set before the callback runs, so a Hide called from inside it returns at once. The callback
    // therefore comes at the start of the fade, not at its end.
    _isHiding = true;
    OnBubbleHidden();
    AlignSceneBubbles(false);
    // The show animation may still run; the fade out takes over from where it is.
    engine::Tween::stopValueTweens(gameObject());
    StartAlphaTween(0, "alphaTo0", true);
    engine::RectTransform* rect = bubbleRT.get();
    // SetWidth and SetHeight divide by these maxima, so taking the rectangle's current size makes
    // the shrinking start at a scale of 1.
    _scaleXMax = rect ? rect->width() : bubbleSize.x;
    _scaleYMax = rect ? rect->height() : bubbleSize.y;
    _scaleXMin = 0.6f * bubbleSize.x;
    _scaleYMin = 0.3f * bubbleSize.y;
    StartScaleTweens({_scaleXMax, _scaleXMin, "scaleXToMin", engine::Ease::OutBack},
                     {_scaleYMax, _scaleYMin, "scaleYToMin", engine::Ease::InBack});
}

// Starts at globalAlpha, the value SetAlpha stored last, so reversing a fade makes no jump. With
// removeOnComplete the end of the fade calls Remove, which is how Hide finishes.
void Bubble::StartAlphaTween(float to, std::string name, bool removeOnComplete) {
    engine::TweenDescriptor tween = engine::Tween::value(gameObject(), globalAlpha, to, showTime);
    tween.setName(std::move(name)).setEase(engine::Ease::Linear).setIgnoreTimeScale().setOnUpdateTarget(*this, "SetAlpha");
    if (removeOnComplete) tween.setOnCompleteTarget(*this, "Remove");
}

void Bubble::StartScaleTweens(const ScaleTween& width, const ScaleTween& height) {
    engine::Tween::value(gameObject(), width.from, width.to, showTime)
        .setName(width.name)
        .setEase(width.ease)
        .setIgnoreTimeScale()
        .setOnUpdateTarget(*this, "SetWidth");
    engine::Tween::value(gameObject(), height.from, height.to, showTime)
        .setName(height.name)
        .setEase(height.ease)
        .setIgnoreTimeScale()
        .setOnUpdateTarget(*this, "SetHeight");
}

// The callback is taken by value because the coroutine goes on after Show has returned; its copy
// also stays the same if AddCallbacks replaces the member meanwhile.
engine::Routine Bubble::WaitForAnimationFinish(float overTime, std::function<void()> callback) {
    co_await engine::WaitRealSeconds{overTime};
    if (callback) callback();
}

// Empties the member before the call, so a callback runs once although both Hide and Deactivate
// come through here, and one that it sets itself is not erased.
void Bubble::OnBubbleHidden() {
    std::function<void()> callback = std::exchange(_bubbleHiddenCallback, nullptr);
    if (callback) callback();
}

void Bubble::Deactivate() {
    // Tweens stop first, so none can call SetAlpha or Remove on a bubble that has already been
    // reset.
    engine::Tween::stopAll(gameObject());
    // The speaker's link is cut only if it still points here, since it may already hold another
    // bubble. This must come before SetSpeaker(nullptr), which drops the pointer to the speaker.
    if (BubbleSpeaker* owner = speaker.get(); owner && owner->bubble.get() == this) owner->bubble = nullptr;
    // Forgetting the handled font makes update call UpdateSize again when the bubble is next used.
    _hasHandledFont = false;
    _handledFont.clear();
    _handledFontSize = 0;
    SetSpeaker(nullptr);
    _sprites.clear();
    _isHiding = false;
    _isActive = false;
    _heldByTutorial = false;
    onDeactivate.raise();
    // Serves a bubble that is deactivated without Hide; Hide has already used up the callback it
    // found.
    OnBubbleHidden();
    gameObject().setActive(false);
}

void Bubble::Remove() {
    Deactivate();
    AlignSceneBubbles(false);
    ReturnToPreviousView();
}

// Switches the object off but keeps the speaker, content and tweens, so that Resume can go on from
// here. Ignored while hiding, when the fade is on its way to Remove.
void Bubble::Pause() {
    if (!_isActive || _isHiding) return;
    engine::Tween::pause(gameObject());
    SetAlpha(1);
    gameObject().setActive(false);
}

void Bubble::Resume() {
    if (!_isActive) return;
    gameObject().setActive(true);
    SetAlpha(1);
    engine::Tween::resume(gameObject());
}

void Bubble::SetAlpha(float value) {
    if (masksEnabled) {
        SetGraphicAlpha(tipMaskImageRI.get(), value);
        SetGraphicAlpha(rectangularMaskImageI.get(), value);
    }
    SetGraphicAlpha(textT.get(), value);
    if (engine::RectTransform* items = itemsRT.get()) {
        // Item icons only: their check marks, one level deeper, keep their own alpha.
        for (int i = 0; i < items->gameObject().childCount(); ++i) {
            const engine::GameObject* item = items->gameObject().child(i);
            for (int j = 0; j < item->childCount(); ++j) {
                SetGraphicAlpha(item->child(j)->getComponent<engine::Graphic>(), value);
            }
        }
    }
    SetGraphicAlpha(rectangularI.get(), value);
    SetGraphicAlpha(rectangularMaskImageI.get(), value);
    SetGraphicAlpha(tipRI.get(), value);
    SetGraphicAlpha(tipMaskImageRI.get(), value);
    // The Mind tip is drawn by two images of its own, which tipRI does not cover.
    if (tipType == TipType::Mind) {
        SetGraphicAlpha(mindTipBigRI.get(), value);
        SetGraphicAlpha(mindTipSmallRI.get(), value);
    }
    globalAlpha = value;
    onSetAlpha.raise(value);
}

// Turns a width into a scale: with a maximum of 200, a value of 150 gives 0.75. The sign is kept,
// so a mirrored balloon stays mirrored, and a maximum of 0 is skipped because it is the divisor.
void Bubble::SetWidth(float value) {
    engine::RectTransform* rect = bubbleRT.get();
    if (!rect || _scaleXMax == 0) return;
    const engine::Vector3 scale = rect->localScale();
    rect->setLocalScale({SignOf(scale.x) * value / _scaleXMax, scale.y, scale.z});
}

void Bubble::SetHeight(float value) {
    engine::RectTransform* rect = bubbleRT.get();
    if (!rect || _scaleYMax == 0) return;
    const engine::Vector3 scale = rect->localScale();
    rect->setLocalScale({scale.x, SignOf(scale.y) * value / _scaleYMax, scale.z});
    // The width and height tweens run side by side; asking for the alignment in this one alone
    // does it once per step, not twice.
    AlignSceneBubbles(false);
}

// An inactive bubble jumps to its target, while an active one is moved there by update over
// alignTime. The character's position has to be stored before UpdateTipPosition, which aims the
// tip with it.
void Bubble::SetPositions(engine::Vector3 bubblePos, engine::Vector3 charPos) {
    targetLocalPosition = bubblePos + positionOffset;
    characterLocalPosition = charPos;
    if (!gameObject().activeInHierarchy()) transform().setLocalPosition(targetLocalPosition);
    UpdateTipPosition();
}

void Bubble::update() {
    if (!_isActive || _isHiding) return;
    if (!AlmostEqual(transform().localPosition(), targetLocalPosition, 0.01f)) {
        engine::Tween::moveUpdateLocal(gameObject(), targetLocalPosition, alignTime)
            .setName("moveUpdate")
            .setIgnoreTimeScale();
        // The tip's offset depends on the balloon's position as well as the character's, so it is
        // aimed again while the bubble moves.
        UpdateTipPosition();
    }
    const engine::Text* label = textT.get();
    if (!label) return;
    // Compares with the font and size last handled, so a change made directly on the label is
    // noticed in the next frame.
    if (!_hasHandledFont || label->font() != _handledFont || label->fontSize() != _handledFontSize) UpdateSize();
}

void Bubble::UpdateSize() {
    if (_type != BubbleType::Simple && _type != BubbleType::SimpleNoTip) return;
    if (engine::RectTransform* text = textRT.get()) {
        // The width is fixed before SetDefaultSize measures, because the preferred height depends
        // on where the lines wrap.
        text->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(textRectWidth));
    }
    // The layout element stays on: without it the text's size fitter would widen the rectangle back to the
    // unwrapped line at the next layout pass, and the text would run past the balloon.
    if (engine::LayoutElement* element = textLE.get()) {
        element->setPreferredWidth(static_cast<float>(textRectWidth));
        element->setEnabled(true);
    }
    const engine::Vector2 before = bubbleSize;
    // Goes first: the collider takes bubbleSize and the tip takes the balloon's width, and both
    // are set here.
    SetDefaultSize();
    UpdateMasksSize();
    UpdateTipPosition();
    UpdateColliderSize();
    // The canvas placed the bubble by its former size; one that grew may now reach past the screen's edge.
    if (bubbleSize.x != before.x || bubbleSize.y != before.y) AlignSceneBubbles(true);
    if (const engine::Text* label = textT.get()) {
        _handledFont = label->font();
        _handledFontSize = label->fontSize();
        _hasHandledFont = true;
    }
}

// Shows either the text or the pictures and measures the one shown. Only Hearts adds the extra
// height.
void Bubble::SetDefaultSize() {
    const float extra = _type == BubbleType::Hearts ? heartsOverlapping : 0;
    const bool pictures = !_sprites.empty();
    SetObjectActive(textRT.get(), !pictures);
    SetObjectActive(itemsRT.get(), pictures);
    if (pictures) {
        ApplySizeRule(SizeOf(itemsRT.get()), tipMarginY, extra);
        return;
    }
    const float w = textRT ? textRT->width() : 0;
    const float h = textT ? textT->preferredHeight() : 0;
    ApplySizeRule({w + textMargin.x, h + textMargin.y}, tipMarginY, extra);
}

// The bubble is larger than its backgrounds. A body of 100 by 40 with a margin of 10 by 6, a width
// offset of 4, a tip margin of 8 and no extra height gives a bubble of 114 by 54; the backgrounds
// are 110 by 46 and raised by 8, which leaves room for the tip.
void Bubble::ApplySizeRule(engine::Vector2 body, float tipMargin, float extraHeight) {
    bubbleSize = {body.x + globalMargin.x + globalWidthOffset, body.y + globalMargin.y + tipMargin + extraHeight};
    SetRectSize(bubbleRT.get(), bubbleSize);
    SetLocalY(backgroundsRT.get(), tipMargin);
    SetRectSize(backgroundsRT.get(), body + globalMargin);
}

void Bubble::UpdateMasksSize() {
    if (!masksEnabled || _blockMaskUpdate) return;
    // A mood of 5 or more counts as full. Mood 0.25 gives 0.05, so the tip is half full and the
    // rectangle at 0; mood 2.75 gives 0.55, so the tip is full and the rectangle at 0.45 / 0.9 =
    // 0.5.
    const float f = std::min(mood / 5, 1.f);
    // The tip fills first, with the first tenth of the range.
    const float tipFill = f <= 0.1f ? std::clamp(f / 0.1f, 0.f, 1.f) : 1.f;
    const float rectangleFill = f <= 0.1f ? 0.f : std::clamp((f - 0.1f) / 0.9f, 0.f, 1.f);
    if (const engine::RectTransform* rectangle = rectangularRT.get()) {
        const engine::Vector2 size = SizeOf(rectangle);
        // The mask is 11 higher than its share but never higher than the rectangle: half of 100
        // gives 61, and a share of 0 gives 11.
        SetRectSize(rectangularMaskRT.get(), {size.x, std::min(size.y, std::nearbyint(rectangleFill * size.y) + 11)});
        // The image keeps the full size while its mask shrinks, so the picture is cut off and not
        // squeezed.
        SetRectSize(rectangularMaskImageRT.get(), size);
    }
    if (const engine::RectTransform* tip = tipSimpleRT.get()) {
        const engine::Vector2 size = SizeOf(tip);
        SetRectSize(tipMaskRT.get(), {size.x, std::min(size.y, std::nearbyint(tipFill * size.y))});
        SetRectSize(tipMaskImageRT.get(), size);
    }
}

void Bubble::RefreshScaleMinMax() {
    _scaleXMax = bubbleSize.x;
    _scaleYMax = bubbleSize.y;
    _scaleXMin = 0.6f * bubbleSize.x;
    _scaleYMin = 0.3f * bubbleSize.y;
}

// The arrow goes off first, so it shows only if the content turns it on. The collider comes last,
// to take up the size the content has left in bubbleSize.
void Bubble::UpdateByType() {
    SetObjectActive(tutorialArrowRT.get(), false);
    if (BubbleComponent* content = _bubbleComponent.get()) content->ComponentSpecificUpdate();
    UpdateColliderSize();
}

void Bubble::UpdateTipPosition() {
    if (!_tipRT) _tipRT = tipSimpleRT;
    engine::RectTransform* tip = _tipRT.get();
    if (!tip) return;
    engine::Vector3 position = tip->localPosition();
    // SimpleCentered ignores the speaker and Simple and Mind follow it; other kinds keep their
    // position.
    if (tipType == TipType::SimpleCentered) {
        position.x = 0;
        tip->setLocalPosition(position);
    } else if (tipType == TipType::Mind || tipType == TipType::Simple) {
        const float x = TipOffsetTowardsSpeaker();
        if (tipType == TipType::Mind) {
            // The cloned Mind tip borrows its height from the built-in tip, and is mirrored when
            // it sits left of the middle.
            const engine::Vector3 builtIn = tipSimpleRT ? tipSimpleRT->localPosition() : position;
            tip->setLocalPosition({x, builtIn.y, builtIn.z});
            tip->setLocalScale({x < 0 ? -1.f : 1.f, 1, 1});
        } else {
            // Only a tip below the balloon slides with the speaker; at the sides it keeps a fixed
            // distance.
            position.x = tipPlace == TipPlace::Down   ? x
                         : tipPlace == TipPlace::Left ? sideTipXAxisPosition
                                                      : -sideTipXAxisPosition;
            tip->setLocalPosition(position);
        }
    }
    // Used by the next SetDefaultSize: a tip 30 high gives a margin of 17.5.
    tipMarginY = tip->height() - 12.5f;
    if (tipType != TipType::Mind) FindTipParts();
}

// With a balloon 200 wide and a margin of 20 the tip can move 80 to either side. A character 40 to
// the right gives 40; one 300 to the right is held at 80, so the tip stays within the margins.
float Bubble::TipOffsetTowardsSpeaker() const {
    const engine::RectTransform* rect = bubbleRT.get();
    if (!rect) return 0;
    const float half = (rect->width() - 2 * mindTipMinMarginX) * 0.5f;
    // A balloon narrower than both margins has no room to slide the tip.
    if (half <= 0) return 0;
    return half * std::clamp((characterLocalPosition.x - rect->localPosition().x) / half, -1.f, 1.f);
}

// The mask must be the tip's first child and the image the mask's first child, so the child order
// in a tip template matters.
void Bubble::FindTipParts() {
    engine::RectTransform* tip = _tipRT.get();
    tipRI = tip ? tip->getComponent<engine::RawImage>() : nullptr;
    engine::GameObject* mask = FirstChild(tip ? &tip->gameObject() : nullptr);
    tipMaskRT = RectOf(mask);
    engine::GameObject* image = FirstChild(mask);
    tipMaskImageRT = RectOf(image);
    tipMaskImageRI = image ? image->getComponent<engine::RawImage>() : nullptr;
}

void Bubble::UpdateTipPlace(TipPlace newTipPlace) {
    const TipPlacement placement = PlacementOf(newTipPlace);
    // Falls back to the built-in tip, so a speaker can be set before InitBubble has filled _tipRT.
    if (engine::RectTransform* tip = _tipRT ? _tipRT.get() : tipSimpleRT.get()) {
        Anchor(*tip, {0.5f, 0}, placement.tipPivot);
        engine::Vector3 angles = tip->eulerAngles();
        angles.z = placement.tipDegrees;
        tip->setEulerAngles(angles);
    }
    if (engine::RectTransform* backgrounds = backgroundsRT.get()) {
        Anchor(*backgrounds, {0.5f, 0}, placement.backgroundsPivot);
        backgrounds->setAnchoredPosition(placement.backgroundsPosition);
    }
    tipPlace = newTipPlace;
}

void Bubble::UpdateColliderSize() {
    engine::BoxCollider2D* collider = _boxCollider.get();
    if (!collider) return;
    collider->setSize(bubbleSize);
    // Half the height as offset puts the lower edge of the box at the bubble's origin: a height of
    // 54 gives 27.
    collider->setOffset({0, bubbleSize.y / 2});
}

// While this is off UpdateMasksSize returns early, so after turning it on the masks keep their old
// sizes until that method runs again.
void Bubble::SetMasksEnabled(bool value) {
    masksEnabled = value;
    SetObjectActive(rectangularMaskRT.get(), value);
    SetObjectActive(tipMaskRT.get(), value);
}

void Bubble::FlipH() { Flip(true); }
void Bubble::FlipV() { Flip(false); }

void Bubble::Flip(bool horizontal) {
    // The text is mirrored again inside the mirrored balloon, so it reads normally.
    const engine::Vector3 scale = Mirrored(transform().localScale(), horizontal);
    if (bubbleRT) bubbleRT->setLocalScale(scale);
    if (textRT) textRT->setLocalScale(scale);
}

// Undoes FlipH and FlipV, along with any scale the tweens have left on the balloon.
void Bubble::RefreshTextContainer() {
    if (bubbleRT) bubbleRT->setLocalScale({1, 1, 1});
    if (textRT) textRT->setLocalScale({1, 1, 1});
}

void Bubble::HideBubbleForOtherSceneObject() {
    SetObjectActive(backgroundsRT.get(), false);
    SetObjectActive(_tipRT.get(), false);
}

// Compares axis by axis, with the limit included, so it does not measure the straight distance
// between the points.
bool Bubble::AlmostEqual(engine::Vector3 a, engine::Vector3 b, float precision) {
    return std::abs(a.x - b.x) <= precision && std::abs(a.y - b.y) <= precision && std::abs(a.z - b.z) <= precision;
}

// Takes a name or a number: "Mind" and "5" give the same type. Names must match in case, and "5x",
// "-1", "10" or an empty string give defaultType.
Bubble::BubbleType Bubble::GetBubbleTypeFromString(std::string_view typeString, BubbleType defaultType) {
    const auto named = std::find(kTypeNames.begin(), kTypeNames.end(), typeString);
    if (named != kTypeNames.end()) return static_cast<BubbleType>(named - kTypeNames.begin());
    int number = -1;
    const char* end = typeString.data() + typeString.size();
    const auto [rest, error] = std::from_chars(typeString.data(), end, number);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end has to be checked as well.
    if (error != std::errc() || rest != end || number < 0 || number >= static_cast<int>(kTypeNames.size())) {
        return defaultType;
    }
    return static_cast<BubbleType>(number);
}

}  // namespace Root
