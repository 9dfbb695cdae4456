#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/data/sheets/DictionarySheet.h"
#include "game/data/tests/DemoAssets.h"
#include "game/data/tests/DemoStoryTest.h"

// The demo's timelines against the content they name, read as the shipped files: actor templates with a
// skeleton per facing that holds every animation a row asks for, places that stand on the movement graph
// of the scene the timeline opens, and texts the language sheets know.
namespace Root::testing_sheets {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// One row of a timeline sheet file, its cells by column name; a missing column reads as empty.
struct TimelineRow {
    std::map<std::string, std::string> cells;

    std::string cell(const std::string& column) const {
        const auto found = cells.find(column);
        return found == cells.end() ? std::string() : found->second;
    }
    Words words(const std::string& column) const {
        return engine::split(cell(column), ' ', engine::SplitOptions::RemoveEmpty);
    }
    // Without the dots that join rows into one block.
    std::string keyword() const { return engine::trim(cell("#event"), ". "); }
    bool is(std::initializer_list<const char*> keywords) const {
        for (const char* keyword : keywords) {
            if (this->keyword() == keyword) return true;
        }
        return false;
    }
};

struct Timeline {
    std::string name;  // document/tab
    bool cutscene = false;
    Words columns;
    std::vector<TimelineRow> rows;

    // The scene its SCENE row makes the active one; empty when none does.
    std::string scene() const {
        for (const TimelineRow& row : rows) {
            if (row.is({"SCENE"}) && row.cell("#arg") == "1" && !row.words("#actor").empty()) {
                return row.words("#actor").front();
            }
        }
        return {};
    }
};

Timeline readTimeline(const std::string& document, const std::string& tab, bool cutscene) {
    Timeline timeline{document + "/" + tab, cutscene, {}, {}};
    const engine::Json file = demoJson(fs::path(document) / (tab + ".json"));
    if (!file.is_object() || !file.contains("values") || file["values"].empty()) return timeline;
    const engine::Json& values = file["values"];
    for (const auto& cell : values[0]) timeline.columns.push_back(engine::cellText(cell));
    for (size_t r = 1; r < values.size(); ++r) {
        TimelineRow row;
        for (size_t c = 0; c < values[r].size() && c < timeline.columns.size(); ++c) {
            row.cells[timeline.columns[c]] = engine::trim(engine::cellText(values[r][c]));
        }
        timeline.rows.push_back(std::move(row));
    }
    return timeline;
}

// The objects of a scene file by the path a reference names them with ("1_diner/Ground/Door").
struct SceneFile {
    std::map<std::string, engine::Json> objects;

    Words withComponent(const std::string& type) const {
        Words found;
        for (const auto& [path, object] : objects) {
            if (component(path, type)) found.push_back(path);
        }
        return found;
    }
    const engine::Json* component(const std::string& path, const std::string& type) const {
        const auto object = objects.find(path);
        if (object == objects.end()) return nullptr;
        // A rectangle transform is the object's transform, referred to like a component.
        if (object->second.contains("transform") && object->second["transform"].value("type", "") == type) {
            return &object->second["transform"];
        }
        for (const auto& entry : object->second["components"]) {
            if (entry.value("type", "") == type) return &entry;
        }
        return nullptr;
    }
    // The object's position, (0, 0) without a transform.
    std::array<double, 2> position(const std::string& path) const {
        const engine::Json& object = objects.at(path);
        if (!object.contains("transform") || !object["transform"].contains("position")) return {0, 0};
        const engine::Json& at = object["transform"]["position"];
        return {at[0].get<double>(), at[1].get<double>()};
    }
    static std::string leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
};

void collectObjects(const engine::Json& object, const std::string& parent, SceneFile& scene) {
    const std::string path = parent.empty() ? object.value("name", "") : parent + "/" + object.value("name", "");
    scene.objects[path] = object;
    for (const auto& child : object.value("children", engine::Json::array())) collectObjects(child, path, scene);
}

SceneFile readScene(const std::string& name) {
    SceneFile scene;
    const engine::Json file = demoJson(fs::path("scenes") / (name + ".json"));
    if (!file.is_object()) return scene;
    for (const auto& object : file.value("objects", engine::Json::array())) collectObjects(object, "", scene);
    return scene;
}

// The referenced object's path; empty for null or anything that is not a reference.
std::string refPath(const engine::Json& value) {
    return value.is_object() ? value.value("ref", "") : std::string();
}

// Every reference in a JSON value: the object path it names and the component type, empty for an object.
void collectRefs(const engine::Json& value, std::vector<std::pair<std::string, std::string>>& refs) {
    if (value.is_object() && value.contains("ref")) {
        refs.emplace_back(refPath(value), value.value("component", ""));
        return;
    }
    if (!value.is_structured()) return;
    for (const auto& element : value) collectRefs(element, refs);
}

const engine::Json& fieldsOf(const engine::Json* component) {
    static const engine::Json none = engine::Json::object();
    return component && component->contains("fields") ? (*component)["fields"] : none;
}

// The movement grid's cell holding a point of the grid's own space: 26 columns A..Z of 1.2 units from
// x -15.6, 26 rows counted from 1 downwards from y 23.4.
std::string gridCell(double x, double y) {
    const int column = static_cast<int>(std::floor((x + 15.6) / 1.2));
    const int row = static_cast<int>(std::floor((23.4 - y) / 1.2)) + 1;
    if (column < 0 || column >= 26 || row < 1 || row > 26) return "outside";
    return std::string(1, static_cast<char>('A' + column)) + std::to_string(row);
}

constexpr const char* NodeType = "Root.ROOT_MovementGraphNode";
constexpr const char* ActorType = "Root.ROOT_Actor";

// Node names of the graph and names of its path targets: the places a timeline may name.
std::set<std::string> placesOf(const SceneFile& scene) {
    std::set<std::string> places;
    for (const std::string& node : scene.withComponent(NodeType)) places.insert(SceneFile::leaf(node));
    for (const std::string& target : scene.withComponent("Root.ROOT_PathTarget")) places.insert(SceneFile::leaf(target));
    return places;
}

// Every skeleton of an actor template by its field ("skeletonS"), loaded from the shipped files; null for
// one that is not named or does not load, and for all of them without a template.
using Skeletons = std::map<std::string, std::shared_ptr<const engine::SkeletonData>>;

Skeletons skeletonsOf(const std::string& templateName) {
    Skeletons skeletons;
    SceneFile file;
    const engine::Json actor = demoJson(fs::path("resources/Actors") / (templateName + ".json"));
    if (actor.is_object()) {
        for (const auto& object : actor.value("objects", engine::Json::array())) collectObjects(object, "", file);
    }
    const engine::Json& fields = fieldsOf(file.component(templateName, ActorType));
    for (const char* field : {"defaultSkeleton", "skeletonS", "skeletonE", "skeletonN", "skeletonSit"}) {
        const std::string name = fields.value(field, "");
        skeletons[field] = name.empty() ? nullptr
                                        : engine::SkeletonData::parse(
                                              engine::readText(demoAssets() / "skeletons" / (name + ".json")).value_or(""),
                                              name);
    }
    return skeletons;
}

// The skeleton field an animation's "skl" picks; W shows the E skeleton mirrored.
std::string skeletonField(const std::string& skl) {
    const std::string facing = engine::toLower(skl);
    if (facing == "s") return "skeletonS";
    if (facing == "e" || facing == "w") return "skeletonE";
    if (facing == "n") return "skeletonN";
    if (facing == "sit") return "skeletonSit";
    return "defaultSkeleton";
}

class DemoTimelinesTest : public DemoStoryTest {
protected:
    // The game's cutscenes and every sheet of each location's story document.
    std::vector<Timeline> timelines() const {
        std::vector<Timeline> all;
        const std::string cutscenes = main->CutscenesSpreadSheet()->SpreadsheetId();
        for (const CutsceneType type : {CutsceneType::Intro, CutsceneType::Outro, CutsceneType::Credits}) {
            all.push_back(readTimeline(cutscenes, *CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(type), true));
        }
        for (const auto& [scene, location] : main->LocationsSheet()->Rows()) {
            for (const std::string& file : engine::listFiles(demoAssets() / location.storyDocument)) {
                all.push_back(readTimeline(location.storyDocument, fs::path(file).stem().string(), false));
            }
        }
        return all;
    }
};

TEST_F(DemoTimelinesTest, EverySheetHasTheTimelineColumnsAndPlaysInAFewSeconds) {
    for (const Timeline& timeline : timelines()) {
        SCOPED_TRACE(timeline.name);
        EXPECT_FALSE(timeline.rows.empty());
        for (const char* column : {"#event", "#delay", "#actor", "#place", "#arg"}) {
            EXPECT_NE(std::find(timeline.columns.begin(), timeline.columns.end(), column), timeline.columns.end())
                << column;
        }
        // Headless runs play every timeline frame by frame.
        double delays = 0;
        for (const TimelineRow& row : timeline.rows) delays += std::strtod(row.cell("#delay").c_str(), nullptr);
        EXPECT_LE(delays, timeline.cutscene ? 6.0 : 3.0);
    }
}

TEST_F(DemoTimelinesTest, EveryActorIsSpawnedBeforeItActsAndHasATemplateWithASkeletonPerFacing) {
    for (const Timeline& timeline : timelines()) {
        SCOPED_TRACE(timeline.name);
        std::set<std::string> spawned;
        for (const TimelineRow& row : timeline.rows) {
            if (row.is({"SPAWN"})) {
                for (const std::string& actor : row.words("#actor")) spawned.insert(actor);
            } else if (row.is({"ACT", "DIALOGUE", "DESPAWN", "TELEPORT"})) {
                for (const std::string& actor : row.words("#actor")) EXPECT_TRUE(spawned.contains(actor)) << actor;
            }
        }
        for (const std::string& actor : spawned) {
            for (const auto& [field, skeleton] : skeletonsOf(FUNCTIONS::GetActorTemplateName(actor))) {
                EXPECT_NE(skeleton, nullptr) << actor << " " << field;
            }
        }
    }
}

TEST_F(DemoTimelinesTest, EveryAnimationARowAsksForIsInTheSkeletonItNames) {
    for (const Timeline& timeline : timelines()) {
        SCOPED_TRACE(timeline.name);
        for (const TimelineRow& row : timeline.rows) {
            if (!row.is({"SPAWN", "ACT", "DIALOGUE"}) || row.words("#actor").empty()) continue;
            const Skeletons skeletons = skeletonsOf(FUNCTIONS::GetActorTemplateName(row.words("#actor").front()));
            for (const std::string& word : row.words("#arg")) {
                // "~walk" names the walk of the row's moves.
                const auto params = FUNCTIONS::GetTimelineParams(engine::trimStart(word, "~"), "animation");
                const std::string animation = params.at("animation");
                const auto skl = params.find("skl");
                bool found = false;
                for (const auto& [field, skeleton] : skeletons) {
                    if (skl != params.end() && field != skeletonField(skl->second)) continue;
                    found = found || (skeleton && skeleton->findAnimation(animation));
                }
                EXPECT_TRUE(found) << row.cell("#event") << " " << row.cell("#actor") << " " << word;
            }
        }
    }
}

TEST_F(DemoTimelinesTest, EveryPlaceIsANodeOrAPathTargetOfTheSceneTheTimelineOpens) {
    for (const Timeline& timeline : timelines()) {
        SCOPED_TRACE(timeline.name);
        const std::set<std::string> places = placesOf(readScene(timeline.scene()));
        for (const TimelineRow& row : timeline.rows) {
            if (!row.is({"SPAWN", "ACT", "DIALOGUE", "TELEPORT"})) continue;
            for (const std::string& word : row.words("#place")) {
                // After an "@" comes the walk of the move, not the place.
                EXPECT_TRUE(places.contains(word.substr(0, word.find('@')))) << row.cell("#event") << " " << word;
            }
        }
    }
}

TEST_F(DemoTimelinesTest, EveryTextARowShowsIsInTheLanguageSheetsOfEveryLanguage) {
    const engine::Json languageConfig = configFields("Root.LanguageConfig");
    std::map<std::string, std::set<std::string>> keysByLanguage;
    for (const char* key : {"langDocument", "commonLangDocument"}) {
        const std::string document = languageConfig.value(key, "");
        for (const std::string& file : engine::listFiles(demoAssets() / document)) {
            const std::string language = fs::path(file).stem().string();
            const DictionarySheet sheet(engine::readText(demoAssets() / document / file).value_or(""),
                                        document + "/" + language);
            for (const auto& [id, value] : sheet.Rows()) keysByLanguage[language].insert(id);
        }
    }
    ASSERT_GE(keysByLanguage.size(), 2u);
    for (const Timeline& timeline : timelines()) {
        SCOPED_TRACE(timeline.name);
        for (const TimelineRow& row : timeline.rows) {
            // Objectives, awards and story texts show their text as written.
            if (row.cell("#text").empty() || row.is({"OBJECTIVE", "AWARD", "TEXT"})) continue;
            for (const auto& [language, keys] : keysByLanguage) {
                EXPECT_TRUE(keys.contains(row.cell("#text"))) << language << " " << row.cell("#text");
            }
        }
    }
}

// Each location scene holds one grid with one graph. Its nodes are the graph object's direct children,
// named after the grid cell they stand in, linked both ways to neighbours on the side the link names, and
// all reachable from one another; each path target stands on one of them.
TEST_F(DemoTimelinesTest, EveryLocationSceneHasOneConnectedMovementGraph) {
    // Neighbours are listed N, E, S, W: the side each must lie on, and the opposite link.
    constexpr std::array<std::array<int, 2>, 4> side{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    for (const auto& [sceneName, location] : main->LocationsSheet()->Rows()) {
        SCOPED_TRACE(sceneName);
        const SceneFile scene = readScene(sceneName);
        const Words grids = scene.withComponent("Root.ROOT_MovementGrid");
        const Words graphs = scene.withComponent("Root.ROOT_MovementGraph");
        ASSERT_EQ(grids.size(), 1u);
        ASSERT_EQ(graphs.size(), 1u);
        EXPECT_TRUE(graphs[0].starts_with(grids[0] + "/"));
        const std::string graph = graphs[0];

        std::set<std::string> nodes;
        for (const std::string& node : scene.withComponent(NodeType)) {
            EXPECT_EQ(node.substr(0, node.rfind('/')), graph) << node << " is not a node of the graph";
            nodes.insert(node);
        }
        ASSERT_FALSE(nodes.empty());
        std::map<std::string, Words> links;
        for (const std::string& node : nodes) {
            const auto [x, y] = scene.position(node);
            EXPECT_EQ(SceneFile::leaf(node), gridCell(x, y)) << node;
            const engine::Json& neighbours = fieldsOf(scene.component(node, NodeType)).value("neighbours", engine::Json::array());
            for (size_t d = 0; d < neighbours.size() && d < 4; ++d) {
                const std::string other = refPath(neighbours[d]);
                if (other.empty()) continue;
                ASSERT_TRUE(nodes.contains(other)) << node << " links " << other;
                const auto [ox, oy] = scene.position(other);
                EXPECT_GT((ox - x) * side[d][0] + (oy - y) * side[d][1], 0) << node << " -> " << other;
                const engine::Json& back = fieldsOf(scene.component(other, NodeType)).value("neighbours", engine::Json::array());
                EXPECT_EQ(back.size() > (d + 2) % 4 ? refPath(back[(d + 2) % 4]) : "", node) << other << " links back";
                links[node].push_back(other);
            }
        }
        std::set<std::string> reached{*nodes.begin()};
        for (Words open{*nodes.begin()}; !open.empty();) {
            const std::string next = open.back();
            open.pop_back();
            for (const std::string& other : links[next]) {
                if (reached.insert(other).second) open.push_back(other);
            }
        }
        EXPECT_EQ(reached, nodes);

        const Words targets = scene.withComponent("Root.ROOT_PathTarget");
        EXPECT_FALSE(targets.empty());
        for (const std::string& target : targets) {
            const std::string node = refPath(fieldsOf(scene.component(target, "Root.ROOT_PathTarget")).value("node", engine::Json()));
            ASSERT_TRUE(nodes.contains(node)) << target << " stands on " << node;
            EXPECT_EQ(scene.position(target), scene.position(node)) << target;
        }
    }
}

TEST_F(DemoTimelinesTest, EveryReferenceOfALocationSceneNamesAnObjectOfItWithThatComponent) {
    for (const auto& [sceneName, location] : main->LocationsSheet()->Rows()) {
        SCOPED_TRACE(sceneName);
        const SceneFile scene = readScene(sceneName);
        std::vector<std::pair<std::string, std::string>> refs;
        collectRefs(demoJson(fs::path("scenes") / (sceneName + ".json")), refs);
        for (const auto& [path, type] : refs) {
            ASSERT_TRUE(scene.objects.contains(path)) << path;
            if (type.empty()) continue;
            EXPECT_NE(scene.component(path, type), nullptr) << path << " has no " << type;
        }
    }
}

}  // namespace
}  // namespace Root::testing_sheets
