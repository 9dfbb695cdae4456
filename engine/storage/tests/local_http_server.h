/*
 * Serves canned HTTP replies from a thread of its own, so request tests use real sockets without
 * an outside network. The constructor binds and listens, route() fills the table, and start() runs
 * serve(), which takes a client, lets answer() read the request and reply, and closes it before
 * taking the next. The destructor raises m_stop, which waitReadable() looks at between short
 * polls, and joins the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace engine::testutil {

// A one-connection-at-a-time HTTP/1.1 server on 127.0.0.1 and a free port, for request tests.
// Each path answers with a fixed status and body; "/hang" accepts and never answers.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool sendLength = true;  // false: no Content-Length, the body ends when the connection closes
    };

    LocalHttpServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one; getsockname() below reads back which it was.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // The port stays 0 when the socket could not be set up.
            return;
        }
        m_port = ntohs(address.sin_port);
    }

    ~LocalHttpServer() {
        // Stop, join, then close: the thread may still be polling the listener until join()
        // returns. Without a start() there is nothing to join.
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        ::close(m_listener);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Routes are fixed before start().
    void route(std::string path, Reply reply) { m_routes[std::move(path)] = std::move(reply); }
    void start() {
        m_thread = std::thread([this] { serve(); });
    }

    int port() const { return m_port; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    // Waits for the socket to be ready, waking every few milliseconds to notice a stop.
    bool waitReadable(int socket) const {
        pollfd entry{socket, POLLIN, 0};
        while (!m_stop) {
            // A count above 0 also covers a hang-up or an error, which the following accept() or
            // recv() then reports.
            if (::poll(&entry, 1, 10) > 0) return true;
        }
        return false;
    }

    void serve() {
        while (waitReadable(m_listener)) {
            int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0) continue;
            answer(client);
            ::close(client);
        }
    }

    void answer(int client) {
        std::string request;
        char buffer[4096];
        // The blank line ends the headers, and a request may arrive in several pieces. A request
        // body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client)) {
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<size_t>(got));
            if (request[0] < 'A' || request[0] > 'Z') return;  // not HTTP (a TLS hello): hang up
        }
        // For "GET /a HTTP/1.1" the first space is at 3, so start is 4; the next is at 6, which
        // gives "/a". A query string stays in the path, so a route has to include it.
        size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        if (path == "/hang") {
            // Discards what the client sends until it leaves or the server stops. No other client
            // is served meanwhile.
            while (!m_stop && waitReadable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
            return;
        }
        auto found = m_routes.find(path);
        Reply reply = found != m_routes.end() ? found->second : Reply{404, "not found"};
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
        if (reply.sendLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        sendAll(client, head + "\r\n" + reply.body);
    }

    static void sendAll(int client, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error return, where SIGPIPE would end the test process.
            ssize_t wrote = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return;
            sent += static_cast<size_t>(wrote);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    // Read by the server thread without a lock, so it must not change while that thread runs.
    std::map<std::string, Reply> m_routes;
    std::thread m_thread;
};

}  // namespace engine::testutil
