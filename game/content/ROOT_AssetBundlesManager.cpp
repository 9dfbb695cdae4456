/*
 * Opens asset bundles by name or path in one of two modes, chosen by whether a provider is set.
 * Without a provider, every request opens the bundle anew and nothing is remembered. With one,
 * LoadAssetBundle serves requests from a map keyed by bundle name and counts a use per call, which
 * a matching UnloadAssetBundle call must take back. Downloads and the scene and non-scene requests
 * are passed on to the provider and do nothing without it. The list helpers at the end work on
 * bundles held by callers and unload them through the manager when there is one, so the use counts
 * stay right.
 */
#include "game/content/ROOT_AssetBundlesManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/text.h"
#include "engine/data/save_json.h"
#include "engine/data/type_registry.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/levels/ROOT_Chapter.h"
#include "game/data/levels/ROOT_Episode.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetBundlesManager, engine::Component)

namespace {

const std::string DEFAULT_ASSETS_ID = AssetBundlesSettings::DefaultAssetsAbName;

}  // namespace

ROOT_AssetBundlesManager::ROOT_AssetBundlesManager() = default;
ROOT_AssetBundlesManager::~ROOT_AssetBundlesManager() = default;

void ROOT_AssetBundlesManager::Init() {
    if (initialized) return;
    _settings = LoadSettings();
    // A provider set after this point gets no map-load fetch, because a second Init returns at the
    // top before it can subscribe.
    if (_provider) {
        if (ROOT_EventManager* events = Managers::EventManager()) {
            _mainMapLoaded = events->MainMapLoaded.subscribe(this, &ROOT_AssetBundlesManager::OnMainMapLoaded);
        }
    }
    initialized = true;
}

std::unique_ptr<AssetBundlesSettings> ROOT_AssetBundlesManager::LoadSettings() {
    const std::string resource = engine::Paths::join(CONSTANTS::SETTINGS_PATH, CONSTANTS::ASSET_BUNDLES_SETTINGS);
    const std::filesystem::path file = engine::Paths::resources() / (resource + ".json");
    // A missing file is a normal case and gives null without a log line; just a file that exists
    // but cannot be read or parsed is reported.
    if (!engine::fileExists(file)) return nullptr;
    std::string error;
    std::optional<std::string> text = engine::readText(file, &error);
    auto settings = std::make_unique<AssetBundlesSettings>();
    // The test on text comes first, so an empty optional is never dereferenced. Both steps write
    // to the same error string, and the log shows the one that failed.
    if (!text || !engine::fromSaveJson(*text, *settings, &error)) {
        ROOT_DebugManager::Error("Asset bundle settings " + file.string() + " unreadable: " + error);
        return nullptr;
    }
    return settings;
}

void ROOT_AssetBundlesManager::SetSettings(std::unique_ptr<AssetBundlesSettings> settings) { _settings = std::move(settings); }
void ROOT_AssetBundlesManager::SetProvider(std::unique_ptr<AssetBundlesProvider> provider) { _provider = std::move(provider); }

engine::Routine ROOT_AssetBundlesManager::RequestAssetBundle(std::string bundleName, engine::Ref<Bundle> bundleRef, bool, bool) {
    co_await GetBundleAsync(std::move(bundleName), bundleRef);
}

engine::Routine ROOT_AssetBundlesManager::GetBundleAsync(std::string bundleName, engine::Ref<Bundle> bundleRef) {
    co_await LoadBundle(std::move(bundleName), bundleRef);
}

engine::Routine ROOT_AssetBundlesManager::LoadBundle(std::string bundleName, engine::Ref<Bundle> bundleRef) {
    ROOT_DebugManager::Info("Loading AssetBundle: " + bundleName);
    BundleRequest request = GetBundleRequestByName(bundleName);
    // A refused name gives a null request, which counts as finished, so the routine goes on
    // instead of waiting for ever.
    engine::WaitUntil done{[&] { return !request || request->isDone(); }};
    co_await done;
    // The ref is set on failure too, then holding null, so callers have to test the value and not
    // just has().
    bundleRef.set(request ? request->bundle() : nullptr);
}

// With a provider this just waits until the scene's requests are done and leaves newSceneName
// alone. Without one it opens the scene's own bundle and writes the first scene path found in it.
// If that bundle is missing or holds no scene, newSceneName keeps what the caller put there.
engine::Routine ROOT_AssetBundlesManager::PrepareAssetsForScene(std::string sceneName, engine::Ref<std::string> newSceneName) {
    if (_provider) {
        Log("Loading " + sceneName + " from AssetBundles.");
        engine::Ref<std::vector<BundleRequest>> requests;
        // An empty list is stored first, so value() in the wait below is valid even if the
        // provider sets nothing; an empty list counts as done.
        requests.set({});
        std::vector<std::string> sceneNames{sceneName};
        co_await GetBundleRequestForScenes(std::move(sceneNames), DEFAULT_ASSETS_ID, requests);
        engine::WaitUntil allDone{[&] {
            return std::all_of(requests.value().begin(), requests.value().end(),
                               [](const BundleRequest& request) { return !request || request->isDone(); });
        }};
        co_await allDone;
        co_return;
    }
    engine::Ref<Bundle> bundle;
    co_await RequestAssetBundle(CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + engine::toLower(sceneName), bundle);
    if (bundle.has() && bundle.value() && !bundle.value()->scenePaths().empty()) {
        newSceneName.set(bundle.value()->scenePaths().front());
    }
}

// Without a provider the ref is left untouched, as in the two forwarding routines below, so a
// caller should check has() before reading it.
engine::Routine ROOT_AssetBundlesManager::GetBundleRequestForNonScene(std::string nonSceneId,
                                                                      engine::Ref<BundleRequest> bundleRequestRef) {
    if (!_provider) co_return;
    co_await _provider->GetBundleRequestForNonScene(std::move(nonSceneId), bundleRequestRef);
}

engine::Routine ROOT_AssetBundlesManager::GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                                                    engine::Ref<std::vector<BundleRequest>> bundleRequestsRef) {
    if (!_provider) co_return;
    co_await _provider->GetBundleRequestForScenes(std::move(sceneNames), std::move(nonSceneId), bundleRequestsRef);
}

engine::Routine ROOT_AssetBundlesManager::DownloadAssetBundlesForNonScene(
    std::string nonSceneId, std::optional<engine::Ref<AssetBundleData>> nonSceneBundlePathRef,
    std::optional<engine::Ref<std::vector<AssetBundleData>>> scenesBundlesPathsRef, DownloadVisualization downloadVisualization) {
    if (!_provider) co_return;
    co_await _provider->DownloadAssetBundlesForNonScene(std::move(nonSceneId), std::move(nonSceneBundlePathRef),
                                                        std::move(scenesBundlesPathsRef), downloadVisualization);
}

engine::Routine ROOT_AssetBundlesManager::UpdateEpisodesBundles() {
    if (!_settings) {
        Log("UpdateEpisodesBundles - AssetBundleSetting not provided.");
        co_return;
    }
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::string lastUnlocked = profile ? profile->LastUnlockedEpisodeName() : std::string();
    Log("LastUnlockedEpisode - " + lastUnlocked);
    // A missing profile leaves lastUnlocked empty, and the first half of the test then keeps
    // profile from being dereferenced. A player whose last unlocked episode is the one of level
    // 1_1 needs no update either.
    if (lastUnlocked.empty() || lastUnlocked == profile->GetEpisodeIdFromLevelName("1_1")) {
        co_await engine::NextFrame{};
        co_return;
    }
    const IMainManagerServices* main = Managers::MainManagerServices();
    const ROOT_LevelsHierarchy* hierarchy = main ? main->LevelsHierarchy() : nullptr;
    // The ids are copied out before the loop because it suspends while a download runs; that way
    // no iterator into the hierarchy is held across frames.
    std::vector<std::string> episodes;
    if (hierarchy) {
        for (const auto& chapter : hierarchy->Chapters()) {
            for (const ROOT_Episode* episode : chapter->episodes) episodes.push_back(episode->id);
        }
    }
    for (const std::string& id : episodes) {
        Log("Checking for episode  - " + id);
        if (!_provider || !_provider->HasDownloadedAssetBundle(id)) continue;
        // An episode without an entry in the settings has no bundle of its own and is passed over.
        const auto* setting = _settings->GetNonSceneBundle(id);
        if (!setting) continue;
        Log("Downloading for episode  - " + id + " assetName - " + setting->assetBundleName);
        co_await DownloadAssetBundlesForNonScene(id, std::nullopt, std::nullopt, DownloadVisualization::DownloadPopup);
        if (id == lastUnlocked) co_return;
    }
    co_await engine::NextFrame{};
}

ROOT_AssetBundlesManager::BundleRequest ROOT_AssetBundlesManager::GetBundleRequestByName(const std::string& bundleName) {
    // The name becomes a folder name under the bundle root, so one that is not a single path part
    // is refused before any path is built.
    if (!FUNCTIONS::IsSafePathPart(bundleName, "asset bundle")) return nullptr;
    std::filesystem::path root = engine::Paths::shipped();
    // The test looks for the bundle's own folder, so the choice is made bundle by bundle: one may
    // come from the writable folder while the next comes from the shipped one.
    if (!CONSTANTS::IF_FORCE_STREAMING_ASSETS &&
        engine::folderExists(engine::Paths::data() / CONSTANTS::ASSET_BUNDLES_DIR() / bundleName)) {
        root = engine::Paths::data();
    }
    // Just the root is passed on, since GetBundleRequestFromPath adds the bundle directory and the
    // name itself. Adding them here would put them in the path twice.
    return GetBundleRequestFromPath(root.string(), bundleName);
}

// Refused names are left out of both lists, so the result can be shorter than assetNames and its
// indexes need not match. Three names with the second refused give two requests, the second of
// which belongs to the third name.
std::vector<ROOT_AssetBundlesManager::BundleRequest> ROOT_AssetBundlesManager::GetBundleRequests(
    const std::vector<std::string>& assetNames, const std::string& bundlePrefix,
    std::vector<engine::AsyncOperationPtr>& asyncOperations) {
    std::vector<BundleRequest> requests;
    asyncOperations.clear();
    for (const std::string& name : assetNames) {
        if (BundleRequest request = GetBundleRequestByName(bundlePrefix + engine::toLower(name))) {
            requests.push_back(request);
            asyncOperations.push_back(request);
        }
    }
    return requests;
}

std::vector<ROOT_AssetBundlesManager::BundleRequest> ROOT_AssetBundlesManager::GetBundleRequests(
    const std::vector<std::string>& assetNames, const std::string& bundlePrefix, engine::AsyncOperationPtr& asyncOperation) {
    std::vector<engine::AsyncOperationPtr> operations;
    std::vector<BundleRequest> requests = GetBundleRequests(assetNames, bundlePrefix, operations);
    // The first operation is a handle for simple waiting; the other requests may still be running
    // when it is done and have to be polled through the returned list.
    asyncOperation = operations.empty() ? nullptr : operations.front();
    return requests;
}

// Each call on the provider road must be paired with one unload. Two calls for the same name
// return the same request and leave UsageCount at 2, so the first unload lowers it to 1 and the
// second one really unloads the bundle.
ROOT_AssetBundlesManager::BundleRequest ROOT_AssetBundlesManager::LoadAssetBundle(const AssetBundleData& data) {
    if (!_provider) return engine::AssetBundleRequest::openAsync(data.path);
    // The lookup goes by name alone; data.path matters just for the call that creates the entry.
    auto found = _assetBundlesRequests.find(data.name);
    if (found != _assetBundlesRequests.end()) {
        Log("Providing " + data.name + " from cache.");
    } else {
        Log("Adding " + data.name + " to cache.");
        // A new entry starts with a count of 0, and the shared IncUsage below raises it to 1, so
        // fresh and cached requests are counted in the same place.
        found = _assetBundlesRequests.emplace(data.name, AssetBundleRequestData{_provider->CreateAssetBundleRequest(data)}).first;
    }
    found->second.IncUsage();
    return found->second.BundleRequest;
}

ROOT_AssetBundlesManager::BundleRequest ROOT_AssetBundlesManager::GetBundleRequestFromPath(const std::string& bundleRootDir,
                                                                                         const std::string& bundleName) {
    const std::filesystem::path path = std::filesystem::path(bundleRootDir) / CONSTANTS::ASSET_BUNDLES_DIR() / bundleName;
    if (!_provider) return engine::AssetBundleRequest::openAsync(path);
    return LoadAssetBundle(AssetBundleData{bundleName, path.string()});
}

void ROOT_AssetBundlesManager::UnloadAssetBundle(const Bundle& assetBundle) {
    if (!assetBundle) {
        LogWarning("Tried to unload null AssetBundle.");
        return;
    }
    for (auto& [name, entry] : _assetBundlesRequests) {
        // A request that is still loading or has failed has no bundle to compare, so it cannot
        // match here; the overload taking a request is the one to use for those.
        if (entry.BundleRequest && entry.BundleRequest->bundle() == assetBundle) {
            UnloadAssetBundle(entry);
            // Returning at once is required: the last use erases the entry from the map, and
            // continuing the loop would step on from a dead iterator.
            return;
        }
    }
    LogWarning("AssetBundle: " + assetBundle->name() +
               " was not found in cached AssetBundles. This AssetBundle will still be unloaded.");
    UnloadAssetBundleWithoutUsingCache(assetBundle);
}

// With only a name there is no bundle in hand to unload, so an unknown name is logged and nothing
// else happens, unlike in the overloads for a bundle or a request.
void ROOT_AssetBundlesManager::UnloadAssetBundle(const std::string& bundleName) {
    auto found = _assetBundlesRequests.find(bundleName);
    if (found == _assetBundlesRequests.end()) {
        LogError("AssetBundle name: " + bundleName + " was not found in cached AssetBundles.");
        return;
    }
    UnloadAssetBundle(found->second);
}

// Matches by the request itself, so it can also release an entry whose bundle is not open yet or
// failed to open.
void ROOT_AssetBundlesManager::UnloadAssetBundle(const BundleRequest& request) {
    if (!request) {
        LogWarning("Tried to unload null AssetBundleCreateRequest.");
        return;
    }
    for (auto& [name, entry] : _assetBundlesRequests) {
        if (entry.BundleRequest == request) {
            UnloadAssetBundle(entry);
            return;
        }
    }
    const Bundle& bundle = request->bundle();
    LogWarning("AssetBundle from request: " + (bundle ? bundle->name() : std::string()) +
               " was not found in cached AssetBundles. This AssetBundle will still be unloaded.");
    UnloadAssetBundleWithoutUsingCache(bundle);
}

void ROOT_AssetBundlesManager::UnloadAssetBundle(AssetBundleRequestData& data) {
    data.DecUsage();
    if (data.UsageCount > 0) return;
    // The entry goes by identity, so one whose folder failed to open (no bundle, no name) goes too.
    const BundleRequest request = data.BundleRequest;
    RemoveEntry(data);
    UnloadAssetBundleWithoutUsingCache(request ? request->bundle() : nullptr);
}

// Comparing addresses works because a std::map does not move its nodes when others are added or
// erased. The data passed in must therefore be the map's own entry, not a copy.
void ROOT_AssetBundlesManager::RemoveEntry(const AssetBundleRequestData& data) {
    for (auto it = _assetBundlesRequests.begin(); it != _assetBundlesRequests.end(); ++it) {
        if (&it->second == &data) {
            _assetBundlesRequests.erase(it);
            return;
        }
    }
}

void ROOT_AssetBundlesManager::UnloadAssetBundleWithoutUsingCache(const Bundle& assetBundle) {
    // Null arrives here for requests that never opened a bundle, and there is nothing to release
    // for them.
    if (!assetBundle) return;
    assetBundle->unload(true);
    engine::Resources::unloadUnused();
}

bool ROOT_AssetBundlesManager::HasDownloadedAssetBundle(const std::string& assetBundleName) const {
    return _provider && _provider->HasDownloadedAssetBundle(assetBundleName);
}

bool ROOT_AssetBundlesManager::HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const {
    return _provider && _provider->HasDownloadedAssetsForNonScene(nonSceneId);
}

// Without a provider the message is dropped, and the same goes for the warnings and errors below.
// Anything that must show up in that mode has to go through ROOT_DebugManager.
void ROOT_AssetBundlesManager::Log(const std::string& mess) const {
    if (_provider) _provider->AssetBundlesLog(mess);
}

void ROOT_AssetBundlesManager::LogWarning(const std::string& mess) const {
    if (_provider) _provider->AssetBundlesLogWarning(mess);
}

void ROOT_AssetBundlesManager::LogError(const std::string& mess) const {
    if (_provider) _provider->AssetBundlesLogError(mess);
}

void ROOT_AssetBundlesManager::OnMainMapLoaded() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile || !_settings || !_provider) return;
    const std::string episode = profile->CurrentEpisode();
    // Nothing is fetched when the episode's assets are already there or when the settings list no
    // bundle for it.
    if (_provider->HasDownloadedAssetsForNonScene(episode) || !_settings->GetNonSceneBundle(episode)) return;
    // An event callback cannot wait, so the download runs on as a routine of this component after
    // the callback has returned.
    startRoutine(DownloadAssetBundlesForNonScene(episode, std::nullopt, std::nullopt, DownloadVisualization::DownloadPopup));
}

// Takes the first bundle whose name matches exactly, including case; null entries in the list are
// skipped.
AssetBundlesExtensions::Bundle AssetBundlesExtensions::GetBundleByName(const std::vector<Bundle>& assetBundleList,
                                                                       const std::string& bundleName) {
    for (const Bundle& bundle : assetBundleList) {
        if (bundle && bundle->name() == bundleName) return bundle;
    }
    return nullptr;
}

void AssetBundlesExtensions::UnloadBundleByName(std::vector<Bundle>& assetBundleList, const std::string& bundleName) {
    Bundle bundle = GetBundleByName(assetBundleList, bundleName);
    if (!bundle) {
        ROOT_DebugManager::Info("Unloading " + bundleName + " AssetBundle by name fail.");
        return;
    }
    UnloadThroughManager(bundle);
    // The bundle was just found in this list, so std::find cannot return end() here and the erase
    // is valid. The local copy of the pointer keeps the bundle alive through both steps.
    assetBundleList.erase(std::find(assetBundleList.begin(), assetBundleList.end(), bundle));
}

void AssetBundlesExtensions::UnloadAssetBundlesFromList(std::vector<Bundle>& assetBundleList) {
    for (const Bundle& bundle : assetBundleList) {
        if (!bundle) continue;
        ROOT_DebugManager::Info("Unloading AssetBundle: " + bundle->name());
        UnloadThroughManager(bundle);
    }
    // The list is emptied after the loop, so a second call with the same list finds nothing and
    // releases no use twice.
    assetBundleList.clear();
}

void AssetBundlesExtensions::UnloadThroughManager(const Bundle& bundle) {
    if (ROOT_AssetBundlesManager* manager = Managers::AssetBundlesManager()) {
        manager->UnloadAssetBundle(bundle);
        return;
    }
    ROOT_AssetBundlesManager::UnloadAssetBundleWithoutUsingCache(bundle);
}

std::string AssetBundlesExtensions::AssetName(const engine::AssetBundle& bundle, const std::string& assetName,
                                              const std::string& bundlePrefix) {
    if (!assetName.empty()) return assetName;
    const std::string& name = bundle.name();
    // An empty prefix has to leave here: find would match it at the same place again and again
    // without moving on, and the loop below would not end.
    if (bundlePrefix.empty()) return name;
    std::string stripped;
    size_t from = 0;
    // Removes every occurrence of the prefix, not just the leading one. With prefix "ab_", the
    // name "ab_cat" gives "cat", and "ab_cat_ab_x" gives "cat_x": the pieces between the matches
    // are appended and the rest follows after the loop.
    for (size_t at = name.find(bundlePrefix); at != std::string::npos; at = name.find(bundlePrefix, from)) {
        stripped.append(name, from, at - from);
        from = at + bundlePrefix.size();
    }
    return stripped.append(name, from);
}

ROOT_AssetBundlesManager* Managers::AssetBundlesManager() {
    return Managers::Lookup<ROOT_AssetBundlesManager>();
}

}  // namespace Root
