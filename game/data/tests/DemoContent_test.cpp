#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/util/Extensions.h"
#include "game/data/economy/BalanceParameterModifier.h"  // ROOT_LevelModifiersSheet.h needs it complete
#include "game/data/economy/BalanceSheet.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/levels/ROOT_LevelModifiersSheet.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/data/sheets/DictionarySheet.h"
#include "game/data/sheets/MasterValuesSheet.h"
#include "game/data/sheets/ROOT_ChanceSheet.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/sheets/TutorialsSheet.h"
#include "game/data/tests/DemoAssets.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

// Files the platform layer reads, not sheets: scenes, built-in resources, input, animation and audio data,
// shipped images.
bool isPlatformData(std::string_view file) {
    for (std::string_view folder : {"scenes/", "resources/", "input/", "animators/", "skeletons/", "audio/", "Art/"}) {
        if (file.starts_with(folder)) return true;
    }
    return false;
}

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

fs::path assets() { return demoAssets(); }

// Reads every sheet file of the shipped demo content with the sheet class its owner uses, and records
// which files were read, so a file no class reads is noticed too.
class DemoContentTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        engine::Paths::setShipped(assets());
        config = engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>();
        config->mainSpreadSheetId = configFields("Root.ROOT_MainConfig").value("mainSpreadSheetId", "");
        IMainManagerServices::SetConfig(config);
    }
    void TearDown() override {
        IMainManagerServices::SetConfig(nullptr);
        SheetTest::TearDown();
    }

    void loadMainSpreadSheet() {
        ASSERT_TRUE(load(main));
        for (const std::string& tab :
             {config->SpreadsheetsSheetName(), config->ResourcesSheetName(), config->LocationsSheetName(),
              config->NavbarsSheetName(), config->StoryLevelsSheetName(), config->MasterValuesSheetName(),
              config->TutorialsSheetName()}) {
            read.insert(config->MainSpreadSheetId() + "/" + tab + ".json");
        }
        const CutscenesSpreadSheet& cutscenes = *main.CutscenesSpreadSheet();
        for (const CutsceneType type : {CutsceneType::Intro, CutsceneType::Outro, CutsceneType::Credits}) {
            const std::string tab = *CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(type);
            read.insert(cutscenes.SpreadsheetId() + "/" + tab + ".json");
            const ROOT_TimelineSheet* sheet = cutscenes.GetTimelineSheetFromCutsceneType(type);
            ASSERT_NE(sheet, nullptr) << tab;
            expectNamesShipped(*sheet, cutscenes.SpreadsheetId() + "/" + tab);
        }
    }

    std::string text(const std::string& document, const std::string& tab) {
        read.insert(document + "/" + tab + ".json");
        return engine::readText(assets() / document / (tab + ".json")).value_or("");
    }

    // Every mode's demo ships tutorials.
    void loadModeConfig(const std::string& document) {
        const std::string name = "TM_Config/";
        MasterValuesSheet masterValues(text(document, config->MasterValuesSheetName()), name + "MasterValues");
        BalanceSheet balance(text(document, config->BalanceSheetName()), name + "Balance");
        TutorialsSheet tutorials(text(document, config->TutorialsSheetName()), name + "Tutorials");
        LocationsSheet locations(text(document, config->LocationsSheetName()), name + "Locations", false);
        EXPECT_FALSE(masterValues.Rows().empty());
        EXPECT_FALSE(balance.Rows().empty());
        EXPECT_FALSE(tutorials.Rows().empty()) << document;
        EXPECT_TRUE(tutorials.IsSheetValid()) << document;
        EXPECT_FALSE(locations.Rows().empty());
    }

    // The levels tab of a gameplay document and its modifiers column of every level.
    void loadGameplayDocument(const std::string& location, const std::string& document, const std::string& type) {
        const ROOT_LevelsSheet levels(text(document, "Levels"), location);
        ASSERT_FALSE(levels.Rows().empty()) << document;
        const std::string modifiers = text(document, "LevelModifiers");
        for (const auto& [levelId, data] : levels.Rows()) {
            EXPECT_EQ(levelId.substr(0, levelId.find('_') + 1), location.substr(0, location.find('_') + 1));
            const ROOT_LevelModifiersSheet sheet(modifiers, levelId.substr(levelId.find('_') + 1),
                                                 document + "(" + levelId + ")/LevelModifiers");
            EXPECT_TRUE(sheet.IsSheetValid()) << levelId;
            const std::string levelName = levelId.substr(levelId.find('_') + 1);
            if (type == "MRG") markBoardLevelSheets(document, {"LevelSettings", "LevelSoftFails", levelName});
            else if (type == "M3") markBoardLevelSheets(document, {"LevelSettings", levelName});
            else loadGameplayTimeline(document, levelName);
        }
        loadLevelColumnSheets(levels, document);
    }

    // A board level's worksheets (a merge level's settings, soft fails and layout, a duel's settings and
    // board): only the mode's library reads them, and its tests read the shipped files.
    void markBoardLevelSheets(const std::string& document, const std::vector<std::string>& tabs) {
        for (const std::string& tab : tabs) {
            EXPECT_TRUE(fs::exists(assets() / document / (tab + ".json"))) << document << "/" << tab;
            read.insert(document + "/" + tab + ".json");
        }
    }

    // A level's gameplay timeline, where the level has one: a sheet named by the level's number and flags.
    void loadGameplayTimeline(const std::string& document, const std::string& levelName) {
        if (!fs::exists(assets() / document / (levelName + ".json"))) return;
        const ROOT_TimelineSheet sheet(text(document, levelName), "LevelGameplayTimeline");
        EXPECT_FALSE(sheet.Rows().empty()) << document << "/" << levelName;
        expectNamesShipped(sheet, document + "/" + levelName);
    }

    // The time-management sheets a gameplay document may have: each has a column for every level
    // (a missing one would be warned about).
    void loadLevelColumnSheets(const ROOT_LevelsSheet& levels, const std::string& document) {
        for (const char* tab : {"Orders", "OrderTargets", "Customers", "Critter"}) {
            if (!fs::exists(assets() / document / (std::string(tab) + ".json"))) continue;
            const std::string sheetText = text(document, tab);
            for (const auto& [levelId, data] : levels.Rows()) {
                const ROOT_ChanceSheet sheet(sheetText, levelId.substr(levelId.find('_') + 1),
                                             document + "(" + levelId + ")/" + tab);
                EXPECT_TRUE(sheet.IsSheetValid()) << levelId << " " << tab;
            }
        }
    }

    // Every sheet of a location's story document, each naming only shipped content.
    void loadStoryDocument(const std::string& document) {
        for (const std::string& file : engine::listFiles(assets() / document)) {
            const std::string tab = fs::path(file).stem().string();
            ROOT_TimelineSheet sheet;
            // The type only marks the sheet as that cutscene.
            CutscenesSpreadSheet::FillTimelineSheet(sheet, CutsceneType::Intro, text(document, tab));
            EXPECT_FALSE(sheet.Rows().empty()) << document << "/" << tab;
            expectNamesShipped(sheet, document + "/" + tab);
        }
    }

    // The scenes, actor templates and themes a timeline's rows name are shipped files.
    static void expectNamesShipped(const ROOT_TimelineSheet& sheet, const std::string& where) {
        using Scan = std::vector<std::string> (*)(const ROOT_TimelineSheet&);
        const std::pair<const char*, Scan> named[] = {{"scenes", &Extensions::GetAllScenes},
                                                      {"resources/Actors", &Extensions::GetAllActors},
                                                      {"resources/Themes", &Extensions::GetAllThemes}};
        for (const auto& [folder, scan] : named) {
            for (const std::string& name : scan(sheet)) {
                EXPECT_TRUE(fs::exists(assets() / folder / (name + ".json")))
                    << where << " names a missing " << folder << "/" << name;
            }
        }
    }

    // Both language documents, every language of each, with the same keys in every language.
    void loadLanguages() {
        const engine::Json languageConfig = configFields("Root.LanguageConfig");
        for (const char* key : {"langDocument", "commonLangDocument"}) {
            const std::string document = languageConfig.value(key, "");
            std::set<std::string> firstKeys;
            for (const std::string& file : engine::listFiles(assets() / document)) {
                const std::string language = fs::path(file).stem().string();
                const DictionarySheet sheet(text(document, language), document + "/" + language);
                std::set<std::string> keys;
                for (const auto& [id, value] : sheet.Rows()) keys.insert(id);
                if (firstKeys.empty()) firstKeys = keys;
                EXPECT_EQ(keys, firstKeys) << document << "/" << language;
            }
            EXPECT_GE(engine::listFiles(assets() / document).size(), 2u) << document;
        }
    }

    ROOT_MainConfig* config = nullptr;
    ROOT_MainSpreadSheet main{""};
    std::set<std::string> read;
};

TEST_F(DemoContentTest, EverySheetReadsWithoutErrors) {
    engine::LogCapture log;
    main = ROOT_MainSpreadSheet(config->MainSpreadSheetId());
    ASSERT_NO_FATAL_FAILURE(loadMainSpreadSheet());

    for (const char* key : {"TM_Config", "E_Config", "MRG_Config", "M3_Config"}) {
        std::string modeConfig;
        ASSERT_TRUE(main.TryGetSpreadSheetId(key, modeConfig)) << key;
        loadModeConfig(modeConfig);
    }
    // The merge mode's own worksheets: the objective texts are the framework's sheet; the rest only the
    // mode's library reads, and its tests read the shipped files (the data layer cannot).
    std::string mergeConfig;
    ASSERT_TRUE(main.TryGetSpreadSheetId("MRG_Config", mergeConfig));
    const ROOT_ObjectiveSheet objectives(text(mergeConfig, "Objectives"), "Merge_Config/Objectives");
    EXPECT_FALSE(objectives.Rows().empty());
    for (const char* tab : {"Pieces", "Productable", "EnergyOrb", "Coin", "Hierarchies"}) read.insert(mergeConfig + "/" + tab + ".json");
    // The duels' worksheets likewise: the content check and the mode's tests read them.
    std::string duelConfig;
    ASSERT_TRUE(main.TryGetSpreadSheetId("M3_Config", duelConfig));
    const ROOT_ObjectiveSheet duelObjectives(text(duelConfig, "Objectives"), "M3_Config/Objectives");
    EXPECT_FALSE(duelObjectives.Rows().empty());
    for (const char* tab : {"Tiles", "Spells", "Characters", "Opponents", "InventoryItems"})
        read.insert(duelConfig + "/" + tab + ".json");
    for (const auto& [scene, location] : main.LocationsSheet()->Rows()) {
        if (fs::exists(assets() / location.gameplayDocument)) {
            loadGameplayDocument(scene, location.gameplayDocument, location.type.value_or(""));
        }
        if (fs::exists(assets() / location.storyDocument)) loadStoryDocument(location.storyDocument);
    }
    loadLanguages();

    for (const std::string& file : engine::listFiles(assets(), engine::ListMode::Recursive)) {
        if (isPlatformData(file)) continue;
        EXPECT_TRUE(read.contains(file)) << "no sheet class reads " << file;
    }
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(debug->ErrorLog().empty()) << debug->ErrorLog().front();
    EXPECT_TRUE(debug->WarningLog().empty()) << debug->WarningLog().front();
}

// The story levels and the navbar pages list the same levels, each on a known location, and the levels
// the configuration names exist.
TEST_F(DemoContentTest, TheLevelSheetsAgree) {
    main = ROOT_MainSpreadSheet(config->MainSpreadSheetId());
    ASSERT_NO_FATAL_FAILURE(loadMainSpreadSheet());
    const LocationsSheet& locations = *main.LocationsSheet();
    const ROOT_LevelsHierarchy hierarchy(*main.NavbarSheet(), [&locations](const std::string& levelId) {
        const auto& scenes = locations.LocationIdToLocationName();
        const auto found = scenes.find(std::stoi(levelId));
        return found == scenes.end() ? std::string() : found->second;
    });
    std::set<std::string> navbarLevels;
    for (const auto& level : hierarchy.Levels()) {
        navbarLevels.insert(level->id);
        EXPECT_TRUE(locations.Rows().contains(level->location)) << level->id;
    }
    std::set<std::string> storyLevels;
    for (const auto& [id, data] : main.StoryLevelsSheet()->Rows()) storyLevels.insert(id);
    EXPECT_EQ(navbarLevels, storyLevels);

    const engine::Json mainConfig = configFields("Root.ROOT_MainConfig");
    for (const char* key : {"collectiblesRequiredLevel", "lastLevelWithHints"}) {
        EXPECT_TRUE(hierarchy.DoesLevelExist(mainConfig.value(key, ""))) << key;
    }
    std::set<std::string> types;
    for (const auto& [scene, location] : locations.Rows()) types.insert(location.type.value_or(""));
    EXPECT_EQ(types, (std::set<std::string>{"TM", "MRG", "M3", "E"}));
}


// The component types of every object of a scene file, by object name.
using SceneObjects = std::map<std::string, std::set<std::string>>;

void collectObjects(const engine::Json& object, SceneObjects& objects) {
    std::set<std::string>& types = objects[object.value("name", "")];
    for (const auto& component : object.value("components", engine::Json::array())) types.insert(component.value("type", ""));
    for (const auto& child : object.value("children", engine::Json::array())) collectObjects(child, objects);
}

SceneObjects sceneObjects(const std::string& relative) {
    SceneObjects objects;
    for (const auto& object : demoJson(relative).value("objects", engine::Json::array())) collectObjects(object, objects);
    return objects;
}

// A place cell's names: its "&" sequence, each without its "(key=value)" parameters.
Texts placeNames(const std::string& cell) {
    Texts names;
    size_t start = 0;
    while (start <= cell.size()) {
        const size_t end = std::min(cell.find('&', start), cell.size());
        const std::string part = cell.substr(start, end - start);
        names.push_back(part.substr(0, part.find('(')));
        start = end + 1;
    }
    return names;
}

// The diner's gameplay sheets and its levels' side objectives name only objects its scene holds, of the
// kind the row or objective needs: a renamed place, stocker or station would otherwise leave a level's
// row failing or its objective silently watching nothing.
TEST_F(DemoContentTest, TheDinersLevelsNameOnlyObjectsOfItsScene) {
    const SceneObjects scene = sceneObjects("scenes/1_diner.json");
    const auto carries = [&scene](const std::string& name, const std::string& typePart) {
        const auto found = scene.find(name);
        if (found == scene.end()) return false;
        for (const std::string& type : found->second) {
            if (type.find(typePart) != std::string::npos) return true;
        }
        return false;
    };
    // Per row kind: the cells that name scene objects and the component each must carry.
    const struct {
        const char* event;
        bool places;  // else the first actor
        const char* component;
    } rows[] = {{"ORDER", true, "OrderTarget"},          {"INIT_SC", true, "OrderTarget"},
                {"STOCKER", false, "TM_Stocker"},        {"INIT_AO", true, "TM_ActionOperativeTarget"},
                {"CLICKABLE_ACTOR", true, "PathTarget"}, {"TRY_REACH_TARGET", true, "PathTarget"}};
    for (int level = 1; level <= 5; ++level) {
        const std::string tab = std::to_string(level);
        SCOPED_TRACE("gameplay_diner/" + tab);
        const ROOT_TimelineSheet sheet(text("gameplay_diner", tab), tab);
        ASSERT_FALSE(sheet.Rows().empty());
        for (const TimelineSheetData& row : sheet.Rows()) {
            for (const auto& kind : rows) {
                if (row.EventName() != kind.event) continue;
                Texts names = kind.places || row.actors.empty() ? Texts{} : Texts{row.actors.front()};
                for (const std::string& cell : kind.places ? row.places : Texts{}) {
                    for (const std::string& name : placeNames(cell)) names.push_back(name);
                }
                EXPECT_FALSE(names.empty()) << row.EventName();
                for (const std::string& name : names) EXPECT_TRUE(carries(name, kind.component)) << kind.event << " " << name;
            }
        }
    }
    const struct {
        const char* field;
        const char* component;
    } watched[] = {{"cookerNames", "ItemCooker"}, {"progressBarNames", "TM_ProgressPoint"}, {"stockerNames", "TM_Stocker"}};
    for (int level = 2; level <= 5; ++level) {
        const std::string file = "resources/Level/1_" + std::to_string(level) + ".json";
        SCOPED_TRACE(file);
        const engine::Json levelObject = demoJson(file).value("objects", engine::Json::array()).at(0);
        for (const auto& component : levelObject.value("components", engine::Json::array())) {
            const engine::Json fields = component.value("fields", engine::Json::object());
            for (const auto& [field, kind] : watched) {
                for (const auto& name : fields.value(field, engine::Json::array())) {
                    EXPECT_TRUE(carries(name.get<std::string>(), kind)) << field << " " << name.get<std::string>();
                }
            }
        }
    }
}

}  // namespace
}  // namespace Root::testing_sheets
