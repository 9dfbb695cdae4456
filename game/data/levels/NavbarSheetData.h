#pragma once

#include <string>
#include <vector>

namespace Root {

// One navbar page: the levels of one chapter and episode shown under a title.
struct NavbarSheetData {
    int rowNumber = 0;                // the row's sheet row number
    std::string chapter;              // chapter id
    std::string episode;              // episode id
    std::vector<std::string> levels;  // level ids of the page, in order, debug levels left out
    std::string title;                // the page's title

    bool operator==(const NavbarSheetData&) const = default;
};

}  // namespace Root
