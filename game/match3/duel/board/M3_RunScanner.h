#pragma once

#include "engine/base/math.h"
#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Match3 {

// Empty cells, holes and growth never take part in a run.
inline bool M3_NeverInRun(M3_NodeTypeEnum kind) {
    return kind == M3_NodeTypeEnum::Empty || kind == M3_NodeTypeEnum::Abyss || kind == M3_NodeTypeEnum::Growth;
}

// Finds every run of three or more of one kind on a width x height board, rows first, then columns, and
// hands each of its cells to add (a cell in two runs twice). kindAt reads a cell's kind. A template, so
// that the live board and a reused copy of its kinds share it, the copy without allocating.
template <class KindAt, class Add>
class M3_RunScanner {
public:
    M3_RunScanner(const KindAt& kindAt, const Add& add) : _kindAt(kindAt), _add(add) {}

    void Scan(int width, int height) const {
        if (width >= 2) {
            for (int y = 0; y < height; ++y) ScanLine({0, y}, {1, 0}, width);
        }
        if (height >= 2) {
            for (int x = 0; x < width; ++x) ScanLine({x, 0}, {0, 1}, height);
        }
    }

private:
    static engine::Vector2Int CellAt(engine::Vector2Int start, engine::Vector2Int step, int i) {
        return {start.x + step.x * i, start.y + step.y * i};
    }

    // Compares each cell with the next along the line; a run is added whole, also when it reaches the
    // line's end.
    void ScanLine(engine::Vector2Int start, engine::Vector2Int step, int length) const {
        const auto addCells = [&](int from, int to) {
            for (int i = from; i <= to; ++i) _add(CellAt(start, step, i));
        };
        int run = 0;
        bool inRun = false;
        for (int i = 0; i + 1 < length; ++i) {
            const M3_NodeTypeEnum a = _kindAt(CellAt(start, step, i));
            if (M3_NeverInRun(a)) continue;
            if (a == _kindAt(CellAt(start, step, i + 1))) {
                run = inRun ? run + 1 : 2;
                inRun = true;
            } else {
                inRun = false;
                if (run >= 3) {
                    addCells(i - run + 1, i);
                    run = 0;
                }
            }
            if (run >= 3 && inRun && i == length - 2) {
                addCells(i + 2 - run, i + 1);
                run = 0;
            }
        }
    }

    const KindAt& _kindAt;
    const Add& _add;
};

// Scans the board for runs; see M3_RunScanner.
template <class KindAt, class Add>
void M3_ScanRuns(int width, int height, const KindAt& kindAt, const Add& add) {
    M3_RunScanner<KindAt, Add>(kindAt, add).Scan(width, height);
}

}  // namespace Match3
