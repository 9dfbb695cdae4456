/*
 * Performs HTTP GET requests with libcurl, driven by polling. Constructing a request sets up its
 * transfer, poll() moves it forward without blocking, and once curl has nothing left running,
 * complete() turns curl's code, the HTTP status and the cap flag into one result. A non-null
 * m_transfer means the request is still running, and every ending drops it. Failures to start are
 * reported through the request itself, which is then finished before the caller receives it.
 */
#include "engine/storage/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/base/shared_library.h"
#include "engine/base/text.h"

namespace engine {
namespace detail {

// libcurl's entry points, taken from the library when the first request starts: a run that makes no web
// request never loads curl and the TLS, LDAP, SSH and Kerberos libraries it pulls in.
struct Curl {
    // decltype takes each signature from curl's header without using the symbol, so these members
    // do not require linking against libcurl.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_strerror) multi_strerror = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;

    // The chain stops at the first entry point not found and leaves the later pointers null, so
    // the set may be used only when this returns true.
    bool bind(SharedLibrary& library) {
        return library.bind("curl_global_init", global_init) && library.bind("curl_easy_init", easy_init) &&
               library.bind("curl_easy_setopt", easy_setopt) && library.bind("curl_easy_getinfo", easy_getinfo) &&
               library.bind("curl_easy_strerror", easy_strerror) &&
               library.bind("curl_easy_cleanup", easy_cleanup) && library.bind("curl_multi_init", multi_init) &&
               library.bind("curl_multi_add_handle", multi_add_handle) &&
               library.bind("curl_multi_remove_handle", multi_remove_handle) &&
               library.bind("curl_multi_perform", multi_perform) &&
               library.bind("curl_multi_info_read", multi_info_read) &&
               library.bind("curl_multi_strerror", multi_strerror) &&
               library.bind("curl_multi_cleanup", multi_cleanup);
    }
};

// The loaded and initialised library; none, with the reason in error, when it cannot be had.
const Curl* loadedCurl(std::string& error) {
    // A local static is constructed once, even with several threads arriving together. A failure
    // is remembered too: later requests get the same reason and no new attempt is made.
    static const struct Loaded {
        Curl entries;
        std::string reason;
        bool ready = false;
        Loaded() {
            // The library's soname: its interface has kept this number since 2006.
            SharedLibrary library("libcurl.so.4");
            if (!entries.bind(library)) {
                reason = "libcurl could not be loaded: " + library.error();
            } else if (entries.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
                reason = "libcurl could not be initialised";
            } else {
                ready = true;
            }
        }
    } loaded;
    if (!loaded.ready) error = loaded.reason;
    // The entries live in the static, so a transfer can keep a reference to them for its whole
    // life.
    return loaded.ready ? &loaded.entries : nullptr;
}

// One easy handle on its own multi handle, so each request advances independently.
struct CurlTransfer {
    const Curl& curl;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBody = 0;
    // Tells a body over the cap from other write failures, which curl reports with the same code.
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};

    explicit CurlTransfer(const Curl& library) : curl(library) {}
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer() {
        // The easy handle has to leave the multi handle before either is cleaned up. Both are
        // checked because creation can fail after only one of them exists.
        if (easy != nullptr) {
            curl.multi_remove_handle(multi, easy);
            curl.easy_cleanup(easy);
        }
        if (multi != nullptr) curl.multi_cleanup(multi);
    }
};

}  // namespace detail

namespace {

bool isWebAddress(std::string_view url) {
    return startsWithIgnoreCase(url, "http://") || startsWithIgnoreCase(url, "https://");
}

// curl calls this for each piece of the body, with the transfer as user pointer.
size_t receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<detail::CurlTransfer*>(user);
    size_t length = size * count;
    // Checked before appending, so the body never grows past the cap. With a cap of 100 and 90
    // bytes held, a piece of 10 is kept and a piece of 11 is refused whole.
    if (transfer.body.size() + length > transfer.maxBody) {
        transfer.overCap = true;
        return 0;  // a short count makes curl abort the transfer
    }
    transfer.body.append(data, length);
    return length;
}

long timeoutMilliseconds(double seconds) {
    const double fallback = WebRequestOptions{}.timeoutSeconds;
    double chosen = seconds > 0 ? seconds : fallback;  // also rejects NaN
    // The limit of one day is applied before the multiplication, so even infinity converts to a
    // valid number. 0.2 gives 200, while 0.0001 rounds to 0 and is raised to 1, because curl takes
    // 0 as no timeout at all.
    return std::max(1L, static_cast<long>(std::lround(std::min(chosen, 86400.0) * 1000)));
}

// Sets up the transfer; none (with the reason) when curl refuses.
std::unique_ptr<detail::CurlTransfer> startTransfer(const std::string& url, const WebRequestOptions& options,
                                                    std::string& error) {
    const detail::Curl* curl = detail::loadedCurl(error);
    if (!curl) return nullptr;
    auto transfer = std::make_unique<detail::CurlTransfer>(*curl);
    transfer->maxBody = options.maxBodyBytes;
    transfer->multi = curl->multi_init();
    transfer->easy = curl->easy_init();
    // Returning here destroys the transfer, which frees whichever handle was created.
    if (transfer->multi == nullptr || transfer->easy == nullptr) {
        error = "libcurl could not create a transfer";
        return nullptr;
    }
    CURL* easy = transfer->easy;
    long timeout = timeoutMilliseconds(options.timeoutSeconds);
    // The chain stops at the first refusal, including an option the loaded libcurl does not know,
    // so a transfer never runs with part of its settings. Redirects are held to the same two
    // schemes, so a server cannot lead the request to another protocol. Numbers carry an L or a
    // cast because setopt is variadic and reads the exact type. The size option covers only
    // lengths known to curl; receive enforces the cap on the rest. The handle is added last, once
    // it is fully configured.
    bool configured = curl->easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                       static_cast<curl_off_t>(options.maxBodyBytes)) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                      // Loopback never goes through a proxy from the environment.
                      curl->easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1") == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive) == CURLE_OK &&
                      curl->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()) == CURLE_OK &&
                      curl->multi_add_handle(transfer->multi, easy) == CURLM_OK;
    if (!configured) {
        error = "libcurl refused the transfer settings";
        return nullptr;
    }
    // Nothing has been sent yet; the transfer begins with the first multi_perform.
    return transfer;
}

// The buffer holds the more specific text, but curl does not fill it for every failure, hence the
// general message for the code.
std::string curlMessage(const detail::CurlTransfer& transfer, CURLcode code) {
    return transfer.errorText[0] != '\0' ? std::string(transfer.errorText) : std::string(transfer.curl.easy_strerror(code));
}

}  // namespace

// Never returns null: a refused address or a failed setup gives a request that is already
// finished.
std::shared_ptr<WebRequest> WebRequest::get(std::string url, Options options) {
    return std::make_shared<WebRequest>(Key{}, std::move(url), options);
}

WebRequest::WebRequest(Key, std::string url, Options options) : m_url(std::move(url)), m_options(options) {
    // Checked before anything touches curl, so a refused address does not load the library.
    if (!isWebAddress(m_url)) {
        finish(RequestResult::ConnectionError, 0, {},
               "unsupported address \"" + m_url + "\": only http:// and https:// (use FileRequest for files)");
        return;
    }
    std::string error;
    m_transfer = startTransfer(m_url, m_options, error);
    if (!m_transfer) finish(RequestResult::ConnectionError, 0, {}, error + " for \"" + m_url + "\"");
}

// Defined here because destroying m_transfer needs the complete CurlTransfer, which only this file
// has.
WebRequest::~WebRequest() = default;

void WebRequest::poll() {
    // Polling after the end is harmless, since the transfer is gone by then.
    if (!m_transfer) return;
    int running = 0;
    CURLMcode status = m_transfer->curl.multi_perform(m_transfer->multi, &running);
    if (status != CURLM_OK) {
        // The message is read through m_transfer, so the reset has to come after it.
        finish(RequestResult::ConnectionError, 0, {}, std::string("libcurl: ") + m_transfer->curl.multi_strerror(status));
        m_transfer.reset();
        return;
    }
    // Zero running means ended, not succeeded; complete() finds out which.
    if (running == 0) complete();
}

void WebRequest::complete() {
    int queued = 0;
    CURLcode code = CURLE_OK;
    // The outcome of the transfer comes only through this queue. There is one easy handle, so at
    // most one message carries a final code.
    while (CURLMsg* message = m_transfer->curl.multi_info_read(m_transfer->multi, &queued)) {
        if (message->msg == CURLMSG_DONE) code = message->data.result;
    }
    long responseCode = 0;
    m_transfer->curl.easy_getinfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &responseCode);
    // Taken out after the last use of the member, so m_transfer is already empty while finish()
    // runs. The local keeps the body and error text alive until the function returns.
    std::unique_ptr<detail::CurlTransfer> transfer = std::move(m_transfer);

    // The cap comes first because refusing a piece in receive also makes curl return an error,
    // which the next branch would report as a connection failure. The status comes last, so a 404
    // whose body breaks off is a ConnectionError.
    if (transfer->overCap || code == CURLE_FILESIZE_EXCEEDED) {
        finish(RequestResult::DataProcessingError, responseCode, {},
               "body of \"" + m_url + "\" is over the cap of " + std::to_string(m_options.maxBodyBytes) + " bytes");
    } else if (code != CURLE_OK) {
        finish(RequestResult::ConnectionError, responseCode, {}, curlMessage(*transfer, code));
    } else if (responseCode >= 400) {
        finish(RequestResult::ProtocolError, responseCode, std::move(transfer->body),
               "HTTP " + std::to_string(responseCode) + " from \"" + m_url + "\"");
    } else {
        finish(RequestResult::Success, responseCode, std::move(transfer->body), {});
    }
}

float WebRequest::partialProgress() const {
    if (!m_transfer) return 0.0f;
    curl_off_t received = 0, expected = -1;
    m_transfer->curl.easy_getinfo(m_transfer->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    m_transfer->curl.easy_getinfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // curl gives -1 when the length is unknown, and an empty body gives 0; both report no progress
    // and avoid dividing by zero.
    if (expected <= 0) return 0.0f;
    // 500 of 1000 bytes gives 0.5. The limit of 0.99 keeps a fully received body from looking
    // finished before complete() has run.
    return std::min(0.99f, static_cast<float>(received) / static_cast<float>(expected));
}

void WebRequest::dispose() {
    // Destroying the transfer aborts it at once, and any later poll() returns immediately.
    m_transfer.reset();
    finishDisposed();
}

}  // namespace engine
