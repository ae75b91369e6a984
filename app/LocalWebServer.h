// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <atomic>
#include <string>
#include <thread>

namespace toyshop {

// A plain HTTP server on 127.0.0.1 for the grown-up monkey's privacy requests, so that they
// never leave the machine: /check answers the network check, /policy the privacy text. What it
// answers is set between requests: the page, a missing page (404), or a check without its
// marker (the device looks offline). One request at a time, each on a connection of its own.
class LocalWebServer {
public:
    enum class Answer { Fine, NotFound, NoMarker };
    static constexpr const char* MARKER = "success";

    LocalWebServer();  // listens on a free port; running() is false when it could not
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    bool running() const { return port_ > 0; }
    std::string url(const std::string& path) const;
    void setAnswer(Answer a) { answer_.store(a); }
    long requests() const { return requests_.load(); }

private:
    void serve();
    void answer(int client);

    int listen_ = -1;
    int port_ = 0;
    std::atomic<Answer> answer_{Answer::Fine};
    std::atomic<bool> stop_{false};
    std::atomic<long> requests_{0};
    std::thread thread_;
};

}  // namespace toyshop
