/*
 * Runs a code-breaking board as a chain of calls: a released button reaches HandleButtonInput,
 * which puts its colour in the next slot, and the last slot hands over to EvaluateRow, which ends
 * in a win, a fresh row or a cleared board. chosenColors, currentRowColumn and currentRow describe
 * the row in play and have to change together. Highlights fade in routines kept in _fades, and
 * toRestart lets a fade that ends start the fade-out of the whole row. OnStart has to run first,
 * since it checks the authored rows that the later steps rely on.
 */
#include "game/minigames/colour/MinigameCorrectColorOrder.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/minigames/colour/ColorButton.h"
#include "game/story/bubbles/BubbleUi.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameCorrectColorOrder, Root::ROOT_Minigame)

namespace {

constexpr double AUTOPLAY_STEP = 0.2;  // seconds between the autoplay's clicks

engine::SpriteRenderer* SpriteOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
}

// Quiet for a missing child: rows are checked once at the start.
engine::GameObject* ChildAt(engine::GameObject* object, int index) {
    if (!object || index < 0 || index >= object->childCount()) return nullptr;
    return object->child(index);
}

void ShowWithSprite(engine::GameObject* object, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!object) return;
    if (engine::SpriteRenderer* renderer = SpriteOf(object)) renderer->setSprite(sprite);
    object->setActive(true);
}

// Children 0 to count - 1 hidden.
void HideChildren(engine::GameObject* object, int count) {
    if (!object) return;
    for (int i = 0; i < std::min(count, object->childCount()); ++i) object->child(i)->setActive(false);
}

// Null for an element that is no ColorButton; the colour is then still placed, without a
// highlight.
engine::GameObject* HighlightOf(Root::MinigameElement* button) {
    auto* colorButton = dynamic_cast<ColorButton*>(button);
    return colorButton ? colorButton->placeHolder.get() : nullptr;
}

}  // namespace

void MinigameCorrectColorOrder::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    // Play state such as currentTry or chosenColors is left out of the fields; OnStart gives it
    // its first values.
    f("colorButtons", colorButtons)("row", row)("correctPointsRow", correctPointsRow);
    f("maxRowCountPerColumn", maxRowCountPerColumn)("distanceToRightColumn", distanceToRightColumn)(
        "distanceBetweenRows", distanceBetweenRows);
    Root::SpriteField(f, *this, "correctPointSprite", correctPointSprite);
    Root::SpriteField(f, *this, "questionPointSprite", questionPointSprite);
    Root::SpriteField(f, *this, "incorrectPointSprite", incorrectPointSprite);
    f("timeToFade", timeToFade)("ammountOfCorrectColors", ammountOfCorrectColors)("ammountOfTries", ammountOfTries);
    f("correctColors", correctColors)("elementColors", elementColors);
}

// --- Run ---

void MinigameCorrectColorOrder::OnStart() {
    ROOT_Minigame::OnStart();
    // Both flags can outlive a run: the autoplay leaves blockInput set, and a stale one would make
    // OnButtonUp drop the clicks of the new run.
    toRestart = false;
    blockInput = false;
    ToggleRestartPad(true);
    for (const ElementColor& colour : elementColors) {
        engine::GameObject* button = colour.Tr.get();
        if (!colour.isActive || !button) continue;
        if (auto* colorButton = button->getComponent<ColorButton>()) SetAlphaInstantly(colorButton->placeHolder.get(), 0);
    }
    chosenPlaceHolders.clear();
    // Checked before the rows are used, since row->childCount() below needs a row.
    if (const std::string error = SetUpError(); !error.empty()) {
        LogError(error);
        ThereIsNoCorrectColors();
        return;
    }
    // A run before may have ended under the autoplay, which leaves its rows for the next start.
    RestartResultRows();
    // Also hides children beyond the code's slots and the result mark, which RestartResultRows
    // leaves as they are.
    HideChildren(row.get(), row->childCount());
    HideChildren(correctPointsRow.get(), row->childCount() - 1);
    chosenColors.clear();
    currentColorActive = false;
    currentRowColumn = 0;
    currentTry = 0;
}

// The first check that fails gives the message. A code of 4 needs a row of at least 5 children,
// since index 4 holds the result mark, and a mark row of at least 4. CheckIfWin and EvaluateRow
// count on these sizes when they address slots and marks by index.
std::string MinigameCorrectColorOrder::SetUpError() const {
    const int length = ammountOfCorrectColors;
    if (static_cast<int>(correctColors.size()) < 4) return "the code has fewer than 4 colours";
    if (static_cast<int>(correctColors.size()) != length) return "the code's length is not ammountOfCorrectColors";
    if (!row || row->childCount() < length + 1) return "the row needs a slot per colour of the code and a result mark";
    if (!correctPointsRow || correctPointsRow->childCount() < length) return "the position-mark row needs a mark per colour of the code";
    return {};
}

// The board cannot be played: the designer is told and the run ends as a failure, never as a win.
void MinigameCorrectColorOrder::ThereIsNoCorrectColors() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (Root::ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr) {
        popup->Open(nullptr, "Protopype Error", "There are no correct colors asigned, or its size is lower then 4", "OK",
                    std::nullopt, true, false, false);
    }
    OnMinigameFinish(true);
}

void MinigameCorrectColorOrder::OnButtonUp(Root::MinigameElement* button) {
    // The block is tested here and not in HandleButtonInput, because the autoplay calls that
    // method itself while blockInput is set.
    if (!button || blockInput) return;
    HandleButtonInput(button);
}

void MinigameCorrectColorOrder::HandleButtonInput(Root::MinigameElement* button) {
    engine::GameObject& object = button->gameObject();
    // An element that is no colour's button picks nothing, but it goes on to the placement below
    // and can still place a colour picked earlier.
    if (ElementColor* colour = GetElement(&object)) {
        currentColorElement = *colour;
        currentColorActive = true;
        InvokeClick(&object);
        if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
            audio->PlaySound(Root::MinigameSoundMarker::ColorPick, &object);
        }
    }
    // On a full row the pick stays waiting. ClearBoard does not reset currentColorActive, so after
    // a restart a click on an element of no colour can place it.
    if (static_cast<int>(chosenColors.size()) >= ammountOfCorrectColors || !currentColorActive) return;
    engine::GameObject* slot = ChildAt(currentRow.get(), currentRowColumn);
    if (!slot) return;
    chosenColors.push_back(currentColorElement);
    if (engine::SpriteRenderer* renderer = SpriteOf(slot)) renderer->color = currentColorElement.GetColor();
    slot->setActive(true);
    currentColorActive = false;
    // Comes before EvaluateRow, so the highlight of the row's last colour is among those a wrong
    // row fades out.
    ShowPlaceHolder(HighlightOf(button));
    ++currentRowColumn;
    if (currentRowColumn < ammountOfCorrectColors) return;
    EvaluateRow();
}

void MinigameCorrectColorOrder::ShowPlaceHolder(engine::GameObject* placeHolder) {
    if (!placeHolder) return;
    FadeTo(placeHolder, 1, timeToFade);
    chosenPlaceHolders.emplace_back(placeHolder);
}

void MinigameCorrectColorOrder::EvaluateRow() {
    // Counted first: the test against ammountOfTries and the placing of the next row in CopyRow
    // both expect the judged row to be included.
    ++currentTry;
    const bool won = CheckIfWin();
    ShowWithSprite(ChildAt(currentRow.get(), ammountOfCorrectColors), won ? correctPointSprite : incorrectPointSprite);
    // chosenColors stays full on a win, so HandleButtonInput places nothing more while the delayed
    // finish runs.
    if (won) {
        PlayMinigameSound(Root::MinigameSoundMarker::MastermindComplete);
        startRoutine(OnMinigameFinishWithDelay());
        return;
    }
    if (currentTry >= ammountOfTries) {
        startRoutine(OnMinigameRestart());
        return;
    }
    currentRow = CreateNewRow();
    currentCorrectPointsRow = CreateNewCorrectPointsRow();
    currentRowColumn = 0;
    chosenColors.clear();
    // Fade-ins still running are left to go on; the first to end sees the flag in SetAlpha and
    // fades out the whole row's highlights.
    toRestart = true;
    // Nothing fading would leave the highlights of the row just judged on until the next fade ends.
    if (!AnyFadeRunning()) RestartPlaceHolders();
}

// Each slot is judged on its own and no match is used up. With the code Red, Blue, Green, Yellow,
// the row Blue, Blue, Green, Black gives question, correct, correct, incorrect: the first Blue
// counts as elsewhere though the second already sits in place. That is 2 right ones of 4, so no
// win.
bool MinigameCorrectColorOrder::CheckIfWin() {
    int rightOnes = 0;
    for (size_t i = 0; i < chosenColors.size(); ++i) {
        const std::string& chosen = chosenColors[i].colorType;
        std::shared_ptr<engine::Sprite> mark = incorrectPointSprite;
        if (i < correctColors.size() && chosen == correctColors[i].colorType) {
            ++rightOnes;
            mark = correctPointSprite;
        } else if (std::any_of(correctColors.begin(), correctColors.end(),
                               [&chosen](const ElementColor& colour) { return colour.colorType == chosen; })) {
            mark = questionPointSprite;
        }
        ShowWithSprite(ChildAt(currentCorrectPointsRow.get(), static_cast<int>(i)), mark);
    }
    return rightOnes == ammountOfCorrectColors;
}

// The pointer leads into elementColors and holds only while that list is unchanged;
// HandleButtonInput copies the colour out.
ElementColor* MinigameCorrectColorOrder::GetElement(const engine::GameObject* transform) {
    if (!transform) return nullptr;
    auto found = std::find_if(elementColors.begin(), elementColors.end(),
                              [transform](const ElementColor& colour) { return colour.Tr.get() == transform; });
    return found == elementColors.end() ? nullptr : &*found;
}

Root::MinigameElementButton* MinigameCorrectColorOrder::GetButtonByColorType(const std::string& colorType) {
    for (const engine::Ptr<Root::MinigameElementButton>& button : colorButtons) {
        if (!button) continue;
        const ElementColor* colour = GetElement(&button->gameObject());
        if (colour && colour->colorType == colorType) return button.get();
    }
    return nullptr;
}

// --- Rows ---

engine::GameObject* MinigameCorrectColorOrder::CreateNewRow() { return CopyRow(currentRow.get(), row.get()); }

engine::GameObject* MinigameCorrectColorOrder::CreateNewCorrectPointsRow() {
    return CopyRow(currentCorrectPointsRow.get(), correctPointsRow.get());
}

engine::GameObject* MinigameCorrectColorOrder::CopyRow(engine::GameObject* current, const engine::GameObject* first) {
    if (!current || !first) return nullptr;
    engine::GameObject* copy = engine::instantiate(*current, current->parent());
    rowsToDelete.emplace_back(copy);
    const engine::Vector3 at = current->transform().localPosition();
    // currentTry already counts the row just judged: the row after the column's last goes to the top.
    const bool newColumn = static_cast<float>(currentTry) == maxRowCountPerColumn;
    // With the first row at (-2, 3), rows 0.5 apart, 5 to a column and a column distance of 4, the
    // fourth wrong row puts the next at (-2, 1) and the fifth puts it at (2, 3). currentTry equals
    // the limit once per board, so later rows step down again from there.
    copy->transform().setLocalPosition(newColumn ? engine::Vector3{at.x + distanceToRightColumn, first->transform().localPosition().y, at.z}
                                                 : engine::Vector3{at.x, at.y - distanceBetweenRows, at.z});
    // The copy brings along the shown slots and marks of the judged row; hiding them makes it an
    // empty row.
    RefreshRow(*copy);
    return copy;
}

void MinigameCorrectColorOrder::RefreshRow(engine::GameObject& row) { HideChildren(&row, row.childCount()); }

// --- Restart and finish ---

engine::Routine MinigameCorrectColorOrder::OnMinigameRestart() {
    // While the autoplay runs, a restart must not clear the row it is filling.
    if (blockInput) co_return;
    ClearBoard();
    co_await ROOT_Minigame::OnMinigameRestart();
}

void MinigameCorrectColorOrder::ClearBoard() {
    RestartPlaceHolders();
    RestartResultRows();
    chosenColors.clear();
    currentRowColumn = 0;
    currentTry = 0;
}

void MinigameCorrectColorOrder::RestartResultRows() {
    for (const engine::Ptr<engine::GameObject>& made : rowsToDelete) {
        if (made) engine::destroy(made);
    }
    rowsToDelete.clear();
    // The current rows may still refer to copies destroyed above, so they go back to the authored
    // ones.
    currentRow = row;
    currentCorrectPointsRow = correctPointsRow;
    HideChildren(row.get(), ammountOfCorrectColors + 1);
    HideChildren(correctPointsRow.get(), ammountOfCorrectColors);
}

// The board is cleared without the base restart, which would give back the stars the run has lost
// before they are counted.
void MinigameCorrectColorOrder::OnMinigameFinish(bool interrupted) {
    // After an autoplay the solved rows stay in view until OnStart clears them for the next run.
    if (!blockInput) ClearBoard();
    ROOT_Minigame::OnMinigameFinish(interrupted);
}

engine::Routine MinigameCorrectColorOrder::AutoPlayToFinish() {
    // The restart comes before blockInput is set, since OnMinigameRestart does nothing once it is.
    // For a code of 4 the clicks then fall 0.2, 0.4, 0.6 and 0.8 seconds later at the earliest,
    // and the last one has the row judged.
    co_await OnMinigameRestart();
    blockInput = true;
    co_await engine::WaitSeconds{AUTOPLAY_STEP};
    for (size_t i = 0; i < correctColors.size(); ++i) {
        const std::string colorType = correctColors[i].colorType;
        Root::MinigameElementButton* button = GetButtonByColorType(colorType);
        if (!button) {
            LogError("the autoplay finds no button of the colour " + colorType);
            co_return;
        }
        HandleButtonInput(button);
        co_await engine::WaitSeconds{AUTOPLAY_STEP};
    }
}

// --- Fades ---

void MinigameCorrectColorOrder::RestartPlaceHolders() {
    // Cleared before the fades start: with timeToFade at 0, SetAlpha ends inside FadeTo, and a
    // flag still set would call this method again while it walks the list.
    toRestart = false;
    for (const engine::Ptr<engine::GameObject>& highlight : chosenPlaceHolders) FadeTo(highlight.get(), 0, timeToFade);
    chosenPlaceHolders.clear();
}

void MinigameCorrectColorOrder::SetAlphaInstantly(engine::GameObject* object, float alpha) {
    if (engine::SpriteRenderer* renderer = SpriteOf(object)) renderer->color.a = alpha;
}

void MinigameCorrectColorOrder::FadeTo(engine::GameObject* object, float alpha, float duration) {
    if (!object) return;
    // Ended fades are dropped; the object's running one stops, so two fades never fight over it.
    std::erase_if(_fades, [object, this](auto& fade) {
        if (!fade.second.isRunning()) return true;
        if (fade.first.get() != object) return false;
        stopRoutine(fade.second);
        return true;
    });
    engine::RoutineHandle handle = startRoutine(SetAlpha(object, alpha, duration));
    // A fade of no duration is over when startRoutine returns, so there is nothing to keep.
    if (handle.isRunning()) _fades.emplace_back(object, std::move(handle));
}

bool MinigameCorrectColorOrder::AnyFadeRunning() const {
    return std::any_of(_fades.begin(), _fades.end(), [](const auto& fade) { return fade.second.isRunning(); });
}

engine::Routine MinigameCorrectColorOrder::SetAlpha(engine::Ptr<engine::GameObject> object, float alpha, float duration) {
    engine::SpriteRenderer* renderer = SpriteOf(object.get());
    // Starting from the present alpha lets a fade that replaces another go on without a jump. From
    // 0 to 1 over 1 second, half a second gives 0 + (1 - 0) * 0.5 = 0.5.
    const float from = renderer ? renderer->color.a : alpha;
    const double start = engine::Time::realtimeSinceStartup();
    while (renderer && duration > 0 && engine::Time::realtimeSinceStartup() < start + duration) {
        const double progress = std::clamp((engine::Time::realtimeSinceStartup() - start) / duration, 0.0, 1.0);
        renderer->color.a = from + (alpha - from) * static_cast<float>(progress);
        co_await engine::NextFrame{};
        // Looked up anew after the wait, as the object may have been destroyed meanwhile.
        renderer = SpriteOf(object.get());
    }
    // The end value is written: stopping one frame short would leave a faded-out highlight faintly on.
    SetAlphaInstantly(object.get(), alpha);
    // The entry goes before RestartPlaceHolders is called: that may fade this same object, and
    // FadeTo would find this routine still running and stop it from within.
    std::erase_if(_fades, [&object](const auto& fade) { return fade.first.get() == object.get(); });
    if (toRestart) RestartPlaceHolders();
}

}  // namespace Minigames
