/*
 * Fetches one sheet's text from a file or from the web, advancing only when it is polled. Load
 * picks the mode and starts the request, and IsDone then drives PollOffline or PollOnline, the
 * latter also doing the waiting and resending. Data and IsSuccess read the request that is
 * currently held, so they belong between the end of polling and Dispose.
 */
#include "game/data/sheets/CustomWebRequest.h"

#include <string>

#include "engine/base/text.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/web_request.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

namespace {

constexpr double ResendDelaySeconds = 5.0;

}  // namespace

void CustomWebRequest::Load(const std::string& path, bool online) {
    _online = online;
    _path = path;
    if (online) {
        SendOnlineRequest(path);
        return;
    }
    // The read is polled by IsDone rather than by a routine on a host component, so a request whose
    // host is gone still finishes.
    isAndroid = true;
    request = engine::FileRequest::read(path);
}

bool CustomWebRequest::IsDone() {
    if (!request) return true;
    return _online ? PollOnline() : PollOffline();
}

bool CustomWebRequest::IsSuccess() const {
    if (!request || !request->success()) return false;
    long code = request->responseCode();
    // Code 0 passes as well as 200; any other code, such as 404, is a failure even if the request
    // itself reports success.
    return code == 0 || code == 200;
}

const std::string& CustomWebRequest::Data() const {
    // The text is reachable only while the request is held; after Dispose the empty _data is
    // returned.
    return request ? request->text() : _data;
}

float CustomWebRequest::Progress() {
    return request ? request->progress() : 1.0f;
}

void CustomWebRequest::Dispose() {
    if (!request) return;
    request->dispose();
    request.reset();
}

void CustomWebRequest::SendOnlineRequest(const std::string& path) {
    request = engine::WebRequest::get(path);
}

bool CustomWebRequest::PollOffline() {
    if (isAndroidDone) return true;
    if (!request->isDone()) return false;
    isAndroidDone = true;
    isRequestFinished = true;
    return true;
}

// The online request resends while the answer reports the usage limit, waiting between attempts.
bool CustomWebRequest::PollOnline() {
    // Must come first: after giving up, the last answer still holds the limit message, and reading
    // it again would start another wait.
    if (isRequestFinished) return true;
    // A negative _resendAt means no wait is pending. While one is, the old request is left alone
    // until the time has come.
    if (_resendAt >= 0) {
        if (engine::Time::realtimeSinceStartup() < _resendAt) return false;
        _resendAt = -1;
        // The first send counts as an attempt: 25 limited answers mean one send and 24 resends.
        // The last wait of 5 seconds also runs out before the failure is reported.
        if (_attempt >= MaxAttempts) {
            ROOT_DebugManager::ErrorPrompt("API request to get Spreadsheet failed after " +
                                           std::to_string(MaxAttempts) + " attempts, link: " + _path);
            isRequestFinished = true;
            return true;
        }
        SendOnlineRequest(_path);
    }
    if (!request->isDone()) return false;
    // The limit is recognised by the body's text and not by the response code, so any other
    // answer, errors included, ends the polling here.
    if (!engine::contains(request->text(), "RESOURCE_EXHAUSTED")) {
        isRequestFinished = true;
        return true;
    }
    ++_attempt;
    ROOT_DebugManager::WarningPrompt("Spreadsheet API usage limit reached, waiting to resend, attempt number: " +
                                     std::to_string(_attempt) + ", Link: " + _path);
    _resendAt = engine::Time::realtimeSinceStartup() + ResendDelaySeconds;
    return false;
}

}  // namespace Root
