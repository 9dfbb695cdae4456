#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/tests/tick_until.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/sheets/ROOT_ListBasedSheet.h"
#include "game/data/sheets/SpreadSheet.h"

namespace Root::testing_sheets {

// The fixture files beside the tests.
inline std::filesystem::path fixtures() {
    return std::filesystem::path(GAME_SOURCE_DIR) / "game/data/tests/data";
}

inline std::string fixtureText(const std::string& name) {
    return engine::readText(fixtures() / "reader" / name).value_or("");
}

// A sheet that records every call the reader makes. "#id" and "#name" are required, "#tag" optional.
// A row whose id is "bad" is reported with its row number; "throw" fails inside the sheet.
class SpySheet : public ROOT_ListBasedSheet<std::vector<std::string>> {
public:
    explicit SpySheet(std::string name = "Doc/Tab") : ROOT_ListBasedSheet(std::move(name)) {}

    void SetColumnNames(SheetRow header) override {
        ++headerCalls;
        headerSeen.assign(header.begin(), header.end());
        FindColumns(header, {{"#id", &idColumn}, {"#name", &nameColumn}, {"#tag", &tagColumn, false}});
    }
    void OnAddingRowsFinished() override { ++finishedCalls; }
    int CurrentRowNumber() const { return RowNumber(); }

    int headerCalls = 0;
    int finishedCalls = 0;
    int checkCalls = 0;
    std::vector<std::string> headerSeen;
    std::vector<int> rowNumbers;
    int idColumn = -1, nameColumn = -1, tagColumn = -1;

protected:
    void InternalAddRow(SheetRow row) override {
        rowNumbers.push_back(RowNumber());
        const std::string_view id = row[static_cast<size_t>(idColumn)];
        if (id == "throw") throw std::runtime_error("boom");
        if (id == "bad") {
            LogSheetError("Bad row", std::to_string(RowNumber()));
            return;
        }
        Rows().emplace_back(row.begin(), row.end());
    }
    void CheckContent() override { ++checkCalls; }
};

// Runs a document's Load when nothing else is there to host it.
class SheetHost : public engine::Component {};

// A debug manager in a scene, its CSV log in a temporary data folder, debug mode on.
class SheetTest : public testing::Test {
protected:
    void SetUp() override {
        state.emplace("sheets");
        dataFolder = state->dataFolder();
        engine::Paths::setShipped(fixtures());
        CONSTANTS::SetIF_DEBUG_MODE(true);
        debug = engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
    }
    void TearDown() override { state.reset(); }

    // Runs the document's Load on the host, ticking frames until it is loaded; true when it is.
    bool loadOn(engine::Component& host, SpreadSheet& document) {
        host.startRoutine(document.Load());
        return engine::testutil::tickUntil(loop, [&document] { return document.IsLoaded(); });
    }
    bool load(SpreadSheet& document) {
        return loadOn(*engine::GameObject::create("Host").addComponent<SheetHost>(), document);
    }

    engine::Loop loop;
    std::optional<testing_support::ScopedGameState> state;
    std::filesystem::path dataFolder;
    ROOT_DebugManager* debug = nullptr;
};

}  // namespace Root::testing_sheets
