#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/save_json.h"

namespace Root {

// Writes and reads save slots with the one set of save settings: compact text, "$type" only where a
// member's class differs from its declared type, collections replaced on reading, unknown members ignored.
class SlotJsonConverter {
public:
    SlotJsonConverter() = delete;

    // The code module named in every "$type": one fixed name for all classes.
    static inline const std::string MODULE_NAME = "Game";

    template <class T>
    static std::string Serialize(T& slot) {
        ApplySettings();
        return engine::toSaveJson(slot);
    }

    // A new T (its defaults in place) with every member the text holds replaced. None for an empty text;
    // std::runtime_error with the reason for a text that is not a T.
    template <class T>
    static std::shared_ptr<T> Deserialize(const std::string& data) {
        if (data.empty()) return nullptr;
        ApplySettings();
        auto slot = std::make_shared<T>();
        std::string error;
        if (!engine::fromSaveJson(data, *slot, &error)) throw std::runtime_error(error);
        return slot;
    }

private:
    static void ApplySettings();
};

}  // namespace Root
