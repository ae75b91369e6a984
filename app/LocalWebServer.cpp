// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/LocalWebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace toyshop {

namespace {

// Answers a few fixed HTTP paths on the loopback address from one background thread. The
// constructor opens the socket and starts serve(), which takes one connection at a time, hands it
// to answer() and closes it. The owner's thread and the serving thread share only atomics once the
// thread runs; the port and socket are set before it starts.
constexpr int POLL_MS = 50;            // how soon the server sees that it should stop
constexpr int REQUEST_WAIT_MS = 2000;  // a client that sends nothing for this long is dropped

const char* const POLICY =
    "Privacy policy\n\nThis toy shop collects nothing and sends nothing anywhere. The steps of play it "
    "notes stay on this device, in its data folder.\n";

void sendAll(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
        // send() may take only part of the text, so off advances by what went out. MSG_NOSIGNAL
        // turns a client that hung up into an error return instead of a SIGPIPE that would end the
        // process.
        ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return;
        off += static_cast<size_t>(n);
    }
}

std::string reply(int status, const std::string& body) {
    return "HTTP/1.0 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

LocalWebServer::LocalWebServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_ < 0) return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port in a is still 0, so the system picks a free one; getsockname() then writes it back
    // into a.
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 8) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(listen_);
        listen_ = -1;
        return;
    }
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LocalWebServer::~LocalWebServer() {
    stop_.store(true);
    // Joined before the socket closes, since serve() still polls it.
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) ::close(listen_);
}

std::string LocalWebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalWebServer::serve() {
    while (!stop_.load()) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, POLL_MS) <= 0) continue;
        int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client);
        ::close(client);
    }
}

void LocalWebServer::answer(int client) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192 && !stop_.load()) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, REQUEST_WAIT_MS) <= 0) return;
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    ++requests_;
    // The space after the path makes the match exact: "GET /check HTTP/1.1" fits, "GET /checks"
    // gets the 404.
    bool check = request.rfind("GET /check ", 0) == 0;
    bool policy = request.rfind("GET /policy ", 0) == 0;
    Answer a = answer_.load();
    // NotFound affects only /policy, and NoMarker only the body of /check, which stays a 200.
    if (check) sendAll(client, reply(200, a == Answer::NoMarker ? "nothing to see" : MARKER));
    else if (policy && a != Answer::NotFound) sendAll(client, reply(200, POLICY));
    else sendAll(client, reply(404, "not here\n"));
}

}  // namespace toyshop
