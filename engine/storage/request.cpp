/*
 * Keeps the result of a request and drives it by polling: isDone() calls poll() until finish()
 * stores a result other than InProgress.
 */
#include "engine/storage/request.h"

namespace engine {

bool Request::isDone() {
    if (m_result == RequestResult::InProgress) poll();
    return m_result != RequestResult::InProgress;
}

// Polls through isDone(), so asking for progress can itself end the request.
float Request::progress() {
    return isDone() ? 1.0f : partialProgress();
}

// The span points into m_body and is invalid once the body is replaced.
std::span<const uint8_t> Request::bytes() const {
    return {reinterpret_cast<const uint8_t*>(m_body.data()), m_body.size()};
}

void Request::finish(RequestResult result, long responseCode, std::string body, std::string error) {
    m_result = result;
    m_responseCode = responseCode;
    m_body = std::move(body);
    m_error = std::move(error);
}

void Request::finishDisposed() {
    if (m_result == RequestResult::InProgress) {
        finish(RequestResult::ConnectionError, 0, {}, "request disposed before it finished");
        return;
    }
    m_body = std::string();
}

}  // namespace engine
