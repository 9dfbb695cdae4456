/*
 * Holds named float facts in two maps: ordinary ones, with a set of names marking which are
 * constant, and ones that the first read removes. A read tries the single-read map first, so such
 * a fact hides an ordinary one of the same name until it is taken.
 */
#include "game/core/states/TransitionInformation.h"

#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

void TransitionInformation::AddInformation(const std::string& name, float value, bool isConst) {
    _information[name] = value;
    // The mark outlives the write: setting the same name again with isConst false changes the
    // value but keeps it constant until Clear(true).
    if (isConst) _constantInformation.insert(name);
}

void TransitionInformation::AddConstInformation(const std::string& name, float value) {
    AddInformation(name, value, true);
}

void TransitionInformation::AddSingleReadInformation(const std::string& name, float value) {
    if (_singleTimeInformation.emplace(name, value).second) return;
    ROOT_DebugManager::Error("TransitionInformation: the single-read fact \"" + name +
                             "\" is already held and unread; the new value is refused.");
}

bool TransitionInformation::TryGetInformation(const std::string& name, float& value) {
    if (auto single = _singleTimeInformation.find(name); single != _singleTimeInformation.end()) {
        value = single->second;
        _singleTimeInformation.erase(single);
        return true;
    }
    auto ordinary = _information.find(name);
    value = ordinary == _information.end() ? 0.0f : ordinary->second;
    return ordinary != _information.end();
}

void TransitionInformation::Clear(bool withConst) {
    _singleTimeInformation.clear();
    if (withConst) {
        _information.clear();
        _constantInformation.clear();
        return;
    }
    std::erase_if(_information, [this](const auto& fact) { return !_constantInformation.contains(fact.first); });
}

}  // namespace Root
