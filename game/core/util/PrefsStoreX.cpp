#include "game/core/util/PrefsStoreX.h"

#include "engine/storage/prefs.h"

namespace Root {

namespace {

engine::Prefs& store() { return engine::Prefs::instance(); }

bool& initFlag() {
    static bool init = false;
    return init;
}

}  // namespace

void PrefsStoreX::SetFloat(const std::string& key, float value) { store().setFloat(key, value); }
void PrefsStoreX::SetInt(const std::string& key, int value) { store().setInt(key, value); }
void PrefsStoreX::SetString(const std::string& key, const std::string& value) { store().setString(key, value); }
void PrefsStoreX::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

float PrefsStoreX::GetFloat(const std::string& key, float fall) { return store().getFloat(key, fall); }
int PrefsStoreX::GetInt(const std::string& key, int fall) { return store().getInt(key, fall); }
std::string PrefsStoreX::GetString(const std::string& key, const std::string& fall) {
    return store().getString(key, fall);
}
bool PrefsStoreX::GetBool(const std::string& key) { return GetInt(key) != 0; }

bool PrefsStoreX::HasKey(const std::string& key) { return store().hasKey(key); }
void PrefsStoreX::DeleteKey(const std::string& key) { store().deleteKey(key); }
void PrefsStoreX::DeleteAll() { store().deleteAll(); }
void PrefsStoreX::Save() { store().save(); }

void PrefsStoreX::Init(const std::string& /*name*/) { initFlag() = true; }
void PrefsStoreX::ApplicationQuit() { initFlag() = false; }
bool PrefsStoreX::IsInit() { return initFlag(); }

}  // namespace Root
