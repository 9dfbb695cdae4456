/*
 * Runs the whole demo headless in a chosen language and checks what the main menu then shows and
 * which language is stored. A component added beside the menu's scene builds a line from the
 * labels on each update and pushes the changed ones, through a static pointer, into the fixture's
 * vector. The tests compare that history, the printed preferences and the exit code with what they
 * expect. The builder and the pointer must be set before runGame and are undone in TearDown.
 */
#include "app/game.h"
#include "app/tests/run_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace {

// Writes a line each time what it watches changes: the main menu's language button label (text and font
// size), its welcome and change-profile labels, and whether the language popup is open.
class LabelReader : public engine::Component {
public:
    // Static because the scene builder creates the component in the middle of a run; while it is
    // null, changes are followed but not recorded.
    static inline std::vector<std::string>* lines = nullptr;

protected:
    void update() override {
        std::string line = "labels " + Label("Canvases/MainCanvas/MainMenu/LanguageButton/Label") + " " +
                           Label("Canvases/MainCanvas/MainMenu/WelcomeText") + " " +
                           Label("Canvases/MainCanvas/MainMenu/ChangeProfile/Label");
        const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
        const Root::ROOT_Popup* popup = ui ? ui->LanguagePopup() : nullptr;
        if (popup && popup->IsOpen()) line += " | popup open";
        // A menu that stays the same for hundreds of frames gives one line. The first update is
        // always a change, as a built line is never empty and _last starts empty.
        if (line != _last && lines) lines->push_back(line);
        _last = line;
    }

private:
    static std::string Label(const char* path) {
        const engine::GameObject* object = engine::findObject(path);
        const engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr;
        // A missing object, one without a text or an inactive one reads as "-", so a hidden menu
        // gives "labels - - -"; a visible label gives its text and size, as in "Language@40".
        return text && object->activeInHierarchy() ? text->text() + "@" + std::to_string(text->fontSize()) : "-";
    }

    std::string _last;
};

// The demo with a label reader beside the main menu's scene, for a player past the first launch (no name
// asked for over the menu).
class LanguageRun : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        std::filesystem::create_directories(m_data);
        // The path is set just for this write and emptied again before the run starts.
        engine::Prefs::setInstancePath(m_data / "prefs.sqlite");
        engine::Prefs::instance().setInt(Root::CONSTANTS::FIRST_LAUNCH_KEY, 0);
        ASSERT_TRUE(engine::Prefs::instance().save());
        engine::Prefs::setInstancePath({});
        engine::SceneManager::registerBuilder("main", [](engine::Scene& scene) {
            const std::filesystem::path file = std::filesystem::path(GAME_SOURCE_DIR) / "assets/scenes/main.json";
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            engine::SceneFile::build(scene, text.str(), file.string());
            engine::GameObject::create("LabelReader", scene).addComponent<LabelReader>();
        });
        LabelReader::lines = &lines;
        options = onTheDemo();
        options.headless = true;
        options.printPrefs = true;
    }
    void TearDown() override {
        // The vector dies with the fixture while the static pointer lives on, so it is cleared
        // here.
        LabelReader::lines = nullptr;
        engine::SceneManager::unregisterBuilder("main");
        FreshRun::TearDown();
    }

    app::Options options;
    std::ostringstream out;
    std::vector<std::string> lines;
};

// assets/input/language_switch.json: the main menu's language button, then the popup's English.
TEST_F(LanguageRun, StartedInPolishThePopupSwitchesTheMainMenuToEnglish) {
    options.language = "pl";
    options.inputScript = GAME_SOURCE_DIR "/assets/input/language_switch.json";
    options.frames = 700;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();
    for (const std::string& line : lines) std::cout << line << "\n";
    const std::string polish = "labels Język@36 Witaj,@40 Zmień profil@44";
    const std::string english = "labels Language@40 Welcome,@40 Change profile@44";
    // The second and third lines differ in the labels alone, so the switch must reach the menu
    // while the popup is still open. The button's font size changes too, from 36 to 40.
    app::test::expectLinesInOrder(lines, {polish, polish + " | popup open", english + " | popup open", english});
    EXPECT_NE(out.str().find("\"LANGUAGE\":\"en\""), std::string::npos) << "the player's pick is stored: " << out.str();
}

TEST_F(LanguageRun, TheFlagsLanguageIsNotStoredAsThePlayersChoice) {
    options.language = "pl";
    options.frames = 400;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "labels Język@36 Witaj,@40 Zmień profil@44"), lines.end());
    // The preferences are printed here as well, so the missing key shows that the flag changed the
    // labels without being saved.
    EXPECT_EQ(out.str().find("\"LANGUAGE\""), std::string::npos) << out.str();
}

TEST_F(LanguageRun, ALanguageTheGameDoesNotShipIsAFlagError) {
    for (const char* code : {"de", "xx"}) {
        SCOPED_TRACE(code);
        options.language = code;
        options.frames = 400;
        std::ostringstream err;
        // Errors get their own stream here, so the message is looked for apart from the normal
        // output.
        EXPECT_EQ(app::runGame(options, out, err), 2);
        EXPECT_NE(err.str().find(std::string("bad value for --language: \"") + code +
                                 "\" (expected a language the game ships: en, pl)"),
                  std::string::npos)
            << err.str();
        // The game is started twice within one test, so its state and the preferences path are
        // reset before the next code.
        app::test::resetGame();
        engine::Prefs::setInstancePath({});
    }
}

}  // namespace
