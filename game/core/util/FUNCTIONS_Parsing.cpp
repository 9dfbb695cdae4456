#include "engine/base/numbers.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

namespace {

// Texts are written by hand in sheets: a repeated key is a data slip, so the first value stays.
void AddParam(FUNCTIONS::TimelineParams& params, std::string key, std::string value) {
    if (params.contains(key)) {
        ROOT_DebugManager::TimelineWarning("Timeline param given more than once, the first value is kept:", key);
        return;
    }
    params.emplace(std::move(key), std::move(value));
}

// The part after the first separator, or "" when there is none; further parts are dropped.
std::string SecondPart(const std::vector<std::string>& parts) { return parts.size() > 1 ? parts[1] : std::string(); }

void ReadObsoleteForm(std::string_view argString, const std::string& mainParamName, FUNCTIONS::TimelineParams& params) {
    const std::vector<std::string> pieces = engine::split(argString, '@');
    params[mainParamName] = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) {
        ROOT_DebugManager::TimelineWarning("You are using obsolete way of setting timeline params: ", "@" + pieces[i]);
        const std::vector<std::string> keyValue = engine::split(pieces[i], ':');
        AddParam(params, keyValue.front(), SecondPart(keyValue));
    }
}

void ReadCurrentForm(std::string_view argString, const std::string& mainParamName, FUNCTIONS::TimelineParams& params) {
    // Either parenthesis ends a piece.
    const std::vector<std::string> pieces = engine::split(engine::replaceAll(argString, ")", "("), '(');
    if (pieces.size() < 2) return;
    params[mainParamName] = pieces[0];
    for (const std::string& option : engine::split(pieces[1], ',')) {
        const std::vector<std::string> keyValue = engine::split(option, '=');
        AddParam(params, engine::trim(keyValue.front()), engine::trim(SecondPart(keyValue)));
    }
}

}  // namespace

FUNCTIONS::TimelineParams FUNCTIONS::GetTimelineParams(std::string_view argString, const std::string& mainParamName) {
    TimelineParams params;
    ReadObsoleteForm(argString, mainParamName, params);
    ReadCurrentForm(argString, mainParamName, params);
    return params;
}

std::string FUNCTIONS::TryReplaceActorName(const std::string& value) {
    static const engine::Regex bracketed(ACTOR_NAME_PATTERN, engine::RegexOptions::IgnoreCase);
    const std::optional<engine::RegexMatch> match = bracketed.search(value);
    if (!match) return value;
    return engine::replaceAll(value, match->text(), DEFAULT_ACTOR_NAME);
}

bool FUNCTIONS::Resources::TryParseResource(const std::vector<std::string>* parts, ROOT_Resource& resource) {
    resource = ROOT_Resource();
    if (!parts || parts->size() < 2) return false;
    std::optional<uint32_t> amount = engine::parseUInt32((*parts)[0]);
    if (!amount) return false;
    resource.name = (*parts)[1];
    resource.value = *amount;
    return true;
}

bool FUNCTIONS::Resources::TryParseResources(std::string_view text, std::vector<ROOT_Resource>& resources) {
    resources.clear();
    if (engine::trim(text).empty()) return false;
    for (const std::string& piece : engine::split(text, ' ', engine::SplitOptions::RemoveEmpty)) {
        const std::vector<std::string> parts = engine::split(piece, '*');
        ROOT_Resource resource;
        if (TryParseResource(&parts, resource)) resources.push_back(std::move(resource));
    }
    return true;
}

void FUNCTIONS::SplitLocationName(const std::string& location, int& locationNo) {
    static const engine::Regex regex(SPLIT_LOCATION_NAME_PATTERN, engine::RegexOptions::IgnoreCase);
    const std::optional<engine::RegexMatch> match = regex.match(location);
    // A number too long for int is no location number rather than a failure.
    const std::optional<int32_t> number = match ? engine::parseInt(match->group(1).text) : std::nullopt;
    locationNo = number.value_or(-1);
}

}  // namespace Root
