#pragma once

#include <string>

namespace Root {

// Static pass-through over the platform's key-value store. Main thread only.
class PrefsStoreX {
public:
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    // Stored as the integer 1 or 0.
    static void SetBool(const std::string& key, bool value);

    // The stored value, or 0, 0, "" (or fall) when missing.
    static float GetFloat(const std::string& key, float fall = 0);
    static int GetInt(const std::string& key, int fall = 0);
    static std::string GetString(const std::string& key, const std::string& fall = "");
    // The stored integer is not 0; false when missing.
    static bool GetBool(const std::string& key);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Every key of the store, those of other subsystems included.
    static void DeleteAll();
    static void Save();

    // Mark the store as in use and no longer in use; nothing else.
    static void Init(const std::string& name);
    static void ApplicationQuit();
    static bool IsInit();
};

}  // namespace Root
