#pragma once

#include <map>
#include <set>
#include <string>

namespace Root {

// Named facts that tell the top state's transition handler where to go next. Ordinary facts are
// dropped once the next state's init ends unless constant; single-read facts go with their first read.
class TransitionInformation {
public:
    // Sets the ordinary fact, replacing an older value; isConst keeps it across state changes.
    void AddInformation(const std::string& name, float value, bool isConst = false);
    void AddConstInformation(const std::string& name, float value);
    // Held once per name: a second one while the first is unread keeps the first (and warns).
    void AddSingleReadInformation(const std::string& name, float value);

    // A single-read fact of that name first (removed by this read), else the ordinary fact (kept).
    // value is 0 when nothing is found.
    bool TryGetInformation(const std::string& name, float& value);

    // Drops every single-read fact and every ordinary fact that is not constant; withConst drops all.
    void Clear(bool withConst);

private:
    std::map<std::string, float> _information;
    std::set<std::string> _constantInformation;
    std::map<std::string, float> _singleTimeInformation;
};

}  // namespace Root
