/*
 * Checks the timeline events that show or sound something: camera moves, curtain fades, captions,
 * story texts, credits lines, videos, sounds and themes. Some tests let a timeline turn rows into
 * events, to see how the arguments are read; others add an event by hand, initialise it, then play
 * or skip it and watch it over frames of the loop. The base fixture sets up the managers, and the
 * derived ones add a caption template, loaded sounds or a configured video before the test body
 * runs. Results are read from the scene, the managers and their logs rather than from the events
 * alone.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/routine.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/media/camera.h"
#include "engine/media/resources.h"
#include "engine/media/video.h"
#include "engine/storage/paths.h"
#include "engine/storage/tests/test_support.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/events/TimelineEventCAMERA.h"
#include "game/story/events/TimelineEventCLOCKTIME.h"
#include "game/story/events/TimelineEventCREDITSLINE.h"
#include "game/story/events/TimelineEventCUTSCENETEXT.h"
#include "game/story/events/TimelineEventFADEIN.h"
#include "game/story/events/TimelineEventFADEOUT.h"
#include "game/story/events/TimelineEventSOUND.h"
#include "game/story/events/TimelineEventTEXT.h"
#include "game/story/events/TimelineEventTHEME.h"
#include "game/story/events/TimelineEventVIDEO.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/popups/ROOT_StoryTextPopup.h"
#include "game/ui/controls/Text.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using testing_support::Row;
using testing_support::UITestScene;

// The base scene's managers the presentation events reach, a timeline to own the events, and frames of
// 0.25 s.
class PresentationEventsTest : public testing::Test {
protected:
    // A quarter is exact in binary, so summed frames hit whole and half seconds without rounding:
    // four of them make exactly 1.0. The loops that compare a sum with a duration, and the cast of
    // a quotient to a frame count, rely on it.
    static constexpr double FrameSeconds = 0.25;

    // Derived fixtures call this first and then add their own objects, so the managers are in
    // place by the time anything else is created.
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);  // timeline errors are listed in debug mode only
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        launcher = base.addComponent<ROOT_LevelLauncher>();
        // intro_1 and credits_2 have a translation and credits_1 has none, so tests can tell a
        // translated line from a key that stays itself. story_key_1 has one to show that a story
        // text does not use it.
        base.addComponent<ROOT_LangManager>()->commonTranslations = {
            {"story_key_1", "Once upon a time"}, {"intro_1", "By the sea"}, {"credits_2", "Made by us"}};
        // From here on the loop steps the video system, which is how a playing clip gets its time
        // from Tick.
        loop.loop.addSystem(videos);
    }
    // The video system is declared after the loop and so is destroyed before it; taking it out
    // here keeps the loop from holding a system that is gone. The clips live in a static registry
    // that outlasts the fixture, so they are cleared for the next test.
    void TearDown() override {
        loop.loop.removeSystem(videos);
        engine::VideoClips::clear();
    }

    ROOT_Timeline& Build(const std::vector<TimelineSheetData>& rows) { return timelines.Build(rows); }
    // The one event a single row makes, of its kind.
    template <class Kind>
    Kind& Made(const TimelineSheetData& row) {
        ROOT_Timeline& timeline = Build({row});
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value, which a
        // function returning a reference cannot do. If the row made no event, at(0) throws and the
        // test ends there instead of reading past the end.
        EXPECT_EQ(timeline.Events().size(), 1u) << row.ev;
        auto* made = dynamic_cast<Kind*>(timeline.Events().at(0).get());
        EXPECT_NE(made, nullptr) << row.ev << " made " << timeline.Events().at(0)->simpleTypeName();
        return *made;
    }
    // An event made this way belongs to no timeline: it sits on an object of its own, and the test
    // has to call Init and then TryPlaying or Skip itself.
    template <class Kind>
    Kind& Add() {
        return *engine::GameObject::create("Events").addComponent<Kind>();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(FrameSeconds);
    }
    // Game seconds ticked until the event finished; -1 when it did not within the limit.
    double SecondsUntilFinished(const TimelineEvent& te, double limit) {
        double seconds = 0;
        while (!te.Finished() && seconds < limit) {
            Tick();
            seconds += FrameSeconds;
        }
        return te.Finished() ? seconds : -1;
    }

    // Declared first and so destroyed last: the loop, the video system, the scene and the
    // timelines all go while the game state is still there.
    testing_support::ScopedGameState state{"presentation-events"};
    testing_support::UILoop loop;
    engine::VideoSystem videos;
    UITestScene scene;
    testing_support::TimelineRows timelines;
    // Both are set in SetUp and belong to the base object; the fixture only borrows them.
    ROOT_DebugManager* debug = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
};

TEST_F(PresentationEventsTest, EachKeywordRowHandsItsArgumentsToItsKind) {
    // After the keyword come three lists, the text and the duration; the second list holds the
    // places. A camera takes x and y from the first two places and its scale from the third, here
    // 1.5, -2 and 3.
    const TimelineEventCAMERA& camera = Made<TimelineEventCAMERA>(Row("CAMERA", {}, {"1.5", "-2", "3"}, {}, "", 2));
    EXPECT_EQ(camera.Position(), (engine::Vector2{1.5f, -2}));
    EXPECT_EQ(camera.Scale(), 3);
    EXPECT_EQ(camera.Duration(), 2);
    const TimelineEventCAMERA& still = Made<TimelineEventCAMERA>(Row("CAMERA"));
    EXPECT_EQ(still.Position(), (engine::Vector2{0, 0})) << "missing places";
    EXPECT_EQ(still.Scale(), 1);
    // A scale of -1 falls back to 1 and is also listed as a timeline error, the one counted at the
    // end of this test.
    EXPECT_EQ(Made<TimelineEventCAMERA>(Row("CAMERA", {}, {"0", "0", "-1"})).Scale(), 1) << "a size not above 0";

    // A row without a duration hands on -1, which the fades take as their default length and not
    // as an instant.
    EXPECT_EQ(Made<TimelineEventFADEIN>(Row("FADEIN")).Duration(), -1);
    EXPECT_EQ(Made<TimelineEventFADEOUT>(Row("FADEOUT", {}, {}, {}, "", 2)).Duration(), 2);

    // A theme reads the first entry of the first list and ignores the rest; without one its name
    // is empty.
    const TimelineEventTHEME& theme = Made<TimelineEventTHEME>(Row("THEME", {"story", "other"}, {}, {}, "", 1));
    EXPECT_EQ(theme.Name(), "story");
    EXPECT_EQ(theme.Duration(), 1);
    EXPECT_EQ(Made<TimelineEventTHEME>(Row("THEME")).Name(), "");

    EXPECT_EQ(Made<TimelineEventTEXT>(Row("TEXT", {}, {}, {}, "story_line")).Text(), "story_line");

    // The caption takes its key from the text, its font size from the first argument and its
    // position from the first place; "x" and "7" are ignored.
    const TimelineEventCUTSCENETEXT& caption =
        Made<TimelineEventCUTSCENETEXT>(Row("CUTSCENETEXT", {}, {"up", "x"}, {"32", "7"}, "intro_1", 2));
    EXPECT_EQ(caption.TextKey(), "intro_1");
    EXPECT_EQ(caption.Duration(), 2);
    EXPECT_EQ(caption.FontSize(), 32);
    EXPECT_EQ(caption.Position().pivotY, 1) << "the first place";
    // An argument that is not a number gives a font size of 0.
    EXPECT_EQ(Made<TimelineEventCUTSCENETEXT>(Row("CUTSCENETEXT", {}, {}, {"big"})).FontSize(), 0);

    EXPECT_EQ(Made<TimelineEventCREDITSLINE>(Row("CREDITS_LINE", {}, {}, {}, "credits_1")).Text(), "credits_1")
        << "an untranslated key stays itself";
    EXPECT_EQ(Made<TimelineEventVIDEO>(Row("VIDEO", {}, {}, {"logo", "other"})).Arg(), "logo");
    // For the sound and the clock time only the kind is checked here; how a sound reads its text
    // is checked with the sound fixture.
    Made<TimelineEventSOUND>(Row("SOUND", {}, {}, {"one", "two"}));
    Made<TimelineEventCLOCKTIME>(Row("CLOCK_TIME", {}, {}, {"12.5"}));
    EXPECT_EQ(std::string(TimelineEventCLOCKTIME::EventName), "CLOCK_TIME");
    // The list covers all the timelines built above, so this also shows that missing places, a
    // missing theme name and the font size "big" are not reported.
    EXPECT_EQ(debug->TimelineErrorLog().size(), 1u) << "only the camera's size";
}

TEST_F(PresentationEventsTest, AVideoRowWithoutANameIsReported) {
    engine::LogCapture log;
    // The empty name is reported while the row is turned into an event, before anything plays, and
    // the event is made all the same.
    Made<TimelineEventVIDEO>(Row("VIDEO"));
    EXPECT_TRUE(log.contains("Timeline Event VIDEO got empty arg. It should be name of video."));
}

TEST_F(PresentationEventsTest, FadesMoveTheCurtainAndFinishAfterTheirDuration) {
    // A duration of -1 asks for the default of half a second, and 0 for no time at all.
    const struct {
        const char* label;
        bool in;
        float duration;
        double finishedAfter;  // game seconds
        float curtainAtEnd;
    } cases[] = {
        {"fade-in by default", true, -1, 0.5, 0},
        {"instant fade-in", true, 0, 0, 0},
        {"fade-out of a second", false, 1, 1, 1},
        {"instant fade-out", false, 0, 0, 1},
        {"fade-out by default", false, -1, 0.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts with the curtain at the end opposite to the one the fade leads to, so a
        // fade that did nothing would fail.
        scene.ui->ChangeCurtainAlpha(c.in ? 1 : 0);
        TimelineEvent* te = nullptr;
        if (c.in) {
            auto& fade = Add<TimelineEventFADEIN>();
            fade.Init(c.duration);
            te = &fade;
        } else {
            auto& fade = Add<TimelineEventFADEOUT>();
            fade.Init(c.duration);
            te = &fade;
        }
        te->TryPlaying();
        // An instant fade finishes inside TryPlaying, before any frame has run.
        if (c.finishedAfter == 0) {
            EXPECT_TRUE(te->Finished()) << "at once";
        } else {
            // Half a second is 0.5 / 0.25 = 2 frames: the first leaves the fade unfinished and the
            // second ends it. A full second is 4 frames, split into 3 and 1.
            Tick(static_cast<int>(c.finishedAfter / FrameSeconds) - 1);
            EXPECT_FALSE(te->Finished()) << "a frame before its end";
            Tick();
            EXPECT_TRUE(te->Finished());
        }
        // One more frame gives the curtain time to arrive, which matters for the instant fades,
        // where no frame has passed yet.
        Tick();
        EXPECT_NEAR(scene.ui->CurtainAlpha(), c.curtainAtEnd, 1e-4f);
    }
    EXPECT_TRUE(debug->TimelineErrorLog().empty());
}

// Init asks for 3 seconds, yet a skip takes the curtain to its end without them. A skipped event
// also counts as started, although TryPlaying was not called. The closed curtain is read with no
// frame in between, the open one after a single frame.
TEST_F(PresentationEventsTest, SkippedFadesCloseOrOpenTheCurtainAtOnce) {
    scene.ui->ChangeCurtainAlpha(0);
    auto& out = Add<TimelineEventFADEOUT>();
    out.Init(3);
    out.Skip();
    EXPECT_TRUE(out.Finished());
    EXPECT_TRUE(out.Started());
    EXPECT_NEAR(scene.ui->CurtainAlpha(), 1, 1e-4f);

    auto& in = Add<TimelineEventFADEIN>();
    in.Init(3);
    in.Skip();
    EXPECT_TRUE(in.Finished());
    Tick();
    EXPECT_NEAR(scene.ui->CurtainAlpha(), 0, 1e-4f);
}

// A skipped fade-in opens the curtain only if the launcher is not skipping the part its timeline
// belongs to. The last case is the counterpart: an intro timeline with just the outro skipped
// takes the curtain from 1 to 0.
TEST_F(PresentationEventsTest, AFadeInOfATimelineSkippedWholeKeepsTheCurtainDown) {
    using Type = ROOT_Timeline::TimelineType;
    const struct {
        Type type;
        Type skipped;  // the part of the level the launcher skips
        float curtain;
    } cases[] = {
        {Type::Intro, Type::Intro, 1},
        {Type::Outro, Type::Outro, 1},
        {Type::Gameplay, Type::Gameplay, 1},
        {Type::Intro, Type::Outro, 0},
    };
    for (const auto& c : cases) {
        scene.ui->ChangeCurtainAlpha(1);
        // All three flags are written in each pass, since the cases share the launcher and it
        // would otherwise keep the flag of the case before.
        launcher->SetSkipIntro(c.skipped == Type::Intro);
        launcher->SetSkipOutro(c.skipped == Type::Outro);
        launcher->SetSkipGameplay(c.skipped == Type::Gameplay);
        // Made by hand instead of through Build, because the outcome depends on the timeline's
        // type, which is set before the rows are handed over.
        ROOT_Timeline& timeline = *engine::GameObject::create("Timeline").addComponent<ROOT_Timeline>();
        timeline.type = c.type;
        timelines.Init(timeline, {Row("FADEIN", {}, {}, {}, "", 2)});
        timeline.Events().at(0)->Skip();
        EXPECT_TRUE(timeline.Events().at(0)->Finished());
        Tick();
        EXPECT_NEAR(scene.ui->CurtainAlpha(), c.curtain, 1e-4f) << static_cast<int>(c.type);
    }
}

// The shared caption object as the UI manager's template gives it: a text and an animator.
class CaptionTest : public PresentationEventsTest {
protected:
    void SetUp() override {
        PresentationEventsTest::SetUp();
        engine::GameObject& holder = engine::GameObject::create("Templates");
        // Whatever hangs under an inactive object is inactive too, so the template itself does not
        // count as a caption on show.
        holder.setActive(false);
        engine::GameObject& caption = UITestScene::AddRect("Caption", &holder);
        caption.addComponent<Root::Text>();
        caption.addComponent<engine::Animator>();
        scene.ui->cutscenesTextTemplate = &caption;
    }

    // The key is one the base fixture translates, to "By the sea". Without a place the caption
    // sits at the bottom.
    TimelineEventCUTSCENETEXT& Caption(float duration, const std::string& place = "") {
        auto& te = Add<TimelineEventCUTSCENETEXT>();
        te.Init("intro_1", duration, place, 0);
        return te;
    }
    // Looks the object up by name on each call, as it does not exist before a caption has played;
    // until then this is null.
    static engine::GameObject* CaptionObject() {
        return engine::findObject(TimelineEventCUTSCENETEXT::IntroOutroTemplateObject);
    }
    // A frame of the timeline that plays the caption: the frame, with the event's update.
    void Frame(TimelineEventCUTSCENETEXT& te) {
        Tick();
        // The event is not owned by a timeline, so the update that counts its time has to be
        // called by hand after the loop's frame.
        te.OnUpdate();
    }
    // The triggers set since the last clear, in order. The caption object must exist, so a caption
    // has to be played first.
    static Texts Triggers() { return CaptionObject()->getComponent<engine::Animator>()->recordedTriggers(); }
};

TEST_F(CaptionTest, ACaptionFadesOutHalfASecondBeforeItsEnd) {
    // Durations of -1 and 0 both stand for the default of 5 seconds.
    const struct {
        float duration;
        double lasts;  // game seconds: the fade-out after lasts - 0.5, the end once a frame ran past lasts
    } cases[] = {{2, 2}, {-1, 5}, {0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        TimelineEventCUTSCENETEXT& te = Caption(c.duration);
        te.TryPlaying();
        ASSERT_TRUE(te.IsReadyToPlay());
        // Playing sets "FadeIn", and the shared animator still holds the triggers of the case
        // before. Both are dropped, so that what follows is the fade-out alone.
        CaptionObject()->getComponent<engine::Animator>()->clearRecordedTriggers();
        double seconds = 0;
        // With a duration of 2, six frames bring the sum to 1.5 without a trigger, and two more
        // bring it to 2.0, by which time the fade-out has been triggered. With 5 seconds the
        // counts are 18 and 2.
        for (; seconds < c.lasts - 0.5; seconds += FrameSeconds) Frame(te);
        EXPECT_TRUE(Triggers().empty()) << "no fade-out before the last half second";
        for (; seconds < c.lasts; seconds += FrameSeconds) Frame(te);
        EXPECT_EQ(Triggers(), Texts({"FadeOut"}));
        // The end comes later than the plain sum suggests: one frame after the loops the caption
        // is still unfinished, and the next one ends it, the tenth in all for a duration of 2.
        Frame(te);
        EXPECT_FALSE(te.Finished()) << "the frame that reaches its duration";
        Frame(te);
        EXPECT_TRUE(te.Finished());
        EXPECT_EQ(Triggers(), Texts({"FadeOut"})) << "once";
    }
}

TEST_F(CaptionTest, ACaptionSitsAtItsPlaceWithTheTranslatedText) {
    // The offset points into the screen: -50 from the top edge, 50 from the bottom edge and 0 in
    // the middle. An empty place gives the same values as "bottom".
    const struct {
        const char* place;
        float anchorY;
        float pivotY;
        float offsetY;
    } cases[] = {{"up", 1, 1, -50}, {"middle", 0.5f, 0.5f, 0}, {"", 0, 0, 50}, {"bottom", 0, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        TimelineEventCUTSCENETEXT& te = Caption(2, c.place);
        te.TryPlaying();
        const auto* rect = CaptionObject()->getComponent<engine::RectTransform>();
        EXPECT_EQ(rect->anchorMin().y, c.anchorY);
        EXPECT_EQ(rect->anchorMax().y, c.anchorY);
        EXPECT_EQ(rect->pivot().y, c.pivotY);
        EXPECT_EQ(rect->anchoredPosition().y, c.offsetY);
        EXPECT_EQ(CaptionObject()->getComponent<Root::Text>()->text(), "By the sea");
    }
    // Four captions have played by now. They share one object whose triggers were not cleared, so
    // the list begins with the "FadeIn" of the first.
    EXPECT_NE(engine::findObject(TimelineEventCUTSCENETEXT::CanvasName), nullptr) << "the canvas made on the spot";
    EXPECT_EQ(engine::findObjectsOfType<engine::Animator>().size(), 1u) << "one caption object, shared";
    EXPECT_EQ(Triggers().front(), "FadeIn");
}

// A skip marks the event as started and finished without making the caption object, so there is
// nothing to fade out afterwards.
TEST_F(CaptionTest, ASkippedCaptionFinishesAndLeavesTheCaptionAsItIs) {
    TimelineEventCUTSCENETEXT& te = Caption(2, "up");
    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_TRUE(te.Started());
    EXPECT_EQ(CaptionObject(), nullptr) << "nothing shown";
}

// Uses the base fixture, which gives the interface no caption template. The event must still
// finish, as an unfinished one would hold up its block; the failure shows as one timeline error.
TEST_F(PresentationEventsTest, ACaptionWithoutItsTemplateIsReportedAndFinishes) {
    auto& te = Add<TimelineEventCUTSCENETEXT>();
    te.Init("intro_1", 2, "", 0);
    te.TryPlaying();
    EXPECT_TRUE(te.Finished()) << "its block goes on";
    EXPECT_EQ(debug->TimelineErrorLog().size(), 1u);
}

TEST_F(PresentationEventsTest, AStoryTextShowsItsTextAsWrittenUntilAnEmptyOneClosesIt) {
    auto* popup = scene.AddPopup<ROOT_StoryTextPopup>("StoryTextPopup", [](ROOT_StoryTextPopup& p) {
        p.header = UITestScene::AddRect("Header", &p.gameObject()).addComponent<engine::Text>();
    });
    scene.ui->storyTextPopup = popup;
    auto& te = Add<TimelineEventTEXT>();
    te.Init("story_key_1");
    te.TryPlaying();
    // The event is over while the popup stays open: the text outlasts the event that showed it,
    // until a later one closes it.
    EXPECT_TRUE(te.Finished());
    EXPECT_TRUE(popup->IsOpen());
    // The language manager does hold a translation of this key, "Once upon a time", so the check
    // tells the raw key from a looked-up one.
    EXPECT_EQ(popup->Header()->text(), "story_key_1") << "the key itself, not looked up";
    EXPECT_FALSE(popup->Interactive());
    EXPECT_FALSE(popup->TryHandlingEscape()) << "the back key leaves it open";

    // An empty text is the signal to close. Skipping it has to act like playing it, or the popup
    // of an earlier text would stay open after the skipped part.
    auto& close = Add<TimelineEventTEXT>();
    close.Init("");
    close.Skip();
    EXPECT_TRUE(close.Finished()) << "a skipped text plays";
    EXPECT_FALSE(scene.ui->IsPopupOpened("StoryTextPopup"));

    // Opened directly this time, and the event of the row below is not played, so the closing can
    // only come from the timeline's Clear.
    popup->Open(std::string("again"));
    ASSERT_TRUE(scene.ui->IsPopupOpened("StoryTextPopup"));
    Build({Row("TEXT", {}, {}, {}, "x")}).Clear();
    EXPECT_FALSE(scene.ui->IsPopupOpened("StoryTextPopup")) << "the timeline's clear closes it";
}

TEST_F(PresentationEventsTest, AThemeWithoutANameChangesNothingUntilItIsSkipped) {
    // Two equal rows, so that one event can be played and the other skipped, both fresh and on the
    // same timeline.
    ROOT_Timeline& timeline = Build({Row("THEME"), Row("THEME")});
    auto* played = timeline.Events()[0].get();
    played->TryPlaying();
    EXPECT_TRUE(played->Finished());
    EXPECT_FALSE(timeline.ThemeChanged()) << "played: nothing";
    timeline.Events()[1]->Skip();
    EXPECT_TRUE(timeline.ThemeChanged()) << "skipped: the content's theme is set";

    ROOT_Timeline& named = Build({Row("THEME", {"story"})});
    named.Events()[0]->TryPlaying();
    EXPECT_TRUE(named.ThemeChanged());
}

TEST_F(PresentationEventsTest, ASkippedCameraMovePlacesTheCameraAtOnce) {
    auto* cameras = engine::GameObject::create("Cameras").addComponent<ROOT_CameraManager>();
    auto& te = Add<TimelineEventCAMERA>();
    te.Init({2, -1}, 1.5f, 3);
    // Started first, so that the skip meets a move of 3 seconds under way and has to bring the
    // camera to its target instead of leaving it in between.
    te.TryPlaying();
    EXPECT_FALSE(te.Finished()) << "moving";
    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_FALSE(cameras->IsMoving()) << "there at once";
    EXPECT_EQ(cameras->ScenePosition(), (engine::Vector2{2, -1}));
    EXPECT_EQ(cameras->SceneScale(), 1.5f);

    auto& instant = Add<TimelineEventCAMERA>();
    // With a duration of 0 the event is read after a tick and not right after TryPlaying, unlike
    // an instant fade.
    instant.Init({0, 0}, 1, 0);
    instant.TryPlaying();
    Tick();
    EXPECT_TRUE(instant.Finished()) << "a move of no time ends with its frame";
}

TEST_F(PresentationEventsTest, SkippingABlockWithACameraMovePlacesTheCameraAtOnce) {
    auto* cameras = engine::GameObject::create("Cameras").addComponent<ROOT_CameraManager>();
    // The move asks for 5 seconds, more than the 2 seconds that the frames below can add up to, so
    // it is still running when the block is skipped.
    ROOT_Timeline& timeline = Build({Row("CAMERA", {}, {"2", "1", "2"}, {}, "", 5), Row("FADEIN")});
    timeline.Play(false);
    // The first event may need some frames to start. The limit of eight turns a timeline that does
    // not start into a failed ASSERT instead of an endless loop.
    for (int frame = 0; frame < 8 && !timeline.Events().at(0)->Started(); ++frame) Tick();
    ASSERT_TRUE(timeline.Events().at(0)->Started());
    ASSERT_TRUE(cameras->IsMoving());
    timeline.SkipCurrentBlock();
    EXPECT_TRUE(timeline.Events().at(0)->Finished());
    EXPECT_FALSE(cameras->IsMoving());
    EXPECT_EQ(cameras->ScenePosition(), (engine::Vector2{2, 1}));
    EXPECT_EQ(cameras->SceneScale(), 2);
}

// Goes through what a credits line can lack: first the template, then the tagged parent, then
// nothing, and at last a parent that has been destroyed. The event finishes in each case, so the
// credits can go on.
TEST_F(PresentationEventsTest, CreditsLinesGoUnderTheTaggedParentOrAreLeftOut) {
    auto* cameras = engine::GameObject::create("Cameras").addComponent<ROOT_CameraManager>();
    engine::Camera* gameplay = engine::GameObject::create("GameplayCamera").addComponent<engine::Camera>();
    cameras->gameplayCamera = gameplay;
    auto line = [this](const std::string& text) {
        auto& te = Add<TimelineEventCREDITSLINE>();
        te.Init(text);
        te.TryPlaying();
        EXPECT_TRUE(te.Finished()) << text;
    };
    line("without template");
    engine::GameObject& holder = engine::GameObject::create("Templates");
    holder.setActive(false);
    engine::GameObject& lineTemplate = UITestScene::AddRect("Line", &holder);
    lineTemplate.addComponent<Root::Text>();
    scene.ui->creditsLineTemplate = &lineTemplate;
    line("without parent");
    // Counted after both failing lines, which together leave a single warning.
    EXPECT_EQ(debug->WarningLog().size(), 1u);

    engine::GameObject& parent = UITestScene::AddRect("Credits", nullptr);
    // The event finds its parent by this tag, so the tag has to be set before the next line plays.
    parent.setTag(TimelineEventCREDITSLINE::CreditsParentTag);
    auto* canvas = parent.addComponent<engine::Canvas>();
    line("credits_1");
    // Placed for the camera before any frame: the first line is not drawn at the screen canvas's scale.
    const float placed = canvas->rectTransform().localScale().x;
    // This updates the canvas again; an equal scale before and after shows that the event had
    // already brought it up to date.
    engine::Canvas::forceUpdateCanvases();
    EXPECT_FLOAT_EQ(placed, canvas->rectTransform().localScale().x);
    EXPECT_LT(placed, 0.5f) << "world units per pixel";
    line("credits_2");
    // Just the two lines played since the parent exists are under it; the two left out earlier are
    // not added later.
    ASSERT_EQ(parent.childCount(), 2);
    EXPECT_EQ(parent.child(1)->getComponent<Root::Text>()->text(), "Made by us") << "translated";
    EXPECT_EQ(canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.get(), gameplay);

    // The tick lets the destruction take effect before the lookup. The lookup must then give null,
    // and a line played after it still finishes.
    engine::destroy(parent);
    Tick();
    EXPECT_EQ(TimelineEventCREDITSLINE::CreditsParent(), nullptr) << "a gone parent is not reached";
    line("after the credits scene");
}

// The content of the intro holding a clip set with the clips "hum" and "ding", loaded by the assets
// manager, and the audio manager's sources.
class SoundTest : public PresentationEventsTest {
protected:
    void SetUp() override {
        PresentationEventsTest::SetUp();
        // The content is a JSON tree of objects, in a file named like the content prepared below.
        // Its clip set lists clips by name, and the clips themselves are registered separately.
        std::filesystem::create_directories(resources / "Cutscenes");
        std::ofstream(resources / "Cutscenes" / "Intro.json")
            << R"({"objects": [{"name": "Intro", "components": [], "children": [{"name": "Sounds", "components": [)"
               R"({"type": "Root.ClipSet", "fields": {"clips": ["hum", "ding"]}}], "children": []}]}]})";
        // The paths have to point at the test's own folder before the loading starts, as the
        // content file is read from there.
        engine::Paths::setResources(resources);
        engine::Resources::clear();
        for (const char* clip : {"hum", "ding"}) engine::AudioClips::add(std::make_shared<engine::AudioClip>(clip, 10.0));
        auto* assets = engine::GameObject::create("Assets").addComponent<ROOT_AssetsManager>();
        engine::RoutineHandle loading = assets->startRoutine(assets->PrepareAssetsForContent("Intro"));
        // Loading is a routine that the loop steps. The limit of 100 frames keeps a load that does
        // not end from hanging the test.
        for (int frame = 0; frame < 100 && loading.isRunning(); ++frame) Tick();
        ASSERT_NE(assets->ContentObject(), nullptr);
        audio = engine::GameObject::create("Audio").addComponent<ROOT_AudioManager>();
        audio->Init();
    }
    // Clips and resources are static and outlast the fixture, so they are emptied here before the
    // base fixture cleans up its own part.
    void TearDown() override {
        engine::AudioClips::clear();
        engine::Resources::clear();
        PresentationEventsTest::TearDown();
    }

    TimelineEventSOUND& Sound(const std::string& text) {
        auto& te = Add<TimelineEventSOUND>();
        te.Init(text);
        return te;
    }
    std::string AmbienceClip() const { return audio->ambient->clip() ? audio->ambient->clip()->name() : "<none>"; }

    const engine::testutil::TempFolder folder;  // its own, as test processes run side by side
    // Refers to the folder's path and must stay declared after it, as members are initialised in
    // the order of their declaration.
    const std::filesystem::path& resources = folder.path();
    ROOT_AudioManager* audio = nullptr;
};

TEST_F(SoundTest, ASoundRowNamesItsClipAndWhetherItIsAnAmbienceOrASilence) {
    // A suffix in brackets sets a flag and is cut from the name: "hum(amb)" is the clip hum as an
    // ambience, "hum(stp)" the stop of it. A name that is not in the clip set gives no clip and
    // neither flag.
    const struct {
        const char* text;
        std::string clip;
        bool ambient;
        bool stop;
    } cases[] = {
        {"ding", "ding", false, false},
        {"hum(amb)", "hum", true, false},
        {"hum(stp)", "hum", false, true},
        {"nowhere", "<none>", false, false},
    };
    for (const auto& c : cases) {
        const TimelineEventSOUND& te = Sound(c.text);
        EXPECT_EQ(te.Clip() ? te.Clip()->name() : "<none>", c.clip) << c.text;
        EXPECT_EQ(te.Ambient(), c.ambient) << c.text;
        EXPECT_EQ(te.Stop(), c.stop) << c.text;
    }
}

TEST_F(SoundTest, AStopSilencesTheAmbienceWhenPlayedAndWhenSkipped) {
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played");
        // Each pass starts the ambience anew, so the second one does not find it already silent
        // from the first.
        TimelineEventSOUND& ambience = Sound("hum(amb)");
        ambience.TryPlaying();
        EXPECT_TRUE(ambience.Finished());
        ASSERT_TRUE(audio->ambient->isPlaying());
        EXPECT_EQ(AmbienceClip(), "hum");
        TimelineEventSOUND& stop = Sound("hum(stp)");
        // A skipped stop must act as well, or an ambience begun earlier would sound on past the
        // skipped part.
        if (skipped) {
            stop.Skip();
        } else {
            stop.TryPlaying();
        }
        EXPECT_TRUE(stop.Finished());
        EXPECT_FALSE(audio->ambient->isPlaying());
    }
    TimelineEventSOUND& ding = Sound("ding");
    ding.TryPlaying();
    EXPECT_TRUE(ding.Finished()) << "a one-shot finishes at once";
}

// A gameplay camera, the music playing at 0.8, and the main configuration listing the clip "logo" of a
// second.
class VideoTest : public PresentationEventsTest {
protected:
    void SetUp() override {
        PresentationEventsTest::SetUp();
        auto* cameras = engine::GameObject::create("Cameras").addComponent<ROOT_CameraManager>();
        camera = engine::GameObject::create("GameplayCamera").addComponent<engine::Camera>();
        // Three bits are set, so this value cannot be mistaken for the mask of a single layer,
        // which the camera has while a video plays.
        camera->cullingMask = 0b1011;
        cameras->gameplayCamera = camera;
        audio = engine::GameObject::create("Audio").addComponent<ROOT_AudioManager>();
        audio->Init();
        audio->SetMusicVolume(0.8f);
        engine::GameObject& configObject = engine::GameObject::create("Config");
        config = configObject.addComponent<ROOT_MainConfig>();
        // The empty entry ahead of "logo" makes the search go past an entry that names no clip.
        config->videoClips = {"", "logo"};
        configObject.addComponent<ROOT_ConfigManager>()->SetMainConfig(config);
        engine::VideoClips::add(std::make_shared<engine::VideoClip>("logo", 1.0));
    }

    TimelineEventVIDEO& Video(const std::string& name) {
        auto& te = Add<TimelineEventVIDEO>();
        te.Init(name);
        return te;
    }

    engine::Camera* camera = nullptr;
    ROOT_AudioManager* audio = nullptr;
    ROOT_MainConfig* config = nullptr;
};

TEST_F(VideoTest, AVideoShowsOnlyTheInterfaceUntilItsEndThenRestoresCameraAndMusic) {
    TimelineEventVIDEO& te = Video("logo");
    te.TryPlaying();
    ASSERT_TRUE(te.Playing());
    const auto* player = camera->gameObject().getComponent<engine::VideoPlayer>();
    ASSERT_NE(player, nullptr) << "added to the camera";
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(camera->cullingMask, engine::LayerMask::getMask({"UI"}));
    // The clip lasts 1 second: after two frames, at 0.5, it still runs, and after five, at 1.25,
    // it is over.
    Tick(2);
    EXPECT_FALSE(te.Finished());
    Tick(3);
    EXPECT_TRUE(te.Finished()) << "at the clip's end";
    EXPECT_FALSE(te.Playing());
    EXPECT_EQ(camera->cullingMask, 0b1011);
    // The player is switched off but stays on the camera, so the pointer taken above can still be
    // read.
    EXPECT_FALSE(player->enabled());
    // Four more frames give the music a second to come back, so its volume is not expected in the
    // frame that ends the video.
    Tick(4);
    ASSERT_NE(audio->CurrentMusic(), nullptr);
    EXPECT_NEAR(audio->CurrentMusic()->volume(), 0.8f, 1e-3f) << "the music back at its volume";
}

TEST_F(VideoTest, AMissingVideoIsReportedOnceAndFinishesWithoutPlaying) {
    // The last name is listed in the configuration and still counts as not found: a name that
    // leads out of its folder is refused even when configured.
    const struct {
        const char* name;
        Texts configured;
        std::string error;
    } cases[] = {
        {"intro", {"logo"}, "Couldn't find video of name intro in Video Clips on Main Config."},
        {"logo", {}, "Couldn't find any VideoClips on Main Config."},
        {"../logo", {"../logo"}, "Couldn't find video of name ../logo in Video Clips on Main Config."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the list set by the fixture. The clip "logo" stays registered, so the second
        // case fails because of the empty list and not for want of the clip.
        config->videoClips = c.configured;
        engine::LogCapture log;
        TimelineEventVIDEO& te = Video(c.name);
        te.TryPlaying();
        EXPECT_TRUE(te.Finished()) << "its block goes on";
        EXPECT_FALSE(te.Playing());
        EXPECT_EQ(camera->cullingMask, 0b1011);
        EXPECT_TRUE(log.contains(c.error));
    }
    EXPECT_TRUE(debug->TimelineErrorLog().empty()) << "no second report";
}

// Before playing there is no changed mask to put back, so the skip has to leave the camera as it
// is.
TEST_F(VideoTest, AVideoSkippedBeforeItPlayedLeavesCameraAndMusicAlone) {
    TimelineEventVIDEO& te = Video("logo");
    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_EQ(camera->cullingMask, 0b1011);
}

TEST_F(VideoTest, AVideoDestroyedWhilePlayingRestoresTheCamera) {
    TimelineEventVIDEO& te = Video("logo");
    te.TryPlaying();
    engine::destroy(te.gameObject());
    // One frame is a quarter of the clip's length, so the mask comes back through the destruction
    // and not through the clip's end.
    Tick();
    EXPECT_EQ(camera->cullingMask, 0b1011);
}

TEST_F(VideoTest, AClipIsReadFromItsMovieDescriptor) {
    const engine::testutil::TempFolder folder;
    const std::filesystem::path& resources = folder.path();
    std::filesystem::create_directories(resources / "Movies");
    std::ofstream(resources / "Movies" / "teaser.json") << R"({"length": 2.5, "audioTracks": 2})";
    // The length must be a number: a string there gives no clip at all, rather than one with a
    // length of 0.
    std::ofstream(resources / "Movies" / "broken.json") << R"({"length": "long"})";
    engine::Paths::setResources(resources);
    const std::shared_ptr<engine::VideoClip> clip = TimelineEventVIDEO::LoadClip("teaser");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->length(), 2.5);
    EXPECT_EQ(clip->audioTrackCount(), 2);
    EXPECT_EQ(TimelineEventVIDEO::LoadClip("broken"), nullptr);
    EXPECT_EQ(TimelineEventVIDEO::LoadClip("missing"), nullptr);
    // This path leads back to the teaser.json written above, so null comes from refusing the name
    // and not from an absent file.
    EXPECT_EQ(TimelineEventVIDEO::LoadClip("../Movies/teaser"), nullptr) << "a name never leaves its folder";
}

}  // namespace
}  // namespace Root
