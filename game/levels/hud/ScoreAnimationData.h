#pragma once

#include <array>
#include <cstddef>

// Which score elements of a level are animating on its summary and level button.
namespace Common {

namespace detail {

// The flag at index in a table of a record's flags; none outside the table.
template <class Record, class Owner, std::size_t N>
constexpr auto FlagAt(Record& record, const std::array<bool Owner::*, N>& table, int index)
    -> decltype(&(record.*table[0])) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
    return &(record.*table[static_cast<std::size_t>(index)]);
}

}  // namespace detail

// A story level of the time-management mode: its three stars, its diamond and its critter.
struct CurrentLevelScoreAnimationData {
    bool AnimatingStar1 = false;
    bool AnimatingStar2 = false;
    bool AnimatingStar3 = false;
    bool AnimatingDiamond = false;
    bool AnimatingCritter = false;

    void AnimateStar1(bool value) { AnimatingStar1 = value; }
    void AnimateStar2(bool value) { AnimatingStar2 = value; }
    void AnimateStar3(bool value) { AnimatingStar3 = value; }
    void AnimateDiamond(bool value) { AnimatingDiamond = value; }
    void AnimateCritter(bool value) { AnimatingCritter = value; }
    // Stars 0 to 2; any other index changes nothing.
    void AnimateStarByIndex(int index) {
        if (bool* flag = detail::FlagAt(*this, Stars, index)) *flag = true;
    }
    // False outside 0 to 2.
    bool AnimatingStar(int index) const {
        const bool* flag = detail::FlagAt(*this, Stars, index);
        return flag && *flag;
    }
    void Reset() { *this = {}; }

private:
    static constexpr std::array<bool CurrentLevelScoreAnimationData::*, 3> Stars{
        &CurrentLevelScoreAnimationData::AnimatingStar1, &CurrentLevelScoreAnimationData::AnimatingStar2,
        &CurrentLevelScoreAnimationData::AnimatingStar3};
};

// A level of the merge mode: its star and its three side objectives.
struct CurrentGrindingLevelScoreAnimationData {
    bool AnimatingStar = false;
    bool AnimatingSide1 = false;
    bool AnimatingSide2 = false;
    bool AnimatingSide3 = false;

    void AnimateStar(bool value) { AnimatingStar = value; }
    void AnimateSide1(bool value) { AnimatingSide1 = value; }
    void AnimateSide2(bool value) { AnimatingSide2 = value; }
    void AnimateSide3(bool value) { AnimatingSide3 = value; }
    // Sides 0 to 2; any other index changes nothing.
    void AnimateSideByIndex(int index) {
        if (bool* flag = detail::FlagAt(*this, Sides, index)) *flag = true;
    }
    // False outside 0 to 2.
    bool AnimatingSide(int index) const {
        const bool* flag = detail::FlagAt(*this, Sides, index);
        return flag && *flag;
    }
    void Reset() { *this = {}; }

private:
    static constexpr std::array<bool CurrentGrindingLevelScoreAnimationData::*, 3> Sides{
        &CurrentGrindingLevelScoreAnimationData::AnimatingSide1,
        &CurrentGrindingLevelScoreAnimationData::AnimatingSide2,
        &CurrentGrindingLevelScoreAnimationData::AnimatingSide3};
};

}  // namespace Common
