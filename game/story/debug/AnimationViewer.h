#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/object.h"
#include "game/content/IPreloadableActor.h"
#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/ui/navigation/InputView.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Transform;
}  // namespace engine

namespace Root {

class AnimationViewerList;
class AnimationViewerSlot;
class ROOT_Actor;

// The debug screen for checking actor animations: each populated list row shows every skeletal animation
// of one actor's facing as a looping preview slot. The open lists come back after a restart through
// "VIEWER_ACTORS" and "VIEWER_SKELETONS" of the key-value store.
class AnimationViewer : public InputView {
public:
    using Bundle = ROOT_AssetBundlesManager::Bundle;

    static constexpr const char* ACTORS_KEY = "VIEWER_ACTORS";
    static constexpr const char* SKELETONS_KEY = "VIEWER_SKELETONS";

    engine::Ptr<engine::GameObject> slotListTemplate;  // one list row; its first child holds the slots
    engine::Ptr<engine::GameObject> slotTemplate;
    engine::Ptr<engine::Button> populateButton;
    engine::Ptr<engine::Button> clearButton;
    engine::Ptr<engine::Button> changeScreenButton;
    engine::Ptr<engine::Button> closeButton;
    engine::Ptr<engine::Transform> horizontalListParent;
    engine::Ptr<engine::InputField> animationFilter;
    engine::Ptr<engine::Dropdown> skeletonDropdown;
    engine::Ptr<engine::Dropdown> actorDropdown;

    void fields(engine::Fields& f) override;

    // Takes the controller focus and shows the screen; a playing mode pauses.
    void Show();
    // Hands the focus back and hides the screen; a playing mode resumes.
    void Hide();

    // Adds a list row with one preview slot per animation of the actor's skeleton. A name without a usable
    // template or without a skeletal animation is logged and adds nothing.
    void Populate(const std::string& actorName, int skeletonIndex);
    // The template of the actor's template name (the part before the first "_"); none when missing or unsafe.
    std::shared_ptr<engine::GameObject> GetActorTemplate(const std::string& actorName);
    // 1 to 4 are E, N, Sit, Boat; every other index is S.
    static SkeletonType SetSkeletonType(int skeletonIndex);
    // Plays the animation one cycle from the setup pose to measure it; a skeleton wholly right of its
    // origin widens the slot to 500.
    void CalculateAnimationViewport(const std::string& animationName,
                                    const std::shared_ptr<const engine::SkeletonData>& skeletonData,
                                    AnimationViewerSlot& slot);
    // Writes both stored texts from the open lists.
    void UpdateStoredLists();
    void DestroyViewerList(AnimationViewerList* list);
    // Destroys every list, empties both stored texts and unloads what the viewer loaded itself.
    void Clear();
    void UnloadAssets();
    // Shows exactly the slots whose name contains the filter text, ignoring case.
    void FilterAnimations();
    // Moves the screen to the second display when there is one.
    void ChangeScreen();

    const std::vector<engine::Ptr<AnimationViewerList>>& HorizontalLists() const { return _horizontalLists; }
    const std::vector<Bundle>& ViewerOnlyAssetBundles() const { return _actorsUsedInViewerOnlyAssetBundles; }

protected:
    // Hidden until the first Show, unless that Show is what first activates it.
    void awake() override;
    // Wiring, the actor options and the stored lists.
    void start() override;

private:
    void WireControls();
    void AddActorOptions();
    void RestoreStoredLists();
    void PopulateSelected();
    void OnFilterChanged(std::string text);
    void PopulateFrom(ROOT_Actor& actor, const std::string& actorName, int skeletonIndex);
    // A list row under the list parent, named for the actor and skeleton; none without a row template.
    AnimationViewerList* MakeList(const std::string& actorName, int skeletonIndex);
    void AddSlots(AnimationViewerList& list, const std::shared_ptr<const engine::SkeletonData>& data);
    Bundle FindOrLoadActorBundle(const std::string& bundleName);

    std::vector<engine::Ptr<AnimationViewerList>> _horizontalLists;
    std::vector<Bundle> _actorsUsedInViewerOnlyAssetBundles;
    const std::vector<Bundle>* _actorsUsedInSceneAssetBundles = nullptr;
    bool _showing = false;  // inside Show's activation
};

}  // namespace Root
