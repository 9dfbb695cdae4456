#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TimeManagement {

// What a level sheet noted while it was read, for the level's content check to report at preparation:
// the object each row names and the cells the sheet could not use as written.
class TM_SheetNotes {
public:
    struct Object {
        int row = 0;  // sheet-file row, the header being row 1
        std::string name;
    };
    struct Fault {
        int row = 0;
        std::string column;   // header text, with its "#"
        std::string value;    // the cell as written
        std::string problem;  // what is wrong and what the level does instead
    };

    void NoteObject(int row, std::string name) { _objects.push_back({row, std::move(name)}); }
    void NoteFault(int row, std::string column, std::string value, std::string problem) {
        _faults.push_back({row, std::move(column), std::move(value), std::move(problem)});
    }

    const std::vector<Object>& Objects() const { return _objects; }
    const std::vector<Fault>& Faults() const { return _faults; }

private:
    std::vector<Object> _objects;
    std::vector<Fault> _faults;
};

}  // namespace TimeManagement
