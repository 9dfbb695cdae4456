#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/navigation/InputView.h"

namespace engine {
class BoxCollider2D;
class Animator;
class ContentSizeFitter;
class GameObject;
class Image;
class LayoutElement;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Texture2D;
}  // namespace engine

namespace Root {

class BubbleComponent;
class BubbleItem;
class BubbleSpeaker;

using BubbleSprites = std::vector<std::shared_ptr<engine::Sprite>>;

// One reusable balloon on the bubble canvas: a rectangle with a tip aimed at its speaker, holding a text,
// item icons or the body of its content component. The canvas pools bubbles and sets them up; the
// balloon animates itself in and out through named tweens and follows its speaker's point.
class Bubble : public InputView {
public:
    enum class BubbleType { Simple, Hearts, Fill, Thought, Compound, Mind, SimpleNoTip, TutorialQuestion,
                            TutorialQuestionNoTip, None };
    enum class TipType { Simple, SimpleLong, SimpleCentered, Mind, Jagged, Tilt, None };
    enum class TipPlace { Down, Left, Right };

    // Content templates, one per kind; a type's content is a copy of its template.
    engine::Ptr<BubbleComponent> heartsTemplate, fillTemplate, thoughtTemplate, compoundTemplate, mindTemplate,
        simpleNoTipTemplate, tutorialQuestionTemplate, tutorialQuestionNoTipTemplate;
    // Tip objects of SimpleLong, Jagged, Tilt and Mind; the built-in tip serves Simple and SimpleCentered.
    engine::Ptr<engine::RectTransform> longSimpleTipTemplate, jaggedTipTemplate, longTipRightTemplate, mindTipTemplate;

    engine::Event<float> onSetAlpha;
    engine::Event<const BubbleSprites&> onSetSprites;
    engine::Event<> onDeactivate;

    std::shared_ptr<engine::Sprite> normalBackground, normalBackgroundMask;
    std::shared_ptr<engine::Sprite> mindTipSmall, mindTipBig;
    std::string font;
    int fontSize = 25;
    float iconsScale = 0.75f;
    float sideTipXAxisPosition = -3;
    int textRectWidth = 300;
    float globalWidthOffset = -9;
    engine::Vector2 globalMargin{28, 28};
    engine::Vector2 textMargin{14, 6};
    engine::Vector2 mindMargin{50, 100};
    float tipMarginY = 10;
    TipPlace tipPlace = TipPlace::Down;
    float mindTipMinMarginX = 20;
    float mindTipMarginY = 10;
    float heartsOverlapping = 27;
    float showTime = 0.35f;
    float alignTime = 1;

    // Where the canvas places a scene object shown inside the balloon.
    engine::Ptr<engine::GameObject> _bubbleMiddlePosition;
    engine::Ptr<engine::RectTransform> textRT;
    engine::Ptr<engine::LayoutElement> textLE;
    engine::Ptr<engine::ContentSizeFitter> textCSF;
    engine::Ptr<engine::Text> textT;
    engine::Ptr<engine::RectTransform> backgroundsRT;
    engine::Ptr<engine::RectTransform> rectangularRT;
    engine::Ptr<engine::Image> rectangularI;
    engine::Ptr<engine::RectTransform> rectangularMaskRT;
    engine::Ptr<engine::Image> rectangularMaskImageI;
    engine::Ptr<engine::RectTransform> rectangularMaskImageRT;
    engine::Ptr<engine::RectTransform> tipSimpleRT;
    engine::Ptr<engine::RectTransform> itemsRT;
    engine::Ptr<engine::RectTransform> bubbleRT;
    engine::Ptr<engine::RectTransform> tutorialArrowRT;

    // Mood shown by Hearts and Fill contents.
    float mood = 0;
    engine::Vector3 positionOffset{};

    // Order icons: the check mark drawn over a served item, and the stack of faded next-order markers.
    std::shared_ptr<engine::Texture2D> checkRawTexture;
    engine::Ptr<engine::Animator> animator;
    engine::Ptr<engine::RectTransform> nextOrderMarkerTemplate;
    int maxNextOrderMarkers = 0;
    float alphaOfLastNextOrderMarker = 1;
    std::vector<float> nextOrdersMarkersAlphas;
    // The icons not yet ticked off, in picture order.
    std::vector<engine::Ptr<BubbleItem>> BubbleItems;

    static constexpr const char* Checkout = "Checkout";

    void fields(engine::Fields& f) override;

    // Set-up before each show; the one-time part runs on the first call only.
    void InitBubble(bool isOnCheckout);
    // Replaces both callbacks.
    void AddCallbacks(std::function<void()> openAnimationFinish, std::function<void()> onBubbleHidden);

    BubbleSpeaker* Speaker() const { return speaker.get(); }
    void SetSpeaker(BubbleSpeaker* value);

    BubbleType Type() const { return _type; }
    // A new type makes its content once; None keeps the current one.
    void SetType(BubbleType value);
    TipType GetTipType() const { return tipType; }
    void SetTipType(TipType newTipType);

    void SetText(std::string_view cad);
    const BubbleSprites& Sprites() const { return _sprites; }
    // A non-empty list rebuilds the icon block, two icons to a row; an empty one keeps the block.
    void SetSprites(BubbleSprites sprites);
    float Mood() const { return mood; }
    // Redraws the content only when the mood changes.
    void SetMood(float value);
    // The speaking customer's mood, when the speaker is one.
    void UpdateMoodValue();

    // Ticks off the first unticked icon of the item's picture.
    void CheckItem(const std::shared_ptr<engine::Sprite>& inventorySprite);
    // Reserves the first free icon of the picture as a flight target; none when all are taken.
    BubbleItem* GetBubbleItemBySprite(const std::shared_ptr<engine::Sprite>& sprite);
    void RefreshTemporaryBusyItems();
    // Shows another picture in an icon of the first row; the icon keeps its lookup picture.
    void ReplaceItemSprite(const std::shared_ptr<engine::Sprite>& newSprite, int itemIndex);
    void AnimateLastHeart();
    void AnimateLastHeartOnService(float animationTime, engine::Vector3 heartSize);
    void PlayCheckoutAnimation();

    void ActivateNextOrdersMarkers();
    void DeactivateNextOrderMarkers();
    engine::RectTransform* CreateAdditionalNextOrderMarker(int markerIndex);
    const std::vector<engine::Ptr<engine::RectTransform>>& NextOrdersMarkers() const { return _nextOrdersMarkers; }

    void Activate();
    void Show();
    void Hide();
    void Deactivate();
    void Remove();
    void Pause();
    void Resume();

    float Alpha() const { return globalAlpha; }
    void SetAlpha(float value);
    // Animation steps of the balloon's scale; a zero maximum leaves the scale alone.
    void SetWidth(float value);
    void SetHeight(float value);

    // Both points canvas-local.
    void SetPositions(engine::Vector3 bubblePos, engine::Vector3 charPos);

    void UpdateSize();
    void SetDefaultSize();
    // Sizes the balloon around a body of that size: margins, the tip's room below and extra height.
    void ApplySizeRule(engine::Vector2 body, float tipMargin, float extraHeight = 0);
    void UpdateMasksSize();
    void RefreshScaleMinMax();
    void UpdateByType();
    void UpdateTipPosition();
    void UpdateTipPlace(TipPlace newTipPlace);
    void UpdateColliderSize();

    void FlipH();
    void FlipV();
    void RefreshTextContainer();
    void HideBubbleForOtherSceneObject();

    static bool AlmostEqual(engine::Vector3 a, engine::Vector3 b, float precision);
    // The type named (case-sensitive) or numbered by the text, else defaultType.
    static BubbleType GetBubbleTypeFromString(std::string_view typeString, BubbleType defaultType);

    BubbleComponent* GetBubbleComponent() const { return _bubbleComponent.get(); }
    const std::function<void()>& OpenAnimationFinishCallback() const { return _openAnimationFinishCallback; }
    const std::function<void()>& BubbleHiddenCallback() const { return _bubbleHiddenCallback; }
    bool IsOnCheckout() const { return _isOnCheckout; }
    // Shown by a tutorial, which takes it away itself; cleared when the bubble goes back to the pool.
    bool HeldByTutorial() const { return _heldByTutorial; }
    void SetHeldByTutorial(bool value) { _heldByTutorial = value; }
    engine::RectTransform* TipRT() const { return _tipRT.get(); }
    bool IsActive() const { return _isActive; }
    bool IsHiding() const { return _isHiding; }
    void SetIsHiding(bool value) { _isHiding = value; }
    engine::Vector2 Size() const { return bubbleSize; }
    void SetSize(engine::Vector2 value) { bubbleSize = value; }
    bool MasksEnabled() const { return masksEnabled; }
    void SetMasksEnabled(bool value);
    bool BlockMaskUpdate() const { return _blockMaskUpdate; }
    void SetBlockMaskUpdate(bool value) { _blockMaskUpdate = value; }
    bool MoveWithBubbleSpeaker() const { return _moveWithBubbleSpeaker; }
    void SetMoveWithBubbleSpeaker(bool value) { _moveWithBubbleSpeaker = value; }
    engine::Vector3 TargetLocalPosition() const { return targetLocalPosition; }
    engine::Vector3 CharacterLocalPosition() const { return characterLocalPosition; }
    engine::RawImage* TipMaskImageRI() const { return tipMaskImageRI.get(); }

protected:
    void update() override;

private:
    struct ScaleTween {
        float from;
        float to;
        const char* name;
        engine::Ease ease;
    };

    void OnBubbleHidden();
    // Calls callback once overTime seconds of real time have passed.
    engine::Routine WaitForAnimationFinish(float overTime, std::function<void()> callback);
    BubbleComponent* MakeContent(BubbleType type);
    void FindTipParts();
    void FindMindTipParts();
    // The tip's x along the bottom edge, towards the speaker and short of the edges.
    float TipOffsetTowardsSpeaker() const;
    void StartScaleTweens(const ScaleTween& width, const ScaleTween& height);
    void StartAlphaTween(float to, std::string name, bool removeOnComplete);
    void Flip(bool horizontal);
    void BuildIconBlock();
    engine::RectTransform& MakeIconRow(engine::RectTransform& items);
    // The icon's width.
    float AddIcon(engine::RectTransform& row, const std::shared_ptr<engine::Sprite>& sprite);
    void ComputeNextOrderMarkerAlphas();
    int NextOrderMarkerCount() const;

    engine::Ptr<BubbleSpeaker> speaker;
    std::vector<engine::Ptr<engine::RectTransform>> _nextOrdersMarkers;
    engine::Ptr<BubbleComponent> _bubbleComponent;
    engine::Ptr<engine::RawImage> tipRI, tipMaskImageRI;
    engine::Ptr<engine::RectTransform> tipMaskRT, tipMaskImageRT;
    engine::Ptr<engine::Image> mindTipBigRI, mindTipSmallRI;
    engine::Ptr<engine::RectTransform> _tipRT;
    engine::Ptr<engine::BoxCollider2D> _boxCollider;
    std::function<void()> _openAnimationFinishCallback;
    std::function<void()> _bubbleHiddenCallback;
    BubbleSprites _sprites;
    bool initialized = false;
    float globalAlpha = 0;
    TipType tipType = TipType::Simple;
    engine::Vector2 bubbleSize{104, 96};
    bool masksEnabled = false;
    bool _blockMaskUpdate = false;
    bool _isOnCheckout = false;
    bool _heldByTutorial = false;
    engine::Vector3 targetLocalPosition{};
    engine::Vector3 characterLocalPosition{};
    float _scaleXMin = 0, _scaleXMax = 0, _scaleYMin = 0, _scaleYMax = 0;
    bool _isActive = false;
    bool _isHiding = false;
    bool _moveWithBubbleSpeaker = true;
    std::string _handledFont;
    int _handledFontSize = 0;
    bool _hasHandledFont = false;
    BubbleType _type = BubbleType::Simple;
};

}  // namespace Root
