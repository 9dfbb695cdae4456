#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/async.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/media/asset_bundle.h"
#include "engine/media/font.h"
#include "engine/media/resources.h"
#include "engine/media/sprite.h"
#include "game/content/ILoadingScreen.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/levels/StoryLevelSheetData.h"

namespace Root {

// What the last content preparation brought in: the actor templates by actor name and the content's
// story-levels row (none for a cutscene).
struct ROOT_AssetsDataPack {
    using Template = std::shared_ptr<engine::GameObject>;

    std::map<std::string, Template> actors;
    std::optional<StoryLevelSheetData> levelRow;

    void Clear() {
        actors.clear();
        levelRow.reset();
    }
};

// Loads the scenes, themes and actors one content needs behind the loading bar, from built-in resources
// or, with CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES, from asset bundles; also the language's sprites and
// font, single templates by path and the level miniatures.
class ROOT_AssetsManager : public engine::Component {
public:
    using Bundle = std::shared_ptr<engine::AssetBundle>;
    using BundleRequest = std::shared_ptr<engine::AssetBundleRequest>;
    using ResourceRequestPtr = std::shared_ptr<engine::ResourceRequest>;
    using Template = ROOT_AssetsDataPack::Template;
    using ActorTemplates = std::map<std::string, Template>;
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    using FontPtr = std::shared_ptr<engine::Font>;

    // The built-in folders of content templates.
    static inline const std::string LEVEL_DIRECTORY_PATH = "Level";
    static inline const std::string CUTSCENES_DIRECTORY_PATH = "Cutscenes";
    static inline const std::string ACTORS_DIRECTORY_PATH = "Actors";
    static inline const std::string THEMES_DIRECTORY_PATH = "Themes";

    // The loading bar the preparation drives; none: progress is only logged.
    void SetLoadingScreen(ILoadingScreen* loadingScreen);

    // --- Content preparation ---

    // Runs PrepareAssets as a routine of this manager and ends with it; the cancel action stops it.
    engine::Routine PrepareAssetsForContent(std::string contentID);
    engine::Routine PrepareAssets(std::string contentID);
    // Loads the current content's missing scenes, its themes and its actor templates again.
    engine::Routine ReloadData();
    engine::Routine LoadAdditionalScenes(std::string contentID);

    // The names the current content's intro and outro sheets and the current mode's level manager use,
    // without repeats, in first-seen order.
    std::vector<std::string> GetScenesForCurrentContent() const;
    std::vector<std::string> GetThemesForCurrentContent() const;
    std::vector<std::string> GetActorsForCurrentContent() const;

    // One asynchronous built-in load of resourceDirectory/assetName; none for a name refused as a path part.
    static ResourceRequestPtr GetResourceRequest(const std::string& assetName, const std::string& resourceDirectory,
                                                 engine::AssetType fileFormat);
    static std::vector<ResourceRequestPtr> GetResourceRequests(const std::vector<std::string>& assetNames,
                                                               const std::string& resourceDirectory,
                                                               engine::AssetType fileFormat);

    // An absent or done operation counts 1, a pending one its own progress; a list the sum of its members.
    static float GetProgress(const engine::AsyncOperationPtr& operation);
    static float GetProgress(const BundleRequest& request);
    static float GetProgress(const std::vector<engine::AsyncOperationPtr>& operations);
    static float GetProgress(const std::vector<BundleRequest>& requests);

    void ClearAssets() { _currentLoadedData.Clear(); }
    // Unloads the actor, level and scene bundles, releases unused assets and destroys the theme objects.
    void UnloadAssetBundles();

    // --- Themes ---

    engine::Routine LoadThemes(std::vector<std::string> usedThemes, engine::Ref<BundleRequest> bundleRequestThemesAssets,
                               engine::Ref<std::vector<engine::AsyncOperationPtr>> loadRequestsThemes);
    // Replaces the theme objects by copies of the loaded templates under the theme configuration.
    void PrepareThemes(const std::vector<std::string>& usedThemes, const BundleRequest& bundleRequestThemeAssets,
                       const std::vector<engine::AsyncOperationPtr>& loadRequestsThemes);
    engine::Routine ReloadThemes();

    // --- Actors ---

    engine::Routine PrepareAssetsActors(std::string contentID);
    // Copies each template once and switches an actor through every skeleton, four frames per actor and
    // one per other template; the bar gets done / count + currentProgressOnStart after each.
    static engine::Routine PreloadActors(ActorTemplates actors, float currentProgressOnStart,
                                         engine::Ptr<ILoadingScreen> loadingScreen);

    // --- Templates by path ---

    // The template keeps its value when nothing is found.
    engine::Routine GetCharacter(engine::Ref<Template> objectTemplate, std::string objectPath);
    engine::Routine GetTemplate(engine::Ref<Template> objectTemplate, std::string objectPath, std::string assetBundleName);

    // --- Language assets ---

    // The language's sprites (none when its bundle is missing) go to the setter.
    engine::Routine GetLanguageSpritesRoutine(std::string languageName, std::function<void(Sprites)> languageSpritesSetter);
    // The language's font, or none, goes to the setter.
    engine::Routine GetLanguageFontRoutine(CONSTANTS::SupportedLanguages language,
                                           std::function<void(FontPtr)> languageFontSetter);
    // Drop the language or font bundle of the language before the last change.
    void UnloadLanguageAssetBundle();
    void UnloadFontAssetBundle();

    // --- Miniatures and scene bundles ---

    engine::Routine LoadLevelMiniaturesRoutine(std::function<void(Sprites)> timelineSpritesSetter);
    void UnloadLevelMiniaturesAssetBundle();
    // The loaded bundle named exactly "ab_scene_" + sceneName; none (logged) when not loaded.
    Bundle GetSceneAssetBundleBySceneName(const std::string& sceneName) const;
    void UnloadCollectiblesBundle(const std::string& collectibleSceneName);

    // The cancel action of a download screen: stops the running preparation. Set by the first preparation.
    const std::function<void()>& OnDownloadCancelled() const { return _onDownloadCancelled; }

    // --- State ---

    const ROOT_AssetsDataPack& CurrentLoadedData() const { return _currentLoadedData; }
    engine::GameObject* ContentObject() const { return _contentObject.get(); }
    float TargetProgress() const { return _targetProgress; }
    const std::vector<Bundle>& ActorsAssetBundles() const { return _actorsAssetBundles; }
    std::vector<Bundle>& ScenesLoadedAssetBundles() { return _scenesLoadedAssetBundles; }
    const std::vector<engine::Ptr<engine::GameObject>>& SpawnedThemes() const { return _spawnedThemes; }
    bool IsPreparing() const { return _loadLocationRunningRoutine.isRunning(); }

private:
    struct LoadingState;

    // A new state with the bundle road's facts of the current episode; the wait's clock starts now.
    static std::shared_ptr<LoadingState> NewLoadingState();
    void SetCancelActionIfUnset();
    void SetProgress(float progress);

    // The default-assets, scene and episode bundle requests of the bundle road.
    engine::Routine StartBundleRequests(std::shared_ptr<LoadingState> state, std::vector<std::string> scenes);
    // Polls every request of the state each frame until all are done and the minimum time has passed.
    engine::Routine WaitForLoads(std::shared_ptr<LoadingState> state, std::vector<std::string> scenes, bool showProgress);
    void StartSceneLoads(LoadingState& state, const std::vector<std::string>& scenes);
    // The bundle a content id or actor name is taken from (bundle road).
    Bundle SourceBundle(const LoadingState& state, const std::string& assetName) const;
    void AddSourceBundle(const LoadingState& state, const std::string& contentID);
    ActorTemplates CollectActors(const LoadingState& state, const std::vector<std::string>& usedActors);
    Template ContentTemplate(const LoadingState& state, const std::string& contentID);
    void CreateContentObject(const Template& contentTemplate);
    void DestroySpawnedThemes();

    ROOT_AssetsDataPack _currentLoadedData;
    engine::Ptr<engine::GameObject> _contentObject;
    std::vector<Bundle> _actorsAssetBundles;
    std::vector<Bundle> _scenesLoadedAssetBundles;
    std::vector<Bundle> _levelsAssetBundles;
    std::vector<Bundle> _themesAssetBundles;
    std::vector<engine::Ptr<engine::GameObject>> _spawnedThemes;
    Bundle _languageAssetBundle;
    Bundle _previousLanguageAssetBundle;
    Bundle _fontAssetBundle;
    Bundle _previousFontAssetBundle;
    FontPtr _fontOfBundle;  // the font last read from _fontAssetBundle
    Bundle _miniaturesAssetBundle;
    float _targetProgress = 0;
    std::function<void()> _onDownloadCancelled;
    engine::RoutineHandle _loadLocationRunningRoutine;
    engine::Ptr<ILoadingScreen> _loadingScreen;
    int _lastLoggedStep = -1;  // the last bar value logged, in 5 % steps
};

}  // namespace Root
