#pragma once

#include <memory>
#include <string>

#include "engine/base/async.h"
#include "engine/storage/request.h"

namespace Root {

// One request for one sheet file: started by SheetReader::GetSheet, polled with IsDone, read with Data
// and IsSuccess, released with Dispose. Never reused. Routines may co_await it (it is an AsyncOperation).
class CustomWebRequest : public engine::AsyncOperation {
public:
    static constexpr int MaxAttempts = 25;  // attempts of the online mode

    // Starts the read. Offline mode reads a file of the shipped folder; online mode sends a GET of the
    // address and resends while the answer reports the usage limit, up to MaxAttempts.
    void Load(const std::string& path, bool online);

    // True without an underlying request; otherwise once the request has finished. Never turns false again.
    bool IsDone();
    // The request completed successfully with response code 0 or 200; false without a request.
    bool IsSuccess() const;
    // The body as text; "" without a request.
    const std::string& Data() const;
    // 0..1; 1 without a request.
    float Progress();
    // Releases the underlying request, if any.
    void Dispose();

    bool isDone() override { return IsDone(); }
    float progress() override { return Progress(); }

    std::shared_ptr<engine::Request> request;  // none until loading starts
    bool isAndroid = false;                    // the file read has started
    bool isAndroidDone = false;                // the file read has finished
    bool isRequestFinished = false;            // the request has finished, in either mode

private:
    void SendOnlineRequest(const std::string& path);
    bool PollOnline();
    bool PollOffline();

    std::string _data;
    bool _online = true;
    std::string _path;
    int _attempt = 0;
    double _resendAt = -1;  // real time at which a rate-limited online request is sent again
};

}  // namespace Root
