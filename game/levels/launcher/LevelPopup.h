#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/popups/ROOT_ScrollRectPopup.h"

namespace engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace Root {

class ROOT_COMMON_LevelMenuRow;

// A scrolling list of every story level, one row each in sheet order, built at every opening and
// destroyed at every closing.
class LevelPopup : public ROOT_ScrollRectPopup {
public:
    using ROOT_Popup::Close;

    engine::Ptr<engine::VerticalLayoutGroup> layoutGroup;  // holds the rows
    engine::Ptr<ROOT_COMMON_LevelMenuRow> rowTemplate;

    void fields(engine::Fields& f) override;

    // Opens, fills the rows and takes the controller.
    void Open() override;
    // Closes and destroys the rows.
    void Close() override;

    // The rows of the last fill, in sheet order.
    const std::vector<engine::Ptr<ROOT_COMMON_LevelMenuRow>>& Rows() const { return _rowList; }

private:
    void Fill();
    void AddRow(engine::GameObject& layout, const std::string& levelID, const std::string& text, int counter);
    void ScrollOnHover(ROOT_COMMON_LevelMenuRow& row);
    void RebuildNavigation();
    void DestroyRows();

    engine::Ptr<engine::RectTransform> _layoutRect;
    std::vector<engine::Ptr<ROOT_COMMON_LevelMenuRow>> _rowList;
    std::vector<engine::Subscription> _hovers;  // one per selectable of a row: scrolls to its row
};

}  // namespace Root
