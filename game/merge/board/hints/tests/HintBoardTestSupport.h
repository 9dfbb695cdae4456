#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/board/hints/MRG_HintManager.h"
#include "game/merge/board/rule/MRG_MergeManager.h"

namespace Merge::testing_support {

// The kit's 5 x 5 board with the merge rule and the hint manager; the piece views record the triggers
// they are given.
class HintBoardTest : public MergeBoardTest {
protected:
    HintBoardTest() {
        engine::GameObject& managers = engine::GameObject::create("MergeManagers");
        rule = managers.addComponent<MRG_MergeManager>();
        hints = managers.addComponent<MRG_HintManager>();
        look->pieceTemplate->animator = look->pieceTemplate->gameObject().addComponent<engine::Animator>();
    }

    // rows[y][x], padded with empty cells to the kit's 5 x 5.
    void Lay(std::vector<std::vector<std::string>> rows) {
        rows.resize(SIZE);
        for (std::vector<std::string>& row : rows) row.resize(SIZE);
        ASSERT_TRUE(Build(rows));
    }

    // The hint triggers given since the last call, as "x,y:trigger", in board order.
    std::vector<std::string> Hinted() const {
        std::vector<std::string> cells;
        for (int x = 0; x < SIZE; ++x) {
            for (int y = 0; y < SIZE; ++y) {
                MRG_ClickableNode* view = ViewAt(x, y);
                engine::Animator* animator = view ? view->animator.get() : nullptr;
                if (!animator) continue;
                for (const std::string& trigger : animator->recordedTriggers()) {
                    if (trigger.starts_with("Hint_")) cells.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + trigger);
                }
                animator->clearRecordedTriggers();
            }
        }
        return cells;
    }

    MRG_MergeManager* rule = nullptr;
    MRG_HintManager* hints = nullptr;
};

}  // namespace Merge::testing_support
