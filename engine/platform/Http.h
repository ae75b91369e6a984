// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <atomic>
#include <cstddef>
#include <string>

namespace eng {

struct HttpRequest {
    std::string url;
    long connectTimeoutMs = 4000;
    long totalTimeoutMs = 8000;
    size_t maxBodyBytes = 1 << 20;  // a longer body is an error, not a truncated text
    // A CA bundle to trust instead of the system's (a test's own certificate); empty: the system's.
    std::string caFile;
    // Set from another thread to give up early (leaving the game, a shutdown).
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    int status = 0;     // 0 when no answer came
    std::string body;
    std::string error;  // empty when an answer came, whatever its status
    bool answered() const { return error.empty(); }
};

// Plain GETs over HTTPS (and HTTP where a setting asks for it). Certificates and host names are
// always verified; redirects stay on HTTPS; every request ends within its time-outs. Safe to
// call from any thread; it never logs (the log belongs to the main thread).
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse get(const HttpRequest& request) = 0;
};

// The desktop client, over libcurl.
HttpClient& curlHttpClient();
// A browser page's client, over the browser's own requests (the browser build only).
HttpClient& webHttpClient();

}  // namespace eng
