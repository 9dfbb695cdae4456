/*
 * Checks the small UI components one by one in a scene built by the fixture: translators,
 * notification badges, arc text, scroll and layout controls, the ruler slider, bounding boxes,
 * camera-driven frames, faders and toggles. Components that work per frame are driven with tick,
 * while others react at once to an event on the bus or to being enabled. AddInactive serves the
 * second kind by configuring a component before its object is switched on. Many tests run a table
 * of cases and trace each row, so a failure names the row it came from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/base/math.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/content/ROOT_CameraConfig.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_NotificationsManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/ui/controls/AnimatorTriggerer.h"
#include "game/ui/controls/Fader.h"
#include "game/ui/controls/ROOT_FixedScrollRect.h"
#include "game/ui/controls/ROOT_HorizontalOrVerticalLayoutGroup.h"
#include "game/ui/controls/ROOT_RulerSlider.h"
#include "game/ui/controls/TextProOnAnArc.h"
#include "game/ui/controls/ToggleHelper.h"
#include "game/ui/controls/Translator.h"
#include "game/ui/debug/AspectCommonFrame.h"
#include "game/ui/manager/CanvasCameraSetter.h"
#include "game/ui/navigation/BoundingBox.h"
#include "game/ui/tests/SkinTestSupport.h"
#include "game/ui/widgets/ROOT_NotificationHandler.h"

namespace Root {
namespace {

using testing_support::MakeUIObject;
using Language = CONSTANTS::SupportedLanguages;

// Tolerance for values that pass through trigonometry or matrices in float, where an exact
// comparison would fail on rounding.
constexpr float kNear = 1e-3f;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// The base scene as these components need it: the UI manager (initialised), the event bus and the
// translations.
class LayoutComponentsTest : public testing_support::SkinTest {
protected:
    // The members below are built before this body runs, so texts already exists. Tests later
    // rewrite single entries to stand for another language. The UI manager isn't initialised here;
    // a test that needs per-frame translation calls ui.Init() itself.
    LayoutComponentsTest() { texts.texts = {{"k_first", "First"}, {"k_second", "Second"}}; }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.1);
    }
    // A component of kind T on an inactive UI object, so setUp runs before its creation step.
    template <class T>
    T& AddInactive(const std::string& name, const std::function<void(T&)>& setUp) {
        engine::GameObject& object = MakeUIObject(name);
        object.setActive(false);
        T& component = *object.addComponent<T>();
        setUp(component);
        // Enabling happens inside this call, so the caller sees its effects without a tick.
        object.setActive(true);
        return component;
    }

    ROOT_EventManager& events = add<ROOT_EventManager>("Events");
    testing_services::FakeTranslations& texts = add<testing_services::FakeTranslations>("Texts");
};

// --- Translator ---

TEST_F(LayoutComponentsTest, AStaticTranslatorTranslatesTheFirstKeyOnlyAndBringsItBackOnALanguageChange) {
    auto& label = *MakeUIObject("Label").addComponent<engine::Text>();
    label.gameObject().addComponent<Translator>();
    ui.Init();
    tick();
    // The empty label doesn't use up the one translation a static translator makes, so the key set
    // next is still translated.
    EXPECT_EQ(label.text(), "") << "an empty label waits";

    label.setText("k_first");
    tick();
    EXPECT_EQ(label.text(), "First");
    label.setText("k_second");
    tick();
    EXPECT_EQ(label.text(), "k_second") << "a static translator translates once";

    // The label shows "k_second" at this point. The event replaces that with the translation of
    // the key remembered from the first time, "k_first", and needs no tick.
    texts.texts["k_first"] = "Erste";
    events.OnLanguageChanged(Language::en, Language::de);
    EXPECT_EQ(label.text(), "Erste") << "the remembered key comes back";
}

TEST_F(LayoutComponentsTest, ATranslatorWaitsForTheUIToBeInitialised) {
    auto& label = *MakeUIObject("Label").addComponent<engine::Text>();
    label.gameObject().addComponent<Translator>();
    label.setText("k_first");
    // The waiting frames leave the key untouched, so it can still be translated once the UI is
    // ready.
    tick(2);
    EXPECT_EQ(label.text(), "k_first");
    ui.Init();
    tick();
    EXPECT_EQ(label.text(), "First");
}

TEST_F(LayoutComponentsTest, ADynamicTranslatorTranslatesEveryNewKeyButNotItsOwnResult) {
    auto& label = AddInactive<engine::Text>("Label", [](engine::Text& text) {
        text.setText("k_first");
        // The translator is added while the object is inactive and the key is already in the
        // label, so switching the object on translates it, even though ui.Init() comes later.
        text.gameObject().addComponent<Translator>()->type = Translator::Type::Dynamic;
    });
    EXPECT_EQ(label.text(), "First") << "translated when enabled";
    ui.Init();

    texts.texts["First"] = "wrong";  // the result read as a key would translate
    label.setText("First");
    tick();
    EXPECT_EQ(label.text(), "First") << "its own result is not a new key";

    label.setText("k_second");
    tick();
    EXPECT_EQ(label.text(), "Second");
    // The same language on both sides is not a change, so the text stays.
    events.OnLanguageChanged(Language::en, Language::en);
    EXPECT_EQ(label.text(), "Second");
}

// On a language change both kinds translate their remembered key again, and only when it changed.
TEST_F(LayoutComponentsTest, BothKindsOfTranslatorTranslateTheirKeyAgainWhenTheLanguageChanges) {
    // The expected text is what the label shows after the event. Rows with equal languages expect
    // the old "First", although the table already holds the new word.
    struct Case {
        Translator::Type type;
        Language from;
        Language to;
        const char* expected;
    };
    const Case cases[] = {
        {Translator::Type::Static, Language::en, Language::pl, "Pierwszy"},
        {Translator::Type::Static, Language::pl, Language::pl, "First"},
        {Translator::Type::Dynamic, Language::en, Language::pl, "Pierwszy"},
        {Translator::Type::Dynamic, Language::en, Language::en, "First"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The previous row left the new word in the table, so each row starts by putting the old
        // one back.
        texts.texts["k_first"] = "First";
        auto& label = *MakeUIObject("Label").addComponent<engine::Text>();
        label.setText("k_first");
        auto& translator = *label.gameObject().addComponent<Translator>();
        translator.type = c.type;
        // Refresh translates at once, so this test needs neither ui.Init() nor a tick.
        translator.Refresh();
        ASSERT_EQ(label.text(), "First");
        texts.texts["k_first"] = "Pierwszy";
        events.OnLanguageChanged(c.from, c.to);
        EXPECT_EQ(label.text(), c.expected);
        // Removes the label so that it no longer takes part in the events of later rows.
        engine::destroy(label.gameObject());
    }
}

// A copy carries the original's key and flags, yet joins the language changes and holds its own label.
TEST_F(LayoutComponentsTest, ACopyOfATranslatedLabelFollowsLanguageChangesOnItsOwn) {
    auto& label = *MakeUIObject("Label").addComponent<engine::Text>();
    label.setText("k_first");
    label.gameObject().addComponent<Translator>()->Refresh();
    // The copy is made when the label already reads "First", so its text no longer holds a key. It
    // can only reach "Pierwszy" through the remembered key that was copied with it.
    auto& copy = *engine::instantiate(label.gameObject())->getComponent<engine::Text>();
    ASSERT_EQ(copy.text(), "First");
    texts.texts["k_first"] = "Pierwszy";
    events.OnLanguageChanged(Language::en, Language::pl);
    EXPECT_EQ(copy.text(), "Pierwszy");
    EXPECT_EQ(label.text(), "Pierwszy");
}

TEST_F(LayoutComponentsTest, ATranslatorWithoutALabelTranslatesNothing) {
    // A plain object without a text component: every call below has to cope with the missing
    // label.
    auto& translator = *engine::GameObject::create("Bare").addComponent<Translator>();
    EXPECT_FALSE(translator.CheckIfTextWasModified());
    translator.Translate(false);
    events.OnLanguageChanged(Language::en, Language::pl);
    engine::destroy(translator.gameObject());
    events.OnLanguageChanged(Language::pl, Language::en);  // left the event when destroyed
}

// --- Notification badge ---

class NotificationHandlerTest : public LayoutComponentsTest {
protected:
    NotificationHandlerTest() {
        Managers::SetPlayerProfile(profile);
        add<ROOT_NotificationsManager>("Notifications");
    }

    ROOT_NotificationHandler& AddHandler(const std::string& path, bool badgeActive) {
        // The badge is an object of its own, so hiding it doesn't disable the handler that has to
        // show it again. Each call replaces the badge the fixture points at.
        badge = &MakeUIObject("Badge");
        badge->setActive(badgeActive);
        return AddInactive<ROOT_NotificationHandler>("Handler", [&](ROOT_NotificationHandler& handler) {
            handler.notificationObject = badge;
            handler.animator = handler.gameObject().addComponent<engine::Animator>();
            // Set while the handler is still inactive, so the refresh made on enabling already
            // uses this path.
            handler.SetNotificationPath(path);
        });
    }

    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    engine::GameObject* badge = nullptr;
};

TEST_F(NotificationHandlerTest, TheBadgeFollowsThePathOnEveryNotificationEvent) {
    auto& handler = AddHandler("map/shop", true);
    EXPECT_FALSE(badge->activeSelf()) << "enabling refreshes: the path is not active";
    EXPECT_FALSE(handler.IsVisible());

    // The path goes straight into the profile and the event is raised by hand, so the event can
    // name a different path from the one that was added.
    profile->Notifications().insert("map/shop");
    events.OnNotificationAdded("elsewhere");
    EXPECT_TRUE(badge->activeSelf()) << "any event refreshes";
    EXPECT_TRUE(handler.IsVisible());
    // "stop" comes from the refresh on enabling, when the path wasn't active yet, and "notify"
    // from the event just raised.
    EXPECT_EQ(handler.animator->recordedTriggers(), (std::vector<std::string>{"stop", "notify"}));

    profile->Notifications().clear();
    events.OnNotificationRemoved("map/shop");
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(handler.IsVisible());
}

TEST_F(NotificationHandlerTest, ABlankPathKeepsTheBadgeAsItWasPlaced) {
    for (const char* path : {"", "   ", "\t"}) {
        for (const bool placedActive : {true, false}) {
            SCOPED_TRACE(std::string("'") + path + "' " + (placedActive ? "shown" : "hidden"));
            auto& handler = AddHandler(path, placedActive);
            // The blank path itself is put in the profile, so looking it up would find it. The
            // unchanged badge shows that a blank path isn't treated as a path at all.
            profile->Notifications().insert(path);
            events.OnNotificationAdded(path);
            EXPECT_EQ(badge->activeSelf(), placedActive);
            EXPECT_FALSE(handler.IsVisible());
            // Without this the handlers of earlier rows would still hear the events of later ones.
            engine::destroy(handler.gameObject());
        }
    }
}

TEST_F(NotificationHandlerTest, ABadgeWithoutPartsOnlyRecordsItsVisibility) {
    auto& handler = *engine::GameObject::create("Bare").addComponent<ROOT_NotificationHandler>();
    // Neither the badge object nor the animator is set, so the visible flag is all these two calls
    // can change.
    handler.StartNotification();
    EXPECT_TRUE(handler.IsVisible());
    handler.StopNotification();
    EXPECT_FALSE(handler.IsVisible());
}

// --- Text on an arc ---

engine::Text& MakeLine(const std::string& text) {
    auto& label = *MakeUIObject("Arc").addComponent<engine::Text>();
    // With overflow in both directions the label's rectangle neither wraps nor cuts the text, so
    // only "\n" starts a new line and the letter counts in the tests hold.
    label.setHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    label.setVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    label.setText(text);
    return label;
}

TEST_F(LayoutComponentsTest, TheArcIsCappedByTheDegreesPerLetter) {
    struct Case {
        float arcDegrees;
        float maxDegreesPerLetter;
        const char* text;
        float arc;
    };
    // The result keeps the sign of the wanted arc, and its size is the smaller of that arc and
    // letters per line times degrees per letter. Five letters at 10 degrees allow 50, so 90
    // becomes 50 and -90 becomes -50, while 30 fits and stays. An empty text has no letters and
    // gets 0.
    const Case cases[] = {
        {90, 10, "ABCDE", 50}, {-90, 10, "ABCDE", -50}, {30, 10, "ABCDE", 30},
        {-30, 10, "ABCDE", -30}, {90, 360, "ABCDE", 90}, {90, 10, "", 0},
        {90, 10, "ABCD\nEFGH", 40},  // 8 characters over 2 lines: 4 per line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Text& label = MakeLine(c.text);
        auto& arc = *label.gameObject().addComponent<TextProOnAnArc>();
        arc.arcDegrees = c.arcDegrees;
        arc.maxDegreesPerLetter = c.maxDegreesPerLetter;
        EXPECT_FLOAT_EQ(arc.ArcOf(label), c.arc);
    }
}

// Position and turn of one character at radius 10 over 90 degrees pointing up, without scaling.
TEST_F(LayoutComponentsTest, ACharacterSitsOnTheArcTurnedAlongIt) {
    // A 90 degree arc centred on the top ends 45 degrees to either side. At radius 10 its ends
    // therefore lie about 7.07 across and 7.07 up.
    const float half = 10 * std::sqrt(0.5f);
    struct Case {
        float zeroToOne;
        bool shiftToMiddle;
        engine::Vector3 position;
        float turnDegrees;
    };
    // Shifting to the middle lowers everything by the height of the arc's ends, about 7.07: the
    // ends drop to 0 and the top from 10 to about 2.93. The turn doesn't depend on the shift.
    const Case cases[] = {
        {0.5f, false, {0, 10, 0}, 0},
        {0, false, {-half, half, 0}, 45},
        {1, false, {half, half, 0}, -45},
        {0.5f, true, {0, 10 - half, 0}, 0},
        {0, true, {-half, 0, 0}, 45},
        {1, true, {half, 0, 0}, -45},
    };
    engine::Text& label = MakeLine("AAAAAAAAAA");
    auto& arc = *label.gameObject().addComponent<TextProOnAnArc>();
    arc.scaleAccordingToArcLength = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zeroToOne << (c.shiftToMiddle ? " shifted" : ""));
        arc.shiftToMiddle = c.shiftToMiddle;
        const engine::Matrix4x4 m = arc.ComputeTransformationMatrix({}, c.zeroToOne, label, 0);
        ExpectNear(m.multiplyPoint({}), c.position);
        const engine::Vector3 right = m.multiplyVector({1, 0, 0});
        // The turn is read from where the matrix sends the x axis. Counter-clockwise is positive,
        // so the left end gives 45 and the right end -45.
        EXPECT_NEAR(std::atan2(right.y, right.x) * 180 / 3.14159265f, c.turnDegrees, kNear);
        EXPECT_NEAR(right.x * right.x + right.y * right.y, 1, kNear) << "no scaling";
    }
}

TEST_F(LayoutComponentsTest, AScaledLineFillsTheArcLengthAndLaterLinesSitFurtherIn) {
    engine::Text& label = MakeLine("AB\nCD");
    auto& arc = *label.gameObject().addComponent<TextProOnAnArc>();
    arc.shiftToMiddle = false;
    // The circumference share of 90 degrees at radius 10, about 15.71.
    const float arcLength = 2 * 90 * 3.14159265f * 10 / 360;

    const engine::Matrix4x4 first = arc.ComputeTransformationMatrix({}, 0.5f, label, 0);
    // At the middle of the arc the turn is 0, so the x part of the transformed axis is the scale
    // factor itself: arc length over line length.
    EXPECT_NEAR(first.multiplyVector({1, 0, 0}).x, arcLength / label.lineLength(0), kNear);
    EXPECT_NEAR(first.multiplyVector({0, 0, 1}).z, 1, kNear);

    // The line break counts as a character: A is 0, B is 1, the break is 2 and C is 3.
    const int secondLine = 3;  // "C"
    ASSERT_EQ(label.characterInfo(secondLine).line, 1);
    const engine::Matrix4x4 second = arc.ComputeTransformationMatrix({}, 0.5f, label, secondLine);
    // The second line sits on a smaller radius, shortened by the top extent of the first line,
    // which at the middle of the arc shows directly as a lower y.
    EXPECT_NEAR(second.multiplyPoint({}).y, 10 - label.firstLineTopExtent(), kNear);
}

TEST_F(LayoutComponentsTest, ArcParametersReportEachChangeOnce) {
    auto& arc = *MakeLine("A").gameObject().addComponent<TextProOnAnArc>();
    EXPECT_TRUE(arc.ParametersHaveChanged()) << "the first call";
    EXPECT_FALSE(arc.ParametersHaveChanged());
    arc.radius = 12;
    EXPECT_TRUE(arc.ParametersHaveChanged());
    EXPECT_FALSE(arc.ParametersHaveChanged());
    // Two parameters change before the next call, yet they give a single report, because a call
    // saves all current values and not just the first that differs.
    arc.shiftToMiddle = false;
    arc.angularOffset = 0;
    EXPECT_TRUE(arc.ParametersHaveChanged());
    EXPECT_FALSE(arc.ParametersHaveChanged()) << "all six were saved in the call";
}

// The label's quads bend symmetrically: the outer characters mirror each other, the middle one is on top.
TEST_F(LayoutComponentsTest, TheLabelsMeshBendsAlongTheArc) {
    engine::Text& label = MakeLine("AAAAA");
    label.gameObject().addComponent<TextProOnAnArc>()->scaleAccordingToArcLength = false;
    const engine::VertexHelper mesh = label.buildMesh();
    // Five characters with four corners each, in text order, so quad 2 is the middle letter.
    ASSERT_EQ(mesh.vertexCount(), 5 * 4);
    // The mean of the four corners gives a point that stands for the whole letter, so letters with
    // different turns can be compared by place alone.
    const auto centre = [&](int quad) {
        engine::Vector3 sum;
        for (int v = 0; v < 4; ++v) sum = sum + mesh.vertex(quad * 4 + v).position;
        return sum / 4;
    };
    EXPECT_NEAR(centre(0).x, -centre(4).x, kNear);
    EXPECT_NEAR(centre(0).y, centre(4).y, kNear);
    EXPECT_NEAR(centre(2).x, 0, kNear);
    EXPECT_GT(centre(2).y, centre(1).y);
    EXPECT_GT(centre(1).y, centre(0).y);
}

// --- Scroll view, layout group ---

TEST_F(LayoutComponentsTest, AFixedScrollViewKeepsItsHandlesAtTheirSize) {
    engine::GameObject& view = MakeUIObject("View");
    auto& scroll = *view.addComponent<ROOT_FixedScrollRect>();
    scroll.handleSize = 0.3f;  // neither share the view shows (0.1 down, all across)
    scroll.content = MakeUIObject("Content", &view).getComponent<engine::RectTransform>();
    scroll.content->setSizeDelta({100, 1000});
    auto& vertical = *MakeUIObject("Vertical", &view).addComponent<engine::Scrollbar>();
    auto& horizontal = *MakeUIObject("Horizontal", &view).addComponent<engine::Scrollbar>();
    scroll.setVerticalScrollbar(&vertical);
    scroll.setHorizontalScrollbar(&horizontal);
    tick();
    EXPECT_FLOAT_EQ(vertical.size(), 0.3f);
    EXPECT_FLOAT_EQ(horizontal.size(), 0.3f);
    // Scrolling is a second occasion on which the handle could take the visible share as its size,
    // so the check is repeated after it.
    scroll.setVerticalNormalizedPosition(0.5f);
    tick();
    EXPECT_FLOAT_EQ(vertical.size(), 0.3f);
}

// With the flag off the group lays its children out as a row does, with it on as a column does.
TEST_F(LayoutComponentsTest, TheLayoutGroupsFlagChoosesRowOrColumn) {
    // Builds the same parent and the same two children, 40 by 20 and 60 by 30 preferred, and
    // leaves just the group to the caller. Any difference between two results must then come from
    // the group.
    const auto build = [](const std::string& name, auto addGroup) {
        engine::GameObject& parent = MakeUIObject(name);
        parent.getComponent<engine::RectTransform>()->setSizeDelta({300, 200});
        addGroup(parent);
        std::vector<engine::RectTransform*> children;
        for (const float preferred : {40.0f, 60.0f}) {
            engine::GameObject& child = MakeUIObject("Child", &parent);
            auto& element = *child.addComponent<engine::LayoutElement>();
            element.setPreferredWidth(preferred);
            element.setPreferredHeight(preferred / 2);
            children.push_back(child.getComponent<engine::RectTransform>());
        }
        // Lays the group out now, so positions can be read without running a frame.
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*parent.getComponent<engine::RectTransform>());
        return children;
    };
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "column" : "row");
        const auto ours = build("Ours", [&](engine::GameObject& o) {
            auto& group = *o.addComponent<ROOT_HorizontalOrVerticalLayoutGroup>();
            group.isVertical = vertical;
            group.setSpacing(5);
            group.setChildForceExpandWidth(false);
            group.setChildForceExpandHeight(false);
        });
        // The engine's own row or column group with the same settings supplies the expected
        // numbers, so none have to be worked out by hand.
        const auto reference = build("Reference", [&](engine::GameObject& o) {
            engine::HorizontalOrVerticalLayoutGroup& group =
                vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup&>(*o.addComponent<engine::VerticalLayoutGroup>())
                         : *o.addComponent<engine::HorizontalLayoutGroup>();
            group.setSpacing(5);
            group.setChildForceExpandWidth(false);
            group.setChildForceExpandHeight(false);
        });
        for (size_t i = 0; i < ours.size(); ++i) {
            EXPECT_EQ(ours[i]->anchoredPosition(), reference[i]->anchoredPosition()) << i;
            EXPECT_EQ(ours[i]->sizeDelta(), reference[i]->sizeDelta()) << i;
        }
        // Children anchored at the top-left corner: a row shares their top edge, a column their left edge.
        const auto left = [](const engine::RectTransform* r) { return r->anchoredPosition().x - r->sizeDelta().x * r->pivot().x; };
        // The anchored position is that of the pivot, so the top edge lies above it by the part of
        // the height over the pivot: with a pivot of 0.5 and a height of 20, that is 10 more.
        const auto top = [](const engine::RectTransform* r) { return r->anchoredPosition().y + r->sizeDelta().y * (1 - r->pivot().y); };
        // These two checks guard against both groups being wrong in the same way: in a column the
        // left edges agree and the tops differ, in a row the reverse.
        EXPECT_EQ(left(ours[0]) == left(ours[1]), vertical);
        EXPECT_EQ(top(ours[0]) == top(ours[1]), !vertical);
    }
}

// --- Ruler slider ---

class RulerSliderTest : public LayoutComponentsTest {
protected:
    ROOT_RulerSlider& AddRuler(int markers, std::vector<ROOT_RulerSlider::ListEntry> specials = {}) {
        marker = &MakeUIObject("MarkerTemplate");
        return AddInactive<ROOT_RulerSlider>("Ruler", [&](ROOT_RulerSlider& ruler) {
            ruler.getComponent<engine::RectTransform>()->setSizeDelta({200, 20});
            ruler.markerImage = marker;
            // The ruler is its own container, so the markers' local positions are measured from
            // the ruler itself and run from -100 to 100 for its width of 200.
            ruler.markerContainer = &ruler.transform();
            ruler.numberOfMarkers = markers;
            ruler.specialMarkersList = std::move(specials);
        });
    }
    static std::vector<float> MarkerXs(const ROOT_RulerSlider& ruler) {
        std::vector<float> xs;
        // A destroyed marker becomes NaN, which equals nothing, not even itself, so a comparison
        // with expected positions fails instead of crashing on the missing object.
        for (const auto& m : ruler.Markers()) xs.push_back(m ? m->transform().localPosition().x : NAN);
        return xs;
    }

    static ROOT_RulerSlider::ListEntry Entry(int index, engine::Transform* object) {
        ROOT_RulerSlider::ListEntry entry;
        entry.markerIndex = index;
        entry.entry = object;
        return entry;
    }

    engine::GameObject* marker = nullptr;
};

TEST_F(RulerSliderTest, MarkersStandEvenlyFromTheLeftEdgeToTheRightEdge) {
    auto& ruler = AddRuler(4);
    // The number counts the gaps, not the markers: 4 gaps over 200 units are 50 each and need 5
    // markers.
    EXPECT_EQ(MarkerXs(ruler), (std::vector<float>{-100, -50, 0, 50, 100}));
    for (const auto& m : ruler.Markers()) {
        EXPECT_TRUE(m->activeSelf());
        EXPECT_EQ(m->transform().parent(), &ruler.transform());
    }

    // A copy of the handles, not of the objects. It still refers to markers the ruler gives up,
    // and a handle tests false once its object is destroyed.
    const std::vector<engine::Ptr<engine::GameObject>> before = ruler.Markers();
    ruler.numberOfMarkers = 2;
    ruler.UpdateNumberOfMarkers();
    // The three kept markers are also spread out again: 2 gaps over 200 units make a step of 100.
    EXPECT_EQ(MarkerXs(ruler), (std::vector<float>{-100, 0, 100}));
    EXPECT_EQ(ruler.Markers()[1].get(), before[1].get()) << "kept markers are the same objects";
    EXPECT_FALSE(before[3]) << "the last two are destroyed";
    EXPECT_FALSE(before[4]);

    ruler.numberOfMarkers = 0;
    ruler.UpdateNumberOfMarkers();
    EXPECT_EQ(ruler.Markers().size(), 3u) << "0 or less leaves the markers";
}

TEST_F(RulerSliderTest, ARulerWithoutALayoutRectanglePlacesNoMarkers) {
    marker = &MakeUIObject("MarkerTemplate");
    // The template gets a recognisable place. Without a rectangle there is no width to divide, so
    // all three markers are still made but stay where the template stood.
    marker->transform().setLocalPosition({3, 4, 0});
    engine::GameObject& object = engine::GameObject::create("PlainRuler");
    object.setActive(false);
    auto& ruler = *object.addComponent<ROOT_RulerSlider>();
    ruler.markerImage = marker;
    ruler.numberOfMarkers = 2;
    object.setActive(true);
    ASSERT_EQ(ruler.Markers().size(), 3u);
    for (const auto& m : ruler.Markers()) ExpectNear(m->transform().localPosition(), {3, 4, 0});
}

TEST_F(RulerSliderTest, ASpecialObjectTakesTheMarkersPlace) {
    auto& special = MakeUIObject("Special");
    auto& outside = MakeUIObject("Outside");
    outside.transform().setPosition({7, 7, 0});
    // With 4 gaps the last index is 4. Entry 2 moves its object to that marker and hides the
    // marker, while entry 9 has no marker, so its object stays where it is.
    auto& ruler = AddRuler(4, {Entry(2, &special.transform()), Entry(9, &outside.transform())});
    ExpectNear(special.transform().position(), ruler.Markers()[2]->transform().position());
    EXPECT_FALSE(ruler.Markers()[2]->activeSelf());
    EXPECT_TRUE(ruler.Markers()[1]->activeSelf());
    ExpectNear(outside.transform().position(), {7, 7, 0});
}

TEST_F(RulerSliderTest, TheMarkersListIsValidWhenEveryEntryPointsAtAMarkerWithAnObject) {
    auto& ruler = AddRuler(4);
    engine::Transform* object = &MakeUIObject("Object").transform();
    struct Case {
        int index;
        engine::Transform* entry;
        bool valid;
    };
    // Valid indices run from 0 to 4 for 4 gaps. The rows take both ends, the first value beyond
    // each end, and a good index without an object.
    const Case cases[] = {{0, object, true}, {4, object, true}, {-1, object, false}, {5, object, false}, {2, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ruler.CheckMarkersList({Entry(c.index, c.entry)}), c.valid);
    }
    EXPECT_TRUE(ruler.CheckMarkersList({}));
}

// --- Bounding box ---

TEST_F(LayoutComponentsTest, TheBoundingBoxSpansItsMarginsAroundTheObject) {
    struct Case {
        float left, right, top, bottom;
        engine::Vector3 lowerLeft, upperRight, center;
        engine::Vector2 size;
    };
    // In the first row the object at (10, 20) with margins 1, 2, 3 and 4 spans x from 9 to 12 and
    // y from 16 to 23. The centre is that of the box, (10.5, 19.5), and so moves away from the
    // object when opposite margins differ.
    const Case cases[] = {
        {1, 2, 3, 4, {9, 16, 5}, {12, 23, 5}, {10.5f, 19.5f, 5}, {3, 7}},
        {0, 0, 0, 0, {10, 20, 5}, {10, 20, 5}, {10, 20, 5}, {0, 0}},
        {2, 2, 1, 1, {8, 19, 5}, {12, 21, 5}, {10, 20, 5}, {4, 2}},
    };
    auto& box = *engine::GameObject::create("Box").addComponent<BoundingBox>();
    box.transform().setPosition({10, 20, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.top << " " << c.bottom);
        box.left = c.left;
        box.right = c.right;
        box.top = c.top;
        box.bottom = c.bottom;
        ExpectNear(box.LowerLeft(), c.lowerLeft);
        ExpectNear(box.Min(), c.lowerLeft);
        ExpectNear(box.UpperRight(), c.upperRight);
        ExpectNear(box.Max(), c.upperRight);
        // The other two corners mix the coordinates of the first two, and z is the object's own
        // throughout.
        ExpectNear(box.UpperLeft(), {c.lowerLeft.x, c.upperRight.y, 5});
        ExpectNear(box.LowerRight(), {c.upperRight.x, c.lowerLeft.y, 5});
        ExpectNear(box.Center(), c.center);
        EXPECT_EQ(box.Size(), c.size);
        EXPECT_EQ(box.Extents(), c.size / 2);
    }
}

// --- Aspect frame, canvas camera ---

TEST_F(LayoutComponentsTest, TheAspectFrameKeepsItsMinimumsUntilTheConfigurationChanges) {
    auto& cameras = add<ROOT_CameraManager>("Cameras");
    auto& global = add<ROOT_CameraConfig>("GlobalConfig");
    // The arguments are the aspect's two sides, the camera size and an offset. Both settings have
    // to be different in each of these, or the checks below couldn't tell which one a value came
    // from.
    global.maxCutsceneAspect = std::make_shared<AspectRatioSettings>(2, 1, 3, engine::Vector2{0, 0.25f});
    global.minCutsceneAspect = std::make_shared<AspectRatioSettings>(4, 3, 5, engine::Vector2{0.5f, 1});
    cameras.globalCameraConfig = &global;
    auto& frame = *MakeUIObject("Frame").addComponent<AspectCommonFrame>();
    const auto size = [&] { return frame.getComponent<engine::RectTransform>()->sizeDelta(); };

    tick();
    EXPECT_FLOAT_EQ(frame.Height(), 6) << "the smaller camera size, doubled";
    // The width comes from the 4:3 setting: its size 5 doubled is 10, times 4/3 gives about 13.33.
    // The height comes from the other setting, whose size of 3 is smaller.
    EXPECT_NEAR(frame.Width(), 10 * 4.0f / 3, kNear) << "the narrowest aspect at its own height";
    // The rectangle uses 100 units for one unit of the frame, so a height of 6 becomes 600.
    EXPECT_NEAR(size().x, frame.Width() * 100, 0.1f);
    EXPECT_NEAR(size().y, 600, 0.1f);
    // Each axis takes its offset from the setting that decided it: x from the narrowest aspect, y
    // from the smallest camera size.
    ExpectNear(frame.transform().position(), {0.5f, 0.25f, 0});

    auto& location = add<ROOT_CameraConfig>("LocationConfig");
    location.maxCutsceneAspect = std::make_shared<AspectRatioSettings>(16, 9, 4, engine::Vector2{0, 2});
    location.minCutsceneAspect = std::make_shared<AspectRatioSettings>(3, 2, 4.5f, engine::Vector2{3, 0});
    cameras.AddLocationCameraConfig(&location);
    tick();
    // The new sizes are 4 and 4.5, so the smaller one doubled gives 8. Had the old minimum of 3
    // been kept, the height would still be 6.
    EXPECT_FLOAT_EQ(frame.Height(), 8) << "a new configuration restarts the size minimum";
    EXPECT_NEAR(frame.Width(), 10 * 4.0f / 3, kNear) << "but not the aspect minimum";
    // The new 3:2 is wider than the remembered 4:3, so width and x stay as they were, while y
    // follows the restarted size minimum to 2.
    ExpectNear(frame.transform().position(), {0.5f, 2, 0});

    // Once the location's object is inactive the global configuration applies again, and its
    // smaller size of 3 brings the height back to 6.
    location.gameObject().setActive(false);
    tick();
    EXPECT_FLOAT_EQ(frame.Height(), 6);

    frame.ToggleDisplay();
    EXPECT_FALSE(frame.gameObject().activeSelf());
    frame.ToggleDisplay();
    EXPECT_TRUE(frame.gameObject().activeSelf());
}

TEST_F(LayoutComponentsTest, TheCanvasSetterGivesItsCanvasTheGameplayCamera) {
    auto& cameras = add<ROOT_CameraManager>("Cameras");
    cameras.gameplayCamera = &add<engine::Camera>("Gameplay");
    engine::GameObject& object = MakeUIObject("Canvas");
    auto& canvas = *object.addComponent<engine::Canvas>();
    object.addComponent<CanvasCameraSetter>();
    // An object without a canvas goes through the same frame, so the setter must also cope with
    // having nothing to set.
    MakeUIObject("NoCanvas").addComponent<CanvasCameraSetter>();
    tick();
    EXPECT_EQ(canvas.worldCamera.get(), cameras.gameplayCamera.get());
}

// --- Fader, trigger relay, toggle helper ---

TEST_F(LayoutComponentsTest, AFaderPlaysOverItsChosenDuration) {
    struct Case {
        float minTime;
        float maxTime;
        float speed;
    };
    // The speed is 1 divided by the chosen duration. A single positive time is used as it is (2
    // gives 0.5, 4 gives 0.25), two positive times with the maximum not above the minimum give the
    // maximum (5 and 2 choose 2), and with no positive time the speed stays 1.
    const Case cases[] = {{2, 0, 0.5f}, {0, 0, 1}, {0, 4, 0.25f}, {3, 3, 1 / 3.0f}, {5, 2, 0.5f}, {-1, -2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minTime << ".." << c.maxTime);
        engine::GameObject& object = engine::GameObject::create("Fader");
        auto& animation = *object.addComponent<engine::Animation>();
        animation.playAutomatically = false;
        // A length far from every duration shows that the clip's length plays no part in the
        // speed.
        animation.length = 100;
        auto& fader = *object.addComponent<Fader>();
        fader.minTime = c.minTime;
        fader.maxTime = c.maxTime;
        tick();
        EXPECT_FLOAT_EQ(animation.speed, c.speed);
        EXPECT_TRUE(animation.isPlaying());
        engine::destroy(object);
    }
    // Choosing a duration needs only the two times, so this fader has no object. The value may
    // differ from call to call inside a real range, so only its limits are checked.
    Fader ranged;
    ranged.minTime = 1;
    ranged.maxTime = 3;
    for (int i = 0; i < 20; ++i) {
        const float d = ranged.ChooseDuration();
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 3);
    }
}

TEST_F(LayoutComponentsTest, TheTriggerRelayReachesTheStateMachineOnItsObject) {
    engine::GameObject& object = engine::GameObject::create("Relay");
    auto& animator = *object.addComponent<engine::Animator>();
    auto& relay = *object.addComponent<AnimatorTriggerer>();
    relay.SetTrigger("open");
    EXPECT_EQ(animator.recordedTriggers(), (std::vector<std::string>{"open"}));
    // No animator here: the call has to pass without effect.
    engine::GameObject::create("Bare").addComponent<AnimatorTriggerer>()->SetTrigger("open");
}

TEST_F(LayoutComponentsTest, TheToggleHelperSetsAToggleSilently) {
    auto& first = *MakeUIObject("First").addComponent<engine::Toggle>();
    auto& second = *MakeUIObject("Second").addComponent<engine::Toggle>();
    std::vector<std::string> heard;
    first.onValueChanged().addListener([&](bool on) { heard.push_back(on ? "first on" : "first off"); });
    second.onValueChanged().addListener([&](bool on) { heard.push_back(on ? "second on" : "second off"); });

    // The listeners are attached before this, so the empty list afterwards means silence and not a
    // late subscription.
    ToggleHelper::SetIsOnValue(first, true);
    ToggleHelper::SetIsOnValue(second, true);
    EXPECT_TRUE(first.isOn());
    EXPECT_TRUE(second.isOn());
    EXPECT_TRUE(heard.empty());

    // An ordinary change is heard again, so the helper has left the listener in place.
    first.setIsOn(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first off"})) << "the toggle's own event is back";
}

}  // namespace
}  // namespace Root
