/*
 * Checks loading assets by a path under the resources folder, given without its extension, with
 * the asset type choosing the kind of file. Each test writes its own files to a temporary folder
 * that the fixture makes the root. Loaded assets stay in a static cache, so the fixture clears it
 * on both sides of a test; otherwise a path used twice could bring back an asset from a folder
 * that is gone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/font.h"
#include "engine/media/resources.h"
#include "engine/media/sprite.h"
#include "engine/media/tests/media_test_support.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

using test::pngHeader;

// The root's name differs from the file names used below, so a loaded template can only pass the
// name checks if the file name replaced "Authored".
const char* const prefab = R"({"objects": [{"name": "Authored", "children": [{"name": "Hat"}]}]})";

class ResourcesTest : public testing::Test {
protected:
    ResourcesTest() {
        Resources::clear();
        Paths::setResources(folder.path() / "resources");
    }
    ~ResourcesTest() override {
        Resources::clear();
        Paths::reset();
    }
    void write(const std::string& path, const std::string& text) { test::writeFile(folder.path() / "resources" / path, text); }

    test::TempFolder folder;
    LogCapture log;
};

TEST_F(ResourcesTest, ATemplateIsNamedAfterItsFileAndCached) {
    write("Actors/customer.json", prefab);
    const auto loaded = Resources::load<GameObject>("Actors/customer");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "customer");
    EXPECT_EQ(loaded->childCount(), 1);
    EXPECT_EQ(Resources::load<GameObject>("Actors/customer"), loaded);
}

TEST_F(ResourcesTest, MissingIsQuietAndAnEscapingPathIsRefused) {
    EXPECT_EQ(Resources::load<GameObject>("Actors/nobody"), nullptr);
    EXPECT_FALSE(Resources::exists("Actors/nobody", AssetType::Template));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(Resources::load<GameObject>("../outside"), nullptr);
    EXPECT_TRUE(log.contains("refused"));
}

TEST_F(ResourcesTest, LoadAllReadsOneKindInFileOrder) {
    // logo_en is written first yet must come second, so the order can't be that of creation. The
    // JSON file is of another kind and deeper.png lies in a subfolder; neither may be counted.
    write("Localization/en/logo_en.png", pngHeader(4, 2));
    write("Localization/en/Last_customer_en.png", pngHeader(8, 8));
    write("Localization/en/notes.json", prefab);
    write("Localization/en/Sub/deeper.png", pngHeader(1, 1));
    const auto sprites = Resources::loadAll<Sprite>("Localization/en");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->name(), "Last_customer_en");
    EXPECT_EQ(sprites[1]->name(), "logo_en");
    EXPECT_EQ(sprites[1]->texture()->width(), 4);
    EXPECT_TRUE(Resources::loadAll<Font>("Localization/missing").empty());
}

TEST_F(ResourcesTest, AFontIsItsFileName) {
    // An empty file is enough, since the name comes from the path.
    write("Localization/Serif/Serif.font", "");
    const auto fonts = Resources::loadAll<Font>("Localization/Serif");
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0]->name(), "Serif");
}

TEST_F(ResourcesTest, AnAsyncLoadIsDoneOnTheNextFrameOrWhenRead) {
    write("Themes/forest.json", prefab);
    Loop loop;
    const auto request = Resources::loadAsync("Themes/forest", AssetType::Template);
    EXPECT_FALSE(request->isDone());
    loop.tick(1.0 / 60);
    EXPECT_TRUE(request->isDone());
    ASSERT_NE(request->assetAs<GameObject>(), nullptr);
    // Asking for the wrong type gives null, not a template read as a sprite.
    EXPECT_EQ(request->assetAs<Sprite>(), nullptr);

    const auto pending = Resources::loadAsync("Themes/forest", AssetType::Template);
    // No tick has run since this request was made, so reading the asset has to finish the load on
    // the spot.
    EXPECT_EQ(pending->assetAs<GameObject>()->name(), "forest");
    EXPECT_TRUE(pending->isDone());
}

TEST_F(ResourcesTest, UnloadUnusedKeepsWhatIsStillHeld) {
    write("a.json", prefab);
    write("b.json", prefab);
    const auto held = Resources::load<GameObject>("a");
    // The shared pointer that load returns dies with this statement, which leaves nothing outside
    // the cache holding "b".
    const std::weak_ptr<GameObject> dropped = Resources::load<GameObject>("b");
    Resources::unloadUnused();
    // Since held keeps the first object alive, a reload could not land on its address: equal
    // pointers prove that the entry survived.
    EXPECT_EQ(Resources::load<GameObject>("a"), held);
    EXPECT_TRUE(dropped.expired());
}

}  // namespace
}  // namespace engine
