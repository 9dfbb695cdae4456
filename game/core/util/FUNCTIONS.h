#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/data/enums.h"
#include "engine/data/json.h"
#include "engine/data/type_registry.h"
#include "engine/storage/files.h"
#include "game/core/skins/AnimationSkinType.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/core/skins/CheckboxSkinType.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/skins/PanelSkinType.h"
#include "game/core/skins/ScrollbarSkinType.h"
#include "game/core/skins/SliderSkinType.h"
#include "game/core/skins/TextSkinType.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/ROOT_Resource.h"

namespace Root {

class ROOT_TimelineSheet;

// The small stateless services every subsystem shares: scenes by name, the game's classes by base and
// by name, key-value booleans, language codes, object names, routine wrappers, file and JSON reading,
// the parameter syntax of timeline arguments, resource lists as text and paths along lines and arcs.
class FUNCTIONS {
public:
    FUNCTIONS() = delete;

    // One key per option; a flag written without "=" maps to the empty text.
    using TimelineParams = std::map<std::string, std::string>;
    // The top-level object of a JSON text.
    using JsonMap = std::map<std::string, engine::Json>;
    // Arguments handed to a constructor found by name; none means "no argument list".
    using ArgumentList = std::vector<std::string>;

    // Scenes.

    static void OpenBaseScene();
    // Opens the build-list scene of that name as the only scene unless it is loaded already; an unknown
    // name is written to the platform error log.
    static void OpenSceneInGame(std::string_view sceneName);

    // Classes by base class and by name. A type is the registry's entry; nullptr stands for a missing type.

    // Every concrete registered class deriving from type, in registration order.
    static std::vector<const engine::TypeInfo*> GetSubclasses(const engine::TypeInfo* type);
    template <class T>
    static std::vector<const engine::TypeInfo*> GetSubclasses() {
        return engine::TypeRegistry::subclassesOf(typeid(T));
    }
    // A new instance built from the argument list (none or one text); nullptr without a type or a list,
    // and nullptr (logged) when the class has no such constructor.
    static std::unique_ptr<engine::Reflected> CreateInstance(const engine::TypeInfo* type,
                                                             const std::optional<ArgumentList>& arguments);
    // The same by exact registered name (full, or simple when unique); a miss is logged.
    static std::unique_ptr<engine::Reflected> CreateInstance(std::string_view typeName,
                                                             const std::optional<ArgumentList>& arguments);
    // CreateInstance as a T; nullptr stays nullptr; an instance of another class throws std::runtime_error.
    template <class T>
    static std::unique_ptr<T> CreateInstanceAs(const engine::TypeInfo* type, const std::optional<ArgumentList>& arguments);
    template <class T>
    static std::unique_ptr<T> CreateInstanceOf(const std::optional<ArgumentList>& arguments);
    // The first part of the class's namespace ("Root", "TimeManagement"); "" for a missing or unregistered type.
    static std::string GetBaseNamespace(const engine::TypeInfo* type);
    static std::string GetBaseNamespace(std::type_index type);
    // The object's run-time class is exactly type (a subclass does not count); false when either is missing.
    static bool IsType(const engine::Reflected* object, const engine::TypeInfo* type);
    template <class T, class U>
    static bool IsType(const U* object) {
        return object && typeid(*object) == typeid(T);
    }
    static bool IsSameType(const engine::TypeInfo* first, const engine::TypeInfo* second);
    template <class T1, class T2>
    static constexpr bool IsSameType() {
        return std::is_same_v<T1, T2>;
    }

    // Key-value store, languages, names.

    // True when 1 is stored under the key; a missing key reads as 0.
    static bool GetBoolPref(std::string_view key);
    static void SetBoolPref(std::string_view key, bool value);
    static std::string GetLanguageName(CONSTANTS::SupportedLanguages language);
    // The language whose code name is exactly the text; else the configured default language (en without one).
    static CONSTANTS::SupportedLanguages GetLanguageByName(std::string_view languageName);
    static std::string ConcatStrings(const std::vector<std::string>& texts);
    // A player-typed text made safe to put into rich text: each "<" is shown as itself, never opening a tag.
    static std::string EscapeRichText(std::string_view text);
    // The instance id as decimal text; "" for none or a destroyed object.
    static std::string GetID(const engine::Object* object);
    // Renames the object when name is not empty, then appends its id: unique names for spawned characters.
    static void CustomizeName(engine::GameObject* object, std::string_view name);
    // The name without its id when it ends with the id; "" for none.
    static std::string GetDecustomisedName(const engine::GameObject* object);
    // The part of the name before the first "_".
    static std::string GetActorTemplateName(std::string_view name);

    // Objects and lists of components.

    // Destroys every child's object, last child first.
    static void DestroyChildrenInParent(engine::Transform* parent);
    // The T of the active object of that name or path; nullptr for an empty name or no such object.
    template <class T>
    static T* FindOfName(std::string_view name);
    // The first enabled T of the object.
    template <class T>
    static T* GetEnabledComponent(const engine::GameObject* object) {
        return object ? object->getEnabledComponent<T>() : nullptr;
    }
    // The live entry with the lowest index whose object is active in the hierarchy; with clearNulls the
    // destroyed entries are removed from the list on the way.
    template <class T>
    static T* FindActiveListElement(std::vector<engine::Ptr<T>>* list, bool clearNulls);
    // The first live entry of that exact name whose object is active in the hierarchy; nullptr for no list.
    template <class T>
    static T* FindActiveListElementByName(const std::vector<engine::Ptr<T>>* list, std::string_view name) {
        return FindByName(list, name, true);
    }
    // The same without the activity test.
    template <class T>
    static T* FindListElementByName(const std::vector<engine::Ptr<T>>* list, std::string_view name) {
        return FindByName(list, name, false);
    }
    // True when the sheet exists and has at least one row.
    static bool IsSheetValid(const ROOT_TimelineSheet* sheet);

    // Step routines: the action runs in the first step, then the routine waits one frame and ends.

    static engine::Routine CoAction(std::function<void()> action);
    template <class T>
    static engine::Routine CoAction(std::function<void(T)> action, T param) {
        if (action) action(std::move(param));
        co_await engine::NextFrame();
    }
    template <class T1, class T2>
    static engine::Routine CoAction(std::function<void(T1, T2)> action, T1 param1, T2 param2) {
        if (action) action(std::move(param1), std::move(param2));
        co_await engine::NextFrame();
    }
    // Reports the seconds left once per real second while they are zero or more, then reports 0 and
    // calls back: 3 reports 3, 2, 1, 0, then 0 again with the callback.
    static engine::Routine CountDownRoutine(double timeSpanSeconds, std::function<void(double)> onUpdate,
                                            std::function<void()> callback);

    // Files and JSON.

    // Writes text and a line feed (UTF-8, no BOM), appending or replacing; creates the folder and file.
    // False (logged) when the file cannot be written.
    static bool WriteToFile(std::string_view text, const std::string& directoryPath, const std::string& fileName,
                            bool append);
    // A request reading a local file; the caller waits until it is done.
    static std::shared_ptr<engine::FileRequest> ReadFromFile(const std::string& path);
    // The file split at every line feed (a carriage return stays on its line); empty (logged) when unreadable.
    static std::vector<std::string> ReadLinesFromFile(const std::string& filePath);
    // The top-level object; none when the text is not JSON (logged) or its top level is not an object.
    static std::optional<JsonMap> DeserializeJson(std::string_view json);

    // The kinds a JSON value can be turned into.
    template <class T>
    static constexpr bool IsConvertible =
        std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
        std::is_same_v<T, uint32_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
        std::is_same_v<T, std::string>;
    // The value turned into T (one of the kinds above) by the standard conversions between numbers,
    // booleans and texts (texts read in the invariant format, fractions rounded half to even); none, with
    // the reason in error, for a value of another kind, a text that is no such value or a number that
    // does not fit.
    template <class T>
    static std::optional<T> ConvertValue(const engine::Json& value, std::string& error);
    // defaultValue when the key is missing or its value cannot be converted (logged).
    template <class T>
    static T GetValue(const JsonMap& map, const std::string& key, T defaultValue);
    // Every element of the list under key as T; empty for a missing key or a non-list, and empty (logged)
    // at the first element that cannot be converted.
    template <class T>
    static std::vector<T> GetListWithValuesOf(const JsonMap& map, const std::string& key);
    // The path from its folder "Assets" (any case) on; unchanged without such a folder.
    static std::string CutFullPathToAssets(std::string_view path);
    // The one check of every name from sheets, content ids or the key-value store that becomes one part
    // of a file, bundle, resource or scene path (engine::isPathPart); a refused name is logged as an error
    // naming what it was for, and the caller treats it as missing.
    static bool IsSafePathPart(std::string_view name, std::string_view usedFor);
    // The name ends with one of the splash image formats (case-sensitive).
    static bool IsValidImageFile(std::string_view fileName);
    // {"online": true,"debug": false,} from the build switches.
    static std::string EncodeBuildConfig();
    static std::string EncodeParam(std::string_view paramName, std::string_view paramValue);

    // Timeline parameters: main(key=value, flag) or the obsolete main@key:value@flag. The main value is
    // stored under mainParamName; a key given twice keeps its first value (with a timeline warning).
    static TimelineParams GetTimelineParams(std::string_view argString, const std::string& mainParamName);

    // An actor word of a sheet may name a character by "[id]"; every id stands for the default actor.
    static constexpr const char* ACTOR_NAME_PATTERN = R"(\[(\w+)\])";
    static constexpr const char* DEFAULT_ACTOR_NAME = "WarriorM";
    // Every copy of the first bracketed id (any case) becomes DEFAULT_ACTOR_NAME; other values unchanged.
    static std::string TryReplaceActorName(const std::string& value);

    static constexpr const char* SPLIT_LOCATION_NAME_PATTERN = R"(\A(\d+)_(.+)\Z)";
    // The leading number of a location name "<digits>_<name>"; -1 without one or beyond int.
    static void SplitLocationName(const std::string& location, int& locationNo);

    class UI {
    public:
        class SkinTypes {
        public:
            // The value named exactly skinName (same case), else the value 0.
            template <engine::NamedEnum E>
            static E GetSkinType(std::string_view skinName) {
                return engine::parseEnumName<E>(skinName).value_or(E{});
            }
            static ImageSkinType GetImageSkinType(std::string_view skinName) {
                return GetSkinType<ImageSkinType>(skinName);
            }
            static TextSkinType GetTextSkinType(std::string_view skinName) {
                return GetSkinType<TextSkinType>(skinName);
            }
            static ButtonSkinType GetButtonSkinType(std::string_view skinName) {
                return GetSkinType<ButtonSkinType>(skinName);
            }
            static PanelSkinType GetPanelSkinType(std::string_view skinName) {
                return GetSkinType<PanelSkinType>(skinName);
            }
            static SliderSkinType GetSliderSkinType(std::string_view skinName) {
                return GetSkinType<SliderSkinType>(skinName);
            }
            static CheckboxSkinType GetCheckboxSkinType(std::string_view skinName) {
                return GetSkinType<CheckboxSkinType>(skinName);
            }
            static ScrollbarSkinType GetScrollbarSkinType(std::string_view skinName) {
                return GetSkinType<ScrollbarSkinType>(skinName);
            }
            static AnimationSkinType GetAnimationSkinType(std::string_view skinName) {
                return GetSkinType<AnimationSkinType>(skinName);
            }
        };
    };

    // The back action: while the game runs (a main manager is registered), the main manager's escape.
    static void EscapeContent();

    // Marker icons of the authoring editor; nothing to mark in the game.
    class Icons {
    public:
        static void SetIcon(engine::GameObject* /*gameObject*/, std::string_view /*icon*/) {}
        static void RemoveIcon(engine::GameObject* /*gameObject*/) {}
    };
    // The authoring editor's console; the game has none to clear.
    static void ClearLogsFromEditorConsole() {}

    class Resources {
    public:
        // Always hands back a new resource; true when parts holds an unsigned 32-bit amount and a name.
        static bool TryParseResource(const std::vector<std::string>* parts, ROOT_Resource& resource);
        // "5*coins 12*gems" in order; false only for an empty or blank text. Pieces without an amount and
        // a name are skipped.
        static bool TryParseResources(std::string_view text, std::vector<ROOT_Resource>& resources);
    };

    class Paths {
    public:
        // sampling + 2 points evenly spaced from source to destination.
        static std::vector<engine::Vector3> PathAlongLine(engine::Vector3 source, engine::Vector3 destination,
                                                          uint32_t sampling);
        // sampling + 2 points along a circular arc in the x-y plane; ratio (clamped to -0.5..0.5) is the arc's
        // height over the chord, positive bending left of the direction of travel. A chord without length
        // in x-y gives the straight line; z runs evenly from source to destination.
        static std::vector<engine::Vector3> PathAlongArch(engine::Vector3 source, engine::Vector3 destination,
                                                          uint32_t sampling, float ratio);
    };

    class Collections {
    public:
        // Elements paired two by two; a pair of other kinds is skipped and an odd last element ignored.
        template <class T1, class T2>
        static std::vector<std::pair<T1, T2>> CreateListOfTuples(const std::vector<std::any>& objects);
        template <class T1, class T2>
        static std::vector<std::pair<T1, T2>> CreateArrayOfTuples(const std::vector<std::any>& objects) {
            return CreateListOfTuples<T1, T2>(objects);
        }
    };

    // True when firstList holds every element of secondList; wrongElements gets those it lacks, in order.
    template <class T>
    static bool ValidateOneListAgainstAnother(const std::vector<T>& firstList, const std::vector<T>& secondList,
                                              std::vector<T>& wrongElements);

private:
    static bool IsLiveAndActive(const engine::Component& component);
    static void ReportConversionError(const std::string& error);
    [[noreturn]] static void ThrowInvalidCast(const engine::Reflected& instance, std::string_view target);

    template <class T>
    static T* FindByName(const std::vector<engine::Ptr<T>>* list, std::string_view name, bool activeOnly);
};

template <class T>
std::unique_ptr<T> FUNCTIONS::CreateInstanceAs(const engine::TypeInfo* type, const std::optional<ArgumentList>& arguments) {
    std::unique_ptr<engine::Reflected> created = CreateInstance(type, arguments);
    if (!created) return nullptr;
    auto* cast = dynamic_cast<T*>(created.get());
    if (!cast) ThrowInvalidCast(*created, engine::TypeRegistry::nameOf(typeid(T)));
    created.release();
    return std::unique_ptr<T>(cast);
}

template <class T>
std::unique_ptr<T> FUNCTIONS::CreateInstanceOf(const std::optional<ArgumentList>& arguments) {
    return CreateInstanceAs<T>(engine::TypeRegistry::find(std::type_index(typeid(T))), arguments);
}

template <class T>
T* FUNCTIONS::FindOfName(std::string_view name) {
    if (name.empty()) return nullptr;
    engine::GameObject* found = engine::findObject(name);
    return found ? found->getComponent<T>() : nullptr;
}

template <class T>
T* FUNCTIONS::FindActiveListElement(std::vector<engine::Ptr<T>>* list, bool clearNulls) {
    if (!list) return nullptr;
    T* candidate = nullptr;
    // From the back, so removals never shift an entry still to be visited.
    for (size_t i = list->size(); i-- > 0;) {
        T* entry = (*list)[i].get();
        if (!entry) {
            if (clearNulls) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (IsLiveAndActive(*entry)) candidate = entry;
    }
    return candidate;
}

template <class T>
T* FUNCTIONS::FindByName(const std::vector<engine::Ptr<T>>* list, std::string_view name, bool activeOnly) {
    if (!list) return nullptr;
    for (const engine::Ptr<T>& handle : *list) {
        T* entry = handle.get();
        if (!entry || entry->name() != name) continue;
        if (!activeOnly || IsLiveAndActive(*entry)) return entry;
    }
    return nullptr;
}

template <class T>
T FUNCTIONS::GetValue(const JsonMap& map, const std::string& key, T defaultValue) {
    static_assert(IsConvertible<T>, "a JSON value converts to bool, int32_t, int64_t, uint32_t, float, double or text");
    auto found = map.find(key);
    if (found == map.end()) return defaultValue;
    std::string error;
    if (std::optional<T> converted = ConvertValue<T>(found->second, error)) return *std::move(converted);
    ReportConversionError(error);
    return defaultValue;
}

template <class T>
std::vector<T> FUNCTIONS::GetListWithValuesOf(const JsonMap& map, const std::string& key) {
    static_assert(IsConvertible<T>, "a JSON value converts to bool, int32_t, int64_t, uint32_t, float, double or text");
    auto found = map.find(key);
    if (found == map.end() || !found->second.is_array()) return {};
    std::vector<T> values;
    std::string error;
    for (const engine::Json& element : found->second) {
        std::optional<T> converted = ConvertValue<T>(element, error);
        if (!converted) {
            ReportConversionError(error);
            return {};
        }
        values.push_back(*std::move(converted));
    }
    return values;
}

template <class T1, class T2>
std::vector<std::pair<T1, T2>> FUNCTIONS::Collections::CreateListOfTuples(const std::vector<std::any>& objects) {
    std::vector<std::pair<T1, T2>> pairs;
    const size_t used = objects.size() - objects.size() % 2;
    for (size_t i = 0; i < used; i += 2) {
        const T1* first = std::any_cast<T1>(&objects[i]);
        const T2* second = std::any_cast<T2>(&objects[i + 1]);
        if (first && second) pairs.emplace_back(*first, *second);
    }
    return pairs;
}

template <class T>
bool FUNCTIONS::ValidateOneListAgainstAnother(const std::vector<T>& firstList, const std::vector<T>& secondList,
                                              std::vector<T>& wrongElements) {
    wrongElements.clear();
    for (const T& element : secondList) {
        if (std::find(firstList.begin(), firstList.end(), element) == firstList.end()) wrongElements.push_back(element);
    }
    return wrongElements.empty();
}

}  // namespace Root
