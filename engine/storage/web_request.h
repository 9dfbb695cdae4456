#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/storage/request.h"

namespace engine {

struct WebRequestOptions {
    double timeoutSeconds = 10;            // whole transfer, connection included
    size_t maxBodyBytes = 8 * 1024 * 1024;  // a longer body ends as a DataProcessingError
};

namespace detail {
struct CurlTransfer;
}

// An http(s) GET through libcurl with peer and host verification. Nothing runs on another thread:
// each isDone() advances the transfer without blocking, so results land on the polling (main) thread.
// The transfer is aborted and released when the last owner drops the request.
class WebRequest : public Request {
    struct Key {};

public:
    using Options = WebRequestOptions;

    // Any other scheme (file://, a bare path) fails at once as a ConnectionError: shipped files go
    // through FileRequest.
    static std::shared_ptr<WebRequest> get(std::string url, Options options = {});
    WebRequest(Key, std::string url, Options options);
    ~WebRequest() override;

    const std::string& url() const { return m_url; }
    void dispose() override;

protected:
    void poll() override;
    float partialProgress() const override;

private:
    void complete();

    std::string m_url;
    Options m_options;
    std::unique_ptr<detail::CurlTransfer> m_transfer;
};

}  // namespace engine
