#pragma once

#include <filesystem>
#include <string>

#include "engine/data/json.h"
#include "engine/storage/files.h"

namespace Root::testing_sheets {

// The shipped demo content, read as files.
inline std::filesystem::path demoAssets() { return std::filesystem::path(GAME_SOURCE_DIR) / "assets"; }

// A shipped JSON file; null when it is missing or malformed.
inline engine::Json demoJson(const std::filesystem::path& relative) {
    return engine::parseJson(engine::readText(demoAssets() / relative).value_or("")).value_or(engine::Json());
}

// The component's "fields" of the given type in the config scene; an empty object when absent.
inline engine::Json configFields(const std::string& type) {
    const engine::Json scene = demoJson("scenes/config.json");
    if (!scene.is_object()) return engine::Json::object();
    for (const auto& object : scene.value("objects", engine::Json::array())) {
        for (const auto& component : object["components"]) {
            if (component.value("type", "") == type) return component.value("fields", engine::Json::object());
        }
    }
    return engine::Json::object();
}

}  // namespace Root::testing_sheets
