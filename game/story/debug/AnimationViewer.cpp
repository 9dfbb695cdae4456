/*
 * Shows rows of looping animation previews for chosen actors and keeps the set of open rows in the
 * preferences store. A populate request, from the button or from the stored texts, finds the
 * actor's template, makes a temporary actor to reach the skeleton data of the wanted facing, and
 * builds a row with slots for the animations in that data. _horizontalLists is the shared state:
 * storing, filtering, closing and clearing work from it, so a row must be in it to be saved.
 * Bundles opened here are kept apart from the scene's, so that clearing does not unload those.
 */
#include "game/story/debug/AnimationViewer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/asset_bundle.h"
#include "engine/media/camera.h"
#include "engine/media/resources.h"
#include "engine/media/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/debug/AnimationViewerList.h"
#include "game/story/debug/AnimationViewerSlot.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, AnimationViewer, Root::InputView)

namespace {

constexpr char kSeparator = '@';
const std::string kActorsFolder = "Actors";

// The flag has the sense of PauseGame's own: false pauses, as Show does, and true resumes, as Hide
// does. Without a current level manager nothing happens.
void pauseCurrentMode(bool unpause) {
    Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    if (level) level->PauseGame(unpause);
}

// Each list's text followed by the separator, in list order.
template <class Member>
std::string joined(const std::vector<engine::Ptr<AnimationViewerList>>& lists, Member member) {
    std::string text;
    for (const auto& list : lists) {
        // Rows for "Cook" and "Maid" give "Cook@Maid@". Destroyed rows are skipped whichever
        // member is joined, so the n-th actor name and the n-th skeleton index still belong to the
        // same row.
        if (list) text += (*list).*member + kSeparator;
    }
    return text;
}

std::vector<std::string> storedEntries(const char* key) {
    const std::string stored = engine::Prefs::instance().getString(key);
    if (stored.empty()) return {};
    return engine::split(stored, kSeparator);
}

// The skeletal animation of a made actor: the one it names, else the one on its object.
engine::SkeletonAnimation* skeletalAnimationOf(const ROOT_Actor& actor) {
    if (engine::SkeletonAnimation* named = actor.skeletonAnimation.get()) return named;
    return actor.gameObject().getComponent<engine::SkeletonAnimation>();
}

}  // namespace

void AnimationViewer::fields(engine::Fields& f) {
    InputView::fields(f);
    f("slotListTemplate", slotListTemplate)("slotTemplate", slotTemplate)("populateButton", populateButton);
    f("clearButton", clearButton)("changeScreenButton", changeScreenButton)("closeButton", closeButton);
    f("horizontalListParent", horizontalListParent)("animationFilter", animationFilter);
    f("skeletonDropdown", skeletonDropdown)("actorDropdown", actorDropdown);
}

// --- Life cycle ---

// A viewer first activated by Show (made from an inactive template) stays shown.
void AnimationViewer::awake() {
    if (!_showing) gameObject().setActive(false);
}

void AnimationViewer::start() {
    if (const ROOT_AssetsManager* assets = Managers::AssetsManager()) {
        // Holds the address of the manager's own list, not a copy, so bundles added there later
        // are found too. It stays null without an assets manager, and the bundle lookup then skips
        // that step.
        _actorsUsedInSceneAssetBundles = &assets->ActorsAssetBundles();
    }
    _horizontalLists.clear();
    WireControls();
    AddActorOptions();
    RestoreStoredLists();
}

void AnimationViewer::WireControls() {
    if (engine::InputField* filter = animationFilter.get()) {
        filter->onValueChanged().addListener<AnimationViewer>(this, &AnimationViewer::OnFilterChanged);
    }
    const std::pair<engine::Button*, void (AnimationViewer::*)()> clicks[] = {
        {populateButton.get(), &AnimationViewer::PopulateSelected},
        {clearButton.get(), &AnimationViewer::Clear},
        {changeScreenButton.get(), &AnimationViewer::ChangeScreen},
        {closeButton.get(), &AnimationViewer::Hide}};
    // A button not set in the scene data is passed over, so the screen works with only some of its
    // controls.
    for (const auto& [button, handler] : clicks) {
        if (button) button->onClick.addListener<AnimationViewer>(this, handler);
    }
}

void AnimationViewer::AddActorOptions() {
    engine::Dropdown* dropdown = actorDropdown.get();
    if (!dropdown) return;
    std::vector<std::string> names;
    for (const auto& actorTemplate : engine::Resources::loadAll<engine::GameObject>(kActorsFolder)) {
        // The folder may hold other objects, so only those with an actor component become options.
        // The option text is the object's name, which PopulateSelected hands on as the actor name.
        if (actorTemplate->getComponent<ROOT_Actor>()) names.push_back(actorTemplate->name());
    }
    dropdown->addOptions(names);
}

void AnimationViewer::RestoreStoredLists() {
    // Both texts are read in full before the loop, because Populate rewrites them from the rows
    // open so far.
    const std::vector<std::string> actors = storedEntries(ACTORS_KEY);
    const std::vector<std::string> skeletons = storedEntries(SKELETONS_KEY);
    for (std::size_t i = 0; i < actors.size(); ++i) {
        // With "Cook@Maid@" and "2@0@" this populates Cook with index 2 and Maid with index 0. An
        // empty piece, such as one after the last separator, is skipped, as is an actor without a
        // matching index or with one that is not a number.
        if (actors[i].empty() || i >= skeletons.size()) continue;
        const std::optional<int> skeleton = engine::parseInt(skeletons[i]);
        if (skeleton) Populate(actors[i], *skeleton);
    }
}

void AnimationViewer::PopulateSelected() {
    const engine::Dropdown* actors = actorDropdown.get();
    // The empty check must stay ahead of the indexing below, since the selected value has no
    // option to point at in an empty dropdown. Without a skeleton dropdown index 0 is used, which
    // means the S facing.
    if (!actors || actors->options().empty()) return;
    const engine::Dropdown* skeletons = skeletonDropdown.get();
    Populate(actors->options()[actors->value()].text, skeletons ? skeletons->value() : 0);
}

void AnimationViewer::OnFilterChanged(std::string /*text*/) { FilterAnimations(); }

// --- Showing ---

void AnimationViewer::Show() {
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    // The first activation can run awake inside setActive, and awake would hide the screen again
    // if this flag were not already up. It drops right afterwards so that it covers just this
    // call.
    _showing = true;
    gameObject().setActive(true);
    _showing = false;
    pauseCurrentMode(false);
}

void AnimationViewer::Hide() {
    if (ROOT_InputManager* input = Managers::InputManager()) input->ReturnToPreviousView();
    gameObject().setActive(false);
    pauseCurrentMode(true);
}

// --- Lists ---

void AnimationViewer::Populate(const std::string& actorName, int skeletonIndex) {
    const std::shared_ptr<engine::GameObject> actorTemplate = GetActorTemplate(actorName);
    if (!actorTemplate || !actorTemplate->getComponent<ROOT_Actor>()) {
        ROOT_DebugManager::Error("AnimationViewer: \"" + actorName + "\" has no actor template; list skipped.");
        return;
    }
    engine::GameObject* made = engine::instantiate(*actorTemplate, nullptr);
    if (!made) return;
    // The template was checked for an actor component above, so its copy has one to dereference.
    PopulateFrom(*made->getComponent<ROOT_Actor>(), actorName, skeletonIndex);
    // The actor is needed only while the row is being built. The slots were given the shared
    // skeleton data, not the actor, so they keep playing without it.
    engine::destroy(*made);
    UpdateStoredLists();
}

// The temporary actor shows the facing; its skeleton data fills the list.
void AnimationViewer::PopulateFrom(ROOT_Actor& actor, const std::string& actorName, int skeletonIndex) {
    engine::SkeletonAnimation* skeletal = skeletalAnimationOf(actor);
    if (!skeletal) {
        ROOT_DebugManager::Error("AnimationViewer: the actor \"" + actorName +
                                 "\" has no skeletal animation; list skipped.");
        return;
    }
    actor.Init("", "");
    // The facing is chosen before data() is read below, so the slots list the animations of that
    // facing and not of the one the actor started with.
    actor.SetSkeleton(SetSkeletonType(skeletonIndex), false);
    if (AnimationViewerList* list = MakeList(actorName, skeletonIndex)) AddSlots(*list, skeletal->data());
}

AnimationViewerList* AnimationViewer::MakeList(const std::string& actorName, int skeletonIndex) {
    const engine::GameObject* rowTemplate = slotListTemplate.get();
    if (!rowTemplate) {
        ROOT_DebugManager::Error("AnimationViewer: no list row template.");
        return nullptr;
    }
    engine::Transform* parent = horizontalListParent.get();
    engine::GameObject* row = engine::instantiate(*rowTemplate, parent ? &parent->gameObject() : nullptr);
    AnimationViewerList* list = row ? row->getComponent<AnimationViewerList>() : nullptr;
    if (!list) {
        ROOT_DebugManager::Error("AnimationViewer: the list row template has no list.");
        // The copy is already in the scene at this point, so it is removed here or a row without a
        // list would stay behind.
        if (row) engine::destroy(*row);
        return nullptr;
    }
    row->setActive(true);
    list->actorName = actorName;
    // Stores the index as given, not the facing it maps to: 7 shows the S facing but is saved as
    // "7". RestoreStoredLists parses this text back to a number.
    list->skeletonName = std::to_string(skeletonIndex);
    _horizontalLists.emplace_back(list);
    return list;
}

void AnimationViewer::AddSlots(AnimationViewerList& list, const std::shared_ptr<const engine::SkeletonData>& data) {
    engine::GameObject* container = list.gameObject().child(0);
    const engine::GameObject* original = slotTemplate.get();
    // Without data, a container or a slot template the row stays open but empty, and it is still
    // stored.
    if (!data || !container || !original) return;
    for (const engine::SkeletonData::Animation& animation : data->animations()) {
        engine::GameObject* made = engine::instantiate(*original, container);
        AnimationViewerSlot* slot = made ? made->getComponent<AnimationViewerSlot>() : nullptr;
        if (!slot) continue;
        made->setActive(true);
        // SetAnimation must precede the measuring below, because it gives the graphic the skeleton
        // and state that CalculateAnimationViewport then plays.
        slot->SetAnimation(data, animation);
        list.slots.emplace_back(slot);
        CalculateAnimationViewport(animation.name, data, *slot);
    }
}

std::shared_ptr<engine::GameObject> AnimationViewer::GetActorTemplate(const std::string& actorName) {
    // For "Cook_Red" the template name is "Cook". Loading from resources asks for "Actors/Cook",
    // while loading from bundles opens "ab_cook" and asks it for "Cook_Red". Both names are
    // checked before use because they become parts of paths or asset names.
    const std::string name = FUNCTIONS::GetActorTemplateName(actorName);
    if (!FUNCTIONS::IsSafePathPart(name, "an actor template of the animation viewer")) return nullptr;
    if (!CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES) {
        return engine::Resources::load<engine::GameObject>(kActorsFolder + "/" + name);
    }
    if (!FUNCTIONS::IsSafePathPart(actorName, "an actor asset of the animation viewer")) return nullptr;
    const Bundle bundle = FindOrLoadActorBundle("ab_" + engine::toLower(name));
    return bundle ? bundle->loadAsset<engine::GameObject>(actorName) : nullptr;
}

AnimationViewer::Bundle AnimationViewer::FindOrLoadActorBundle(const std::string& bundleName) {
    // The scene's bundles are searched first, then those the viewer opened earlier, and only then
    // is the file opened. A bundle opened here joins the viewer's own list, which UnloadAssets
    // releases; a failed open is not remembered, so the next request tries again.
    if (_actorsUsedInSceneAssetBundles) {
        if (Bundle found = AssetBundlesExtensions::GetBundleByName(*_actorsUsedInSceneAssetBundles, bundleName)) {
            return found;
        }
    }
    if (Bundle found = AssetBundlesExtensions::GetBundleByName(_actorsUsedInViewerOnlyAssetBundles, bundleName)) {
        return found;
    }
    Bundle loaded = engine::AssetBundle::open(std::filesystem::path(CONSTANTS::ASSET_BUNDLES_PATH()) / bundleName);
    if (loaded) _actorsUsedInViewerOnlyAssetBundles.push_back(loaded);
    return loaded;
}

SkeletonType AnimationViewer::SetSkeletonType(int skeletonIndex) {
    // The cast relies on the numeric values 1 to 4 of SkeletonType, so renumbering that enum
    // changes which facing a dropdown entry or a stored index shows.
    if (skeletonIndex >= 1 && skeletonIndex <= 4) return static_cast<SkeletonType>(skeletonIndex);
    return SkeletonType::S;
}

void AnimationViewer::CalculateAnimationViewport(const std::string& animationName,
                                                 const std::shared_ptr<const engine::SkeletonData>& skeletonData,
                                                 AnimationViewerSlot& slot) {
    engine::SkeletonGraphic* graphic = slot.SkeletalGraphic.get();
    const engine::SkeletonData::Animation* animation =
        skeletonData ? skeletonData->findAnimation(animationName) : nullptr;
    if (!graphic || !animation) return;
    engine::AnimationState& state = graphic->state();
    engine::Skeleton& skeleton = graphic->skeleton();
    // Old tracks and the old pose are dropped first, so that nothing left from earlier playing
    // enters the measurement. The animation stays set as a looping track afterwards, so the slot
    // goes on previewing it.
    state.clearTracks();
    skeleton.setToSetupPose();
    state.setAnimation(0, animationName, true);

    // An animation of 2 seconds is sampled every 0.02 seconds, so 100 samples cover one cycle. A
    // duration of zero gives a step of zero, and the same pose is measured each time.
    const float step = animation->duration > 0 ? animation->duration / 100 : 0;
    float minX = 1e8f;
    for (int i = 0; i < 100; ++i) {
        // The order matters: time advances, the state poses the bones, and the world transforms
        // are rebuilt before the bounds are read. Reading earlier would measure the previous
        // sample.
        state.update(step);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
        minX = std::min(minX, skeleton.bounds().x);
    }
    // A skeleton drawn wholly right of its origin needs the wide slot.
    if (minX > -0.1f) {
        // A leftmost edge of -0.05 over the whole cycle widens the slot, while -3 at even one
        // sample keeps the template's size.
        if (engine::RectTransform* rectangle = slot.SlotRectangle.get()) rectangle->setSizeDelta({500, 0});
    }
}

void AnimationViewer::UpdateStoredLists() {
    engine::Prefs& store = engine::Prefs::instance();
    store.setString(ACTORS_KEY, joined(_horizontalLists, &AnimationViewerList::actorName));
    store.setString(SKELETONS_KEY, joined(_horizontalLists, &AnimationViewerList::skeletonName));
}

void AnimationViewer::DestroyViewerList(AnimationViewerList* list) {
    if (!list) return;
    // The row leaves the vector before the texts are written; otherwise it would be saved again
    // and return at the next start. Destroying comes last, since the caller may be the row itself.
    std::erase_if(_horizontalLists, [&](const engine::Ptr<AnimationViewerList>& entry) { return entry.get() == list; });
    UpdateStoredLists();
    engine::destroy(list->gameObject());
}

void AnimationViewer::Clear() {
    for (auto entry = _horizontalLists.rbegin(); entry != _horizontalLists.rend(); ++entry) {
        if (AnimationViewerList* list = entry->get()) engine::destroy(list->gameObject());
    }
    // Emptying the vector before storing is what empties both texts. Unloading follows once the
    // rows that use the assets have been told to go.
    _horizontalLists.clear();
    UpdateStoredLists();
    UnloadAssets();
}

void AnimationViewer::UnloadAssets() {
    AssetBundlesExtensions::UnloadAssetBundlesFromList(_actorsUsedInViewerOnlyAssetBundles);
    engine::Resources::unloadUnused();
}

void AnimationViewer::FilterAnimations() {
    // A missing filter field counts as an empty filter, which matches every name. With the filter
    // "WALK" a slot labelled "walk_side" stays visible, and a slot without a label is hidden.
    const std::string filter = animationFilter ? engine::toLower(animationFilter->text()) : std::string();
    for (const auto& list : _horizontalLists) {
        if (!list) continue;
        for (const auto& slot : list->slots) {
            if (!slot) continue;
            const engine::Text* label = slot->AnimationName.get();
            const std::string name = label ? engine::toLower(label->text()) : std::string();
            slot->gameObject().setActive(engine::contains(name, filter));
        }
    }
}

void AnimationViewer::ChangeScreen() {
    if (engine::Display::count() <= 1) return;
    // Displays count from 0, so 1 is the second one, and the check above ensures that it exists.
    engine::Display::activate(1);
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    if (engine::Camera* tools = cameras ? cameras->ToolsCamera() : nullptr) {
        tools->targetDisplay = 1;
        tools->clearFlags = engine::CameraClearFlags::SolidColor;
    }
    // Nothing here moves the screen back, so the button has no further use and is hidden, even
    // when there was no tools camera to redirect.
    if (engine::Button* button = changeScreenButton.get()) button->gameObject().setActive(false);
}

}  // namespace Root
