/*
 * Supplies the default behaviour of a minigame, with empty hooks for subclasses to fill. The state
 * kept here is small: Pause and Resume switch IsPaused, and both ways of ending a run record
 * whether it was interrupted.
 */
#include "game/levels/ROOT_Minigame.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

std::string ROOT_Minigame::Name() const { return "ROOT_Minigame"; }
void ROOT_Minigame::Init(const MinigameParameters& /*parameters*/) {}
void ROOT_Minigame::OnStart() {}
// An override that does not call this must set _interrupted itself, or Interrupted() keeps its old
// value.
void ROOT_Minigame::OnMinigameFinish(bool interrupted) { _interrupted = interrupted; }
// Completes without waiting, so a caller can await it even when a subclass adds nothing.
engine::Routine ROOT_Minigame::OnMinigameRestart() { co_return; }
engine::Routine ROOT_Minigame::OnMinigameSkip() { co_return; }
bool ROOT_Minigame::IsObjectiveSuccess() const { return false; }
void ROOT_Minigame::OnUpdate(float /*deltaTime*/) {}
void ROOT_Minigame::OnLateUpdate() {}
void ROOT_Minigame::Pause() { IsPaused = true; }
void ROOT_Minigame::Resume() { IsPaused = false; }
void ROOT_Minigame::HandleNestedGameplayFinish() {}
void ROOT_Minigame::Finish(const std::string& /*levelName*/, bool interrupted) { _interrupted = interrupted; }
void ROOT_Minigame::Clear() {}
float ROOT_Minigame::GetGameplayEndDelay() const { return 0.f; }
// Only stores the pointer: it neither pauses this run nor starts the nested one.
void ROOT_Minigame::NestGameplay(ROOT_Minigame* nested) { nestedGameplay = nested; }

void ROOT_Minigame::fields(engine::Fields& f) {
    InputView::fields(f);
    f("minigameWithoutPopup", minigameWithoutPopup);
}

ENGINE_REGISTER(Root, ROOT_Minigame, Root::InputView)

}  // namespace Root
