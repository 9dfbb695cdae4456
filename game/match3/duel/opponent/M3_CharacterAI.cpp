// The computer-controlled duellist's turns: members of M3_Character kept beside the search they use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/base/M3_Balance.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/match3/duel/turns/CharacterMove.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {
namespace {

// The computer's turn runs here: a minion casts at most one spell and ends its turn, while a boss
// casts spells until none rates high enough and then makes one move on the board. That move is
// picked at random or by an alpha-beta search, depending on a drawn number. The search works on
// ratings computed beforehand and returns an index into the move list. Both kinds of turn check
// the opponent's HP after a cast, because a kill hands the rest of the turn to the level's finish.
// Where no move can be made, the end-of-turn callback is used instead.
constexpr int M3AISearchDepth = 3;
// Multiplied by the number of spells: a boss with 3 spells can cast at most 12 times in one spell
// phase.
constexpr size_t M3AICastsPerSpell = 4;
constexpr int32_t M3AISpellNoiseMin = -15;
constexpr int32_t M3AISpellNoiseEnd = 15;  // exclusive
constexpr float M3AIIceBonus = 50.f;
constexpr float M3AIIceMeterFull = 100.f;
constexpr float M3AILethalSpellRating = 100.f;
constexpr float M3AIEndOfDuelDelay = 2.f;  // seconds of game time

// The search over one turn's moves by their ratings alone: a move taken is marked in a mask and its
// rating pushed on the line of taken ones, so no node copies a list.
class M3AIMaskedSearch {
public:
    // The line of taken moves grows by at most one a level: reserved once, for the given depth.
    M3AIMaskedSearch(const std::vector<float>& ratings, std::vector<float> taken, int depth)
        : _ratings(ratings), _excluded(ratings.size(), 0), _taken(std::move(taken)), _available(ratings.size()) {
        // The max with 0 matters: a negative depth cast to size_t would become a huge reservation.
        _taken.reserve(_taken.size() + static_cast<size_t>(std::max(depth, 0)));
    }

    // The value, and at a maximizing level the index of the best move (-1: none chosen).
    float Run(float alpha, float beta, int depth, bool maximizing, int& best) {
        best = -1;
        // The last remaining move is not played out. With three moves and depth 3, the line stops
        // after two taken moves and is valued as it stands.
        if (_available <= 1) return _taken.empty() ? 0.f : Value();
        if (depth <= 0) return Value();
        float value = maximizing ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < _ratings.size(); ++i) {
            if (_excluded[i]) continue;
            const float v = Child(i, alpha, beta, depth - 1, !maximizing);
            if (maximizing) {
                // Strictly greater keeps the earliest of equal moves. It also keeps out a reply
                // level that was cut short, since that returns a value no higher than alpha.
                if (v > value) {
                    value = v;
                    best = static_cast<int>(i);
                }
                alpha = std::max(alpha, v);
                if (alpha >= beta) break;
            } else {
                value = std::min(value, v);
                beta = std::min(beta, v);
                // With ratings 5, 3 and 1, taking 5 leaves replies worth 5-3=2 and 5-1=4, so alpha
                // becomes 2. Taking 3 next, the first reply gives 3-5=-2, which is already below
                // alpha, so the other reply is skipped.
                if (beta <= alpha) break;
            }
        }
        if (!maximizing) best = -1;
        return value;
    }

private:
    // Takes one move, searches below it and undoes the three changes, so the caller's loop finds
    // the mask, the count and the line as it left them.
    float Child(size_t move, float alpha, float beta, int depth, bool maximizing) {
        _excluded[move] = 1;
        --_available;
        _taken.push_back(_ratings[move]);
        int ignored = -1;
        const float v = Run(alpha, beta, depth, maximizing, ignored);
        _taken.pop_back();
        ++_available;
        _excluded[move] = 0;
        return v;
    }

    // Summed in the order the moves were taken, as the evaluation of a list of them does.
    float Value() const {
        float value = 0;
        // The sign follows the position in the line, not the level's maximizing flag: ratings 5,
        // 3, 1 give 5-3+1=3.
        for (size_t i = 0; i < _taken.size(); ++i) value += i % 2 == 0 ? _taken[i] : -_taken[i];
        return value;
    }

    // Held by reference, so the ratings must outlive the search.
    const std::vector<float>& _ratings;
    std::vector<uint8_t> _excluded;
    std::vector<float> _taken;
    // Must equal the number of zero entries in _excluded; it spares a scan of the mask at each
    // node.
    size_t _available;
};

// Matched pieces take precedence: a move that has both a node type and a spell type is rated by
// its pieces alone.
float M3AIRatingOf(const M3_Character& character, const CharacterMove& move) {
    if (move.MatchedNodesType != M3_NodeTypeEnum::Empty) {
        return character.GetPriorityFromPieces(move.MatchedNodesType, move.MatchedPieces);
    }
    if (move.SpellType != M3_SpellTypeEnum{}) return character.GetPriorityForTheSpell(move.SpellType);
    Root::ROOT_DebugManager::Error("No mached nodes and spell type found. This should not happen!");
    return 0;
}

// Keeps the order of the moves, so an index found by the search also points at the right move in
// the list.
std::vector<float> M3AIRatingsOf(const M3_Character& character, const std::vector<CharacterMove>& moves) {
    std::vector<float> ratings;
    ratings.reserve(moves.size());
    for (const CharacterMove& move : moves) ratings.push_back(M3AIRatingOf(character, move));
    return ratings;
}

void M3AIEndTurn(const M3_Character& character) {
    if (character.EndTurnCallback) character.EndTurnCallback();
}

void M3AICast(M3_Spell& spell) {
    Root::ROOT_DebugManager::Info("AI casted " + spell.ID + " spell");
    spell.CastSpell();
}

// A spell's rating: its priority with noise (in 64 bits, so a saturated priority cannot overflow) and its
// tie-break; a spell the character cannot pay for rates (0, 0).
std::pair<int64_t, int64_t> M3AISpellRatingOf(const M3_Spell& spell) {
    // Zero is below the threshold of 1 in FindBestSpellToUse, so an unaffordable spell is never
    // returned even when it rates highest.
    if (!spell.IsEnoughManaToCast()) return {0, 0};
    const M3_SpellPriority rating = spell.GetSpellPriorityForAI();
    // Drawn anew on each call, from -15 to 14, so the same spells can rank differently from one
    // cast to the next.
    const int64_t noise = engine::Random::shared().range(M3AISpellNoiseMin, M3AISpellNoiseEnd);
    return {int64_t{rating.Priority} + noise, rating.TieBreak};
}

bool M3AIPlayerDefeated(const M3_Character& computer) {
    return computer.Opponent && computer.Opponent->CurrentHp <= 0;
}

// The player was killed by the computer's spell: the level's finish ends the duel.
void M3AIEndDuel(M3_Character& winner, std::function<void()> continueAction) {
    if (M3_levelFinishManager* finish = M3_Managers::LevelFinishManager()) {
        finish->TriggerEndGameWithDelay(&winner, std::move(continueAction), M3AIEndOfDuelDelay);
    }
}

}  // namespace

void M3_Character::MakeAIMove(const CharacterMove& move) {
    // A copy: the move may come from a list the move itself refills.
    const CharacterMove taken = move;
    taken.Invoke();
    // A move without a piece is still invoked, but is not watched.
    if (M3_GameplayCore* core = _match3Manager.get(); core && taken.PieceToMove) core->WatchComputerMove(this);
}

void M3_Character::ProcessAIMinionTurn() {
    if (SpellsForThisCharacter.empty()) {
        M3AIEndTurn(*this);
        return;
    }
    // Finding no spell is not an error: the turn then simply ends below.
    if (const std::shared_ptr<M3_Spell> spell = FindBestSpellToUse()) M3AICast(*spell);
    if (M3AIPlayerDefeated(*this)) {
        M3AIEndDuel(*this, EndTurnCallback);
        return;
    }
    if (M3_GameplayCore* core = _match3Manager.get()) {
        core->EndTurn();
    } else {
        M3AIEndTurn(*this);
    }
}

void M3_Character::ProcessAIBossTurn() {
    bool playerDefeated = false;
    CastAvailableSpellsAI(playerDefeated);
    // The rest of the turn must not run now: the finish was given a continuation that calls this
    // method again, starting with a new spell phase.
    if (playerDefeated) return;
    M3_GameplayCore* core = _match3Manager.get();
    static const std::vector<CharacterMove> noMoves;
    // Looked up after the casts, so the list reflects the board they leave behind.
    const std::vector<CharacterMove>& moves = core ? core->FindAllPossibleMoves() : noMoves;
    const M3_MainConfig* config = M3_MainConfig::Current();
    const int drawn = engine::Random::shared().range(config ? config->MinGameDifficulty() : 0,
                                                     config ? config->MaxGameDifficulty() : 100);
    const float difficulty = core ? core->GameDifficulty : 0.f;
    // A higher GameDifficulty means more random moves. Without a config the draw is 0 to 99, so a
    // value of 30 picks a random move for 31 of the 100 possible draws.
    if (difficulty >= static_cast<float>(drawn)) {
        MakeARandomMove(moves);
        return;
    }
    std::optional<CharacterMove> best;
    AlphaBeta(moves, {}, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
              M3AISearchDepth, true, best);
    // The optional is empty when there were no moves; a move whose Move is unset cannot be invoked
    // either.
    if (!best || !best->Move) {
        Root::ROOT_DebugManager::Error("The computer's search found no move: its turn ends");
        M3AIEndTurn(*this);
        return;
    }
    MakeAIMove(*best);
}

void M3_Character::CastAvailableSpellsAI(bool& playerDefeated) {
    playerDefeated = false;
    // A free spell stays affordable: the phase is bounded so that such a boss cannot cast without end.
    const size_t castLimit = M3AICastsPerSpell * SpellsForThisCharacter.size();
    for (size_t casts = 0;; ++casts) {
        const std::shared_ptr<M3_Spell> spell = FindBestSpellToUse();
        if (!spell) return;
        // Checked after a spell was found, so reaching the limit exactly with nothing left to cast
        // logs no error. A character without spells has a limit of 0 but returns before this.
        if (casts >= castLimit) {
            Root::ROOT_DebugManager::Error(CharacterName + " cast its spells " + std::to_string(castLimit) +
                                           " times in one turn: its spell phase ends (do its spells cost mana?)");
            return;
        }
        M3AICast(*spell);
        if (M3AIPlayerDefeated(*this)) {
            playerDefeated = true;
            // The action runs after a delay, so the character is held through engine::Ptr and
            // tested before use instead of capturing a bare this.
            M3AIEndDuel(*this, [self = engine::Ptr<M3_Character>(this)] {
                if (self) self->ProcessAIBossTurn();
            });
            return;
        }
    }
}

std::shared_ptr<M3_Spell> M3_Character::FindBestSpellToUse() const {
    std::shared_ptr<M3_Spell> best;
    std::pair<int64_t, int64_t> bestRating{};
    for (const std::shared_ptr<M3_Spell>& spell : SpellsForThisCharacter) {
        if (!spell || spell->IsPassive) continue;
        const std::pair<int64_t, int64_t> rating = M3AISpellRatingOf(*spell);
        // Strictly greater: the earlier spell keeps a full tie.
        if (!best || rating > bestRating) {
            // Pairs compare by noisy priority first, so the tie-break counts just when those are
            // equal. The first candidate is taken even with a negative rating, which the final
            // threshold then rejects.
            best = spell;
            bestRating = rating;
        }
    }
    // The threshold applies after noise: an affordable spell of priority 16 or more always passes
    // (16-15=1), one of -14 or less never does, and those between depend on the draw.
    return best && bestRating.first >= 1 ? best : nullptr;
}

float M3_Character::AlphaBeta(const std::vector<CharacterMove>& potentialMoves,
                              const std::vector<CharacterMove>& movesTaken, float alpha, float beta, int depth,
                              bool maximizingPlayer, std::optional<CharacterMove>& nextBestMove) const {
    nextBestMove.emplace();
    if (potentialMoves.empty() && movesTaken.empty()) {
        Root::ROOT_DebugManager::Error("AlphaBeta method was called for 0 potential moves");
        nextBestMove.reset();
        return 0;
    }
    // Handled here because the search plays nothing when one move is left and would report no best
    // move.
    if (potentialMoves.size() == 1 && movesTaken.empty()) {
        nextBestMove = potentialMoves.front();
        return 0;
    }
    const std::vector<float> ratings = M3AIRatingsOf(*this, potentialMoves);
    M3AIMaskedSearch search(ratings, M3AIRatingsOf(*this, movesTaken), depth);
    int best = -1;
    const float value = search.Run(alpha, beta, depth, maximizingPlayer, best);
    // An index of -1, as from a minimizing root or a depth of 0, leaves the default move placed at
    // the start.
    if (best >= 0) nextBestMove = potentialMoves[static_cast<size_t>(best)];
    return value;
}

// Must keep the signs and order of the search's own sum, so that both give the same float for the
// same line.
float M3_Character::EvaluationOfTakenMoves(const std::vector<CharacterMove>& movesTaken) const {
    float value = 0;
    for (size_t i = 0; i < movesTaken.size(); ++i) {
        const float rating = M3AIRatingOf(*this, movesTaken[i]);
        value += i % 2 == 0 ? rating : -rating;
    }
    return value;
}

float M3_Character::GetPriorityFromPieces(M3_NodeTypeEnum matchedNodesType, int32_t ammountMatched) const {
    float priority = GetPriorityForNodeType(matchedNodesType) * static_cast<float>(ammountMatched);
    if (matchedNodesType == M3_NodeTypeEnum::Ice && Opponent) {
        // If the freeze amount were 10, three ice pieces against an opponent at 70 would reach 100
        // and rate 3+50=53; at 69 they would rate 3.
        const float freeze = static_cast<float>(M3_Balance::IceTokenFreezeAmount());
        // The full mark is 100 whatever the opponent's ice maximum.
        if (Opponent->IceValue + freeze * static_cast<float>(ammountMatched) >= M3AIIceMeterFull) {
            priority += M3AIIceBonus;
        }
    }
    return priority;
}

float M3_Character::GetPriorityForNodeType(M3_NodeTypeEnum type) const {
    switch (type) {
    case M3_NodeTypeEnum::Skull: return 2;
    case M3_NodeTypeEnum::Fire:
    case M3_NodeTypeEnum::Ice: return 1;
    case M3_NodeTypeEnum::ChaosMana: return GetManaPriorityFromSpells(M3_ManaType::ManaChaos);
    case M3_NodeTypeEnum::SunMana: return GetManaPriorityFromSpells(M3_ManaType::ManaSun);
    case M3_NodeTypeEnum::MoonMana: return GetManaPriorityFromSpells(M3_ManaType::ManaMoon);
    case M3_NodeTypeEnum::StarMana: return GetManaPriorityFromSpells(M3_ManaType::ManaStar);
    default: return 0;
    }
}

float M3_Character::GetManaPriorityFromSpells(M3_ManaType mana) const {
    const float owned = static_cast<float>(GetManaCountByType(mana));
    float priority = 0;
    for (const std::shared_ptr<M3_Spell>& spell : SpellsForThisCharacter) {
        const float cost = spell ? spell->GetCostForMana(mana) : 0.f;
        // Mana counts just for spells it cannot yet pay for. With 5 owned and costs of 4, 8 and
        // 20, the result is 0.8+2=2.8; the spell costing 4 adds nothing.
        if (cost > owned) priority += cost / 10;
    }
    return priority;
}

float M3_Character::GetPriorityForTheSpell(M3_SpellTypeEnum type) const {
    if (type == M3_SpellTypeEnum::DAMAGE) {
        const M3_MainConfig* config = M3_MainConfig::Current();
        const float lethal = static_cast<float>(config ? config->DefaultSpellDamage() : 30);
        // Full rating when the opponent's HP is at or below the default spell damage, and 0
        // without an opponent.
        return Opponent && Opponent->CurrentHp <= lethal ? M3AILethalSpellRating : 0.f;
    }
    if (type == M3_SpellTypeEnum::HEAL) {
        // Strictly below a tenth: with a MaxHp of 100, 9 HP rates 100 and 10 HP rates 0.
        return CurrentHp < static_cast<float>(MaxHp / 10) ? M3AILethalSpellRating : 0.f;
    }
    return 0;
}

void M3_Character::MakeARandomMove(const std::vector<CharacterMove>& potentialMoves) {
    if (potentialMoves.empty()) {
        Root::ROOT_DebugManager::Error("Failed to retrieve action from potential moves!");
        M3AIEndTurn(*this);
        return;
    }
    // The end of the range is exclusive, so the pick is a valid index, provided the empty list was
    // turned away above.
    const int pick = engine::Random::shared().range(0, static_cast<int>(potentialMoves.size()));
    const CharacterMove& move = potentialMoves[static_cast<size_t>(pick)];
    if (!move.Move) {
        Root::ROOT_DebugManager::Error("Failed to retrieve action from potential moves!");
        M3AIEndTurn(*this);
        return;
    }
    MakeAIMove(move);
}

}  // namespace Match3
