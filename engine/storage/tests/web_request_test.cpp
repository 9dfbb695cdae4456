/*
 * Runs web requests against a local HTTP server and checks how each kind of ending is reported. A
 * transfer advances only while it is polled, so most tests go through a helper that polls until
 * the request is done. HTTP error statuses, bodies over the cap and failed connections each have
 * their own result, and callers tell them apart by that and by the error text.
 */
#include "engine/storage/web_request.h"

#include <gtest/gtest.h>

#include "engine/storage/tests/local_http_server.h"
#include "engine/storage/tests/test_support.h"

namespace engine {
namespace {

using testutil::LocalHttpServer;
using testutil::pollUntilDone;

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a port.
        ASSERT_NE(m_server.port(), 0);
        m_server.route("/hello", {200, "hello world"});
        m_server.route("/empty", {204, ""});
        m_server.route("/missing", {404, "no such page"});
        m_server.route("/broken", {500, "oops"});
        m_server.route("/big", {200, std::string(1000, 'b')});
        m_server.route("/big-unsized", {200, std::string(1000, 'u'), false});
        m_server.start();
    }

    std::shared_ptr<WebRequest> fetch(const std::string& path, WebRequest::Options options = {}) {
        auto request = WebRequest::get(m_server.url(path), options);
        // The helper gives up after 20 seconds. Its fatal check returns only from the helper, so
        // the request is handed back even when unfinished.
        pollUntilDone(*request);
        return request;
    }

    LocalHttpServer m_server;
};

TEST_F(WebRequestTest, SuccessGivesTheBody) {
    auto request = fetch("/hello");
    EXPECT_EQ(request->result(), RequestResult::Success) << request->error();
    EXPECT_TRUE(request->success());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello world");
    EXPECT_EQ(request->bytes().size(), 11u);
    EXPECT_TRUE(request->error().empty());
    EXPECT_EQ(request->progress(), 1.0f);

    // An empty body is no failure; statuses below 400 count as success.
    auto empty = fetch("/empty");
    EXPECT_TRUE(empty->success());
    EXPECT_EQ(empty->responseCode(), 204);
    EXPECT_TRUE(empty->text().empty());
}

TEST_F(WebRequestTest, StatusFromFourHundredIsAProtocolError) {
    for (auto [path, code, body] : {std::tuple{"/missing", 404, "no such page"}, std::tuple{"/broken", 500, "oops"}}) {
        SCOPED_TRACE(path);
        auto request = fetch(path);
        EXPECT_EQ(request->result(), RequestResult::ProtocolError);
        EXPECT_FALSE(request->success());
        EXPECT_EQ(request->responseCode(), code);
        // The body of an error page is kept for the caller, unlike that of a request over the cap.
        EXPECT_EQ(request->text(), body);
        EXPECT_NE(request->error().find(std::to_string(code)), std::string::npos) << request->error();
    }
}

TEST_F(WebRequestTest, BodyOverTheCapIsADataProcessingError) {
    // The cap can trip in two places: curl refuses a length announced as too large, and the
    // receive callback counts the bytes as they arrive.
    for (const char* path : {"/big", "/big-unsized"}) {
        SCOPED_TRACE(path);
        auto request = fetch(path, {.timeoutSeconds = 10, .maxBodyBytes = 100});
        EXPECT_EQ(request->result(), RequestResult::DataProcessingError) << request->error();
        EXPECT_TRUE(request->text().empty());
        EXPECT_NE(request->error().find("cap"), std::string::npos) << request->error();

        // A body of exactly the cap fits, since 1000 > 1000 is false.
        auto fits = fetch(path, {.timeoutSeconds = 10, .maxBodyBytes = 1000});
        EXPECT_TRUE(fits->success()) << fits->error();
        EXPECT_EQ(fits->text().size(), 1000u);
    }
}

TEST_F(WebRequestTest, SilentServerTimesOut) {
    // 0.2 seconds becomes a curl timeout of 200 ms, far below the 20 seconds of the polling
    // helper, so it is the request that gives up.
    auto request = fetch("/hang", {.timeoutSeconds = 0.2, .maxBodyBytes = 100});
    EXPECT_EQ(request->result(), RequestResult::ConnectionError);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, DisposeAbortsAndDroppingReleases) {
    auto request = WebRequest::get(m_server.url("/hang"));
    EXPECT_FALSE(request->isDone());
    // No poll is needed after this: the request is finished when dispose() returns.
    request->dispose();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), RequestResult::ConnectionError);
    EXPECT_NE(request->error().find("disposed"), std::string::npos);

    std::weak_ptr<WebRequest> watch;
    {
        auto dropped = WebRequest::get(m_server.url("/hang"));
        EXPECT_FALSE(dropped->isDone());
        // The weak pointer shows that nothing else owns a running request, so dropping the last
        // reference ends it.
        watch = dropped;
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(fetch("/hello")->success());  // the server is free again
}

TEST_F(WebRequestTest, HttpsWithoutAValidTlsPeerFails) {
    // The server speaks plain HTTP, so the TLS handshake cannot succeed, and there must be no
    // fallback to an unencrypted request.
    auto request = WebRequest::get("https://127.0.0.1:" + std::to_string(m_server.port()) + "/hello");
    pollUntilDone(*request);
    EXPECT_EQ(request->result(), RequestResult::ConnectionError);
    EXPECT_TRUE(request->text().empty());
    EXPECT_FALSE(request->error().empty());
}

TEST(WebRequest, OnlyHttpAndHttpsAreAccepted) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "assets/sheet.json", "/abs/path", "",
                            "httpx://127.0.0.1/", "gopher://127.0.0.1"}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::get(url);
        EXPECT_TRUE(request->isDone());  // at once, no transfer started
        EXPECT_EQ(request->result(), RequestResult::ConnectionError);
        EXPECT_NE(request->error().find("unsupported"), std::string::npos) << request->error();
        EXPECT_TRUE(request->text().empty());
    }
}

TEST(WebRequest, ClosedPortIsAConnectionError) {
    int port = 0;
    {
        LocalHttpServer unused;  // bound then closed: nothing listens on its port any more
        port = unused.port();
    }
    auto request = WebRequest::get("http://127.0.0.1:" + std::to_string(port) + "/x");
    pollUntilDone(*request);
    EXPECT_EQ(request->result(), RequestResult::ConnectionError);
    // curl reports status 0 when no response was received.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

}  // namespace
}  // namespace engine
