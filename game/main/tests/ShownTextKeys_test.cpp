/*
 * Checks that the text keys found in the game's assets have a text in each shipped language. The
 * language sheets become one map of key to text per language. Three collectors walk the scenes and
 * prefabs, the content sheets and the duel sheets, and add what they find to one shared KeyUses
 * map, which remembers where each key is shown so that a failure can name the places. The first
 * test looks up these keys in each language, and the second compares the languages with each
 * other. The last one boots the base scene and reads real labels, because the fail popup's keys
 * are built in code, where a walk over assets cannot find them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/json.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/main/tests/BaseSceneTest.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Root {
namespace {

namespace fs = std::filesystem;

// GAME_SOURCE_DIR has to be a string literal from the build, since it is joined to "/assets" at
// compile time. The tests therefore read the assets of the source tree.
const fs::path Assets = GAME_SOURCE_DIR "/assets";

// Reports no error: a file that cannot be opened reads as empty text, and text that does not parse
// becomes a default Json. Callers check is_object before using the result.
engine::Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::parseJson(text.str()).value_or(engine::Json());
}

// The generic form uses forward slashes on each platform, so the places in failure messages look
// the same everywhere.
std::string Relative(const fs::path& file) { return fs::relative(file, Assets).generic_string(); }

// Throws if the folder does not exist, as the directory iterators do. The extension is compared
// exactly, so "A.JSON" would be passed over.
std::vector<fs::path> JsonFiles(const fs::path& folder, bool recursive) {
    std::vector<fs::path> files;
    const auto take = [&files](const fs::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder)) take(entry);
    }
    // Directory iteration has no defined order; sorting keeps the walk the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// A sheet export: its header row's column names and the rows under it.
struct Sheet {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Returns -1 for a column the sheet lacks, which Cell accepts, so callers can chain the two
    // without a check.
    int Column(const std::string& name) const {
        const auto found = std::find(header.begin(), header.end(), name);
        return found == header.end() ? -1 : static_cast<int>(found - header.begin());
    }
    // Rows may be shorter than the header. Column 5 of a row with three cells reads as empty, just
    // like column -1.
    static std::string Cell(const std::vector<std::string>& row, int column) {
        return column >= 0 && column < static_cast<int>(row.size()) ? row[static_cast<size_t>(column)] : "";
    }
};

// Anything without a "values" array gives an empty sheet, so callers simply loop over no rows.
Sheet ReadSheet(const fs::path& file) {
    Sheet sheet;
    const engine::Json json = ReadJson(file);
    if (!json.is_object() || !json.contains("values") || !json["values"].is_array()) return sheet;
    for (const engine::Json& row : json["values"]) {
        std::vector<std::string> cells;
        // A cell that is not a string becomes an empty one instead of being dropped, because
        // dropping it would shift the later cells under the wrong columns.
        for (const engine::Json& cell : row) cells.push_back(cell.is_string() ? cell.get<std::string>() : "");
        // The first row with any cells becomes the header; empty rows ahead of it are passed over,
        // because the header is still empty after them.
        if (sheet.header.empty()) sheet.header = std::move(cells);
        else sheet.rows.push_back(std::move(cells));
    }
    return sheet;
}

// Each shipped language (a project sheet named by its code) with its project and common texts.
std::map<std::string, std::map<std::string, std::string>> ShippedLanguages() {
    std::map<std::string, std::map<std::string, std::string>> languages;
    for (const fs::path& project : JsonFiles(Assets / "lang_project", false)) {
        // The entry is created even when the sheet holds no rows, so a broken language file shows
        // up as a language without texts and does not vanish from the checks.
        auto& texts = languages[project.stem().string()];
        // The project sheet is read first and emplace keeps an existing entry, so a project text
        // wins over a common text with the same key.
        for (const fs::path& file : {project, Assets / "lang_common" / project.filename()}) {
            for (const auto& row : ReadSheet(file).rows) {
                if (row.size() >= 2) texts.emplace(row[0], row[1]);
            }
        }
    }
    return languages;
}

// Text keys with every place that shows them.
using KeyUses = std::map<std::string, std::set<std::string>>;

// Labels hold a key when a translator turns them into text, or when they read like one: a snake-case
// id or a key between missing-text signs (what a missing text looks like once shown).
bool LooksLikeKey(const std::string& text) {
    // At least one underscore is needed and the first character must be a letter:
    // "tut_first_order" and "#intro_text_1#" match, while "Play", "Level failed" and "4_1" do not.
    // Keys such as "4_1" have to be found through a translator or a sheet column.
    static const std::regex key(R"(^#?[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+#?$)");
    return std::regex_match(text, key);
}

// Removes the signs only as a pair around something: "#a_b#" becomes "a_b", while "#a_b" and "##"
// stay as they are.
std::string Unsigned(const std::string& text) {
    const bool signedKey = text.size() > 2 && text.front() == '#' && text.back() == '#';
    return signedKey ? text.substr(1, text.size() - 2) : text;
}

// Component fields that hold text keys by their name.
bool NamesKeys(const std::string& field) {
    const auto endsWith = [&field](const std::string& end) {
        // The length is compared first, because the subtraction is unsigned and would wrap around
        // for a field shorter than the ending.
        return field.size() >= end.size() && field.compare(field.size() - end.size(), end.size(), end) == 0;
    };
    return endsWith("Key") || endsWith("Texts") || field == "displayName";
}

// Takes a string or lists of strings nested to any depth, and passes over empty strings, numbers
// and records. Places are kept in a set, so the same key met twice in one place is listed once.
void AddStrings(const engine::Json& value, const std::string& where, KeyUses& uses) {
    if (value.is_string() && !value.get<std::string>().empty()) uses[value.get<std::string>()].insert(where);
    if (!value.is_array()) return;
    for (const engine::Json& item : value) AddStrings(item, where, uses);
}

// Key fields may sit in lists of records (a service point's dialogues).
void CollectFieldKeys(const engine::Json& fields, const std::string& where, KeyUses& uses) {
    if (fields.is_array()) {
        // Items share their list's path without an index, so equal keys in two records of one list
        // count as one place.
        for (const engine::Json& item : fields) CollectFieldKeys(item, where, uses);
    }
    if (!fields.is_object()) return;
    for (const auto& [name, value] : fields.items()) {
        // A field chosen by its name is handed over whole and is not searched further; only other
        // fields are descended into, with their name added to the path.
        if (NamesKeys(name)) AddStrings(value, where + "." + name, uses);
        else CollectFieldKeys(value, where + "." + name, uses);
    }
}

// Handles one object and then its children, each with the path of names from the file down. An
// object without a name appears as "?".
void CollectObjectKeys(const engine::Json& object, const std::string& path, KeyUses& uses) {
    if (!object.is_object()) return;
    const std::string here = path + "/" + object.value("name", std::string("?"));
    bool translated = false;
    // A separate pass over the components comes first, because the translator may be listed after
    // the label whose text it turns into a key.
    for (const engine::Json& component : object.value("components", engine::Json::array())) {
        translated = translated || component.value("type", std::string()) == "Root.Translator";
    }
    for (const engine::Json& component : object.value("components", engine::Json::array())) {
        const std::string type = component.value("type", std::string());
        const engine::Json fields = component.value("fields", engine::Json::object());
        CollectFieldKeys(fields, here + " " + type, uses);
        const bool label = type == "engine.Text" || type == "Root.Text";
        // A button's "text" is a reference to its label, not a text.
        const engine::Json shown = fields.value("text", engine::Json());
        const std::string text = shown.is_string() ? shown.get<std::string>() : std::string();
        // With a translator on the object, any text of the label counts as a key, even "4_1";
        // without one, only a text that looks like a key does, so a fixed "Play" is left alone.
        // The signs are removed so that the key matches the language sheets.
        if (label && !text.empty() && (translated || LooksLikeKey(text))) uses[Unsigned(text)].insert(here + " " + type);
    }
    for (const engine::Json& child : object.value("children", engine::Json::array())) CollectObjectKeys(child, here, uses);
}

// Scenes and the prefabs under the built-in resources (popups, rows, bubbles, level objects).
void CollectSceneKeys(KeyUses& uses) {
    // Scenes are taken from the top of their folder only, while resources are searched through all
    // subfolders.
    std::vector<fs::path> files = JsonFiles(Assets / "scenes", false);
    for (const fs::path& prefab : JsonFiles(Assets / "resources", true)) files.push_back(prefab);
    for (const fs::path& file : files) {
        const engine::Json json = ReadJson(file);
        // A file that cannot be read is skipped silently here; the minimum key count and the
        // sample keys in the first test guard against a walk that finds too little.
        if (!json.is_object()) continue;
        for (const engine::Json& object : json.value("objects", engine::Json::array())) {
            CollectObjectKeys(object, Relative(file), uses);
        }
    }
}

std::string Where(const fs::path& file, size_t row, const std::string& column) {
    // Index 0 is the first row under the header, which is row 2 when counted from 1 with the
    // header as row 1.
    return Relative(file) + " row " + std::to_string(row + 2) + " " + column;
}

// The timeline rows that show their #text as it is written, not as a key.
bool ShowsTextAsWritten(const std::string& event) {
    // Allows dots on either side, so "TEXT", "..TEXT" and "OBJECTIVE." match, but "TEXT2" does
    // not.
    static const std::regex written(R"(^\.*(TEXT|OBJECTIVE)\.*$)");
    return std::regex_match(event, written);
}

// Cells of every content sheet that hold text keys: timeline lines, navbar titles and chapters, the
// tutorial bubbles' texts ("Guide(key)"); and the keys a level's id names: its briefing text, and for a
// level of the example mode its briefing title.
void CollectSheetKeys(KeyUses& uses) {
    // The group in brackets is the key: "Guide(tut_first_order)" yields "tut_first_order". A cell
    // holding only a speaker does not match.
    static const std::regex bubble(R"(^\w+\((\w+)\)$)");
    // Holds folder names gathered from the locations sheet. They have to be complete before the
    // walk below, which asks for each level row whether its folder is among them.
    std::set<std::string> exampleLevelSheets;
    const Sheet locations = ReadSheet(Assets / "main" / "Locations.json");
    for (const auto& row : locations.rows) {
        if (Sheet::Cell(row, locations.Column("#type")) != "E") continue;
        exampleLevelSheets.insert(Sheet::Cell(row, locations.Column("#gameplayDocument")));
    }
    for (const auto& folder : fs::directory_iterator(Assets)) {
        // Passes over loose files and the language folders, whose rows are texts and not uses of
        // keys.
        if (!folder.is_directory() || folder.path().filename().string().rfind("lang_", 0) == 0) continue;
        for (const fs::path& file : JsonFiles(folder.path(), false)) {
            const Sheet sheet = ReadSheet(file);
            const int event = sheet.Column("#event");
            for (size_t r = 0; r < sheet.rows.size(); ++r) {
                const auto& row = sheet.rows[r];
                // Drops empty keys, so the calls below need not care whether the sheet has the
                // column or the row a value.
                const auto add = [&](const std::string& column, const std::string& key) {
                    if (!key.empty()) uses[key].insert(Where(file, r, column));
                };
                // In a sheet without an #event column the event reads as empty, which is not one
                // of the exceptions, so its #text cells count as keys.
                if (!ShowsTextAsWritten(Sheet::Cell(row, event))) add("#text", Sheet::Cell(row, sheet.Column("#text")));
                add("#navbar_title", Sheet::Cell(row, sheet.Column("#navbar_title")));
                add("#chapter", Sheet::Cell(row, sheet.Column("#chapter")));
                std::smatch speaker;
                // Needs to be a named variable: the match results point into this string and are
                // read after the match.
                const std::string bubbleCell = Sheet::Cell(row, sheet.Column("#bubbleSpeakerId"));
                if (std::regex_match(bubbleCell, speaker, bubble)) add("#bubbleSpeakerId", speaker[1].str());
                const std::string level = Sheet::Cell(row, sheet.Column("#level"));
                const bool levelSheet = file.stem() == "StoryLevels" || file.stem() == "Levels";
                // Ends the work on rows that name no level, so a check meant for other sheets has
                // to go above this line.
                if (level.empty() || !levelSheet) continue;
                // These keys stand in no cell and are built from the id: level "1_1" needs
                // "ui_briefing_content_1_1", and in an example folder also a text under the bare
                // "1_1".
                add("#level (briefing text)", "ui_briefing_content_" + level);
                if (exampleLevelSheets.count(folder.path().filename().string())) add("#level (briefing title)", level);
            }
        }
    }
}

// The duels name their texts by key: the piece kinds' and spells' names and descriptions, and the side
// objectives' texts, in the match-3 configuration document.
void CollectDuelSheetKeys(KeyUses& uses) {
    // The folder of the duel sheets is not fixed here but looked up by id. If several rows carried
    // that id, the last one would win.
    const Sheet documents = ReadSheet(Assets / "main" / "Spreadsheets.json");
    std::string document;
    for (const auto& row : documents.rows) {
        if (Sheet::Cell(row, documents.Column("#id")) == "M3_Config") document = Sheet::Cell(row, documents.Column("#value"));
    }
    // A failed ASSERT leaves only this function; the calling test goes on but is marked as failed.
    // It also requires the function to return void.
    ASSERT_FALSE(document.empty()) << "the demo ships its duels";
    const std::map<std::string, std::vector<std::string>> keyColumns{
        {"Tiles", {"#name", "#description"}},
        {"Spells", {"#name", "#description"}},
        {"Objectives", {"#display_name", "#description_without_param", "#description_with_param"}}};
    for (const auto& [worksheet, columns] : keyColumns) {
        // Each worksheet is a file in the document's folder, such as Tiles.json, and only the
        // columns listed for it are read.
        const fs::path file = Assets / document / (worksheet + ".json");
        const Sheet sheet = ReadSheet(file);
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            for (const std::string& column : columns) {
                const std::string key = Sheet::Cell(sheet.rows[r], sheet.Column(column));
                if (!key.empty()) uses[key].insert(Where(file, r, column));
            }
        }
    }
}

std::string Describe(const std::string& key, const std::set<std::string>& where) {
    std::string text = "\"" + key + "\" used in";
    for (const std::string& place : where) text += "\n    " + place;
    return text;
}

// Collects all uses first and then checks each key against each language. The lookups use EXPECT,
// so one run lists all the missing texts and not just the first.
TEST(ShownTextKeys, EveryKeyTheScenesAndSheetsShowHasItsTextInEveryShippedLanguage) {
    const auto languages = ShippedLanguages();
    // Without this and the count of keys below, the loops would pass by having nothing to check.
    ASSERT_GE(languages.size(), 2u) << "the demo ships two languages";
    KeyUses uses;
    CollectSceneKeys(uses);
    CollectSheetKeys(uses);
    CollectDuelSheetKeys(uses);
    ASSERT_GT(uses.size(), 50u) << "the walk found the demo's keys";
    // Known keys of different forms, so that a collector which stops finding its kind is noticed
    // even while the total stays above 50.
    for (const char* sample : {"ui_briefing_content_1_1", "4_1", "story_diner_intro1_1", "intro_text_1",
                               "navbar_diner_1", "tut_first_order", "objective_diner_no_burn", "dialogue_diner_table_guest_1",
                               "m3_spell_mend", "so_m3_combo_desc"}) {
        EXPECT_TRUE(uses.count(sample)) << "the walk finds " << sample;
    }
    for (const auto& [language, texts] : languages) {
        for (const auto& [key, where] : uses) {
            const auto text = texts.find(key);
            // A key whose text is empty fails just like a key that is absent.
            EXPECT_TRUE(text != texts.end() && !text->second.empty())
                << "no " << language << " text for " << Describe(key, where);
        }
    }
}

// Compares languages in both directions, so a key missing on either side is reported. It covers
// keys that no scene or sheet uses, but looks only at their presence and not at whether the text
// is empty.
TEST(ShownTextKeys, EachLanguageTranslatesTheSameKeys) {
    const auto languages = ShippedLanguages();
    for (const auto& [language, texts] : languages) {
        for (const auto& [otherLanguage, otherTexts] : languages) {
            for (const auto& [key, text] : texts) {
                EXPECT_TRUE(otherTexts.count(key)) << "\"" << key << "\" has a " << language << " text ("
                                                   << text << ") but no " << otherLanguage << " one";
            }
        }
    }
}

// The fail popup builds its keys in code: shown in the booted base scene, each of its labels reads a
// text, and no label on any loaded scene shows a key between missing-text signs.
class FailPopupTextsTest : public BaseSceneTest {};

TEST_F(FailPopupTextsTest, TheFailPopupShowsTextsNotKeys) {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    ASSERT_NE(launcher, nullptr);
    ROOT_ConfirmationPopup* popup = ui()->ConfirmationPopup();
    ASSERT_NE(popup, nullptr);
    launcher->OnFailLevel();
    // Lets a few frames pass between the failed level and the reading of the labels, so the popup
    // has time to show its texts.
    frames(4);
    // The sweep over the loaded scenes recognises a missing text by its signs, so with this switch
    // off it would prove nothing.
    ASSERT_TRUE(CONSTANTS::IF_SHOW_MISSING_TRANSLATION) << "a missing text is shown between signs";
    const std::string sign = CONSTANTS::MISSING_TRANSLATION_SIGN;
    const std::map<std::string, const engine::Text*> labels{{"title", popup->titleText.get()},
                                                            {"message", popup->descriptionText.get()},
                                                            {"confirm", popup->okText.get()},
                                                            {"cancel", popup->cancelText.get()}};
    // The texts are English, so the booted scene has to run in English. The names on the left must
    // match those of the labels map, because at() throws on a name it does not find.
    const std::map<std::string, std::string> expected{
        {"title", "Level failed"}, {"message", "Do you want to try again?"}, {"confirm", "Retry"}, {"cancel", "Give up"}};
    for (const auto& [part, label] : labels) {
        ASSERT_NE(label, nullptr) << part;
        EXPECT_EQ(label->text(), expected.at(part)) << part;
    }
    // Goes beyond the popup to the labels of all loaded scenes, and reports the object's name with
    // the text it shows.
    for (engine::Scene* scene : engine::SceneManager::loadedScenes()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            for (const engine::Text* label : root->getComponentsInChildren<engine::Text>(true)) {
                const std::string& text = label->text();
                // A text must be longer than two signs to count. Otherwise a label showing only
                // the sign itself would both begin and end with it and be taken for a missing
                // text.
                const bool missing = text.size() > 2 * sign.size() && text.rfind(sign, 0) == 0 &&
                                     text.compare(text.size() - sign.size(), sign.size(), sign) == 0;
                EXPECT_FALSE(missing) << label->gameObject().name() << " shows " << text;
            }
        }
    }
}

}  // namespace
}  // namespace Root
