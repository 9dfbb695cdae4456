#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace Root {

class ROOT_SettingsPopup;
class StateManager;

// The small steps the game states share: the restart name, the escape fact, the curtain and the
// confirmation popups. Every step tolerates a missing manager (tests, start-up).
class GameStateActions {
public:
    GameStateActions() = delete;

    // Stores the content the game would restart into ("Intro", "Outro", "Credits", or "").
    static void SetContinueSceneName(const std::string& name);

    // What the single-read "escapeClicked" fact says (reading removes it).
    enum class Escape { None, Pressed, NotPressed };
    static Escape ReadEscape(StateManager* manager);
    // Whether the ordinary fact exists and is above 0; it stays.
    static bool ReadFlag(StateManager* manager, const std::string& name);

    static void FadeOut(float duration, float intensity = 1);
    static void FadeIn(float duration);

    // The yes/no confirmation popup with the translated title and message, "ui_yes" and "ui_no", the
    // confirmation and cancel skins, on top, not last.
    static void AskConfirmation(const std::string& titleKey, const std::string& messageKey,
                                std::function<void()> onConfirm, std::function<void()> onDecline);

    // The UI manager's settings popup; none without one.
    static ROOT_SettingsPopup* SettingsPopup();

    // The main menu's and map's entry: clears the previous content (unloading temporary scenes only
    // when "main" is not loaded yet), stores the empty restart name and loads "main" when needed.
    static engine::Routine ClearAndLoadMainScene();

    // Saves the profile at once.
    static void ForcedSaveProfile();
};

}  // namespace Root
