/*
 * Reads a minigame's star times and score per star from the balance values, checks them, and pays
 * the run's result to the main gameplay. Init(minigame) fills the four values, ConnectMinigame
 * copies them into the minigame for the reward types that use them, and Apply adds the nested
 * result through the main gameplay's scoring. The PrepareStar methods tell the popup whether a
 * reward brings its own icons. Init(minigame) has to come before ConnectMinigame, which copies
 * whatever the fields hold at that moment.
 */
#include "game/levels/modes/ROOT_MinigameReward.h"

#include <algorithm>
#include <string>

#include "engine/base/numbers.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/modes/IMainGameplayScoring.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/popups/MinigamePopup.h"

namespace Root {

// Registered as abstract because ConnectMinigame is pure virtual, so the base itself cannot be
// instantiated.
ENGINE_REGISTER_ABSTRACT(Root, ROOT_MinigameReward, engine::Component)
ENGINE_REGISTER(Root, ROOT_CoinReward, Root::ROOT_MinigameReward)
ENGINE_REGISTER(Root, ROOT_PremiumCurrencyReward, Root::ROOT_MinigameReward)
ENGINE_REGISTER(Root, ROOT_StoryBasedReward, Root::ROOT_MinigameReward)

namespace {

// The current mode's master values sheet, which the star times are read from.
std::string MasterValuesSheetName() {
    // Each step may give null, for instance when no mode is connected; the fallback name still
    // gives the error report a sheet to point at.
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const Mechanics::MechanicConfigSpreadsheet* config = model ? model->ConfigSpreadsheet() : nullptr;
    const MasterValuesSheet* sheet = config ? config->MasterValuesSheet() : nullptr;
    return sheet ? sheet->sheetName() : "MasterValues";
}

// A star time or score per star; a cell that is no number is told by its key, as it would read as 0.
int BalanceInt(const std::string& name) {
    const ROOT_BalanceManager* balance = Managers::BalanceManager();
    // Without a balance manager every value reads as 0, which StarTimesProblem takes as a minigame
    // without time stars.
    if (!balance) return 0;
    BalanceParameter parameter;
    if (balance->TryGetParameter(name, parameter)) {
        std::string text = parameter.ValueS();
        // A decimal comma is accepted: "1,5" is checked as "1.5". Only this copy changes, and the
        // report shows the cell as written.
        std::replace(text.begin(), text.end(), ',', '.');
        if (!engine::parseFloat32Invariant(text))
            ROOT_DebugManager::SheetError(MasterValuesSheetName(), "row " + name + ", column #value: not a number",
                                          parameter.ValueS());
    }
    // Reached after a bad cell as well, since the report does not stop the read; 0 is the default
    // handed in.
    return balance->GetValueInt(name, 0);
}

// The scoring of the connected mode's main gameplay; none without one.
IMainGameplayScoring* MainGameplayScoring() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // Null too when the main gameplay is missing or does not implement the scoring interface, so
    // callers have to test the result.
    return levelManager ? dynamic_cast<IMainGameplayScoring*>(levelManager->MainGameplay()) : nullptr;
}

}  // namespace

void ROOT_MinigameReward::fields(engine::Fields& f) {
    // Init(minigame) overwrites all four, so values loaded through these fields last only until
    // then.
    f("minigameStar1Threshold", minigameStar1Threshold)("minigameStar2Threshold", minigameStar2Threshold);
    f("minigameStar3Threshold", minigameStar3Threshold)("scorePerStar", scorePerStar);
}

void ROOT_MinigameReward::Init(ROOT_Minigame& minigame) {
    // For a minigame whose Name() is Box the keys are star1Time%Box, star2Time%Box, star3Time%Box
    // and scorePerStar%Box.
    const std::string suffix = "%" + minigame.Name();
    minigameStar1Threshold = BalanceInt("star1Time" + suffix);
    minigameStar2Threshold = BalanceInt("star2Time" + suffix);
    minigameStar3Threshold = BalanceInt("star3Time" + suffix);
    scorePerStar = BalanceInt("scorePerStar" + suffix);
    // Bad times are reported but stay in the fields, so ConnectMinigame still hands them on.
    const std::string problem = StarTimesProblem(minigameStar1Threshold, minigameStar2Threshold, minigameStar3Threshold);
    if (problem.empty()) return;
    ROOT_DebugManager::SheetError(STAR_TIMES_SHEET, minigame.Name() + " - " + minigame.name() + " -" + problem +
                                                        "Current (integers) values: " +
                                                        std::to_string(minigameStar1Threshold) + " " +
                                                        std::to_string(minigameStar2Threshold) + " " +
                                                        std::to_string(minigameStar3Threshold));
}

std::string ROOT_MinigameReward::StarTimesProblem(int star1, int star2, int star3) {
    // All 0: the minigame has no time stars.
    if (star1 == 0 && star2 == 0 && star3 == 0) return "";
    if (star1 < 0 || star2 < 0 || star3 < 0) return " Minigame star times has to be positive numbers! ";
    if (star1 == star2 || star2 == star3 || star1 == star3) return " Minigame star times has to be different numbers! ";
    // Each further star asks for a shorter time: 60, 40, 20 passes, while 20, 40, 60 fails here
    // because 40 is not below 20.
    if (!(star2 < star1 && star3 < star2)) return " Minigame star times  has to be sorted in decreasing order! ";
    return "";
}

void ROOT_MinigameReward::CopyThresholdsInto(ROOT_Minigame& minigame) const {
    minigame.SetMinigameTimeTresholds(minigameStar1Threshold, minigameStar2Threshold, minigameStar3Threshold);
    minigame.SetMinigameScorePerStar(static_cast<float>(scorePerStar));
}

// The base has no icons of its own: the animator is cleared, the image stays as the caller passed
// it, and false says so.
bool ROOT_MinigameReward::PrepareStar1(MinigamePopup*, engine::RawImage*&, engine::Animator*& animator) {
    animator = nullptr;
    return false;
}
bool ROOT_MinigameReward::PrepareStar2(MinigamePopup*, engine::RawImage*&, engine::Animator*& animator) {
    animator = nullptr;
    return false;
}
bool ROOT_MinigameReward::PrepareStar3(MinigamePopup*, engine::RawImage*&, engine::Animator*& animator) {
    animator = nullptr;
    return false;
}

void ROOT_CoinReward::Apply() {
    if (IMainGameplayScoring* scoring = MainGameplayScoring()) scoring->AddNestedScore();
}

void ROOT_PremiumCurrencyReward::Apply() {
    if (IMainGameplayScoring* scoring = MainGameplayScoring()) scoring->AddNestedPremiumResource();
}

namespace {

// The special-currency icon in place of a star; none without a popup.
bool SpecialCurrencyStar(MinigamePopup* popup, const engine::Ptr<engine::RawImage> MinigamePopup::*icon,
                         const engine::Ptr<engine::Animator> MinigamePopup::*iconAnimator, engine::RawImage*& image,
                         engine::Animator*& animator) {
    // Cleared first so that the caller keeps no stale animator when there is no popup; image is
    // left untouched in that case.
    animator = nullptr;
    if (!popup) return false;
    // The member pointers choose which of the popup's icon slots is read. Either result may be
    // null although true is returned.
    image = (popup->*icon).get();
    animator = (popup->*iconAnimator).get();
    return true;
}

}  // namespace

bool ROOT_PremiumCurrencyReward::PrepareStar1(MinigamePopup* popup, engine::RawImage*& image,
                                              engine::Animator*& animator) {
    return SpecialCurrencyStar(popup, &MinigamePopup::specialCurrency1Image, &MinigamePopup::specialCurrency1Animator,
                               image, animator);
}

bool ROOT_PremiumCurrencyReward::PrepareStar2(MinigamePopup* popup, engine::RawImage*& image,
                                              engine::Animator*& animator) {
    return SpecialCurrencyStar(popup, &MinigamePopup::specialCurrency2Image, &MinigamePopup::specialCurrency2Animator,
                               image, animator);
}

bool ROOT_PremiumCurrencyReward::PrepareStar3(MinigamePopup* popup, engine::RawImage*& image,
                                              engine::Animator*& animator) {
    return SpecialCurrencyStar(popup, &MinigamePopup::specialCurrency3Image, &MinigamePopup::specialCurrency3Animator,
                               image, animator);
}

}  // namespace Root
