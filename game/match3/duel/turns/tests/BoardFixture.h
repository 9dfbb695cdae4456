#pragma once

#include <string>
#include <vector>

#include "game/match3/duel/turns/M3_BoardSnapshot.h"

namespace Match3::testing_support {

// One letter a kind: S skull, F fire, I ice, C coin, D diamond, c s m t the chaos, sun, moon and star manas,
// A abyss, G growth, O obstacle, H V 8 2 the specials, . empty.
inline M3_NodeTypeEnum KindOfLetter(char letter) {
    switch (letter) {
    case 'S': return M3_NodeTypeEnum::Skull;
    case 'F': return M3_NodeTypeEnum::Fire;
    case 'I': return M3_NodeTypeEnum::Ice;
    case 'C': return M3_NodeTypeEnum::Coin;
    case 'D': return M3_NodeTypeEnum::Diamond;
    case 'c': return M3_NodeTypeEnum::ChaosMana;
    case 's': return M3_NodeTypeEnum::SunMana;
    case 'm': return M3_NodeTypeEnum::MoonMana;
    case 't': return M3_NodeTypeEnum::StarMana;
    case 'A': return M3_NodeTypeEnum::Abyss;
    case 'G': return M3_NodeTypeEnum::Growth;
    case 'O': return M3_NodeTypeEnum::Obstacle;
    case 'H': return M3_NodeTypeEnum::DestroyHorizontalLine;
    case 'V': return M3_NodeTypeEnum::DestroyVerticalLine;
    case '8': return M3_NodeTypeEnum::Destroy8;
    case '2': return M3_NodeTypeEnum::Destroy24;
    case '.': return M3_NodeTypeEnum::Empty;
    default: return M3_NodeTypeEnum::None;
    }
}

// Rows from the top, all of one length.
inline M3_BoardSnapshot BoardOf(const std::vector<std::string>& rows) {
    M3_BoardSnapshot board;
    board.Resize(rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) board.Set({x, y}, KindOfLetter(rows[y][x]));
    }
    return board;
}

// The letter of a kind, '?' for one without a letter.
inline char LetterOf(M3_NodeTypeEnum kind) {
    for (char letter : std::string("SFICDcsmtAGOHV82.")) {
        if (KindOfLetter(letter) == kind) return letter;
    }
    return '?';
}

// A live board's kinds as rows of letters from the top; a template so that this header needs no board.
template <class Board>
std::vector<std::string> LettersOf(const Board& board) {
    std::vector<std::string> rows;
    for (int y = 0; y < board.boardSizeVertically; ++y) {
        std::string row;
        for (int x = 0; x < board.boardSizeHorizontally; ++x) row += LetterOf(board.GetValueAtPoint({x, y}));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace Match3::testing_support
