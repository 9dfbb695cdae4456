/*
 * Loads the actors, themes, scenes and main template a piece of content needs and puts the result
 * in the scene. PrepareAssets collects the used names, starts the requests, polls them through one
 * shared LoadingState, then warms up the actors and spawns the themes and the content object.
 * IF_LOAD_ASSETS_FROM_BUNDLES decides throughout whether templates come from the resources or from
 * asset bundles; opened bundles are noted in member lists, which later calls use to release them.
 * ReloadData runs the scene, theme and actor parts again for the current content. Language
 * sprites, fonts and miniatures have their own routines, which hand their result to a callback.
 */
#include "game/content/ROOT_AssetsManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/text.h"
#include "engine/base/app.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/content/IPreloadableActor.h"
#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/config/AssetBundlesSettings.h"
#include "game/core/config/ClipSet.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ThemeConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/Extensions.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetsManager, engine::Component)

namespace {

// The request fraction's constant part: the content request, the actor preloading and the final step.
constexpr float ConstantProgressPart = 1 + 20 + 10;
constexpr double DiagnosticsPeriodSeconds = 2;
const std::string DefaultAssetsBundle = AssetBundlesSettings::DefaultAssetsAbName;
const std::string ThemeAssetsBundle = AssetBundlesSettings::DefaultThemeAbName;
const std::string LocalizationFolder = "Localization";
const std::string MiniaturesFolder = "SceneMiniatures";

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// A null operation counts as done. Refused names and unused slots are null, and they must not hold
// up the wait.
bool IsDone(const engine::AsyncOperationPtr& operation) { return !operation || operation->isDone(); }

template <class Op>
bool AllOperationsDone(const std::vector<std::shared_ptr<Op>>& operations) {
    return std::all_of(operations.begin(), operations.end(), [](const auto& operation) { return IsDone(operation); });
}

template <class Op>
float SumOfProgress(const std::vector<std::shared_ptr<Op>>& operations) {
    float sum = 0;
    // The explicit conversion picks the GetProgress overload for a single operation, whatever
    // request type the list holds.
    for (const auto& operation : operations) sum += ROOT_AssetsManager::GetProgress(engine::AsyncOperationPtr(operation));
    return sum;
}

// Keeps the order of first appearance and drops later duplicates. The search is linear, which
// suits the short name and bundle lists it is used on.
template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

void AddAll(std::vector<std::string>& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) AddOnce(list, name);
}

using SheetScan = std::vector<std::string> (*)(const ROOT_TimelineSheet&);
using ModeScan = std::vector<std::string> (Mechanics::ILevelManager::*)();

// Gathers names from the intro sheet, then the outro sheet, then the connected game mechanic, and
// drops duplicates. The two arguments say how to read one kind of name from a sheet and from the
// mechanic, so scenes, themes and actors share this walk. A missing launcher, sheet or level
// manager simply adds nothing.
std::vector<std::string> UsedNames(SheetScan fromSheet, ModeScan fromMode) {
    std::vector<std::string> names;
    if (const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>()) {
        if (const ROOT_TimelineSheet* intro = launcher->IntroSheet()) AddAll(names, fromSheet(*intro));
        if (const ROOT_TimelineSheet* outro = launcher->OutroSheet()) AddAll(names, fromSheet(*outro));
    }
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
        if (Mechanics::ILevelManager* levelManager = model ? model->LevelManager() : nullptr) {
            AddAll(names, (levelManager->*fromMode)());
        }
    }
    return names;
}

void Log(const std::string& message) { ROOT_DebugManager::Info(message); }

void LogNames(const std::string& kind, const std::vector<std::string>& names) {
    std::string line = kind + " (" + std::to_string(names.size()) + "):";
    for (const std::string& name : names) line += " " + name;
    Log(line);
}

ROOT_AssetBundlesManager* Bundles() { return Managers::AssetBundlesManager(); }

std::vector<engine::AsyncOperationPtr> AsOperations(const auto& requests) {
    return {requests.begin(), requests.end()};
}

// The file name without its folder and extension.
std::string AssetStem(const std::string& assetPath) { return std::filesystem::path(assetPath).stem().string(); }

// Gives no row when the main sheet, its levels sheet or the row itself is missing. The row is
// returned by value, so the caller does not depend on the sheet staying loaded.
std::optional<StoryLevelSheetData> LevelRowOf(const std::string& contentID) {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const ROOT_StoryLevelsSheet* levels = main ? main->StoryLevelsSheet() : nullptr;
    if (!levels) return std::nullopt;
    const auto row = levels->Rows().find(contentID);
    if (row == levels->Rows().end()) return std::nullopt;
    return row->second;
}

// An empty result means there is no main scene or no scenes manager; callers test for it before
// adding the name.
std::string MainSceneOf(const std::string& contentID) {
    const ROOT_ScenesManager* scenes = Managers::ScenesManager();
    return scenes ? scenes->GetMainScene(contentID) : "";
}

bool ScreenStillFilling(const engine::Ptr<ILoadingScreen>& screen) {
    const ILoadingScreen* bar = screen.get();
    // A screen that is not an engine component has no active state to ask for, so its own progress
    // flag alone decides.
    const auto* component = dynamic_cast<const engine::Component*>(bar);
    // An inactive screen never finishes its bar animation.
    return bar && bar->LoadingBarInProgress() && (!component || component->isActiveAndEnabled());
}

void ShowProgress(const engine::Ptr<ILoadingScreen>& screen, float progress) {
    if (ILoadingScreen* bar = screen.get()) bar->SetProgress(progress);
}

}  // namespace

// Everything one wait for loads polls: the request lists, the bundle road's requests and the times.
struct ROOT_AssetsManager::LoadingState {
    std::vector<engine::AsyncOperationPtr> actorRequests;
    std::vector<engine::AsyncOperationPtr> themeRequests;
    std::vector<engine::AsyncOperationPtr> dependencies;  // nothing adds to it yet
    std::vector<engine::AsyncOperationPtr> sceneLoads;
    // Set on the resources road; on the bundle road it stays null and counts as done.
    ResourceRequestPtr contentRequest;
    engine::Ref<BundleRequest> themeBundle;
    engine::Ref<BundleRequest> defaultAssets;
    engine::Ref<BundleRequest> episodeBundle;
    // Stays unset on the resources road, where scenes are loaded without a bundle request first;
    // SceneRequests then gives an empty list.
    engine::Ref<std::vector<BundleRequest>> sceneRequests;
    // True when the settings know a bundle for the current episode. If false, SourceBundle takes
    // everything from the default assets.
    bool bundleForNonSceneExists = false;
    std::string episode;
    std::vector<std::string> episodeAssets;  // asset names of the episode's non-scene bundle
    // Set once the scene loads have been started. Without it, the empty sceneLoads list of the
    // first frame would pass for scenes already loaded.
    bool isLoadingScenes = false;
    double loadingStartTime = 0;
    // Share of the minimum showing time that has passed. It starts at 0 and may grow beyond 1.
    float timeProgress = 0;
    float shownProgress = 0;

    static BundleRequest ValueOf(const engine::Ref<BundleRequest>& ref) { return ref.has() ? ref.value() : nullptr; }
    std::vector<BundleRequest> SceneRequests() const {
        return sceneRequests.has() ? sceneRequests.value() : std::vector<BundleRequest>{};
    }

    // On the bundle road the actors come with the default-assets and episode bundles.
    void CountSourceBundlesAsActorRequests() {
        if (BundleRequest defaults = ValueOf(defaultAssets)) actorRequests.push_back(defaults);
        if (BundleRequest episode = ValueOf(episodeBundle)) actorRequests.push_back(episode);
    }

    // Because isLoadingScenes and timeProgress start at false and 0, this cannot hold before
    // WaitForLoads has gone round at least once. Even with nothing to load, the wait lasts until
    // the minimum time has passed.
    bool Finished() const {
        return AllOperationsDone(actorRequests) && AllOperationsDone(themeRequests) && ScenesRequested() &&
               IsDone(contentRequest) && ScenesLoaded() && AllOperationsDone(dependencies) &&
               IsDone(ValueOf(episodeBundle)) && IsDone(ValueOf(defaultAssets)) && IsDone(ValueOf(themeBundle)) &&
               timeProgress >= 1;
    }
    bool ScenesRequested() const { return AllOperationsDone(SceneRequests()); }
    // Both parts are needed: an empty sceneLoads list means "not started" before the flag is set
    // and "nothing left to load" after it.
    bool ScenesLoaded() const { return isLoadingScenes && AllOperationsDone(sceneLoads); }

    float RequestProgress() const {
        return SumOfProgress(actorRequests) + SumOfProgress(themeRequests) + SumOfProgress(SceneRequests()) +
               SumOfProgress(sceneLoads) + (contentRequest ? GetProgress(engine::AsyncOperationPtr(contentRequest)) : 0) +
               SumOfProgress(dependencies);
    }
    // Each scene request counts twice, once for opening its bundle and once for the scene load
    // that can only start afterwards. With 3 actor requests, 2 theme requests, 2 scene requests
    // and no dependencies the target is 3 + 2 + 4 + 31 = 40.
    float Target() const {
        return static_cast<float>(actorRequests.size() + themeRequests.size() + 2 * SceneRequests().size() +
                                  dependencies.size()) +
               ConstantProgressPart;
    }

    // Lists each condition that Finished tests, so a wait that does not end can be traced to the
    // entry showing False.
    std::string Diagnostics() const {
        std::string line = "PrepareAssets - Requests waiting: ";
        line += std::string("actorsRequestDone:") + FlagText(AllOperationsDone(actorRequests)) + " ";
        line += std::string("themesRequestDone:") + FlagText(AllOperationsDone(themeRequests)) + " ";
        line += std::string("scenesRequestDone:") + FlagText(ScenesRequested()) + " ";
        line += std::string("contentRequestDone:") + FlagText(IsDone(contentRequest)) + " ";
        line += std::string("scenesLoaded:") + FlagText(ScenesLoaded()) + " ";
        line += std::string("dependenciesLoaded:") + FlagText(AllOperationsDone(dependencies)) + " ";
        line += std::string("bundleRequestNonSceneDone:") + FlagText(IsDone(ValueOf(episodeBundle))) + " ";
        line += std::string("defaultAssetsBundleRequestDone:") + FlagText(IsDone(ValueOf(defaultAssets))) + " ";
        line += std::string("defaultThemesBundleRequestDone:") + FlagText(IsDone(ValueOf(themeBundle))) + " ";
        line += std::string("timeProgress>=1f:") + FlagText(timeProgress >= 1);
        return line;
    }

    void Measure() {
        const float minTime = CONSTANTS::LOADING_SCREEN_MIN_TIME;
        const double elapsed = engine::Time::time() - loadingStartTime;
        // A minimum time of 0 or less counts as already reached, which also avoids a division by
        // zero.
        timeProgress = minTime > 0 ? static_cast<float>(elapsed / minTime) : 1.0f;
        const float requests = RequestProgress() / Target();
        // The slower of the two sets the bar. With a minimum of 2 seconds, 1 second gone and 10 of
        // 40 request points reached, the time gives 0.5 and the requests 0.25, so 0.25 is shown.
        shownProgress = requests < timeProgress ? requests : timeProgress;
    }
};

void ROOT_AssetsManager::SetLoadingScreen(ILoadingScreen* loadingScreen) { _loadingScreen = loadingScreen; }

void ROOT_AssetsManager::SetProgress(float progress) {
    ShowProgress(_loadingScreen, progress);
    // Values above 1 are cut for the log only; the screen has already received the progress as it
    // came.
    const int percent = static_cast<int>(std::floor(std::min(progress, 1.0f) * 100));
    // A line per whole 5 % keeps a debug run's log readable while it shows the bar rising.
    const int step = percent / 5;
    // Logs only when the step changes, in either direction. A progress of 0.625 gives 62 % and
    // step 12; a following 0.64 is still step 12 and writes nothing.
    if (step == _lastLoggedStep) return;
    _lastLoggedStep = step;
    Log("Loading bar: " + std::to_string(percent) + "%");
}

void ROOT_AssetsManager::SetCancelActionIfUnset() {
    // The action is created once and kept. It reads the routine handle when it runs, not when it
    // is made, so the same action serves later loads as well.
    if (_onDownloadCancelled) return;
    _onDownloadCancelled = [this] {
        ROOT_DebugManager::Error("==== CANCELED DOWNLOAD ====");
        // Just the routine started by PrepareAssetsForContent is stored in this handle. A cancel
        // while ReloadData is running finds nothing to stop here.
        if (_loadLocationRunningRoutine.isRunning()) stopRoutine(_loadLocationRunningRoutine);
    };
}

// --- Used names ---

std::vector<std::string> ROOT_AssetsManager::GetScenesForCurrentContent() const {
    return UsedNames(&Extensions::GetAllScenes, &Mechanics::ILevelManager::AllUsedScenes);
}

std::vector<std::string> ROOT_AssetsManager::GetThemesForCurrentContent() const {
    return UsedNames(&Extensions::GetAllThemes, &Mechanics::ILevelManager::AllUsedThemes);
}

std::vector<std::string> ROOT_AssetsManager::GetActorsForCurrentContent() const {
    return UsedNames(&Extensions::GetAllActors, &Mechanics::ILevelManager::AllUsedActors);
}

// --- Requests and progress ---

ROOT_AssetsManager::ResourceRequestPtr ROOT_AssetsManager::GetResourceRequest(const std::string& assetName,
                                                                              const std::string& resourceDirectory,
                                                                              engine::AssetType fileFormat) {
    // The name is joined into a resource path, so one that is not a single path part is refused
    // and yields a null request, which the wait then treats as done.
    if (!FUNCTIONS::IsSafePathPart(assetName, "a " + resourceDirectory + " resource")) return nullptr;
    const std::string path = resourceDirectory + "/" + assetName;
    // In the authoring tool the resources lie as files; a missing level template is reported later.
    if (engine::app::platform().isEditor && !engine::Resources::exists(path, fileFormat)) {
        if (resourceDirectory != LEVEL_DIRECTORY_PATH) {
            ROOT_DebugManager::ErrorPrompt("Trying to load not existing resource: " + path);
        }
        return nullptr;
    }
    return engine::Resources::loadAsync(path, fileFormat);
}

std::vector<ROOT_AssetsManager::ResourceRequestPtr> ROOT_AssetsManager::GetResourceRequests(
    const std::vector<std::string>& assetNames, const std::string& resourceDirectory, engine::AssetType fileFormat) {
    std::vector<ResourceRequestPtr> requests;
    requests.reserve(assetNames.size());
    // A refused name stays in the list as null, so the request at index i always belongs to name
    // i. PrepareThemes relies on this when it names a missing theme.
    for (const std::string& name : assetNames) requests.push_back(GetResourceRequest(name, resourceDirectory, fileFormat));
    return requests;
}

float ROOT_AssetsManager::GetProgress(const engine::AsyncOperationPtr& operation) {
    // A null or finished operation counts as a full 1, so a request that could not be made does
    // not keep the sum from reaching its end.
    return IsDone(operation) ? 1.0f : operation->progress();
}

float ROOT_AssetsManager::GetProgress(const BundleRequest& request) {
    return GetProgress(engine::AsyncOperationPtr(request));
}

float ROOT_AssetsManager::GetProgress(const std::vector<engine::AsyncOperationPtr>& operations) {
    return SumOfProgress(operations);
}

float ROOT_AssetsManager::GetProgress(const std::vector<BundleRequest>& requests) { return SumOfProgress(requests); }

// --- Content preparation ---

engine::Routine ROOT_AssetsManager::PrepareAssetsForContent(std::string contentID) {
    // The work runs as a routine of its own, so the cancel action has a handle with which to stop
    // it. This routine waits for it and clears the handle afterwards.
    _loadLocationRunningRoutine = startRoutine(PrepareAssets(contentID));
    if (_loadLocationRunningRoutine) co_await _loadLocationRunningRoutine;
    _loadLocationRunningRoutine = {};
}

// Fills the default-assets, scene and episode requests of the state; it does not wait for the
// bundles to open, which is the task of WaitForLoads. Without a bundle manager the refs stay unset
// and count as done.
engine::Routine ROOT_AssetsManager::StartBundleRequests(std::shared_ptr<LoadingState> state,
                                                         std::vector<std::string> scenes) {
    ROOT_AssetBundlesManager* bundles = Bundles();
    if (!bundles) co_return;
    if (bundles->AssetBundlesProvidingActive()) {
        Log("PrepareAssets - creating loading requests for AssetBundles from provider.");
        co_await bundles->GetBundleRequestForNonScene(DefaultAssetsBundle, state->defaultAssets);
        // With no scenes the ref stays unset, which SceneRequests reads as an empty list.
        if (!scenes.empty()) co_await bundles->GetBundleRequestForScenes(scenes, state->episode, state->sceneRequests);
        if (state->bundleForNonSceneExists) co_await bundles->GetBundleRequestForNonScene(state->episode, state->episodeBundle);
        co_return;
    }
    Log("PrepareAssets - creating loading requests for AssetBundles without provider.");
    // Without a provider the episode bundle is not requested, so state->episodeBundle stays unset
    // on this road.
    state->defaultAssets.set(bundles->GetBundleRequestByName(DefaultAssetsBundle));
    // The operations are the same objects as the returned requests and are needed here only to
    // satisfy the call; the state polls the requests.
    std::vector<engine::AsyncOperationPtr> sceneOperations;
    state->sceneRequests.set(bundles->GetBundleRequests(scenes, CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX, sceneOperations));
}

// Must run only after the scene bundles are open, as it reads their bundles and then loads the
// scenes. WaitForLoads sees to this and calls it once per state.
void ROOT_AssetsManager::StartSceneLoads(LoadingState& state, const std::vector<std::string>& scenes) {
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        for (const BundleRequest& request : state.SceneRequests()) {
            const Bundle bundle = request ? request->bundle() : nullptr;
            if (!bundle) {
                ROOT_DebugManager::Error("Failed to load scene asset bundle");
                continue;
            }
            // Keeping the bundle lets UnloadAssetBundles and UnloadCollectiblesBundle release it
            // later, and GetSceneAssetBundleBySceneName find it.
            _scenesLoadedAssetBundles.push_back(bundle);
        }
    }
    if (ROOT_ScenesManager* scenesManager = Managers::ScenesManager()) {
        state.sceneLoads = AsOperations(scenesManager->LoadTemporaryScenes(scenes));
    }
    // Set even when there is no scenes manager or no scene to load; otherwise Finished could never
    // become true.
    state.isLoadingScenes = true;
}

// Polls once per frame until the state is finished and starts the scene loads in between. With
// showProgress false the bar stays still, but the progress is measured all the same because
// Finished depends on the time share.
engine::Routine ROOT_AssetsManager::WaitForLoads(std::shared_ptr<LoadingState> state, std::vector<std::string> scenes,
                                                 bool showProgress) {
    double diagnosticsTimer = 0;
    while (!state->Finished()) {
        // Unscaled time is summed, so the diagnostics keep coming at the same pace when the game's
        // time scale is changed.
        diagnosticsTimer += engine::Time::unscaledDeltaTime();
        if (diagnosticsTimer >= DiagnosticsPeriodSeconds) {
            Log(state->Diagnostics());
            diagnosticsTimer = 0;
        }
        // Scenes come second because a scene in a bundle can be loaded only when that bundle is
        // open. On the resources road there are no scene requests, so the loads start in the first
        // round.
        if (AllOperationsDone(state->dependencies) && state->ScenesRequested() && !state->isLoadingScenes) {
            StartSceneLoads(*state, scenes);
        }
        state->Measure();
        if (showProgress) SetProgress(state->shownProgress);
        co_await engine::NextFrame{};
    }
}

// Finds the bundle that holds an asset: the episode's own when its asset list names it, otherwise
// the default assets. Null means that bundle was not requested or failed to open.
ROOT_AssetsManager::Bundle ROOT_AssetsManager::SourceBundle(const LoadingState& state, const std::string& assetName) const {
    const bool inEpisode = state.bundleForNonSceneExists &&
                           std::any_of(state.episodeAssets.begin(), state.episodeAssets.end(),
                                       [&](const std::string& asset) { return AssetStem(asset) == assetName; });
    const BundleRequest request = LoadingState::ValueOf(inEpisode ? state.episodeBundle : state.defaultAssets);
    return request ? request->bundle() : nullptr;
}

void ROOT_AssetsManager::AddSourceBundle(const LoadingState& state, const std::string& contentID) {
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) return;
    // One bundle can serve several contents, and AddOnce keeps it from being listed, and so
    // unloaded, more than once from this list.
    if (Bundle bundle = SourceBundle(state, contentID)) AddOnce(_levelsAssetBundles, bundle);
}

// Must be called after the wait, when the requests hold their assets. On the bundle road an actor
// missing from its bundle is kept with a null template, which PreloadActors reports; on the
// resources road it is logged and left out of the map.
ROOT_AssetsManager::ActorTemplates ROOT_AssetsManager::CollectActors(const LoadingState& state,
                                                                     const std::vector<std::string>& usedActors) {
    ActorTemplates actors;
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        for (const std::string& actor : usedActors) {
            const Bundle bundle = SourceBundle(state, actor);
            // No bundle means no entry for this actor; the failure shows only by its absence from
            // the map.
            if (!bundle) continue;
            AddOnce(_actorsAssetBundles, bundle);
            Template actorTemplate =
                AssetBundlesExtensions::GetAsset<engine::GameObject>(bundle, actor, CONSTANTS::ASSET_BUNDLE_PREFIX);
            if (!actorTemplate && CONSTANTS::IF_DEBUG_MODE()) {
                ROOT_DebugManager::Error("Prefab of actor " + actor + " is null. Tried to load from bundle: " + bundle->name());
            }
            actors[actor] = std::move(actorTemplate);
        }
        return actors;
    }
    for (const engine::AsyncOperationPtr& operation : state.actorRequests) {
        // Requests of another type, and null ones from refused names, give a null here and fall
        // into the error branch below.
        const auto request = std::dynamic_pointer_cast<engine::ResourceRequest>(operation);
        Template actorTemplate = request ? request->assetAs<engine::GameObject>() : nullptr;
        if (!actorTemplate) {
            ROOT_DebugManager::Error("Actor template missing: " + (request ? request->path() : std::string("(refused name)")));
            continue;
        }
        // The key is the template's own name, not the requested one. std::move is only a cast at
        // this point, so name() is still read from a filled pointer before the assignment empties
        // it.
        actors[actorTemplate->name()] = std::move(actorTemplate);
    }
    return actors;
}

// Returns the level or cutscene template, or null when it could not be loaded; the caller warns
// and goes on without a content object.
ROOT_AssetsManager::Template ROOT_AssetsManager::ContentTemplate(const LoadingState& state, const std::string& contentID) {
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        return state.contentRequest ? state.contentRequest->assetAs<engine::GameObject>() : nullptr;
    }
    const Bundle bundle = SourceBundle(state, contentID);
    if (!bundle) return nullptr;
    // The bundle is noted before the asset is looked up, so it is released later even if the
    // template turns out to be missing.
    AddOnce(_levelsAssetBundles, bundle);
    Template content = AssetBundlesExtensions::GetAsset<engine::GameObject>(bundle, contentID, "");
    if (!content && CONSTANTS::IF_DEBUG_MODE()) {
        ROOT_DebugManager::Error("Prefab of content " + contentID + " is null. Tried to load from bundle: " + bundle->name());
    }
    return content;
}

void ROOT_AssetsManager::CreateContentObject(const Template& contentTemplate) {
    // Cleared first, so that after a missing template the member does not still point to the
    // former content's object.
    _contentObject = nullptr;
    if (!contentTemplate) return;
    engine::GameObject* copy = engine::instantiate(*contentTemplate);
    _contentObject = copy;
    // The clip set may sit on a child of the copy, and it is set up here right after the copy is
    // made; content without one needs no such step.
    if (ClipSet* clips = copy ? copy->getComponentInChildren<ClipSet>() : nullptr) clips->Init();
}

// Runs the whole preparation in order: names, requests, wait, actors, themes, content. The order
// matters because each later step reads what the wait has completed, and _currentLoadedData is
// filled only near the end, so it is empty while the routine runs.
engine::Routine ROOT_AssetsManager::PrepareAssets(std::string contentID) {
    // Step 1: what is needed.
    _currentLoadedData.Clear();
    // The theme bundles of the last content are released here, since UnloadAssetBundles does not
    // touch that list.
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_themesAssetBundles);
    const std::vector<std::string> usedActors = GetActorsForCurrentContent();
    LogNames("usedActors", usedActors);
    const std::vector<std::string> usedThemes = GetThemesForCurrentContent();
    LogNames("usedThemes", usedThemes);
    std::vector<std::string> usedScenes = GetScenesForCurrentContent();
    const std::string mainScene = MainSceneOf(contentID);
    // The main scene belongs to the content even when no sheet mentions it. AddOnce keeps it from
    // being loaded twice when one does.
    if (!mainScene.empty()) AddOnce(usedScenes, mainScene);
    LogNames("usedScenes", usedScenes);
    const std::shared_ptr<LoadingState> state = NewLoadingState();
    // Looked up before the requests because a content ID with a level row is taken for a level,
    // and only one without a row is tested for being a cutscene.
    std::optional<StoryLevelSheetData> levelRow = LevelRowOf(contentID);
    SetCancelActionIfUnset();

    // Step 2: the loads start together.
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        Log("PrepareAssets - creating loading requests from resources.");
        state->actorRequests = AsOperations(GetResourceRequests(usedActors, ACTORS_DIRECTORY_PATH, engine::AssetType::Template));
        const bool cutscene = !levelRow && ILevelLauncher::IsContentCutscene(contentID);
        state->contentRequest = GetResourceRequest(contentID, cutscene ? CUTSCENES_DIRECTORY_PATH : LEVEL_DIRECTORY_PATH,
                                                   engine::AssetType::Template);
    } else {
        co_await StartBundleRequests(state, usedScenes);
        // Has to follow StartBundleRequests, which fills the refs it reads, and come before Target
        // is taken.
        state->CountSourceBundlesAsActorRequests();
    }
    Log("PrepareAssets - themes loading.");
    engine::Ref<std::vector<engine::AsyncOperationPtr>> themeRequests;
    // LoadThemes can return without setting the list, for instance when there is no bundle
    // manager; the value() call below needs a list even then.
    themeRequests.set({});
    co_await LoadThemes(usedThemes, state->themeBundle, themeRequests);
    state->themeRequests = themeRequests.value();

    // Steps 3 and 4: progress and the wait.
    _targetProgress = state->Target();
    if (ILoadingScreen* screen = _loadingScreen.get()) screen->ResetProgressBar();
    // No real step is -1, so the first progress value is logged even when it is 0 %.
    _lastLoggedStep = -1;
    Log("PrepareAssets - requests loading.");
    co_await WaitForLoads(state, usedScenes, true);

    // Step 5: actors.
    Log("PrepareAssets - requests done.");
    ActorTemplates actors = CollectActors(*state, usedActors);
    Log("PrepareAssets - preloading actors.");
    // Receives its own copy of the map, which shares the templates, so actors can still be moved
    // into _currentLoadedData afterwards. The bar continues from the progress the wait ended with.
    co_await PreloadActors(actors, state->shownProgress, _loadingScreen);

    // Step 6: the content and its themes.
    const Template contentTemplate = ContentTemplate(*state, contentID);
    Log("PrepareAssets - preparing themes.");
    PrepareThemes(usedThemes, LoadingState::ValueOf(state->themeBundle), state->themeRequests);
    // A missing template is not fatal: themes, scenes and actors stay usable, and
    // CreateContentObject leaves the content object null.
    if (!contentTemplate) ROOT_DebugManager::WarningPrompt("Missing level prefab for content: " + contentID);
    ROOT_ScenesManager::MakeScenesTogglable(mainScene, usedScenes);
    CreateContentObject(contentTemplate);
    _currentLoadedData.actors = std::move(actors);
    _currentLoadedData.levelRow = std::move(levelRow);
    // Fills the bar whatever the requests added up to; the loop below then lets the screen finish
    // its animation before the routine ends.
    SetProgress(1);
    while (ScreenStillFilling(_loadingScreen)) co_await engine::NextFrame{};
    Log("PrepareAssets - done.");
}

// Starts the clock for the minimum loading time, so it should be called right before the requests
// it measures. It also notes the current episode and which assets its bundle lists.
std::shared_ptr<ROOT_AssetsManager::LoadingState> ROOT_AssetsManager::NewLoadingState() {
    auto state = std::make_shared<LoadingState>();
    state->loadingStartTime = engine::Time::time();
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    state->episode = profile ? profile->CurrentEpisode() : "";
    const ROOT_AssetBundlesManager* bundles = Bundles();
    const AssetBundlesSettings* settings = bundles ? bundles->Settings() : nullptr;
    // Without settings the episode counts as having no bundle, and all assets are looked for in
    // the default ones.
    if (!settings) return state;
    state->bundleForNonSceneExists = settings->HasAnyBundleForNonScene(state->episode);
    if (const auto* episodeSetting = settings->GetNonSceneBundle(state->episode)) state->episodeAssets = episodeSetting->AssetNames();
    return state;
}

// The parts run one after another, each awaited before the next. Without a launcher the content ID
// is empty, and the used names then come from the connected mechanic alone.
engine::Routine ROOT_AssetsManager::ReloadData() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    const std::string contentID = launcher ? launcher->ContentID() : "";
    co_await LoadAdditionalScenes(contentID);
    co_await ReloadThemes();
    co_await PrepareAssetsActors(contentID);
}

engine::Routine ROOT_AssetsManager::LoadAdditionalScenes(std::string contentID) {
    std::vector<std::string> scenesToAdd = GetScenesForCurrentContent();
    // Only scenes that are not loaded yet remain, so a repeated call does not load a second copy
    // of one already there.
    std::erase_if(scenesToAdd, [](const std::string& scene) { return engine::SceneManager::isLoaded(scene); });
    if (scenesToAdd.empty()) co_return;
    LogNames("usedScenes", scenesToAdd);
    const std::string mainScene = MainSceneOf(contentID);
    const std::shared_ptr<LoadingState> state = NewLoadingState();
    SetCancelActionIfUnset();
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) co_await StartBundleRequests(state, scenesToAdd);
    _targetProgress = state->Target();
    // The actor, theme and content requests are empty in this state, so the wait covers the
    // scenes, the bundles and the minimum time.
    co_await WaitForLoads(state, scenesToAdd, false);
    ROOT_ScenesManager::MakeScenesTogglable(mainScene, scenesToAdd);
    AddSourceBundle(*state, contentID);
}

// Releases the actor, level and scene bundles and destroys the spawned themes. The theme bundles
// stay in their list until the next PrepareAssets.
void ROOT_AssetsManager::UnloadAssetBundles() {
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_actorsAssetBundles);
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_levelsAssetBundles);
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_scenesLoadedAssetBundles);
    engine::Resources::unloadUnused();
    DestroySpawnedThemes();
}

// --- Themes ---

engine::Routine ROOT_AssetsManager::LoadThemes(std::vector<std::string> usedThemes,
                                               engine::Ref<BundleRequest> bundleRequestThemesAssets,
                                               engine::Ref<std::vector<engine::AsyncOperationPtr>> loadRequestsThemes) {
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        loadRequestsThemes.set(AsOperations(GetResourceRequests(usedThemes, THEMES_DIRECTORY_PATH, engine::AssetType::Template)));
        co_return;
    }
    ROOT_AssetBundlesManager* bundles = Bundles();
    if (!bundles) co_return;
    if (bundles->AssetBundlesProvidingActive()) {
        // With a provider and no themes the bundle is not asked for, and its ref stays unset.
        if (usedThemes.empty()) co_return;
        co_await bundles->GetBundleRequestForNonScene(ThemeAssetsBundle, bundleRequestThemesAssets);
    } else {
        bundleRequestThemesAssets.set(bundles->GetBundleRequestByName(ThemeAssetsBundle));
    }
    std::vector<engine::AsyncOperationPtr> requests = loadRequestsThemes.has() ? loadRequestsThemes.value()
                                                                               : std::vector<engine::AsyncOperationPtr>{};
    // The bundle request joins the list so that it counts in the progress as well. A null one is
    // harmless, as it counts as done.
    requests.push_back(LoadingState::ValueOf(bundleRequestThemesAssets));
    loadRequestsThemes.set(std::move(requests));
}

// Collects the new templates first and only then swaps the spawned themes, so the old ones stay in
// place until the new ones can be created. A theme without a template is logged and skipped, and
// the others still appear.
void ROOT_AssetsManager::PrepareThemes(const std::vector<std::string>& usedThemes, const BundleRequest& bundleRequestThemeAssets,
                                       const std::vector<engine::AsyncOperationPtr>& loadRequestsThemes) {
    std::vector<Template> templates;
    if (CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        const Bundle bundle = bundleRequestThemeAssets ? bundleRequestThemeAssets->bundle() : nullptr;
        for (const std::string& theme : usedThemes) {
            if (!bundle) break;
            // All themes come from the same bundle, so the check by name lets only the first round
            // add it; a reload does not add it again either.
            if (!AssetBundlesExtensions::GetBundleByName(_themesAssetBundles, bundle->name())) {
                Log("Adding theme AssetBundle: " + bundle->name());
                _themesAssetBundles.push_back(bundle);
            }
            Log("Loading AssetBundle: " + bundle->name() + " usedThemes[i]: " + theme);
            Template themeTemplate =
                AssetBundlesExtensions::GetAsset<engine::GameObject>(bundle, theme, CONSTANTS::ASSET_BUNDLE_THEME_PREFIX);
            if (!themeTemplate) {
                ROOT_DebugManager::Error("Prefab of theme " + theme + " is null. Tried to load from bundle: " + bundle->name());
                continue;
            }
            templates.push_back(std::move(themeTemplate));
        }
    } else {
        for (size_t i = 0; i < loadRequestsThemes.size(); ++i) {
            const auto request = std::dynamic_pointer_cast<engine::ResourceRequest>(loadRequestsThemes[i]);
            Template themeTemplate = request ? request->assetAs<engine::GameObject>() : nullptr;
            if (!themeTemplate) {
                // Index i names the theme because the request list keeps one slot per name, with
                // refused ones as null.
                ROOT_DebugManager::Error("Theme template missing: " + (i < usedThemes.size() ? usedThemes[i] : ""));
                continue;
            }
            templates.push_back(std::move(themeTemplate));
        }
    }
    DestroySpawnedThemes();
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    ThemeConfig* themeConfig = configs ? configs->ThemeConfig() : nullptr;
    // The themes are placed under the theme config's object. Without a config the parent is null
    // and they are created with no parent.
    engine::GameObject* parent = themeConfig ? &themeConfig->gameObject() : nullptr;
    for (const Template& themeTemplate : templates) {
        engine::GameObject* copy = engine::instantiate(*themeTemplate, parent, false);
        if (!copy) continue;
        // The copy takes over the template's exact name, so it can be found under the theme's
        // name.
        copy->setName(themeTemplate->name());
        _spawnedThemes.emplace_back(copy);
    }
}

engine::Routine ROOT_AssetsManager::ReloadThemes() {
    const std::vector<std::string> usedThemes = GetThemesForCurrentContent();
    LogNames("usedThemes", usedThemes);
    engine::Ref<std::vector<engine::AsyncOperationPtr>> requests;
    // Gives value() below a list to return even if LoadThemes leaves early.
    requests.set({});
    engine::Ref<BundleRequest> bundleRequest;
    co_await LoadThemes(usedThemes, bundleRequest, requests);
    PrepareThemes(usedThemes, LoadingState::ValueOf(bundleRequest), requests.value());
}

void ROOT_AssetsManager::DestroySpawnedThemes() {
    for (const engine::Ptr<engine::GameObject>& theme : _spawnedThemes) {
        // An entry can be null when its object is already gone, so each pointer is checked before
        // it is destroyed.
        if (engine::GameObject* object = theme.get()) engine::destroy(*object);
    }
    _spawnedThemes.clear();
}

// --- Actors ---

engine::Routine ROOT_AssetsManager::PrepareAssetsActors(std::string contentID) {
    const std::vector<std::string> usedActors = GetActorsForCurrentContent();
    LogNames("usedActors", usedActors);
    const std::shared_ptr<LoadingState> state = NewLoadingState();
    SetCancelActionIfUnset();
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        state->actorRequests = AsOperations(GetResourceRequests(usedActors, ACTORS_DIRECTORY_PATH, engine::AssetType::Template));
    } else {
        co_await StartBundleRequests(state, {});
        state->CountSourceBundlesAsActorRequests();
    }
    _targetProgress = state->Target();
    co_await WaitForLoads(state, {}, false);
    ActorTemplates actors = CollectActors(*state, usedActors);
    co_await PreloadActors(actors, state->shownProgress, _loadingScreen);
    AddSourceBundle(*state, contentID);
    _currentLoadedData.actors = std::move(actors);
}

// Makes a throwaway copy of each actor and sets every skeleton on it once, so that this work is
// done during loading. Work is spread over frames, and the bar moves on after each actor.
engine::Routine ROOT_AssetsManager::PreloadActors(ActorTemplates actors, float currentProgressOnStart,
                                                  engine::Ptr<ILoadingScreen> loadingScreen) {
    int done = 0;
    const float count = static_cast<float>(actors.size());
    for (const auto& [name, actorTemplate] : actors) {
        if (!actorTemplate) {
            ROOT_DebugManager::Error("Actor " + name + " has no template; it is not preloaded.");
        } else if (engine::Ptr<engine::GameObject> copy = engine::instantiate(*actorTemplate)) {
            if (auto* actor = copy->getComponent<IPreloadableActor>()) {
                actor->Init("", "");
                // Covers the values from 0 up to and including Default; a type added after Default
                // would not be warmed up.
                for (int type = 0; type <= static_cast<int>(SkeletonType::Default); ++type) {
                    // The component is fetched anew each round because the routine pauses in
                    // between, and the copy may have been destroyed by then.
                    if (auto* live = copy ? copy->getComponent<IPreloadableActor>() : nullptr) {
                        live->SetSkeleton(static_cast<SkeletonType>(type), false);
                    }
                    // Pauses after each odd type, so two skeletons are set per frame: 0 and 1,
                    // then 2 and 3, and so on.
                    if (type % 2 == 1) co_await engine::NextFrame{};
                }
            }
            // Nothing of the warm-up stays in the scene.
            if (engine::GameObject* object = copy.get()) engine::destroy(*object);
        }
        co_await engine::NextFrame{};
        ++done;
        // Each actor adds an equal share to the starting value: with 4 actors and a start of 0.25,
        // the first one brings the bar to 0.5. An empty map never gets here, so there is no
        // division by zero.
        ShowProgress(loadingScreen, static_cast<float>(done) / count + currentProgressOnStart);
    }
}

// --- Templates by path ---

engine::Routine ROOT_AssetsManager::GetCharacter(engine::Ref<Template> objectTemplate, std::string objectPath) {
    co_await GetTemplate(objectTemplate, objectPath, CONSTANTS::ASSET_BUNDLE_CHARACTER_NAME);
}

engine::Routine ROOT_AssetsManager::GetTemplate(engine::Ref<Template> objectTemplate, std::string objectPath,
                                                std::string assetBundleName) {
    if (objectPath.empty()) {
        ROOT_DebugManager::Error("There is no prefab named: " + objectPath);
        co_await engine::NextFrame{};
    }
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES || assetBundleName.empty()) {
        // The ref is set only when something was found, so on failure the caller keeps the value
        // it had and should test for that.
        if (Template found = engine::Resources::load<engine::GameObject>(objectPath)) objectTemplate.set(std::move(found));
        co_return;
    }
    ROOT_AssetBundlesManager* bundles = Bundles();
    if (!bundles) co_return;
    engine::Ref<Bundle> bundle;
    co_await bundles->RequestAssetBundle(assetBundleName, bundle);
    if (!bundle.has() || !bundle.value()) co_return;
    // Assets in a bundle are asked for by their last path part: "a/b/Cat" gives "Cat". Without a
    // slash find_last_of returns npos, which wraps to 0 when 1 is added, so the whole path is
    // used.
    const std::string name = objectPath.substr(objectPath.find_last_of('/') + 1);
    if (Template found = bundle.value()->loadAsset<engine::GameObject>(name)) objectTemplate.set(std::move(found));
}

// --- Language assets ---

namespace {

// The bundle the manager hands over, none when it has none or there is no bundle manager.
engine::Routine RequestBundle(std::string bundleName, engine::Ref<ROOT_AssetsManager::Bundle> bundle) {
    // Set to null first, so the ref has a value even when there is no bundle manager to ask.
    bundle.set(nullptr);
    if (ROOT_AssetBundlesManager* bundles = Bundles()) co_await bundles->RequestAssetBundle(bundleName, bundle);
}

ROOT_AssetsManager::Bundle ValueOf(const engine::Ref<ROOT_AssetsManager::Bundle>& bundle) {
    return bundle.has() ? bundle.value() : nullptr;
}

// When both are the same bundle, the current language or font still uses it and it must stay open.
// Unused resources are freed in either case, as there may be some on the resources road too.
void UnloadPrevious(ROOT_AssetsManager::Bundle& previous, const ROOT_AssetsManager::Bundle& current) {
    if (previous && previous != current) {
        if (ROOT_AssetBundlesManager* bundles = Bundles()) bundles->UnloadAssetBundle(previous);
        previous = nullptr;
    }
    engine::Resources::unloadUnused();
}

}  // namespace

// The setter is called on every path, with an empty list when the name is refused or nothing is
// found, so the caller always gets an answer.
engine::Routine ROOT_AssetsManager::GetLanguageSpritesRoutine(std::string languageName,
                                                              std::function<void(Sprites)> languageSpritesSetter) {
    const std::string name = engine::toLower(languageName);
    Sprites sprites;
    if (!FUNCTIONS::IsSafePathPart(name, "a language's sprites")) {
        languageSpritesSetter(sprites);
        co_return;
    }
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        sprites = engine::Resources::loadAll<engine::Sprite>(LocalizationFolder + "/" + name);
    } else {
        // The old bundle is kept so its sprites can stay on screen until the new ones are handed
        // over. Call UnloadLanguageAssetBundle after each change, as the next call overwrites this
        // pointer.
        _previousLanguageAssetBundle = _languageAssetBundle;
        engine::Ref<Bundle> bundle;
        co_await RequestBundle(CONSTANTS::ASSET_BUNDLE_LANGUAGE_PREFIX + name, bundle);
        _languageAssetBundle = ValueOf(bundle);
        if (_languageAssetBundle) sprites = _languageAssetBundle->loadAllAssets<engine::Sprite>();
    }
    languageSpritesSetter(sprites);
}

engine::Routine ROOT_AssetsManager::GetLanguageFontRoutine(CONSTANTS::SupportedLanguages language,
                                                           std::function<void(FontPtr)> languageFontSetter) {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const LanguageConfig* languages = configs ? configs->LanguageConfig() : nullptr;
    const std::string fontName = languages ? languages->GetFontNameByLanguage(language) : "";
    FontPtr font;
    // An empty font name is let through on purpose, as it means the language has no font of its
    // own; just a non-empty name is checked as a path part.
    if (!fontName.empty() && !FUNCTIONS::IsSafePathPart(fontName, "a language's font")) {
        languageFontSetter(font);
        co_return;
    }
    std::vector<FontPtr> fonts;
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        // Without a font name the whole localization folder is searched, and the first font found
        // there is taken below.
        fonts = engine::Resources::loadAll<engine::Font>(fontName.empty() ? LocalizationFolder : LocalizationFolder + "/" + fontName);
    } else {
        _previousFontAssetBundle = _fontAssetBundle;
        const std::string bundleName = engine::toLower(CONSTANTS::ASSET_BUNDLE_FONT_PREFIX + fontName);
        // On the bundle road no font name means no bundle and a null font. The former bundle is
        // then still in _previousFontAssetBundle for UnloadFontAssetBundle to release.
        if (fontName.empty()) {
            _fontAssetBundle = nullptr;
        } else if (!_previousFontAssetBundle || _previousFontAssetBundle->name() != bundleName) {
            engine::Ref<Bundle> bundle;
            co_await RequestBundle(bundleName, bundle);
            _fontAssetBundle = ValueOf(bundle);
            if (_fontAssetBundle && _fontAssetBundle != _previousFontAssetBundle) {
                fonts = _fontAssetBundle->loadAllAssets<engine::Font>();
            }
        } else {
            // The bundle is unchanged, so the font remembered from its first load is handed out
            // again without reading it anew.
            font = _fontOfBundle;
        }
    }
    if (!fonts.empty()) {
        font = fonts.front();
        _fontOfBundle = font;
    }
    languageFontSetter(font);
}

void ROOT_AssetsManager::UnloadLanguageAssetBundle() { UnloadPrevious(_previousLanguageAssetBundle, _languageAssetBundle); }

void ROOT_AssetsManager::UnloadFontAssetBundle() { UnloadPrevious(_previousFontAssetBundle, _fontAssetBundle); }

// --- Miniatures and scene bundles ---

engine::Routine ROOT_AssetsManager::LoadLevelMiniaturesRoutine(std::function<void(Sprites)> timelineSpritesSetter) {
    Sprites sprites;
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        sprites = engine::Resources::loadAll<engine::Sprite>(MiniaturesFolder);
    } else {
        engine::Ref<Bundle> bundle;
        co_await RequestBundle(CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + "miniatures", bundle);
        // Kept so that UnloadLevelMiniaturesAssetBundle can release it once the miniatures are no
        // longer needed.
        _miniaturesAssetBundle = ValueOf(bundle);
        if (_miniaturesAssetBundle) sprites = _miniaturesAssetBundle->loadAllAssets<engine::Sprite>();
    }
    timelineSpritesSetter(sprites);
}

void ROOT_AssetsManager::UnloadLevelMiniaturesAssetBundle() {
    ROOT_AssetBundlesManager* bundles = Bundles();
    if (bundles && _miniaturesAssetBundle) bundles->UnloadAssetBundle(_miniaturesAssetBundle);
    // Cleared in every case, so a second call has nothing left to unload.
    _miniaturesAssetBundle = nullptr;
}

// The name is joined to the prefix as given and compared exactly, while the bundles were requested
// with lower-cased scene names, so pass it in lower case. Null is returned, with an error prompt,
// when no such bundle is loaded.
ROOT_AssetsManager::Bundle ROOT_AssetsManager::GetSceneAssetBundleBySceneName(const std::string& sceneName) const {
    Bundle bundle = AssetBundlesExtensions::GetBundleByName(_scenesLoadedAssetBundles,
                                                            CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + sceneName);
    if (!bundle) {
        ROOT_DebugManager::ErrorPrompt("Couldn't find loaded asset bundle for scene - " + sceneName +
                                       ". Returning null!");
    }
    return bundle;
}

// Releases one scene's bundle ahead of the others and takes it off the list, so a later
// UnloadAssetBundles does not release it again.
void ROOT_AssetsManager::UnloadCollectiblesBundle(const std::string& collectibleSceneName) {
    AssetBundlesExtensions::UnloadBundleByName(_scenesLoadedAssetBundles,
                                               CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + engine::toLower(collectibleSceneName));
}

ROOT_AssetsManager* Managers::AssetsManager() {
    return Managers::Lookup<ROOT_AssetsManager>();
}

}  // namespace Root
