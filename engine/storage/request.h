#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/async.h"

namespace engine {

// What a finished request reports; InProgress until it ends.
enum class RequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// A whole-body read that ends on a later poll: a shipped file (FileRequest) or an http(s) GET
// (WebRequest). Results change only inside isDone(), on the polling (main) thread.
class Request : public AsyncOperation {
public:
    bool isDone() override;
    float progress() override;

    RequestResult result() const { return m_result; }
    bool success() const { return m_result == RequestResult::Success; }
    // HTTP status; 200 for a file that was read, 404 for one that could not be; 0 before an answer.
    long responseCode() const { return m_responseCode; }
    // The body; empty unless the request succeeded (a web answer >= 400 keeps its body).
    std::span<const uint8_t> bytes() const;
    const std::string& text() const { return m_body; }
    // Why it failed; empty on success.
    const std::string& error() const { return m_error; }

    // Aborts work still in progress and frees the body; the request then reads as a failed one.
    virtual void dispose() = 0;

protected:
    // Advances the work once; called by isDone() until the request has finished.
    virtual void poll() = 0;
    // 0..1 while in progress.
    virtual float partialProgress() const { return 0.0f; }

    void finish(RequestResult result, long responseCode, std::string body, std::string error);
    // Ends a request cut short by dispose().
    void finishDisposed();

private:
    RequestResult m_result = RequestResult::InProgress;
    long m_responseCode = 0;
    std::string m_body;
    std::string m_error;
};

}  // namespace engine
