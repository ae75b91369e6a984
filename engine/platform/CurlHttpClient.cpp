// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

// The desktop's client; a browser page has its own (WebHttpClient.cpp).
#ifndef __EMSCRIPTEN__

#include <curl/curl.h>

#include "engine/core/FileText.h"
#include "engine/platform/Http.h"

namespace eng {

namespace {

// Performs one blocking GET per call, each on a libcurl handle of its own. get() keeps a Transfer
// on its stack and hands libcurl its address; while curl_easy_perform runs, onData fills the
// response body through it and onProgress reads the cancel flag. What comes back holds either a
// status and a body, or an error text and no body. The library's process-wide set-up lasts as long
// as the one static client.
struct Transfer {
    std::string* body;
    size_t limit;
    bool tooLong = false;
    const std::atomic<bool>* cancel;
};

// Far above a system's whole bundle of certificates (about 200 KB).
constexpr size_t MAX_CA_FILE_BYTES = 8u << 20;

// libcurl calls this for each piece of the body, and a return value other than the piece's size
// aborts the transfer. A body of exactly the limit passes: with a limit of 1000 and 900 bytes
// held, a piece of 100 is kept, while one of 101 is refused whole.
size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body->size() + n > t->limit) {
        t->tooLong = true;
        return 0;  // ends the transfer with a write error
    }
    t->body->append(data, n);
    return n;
}

// A non-zero return makes libcurl abort. It also calls this while no data arrives, so a cancel is
// noticed during a stalled transfer too. A null flag means the request cannot be cancelled.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlHttpClient() override { curl_global_cleanup(); }

    HttpResponse get(const HttpRequest& r) override {
        HttpResponse out;
        CURL* curl = curl_easy_init();
        if (!curl) {
            out.error = "the HTTP client does not start";
            return out;
        }
        // The certificates are read here, as every outside file is (a pipe planted there is
        // refused at once), and handed over in memory: the library's own open would wait on it,
        // outside every time-out.
        std::optional<std::string> certificates;
        if (!r.caFile.empty()) {
            std::string error;
            certificates = readFileText(r.caFile, MAX_CA_FILE_BYTES, error);
            if (!certificates) {
                curl_easy_cleanup(curl);
                out.error = "the certificates file " + r.caFile + ": " + error;
                return out;
            }
        }
        Transfer t{&out.body, r.maxBodyBytes, false, r.cancel};
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (certificates) {
            // NOCOPY leaves libcurl reading the string's own memory, so certificates is declared
            // outside this block and must stay unchanged until the transfer is over.
            curl_blob blob{certificates->data(), certificates->size(), CURL_BLOB_NOCOPY};
            if (curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob) != CURLE_OK) {
                curl_easy_cleanup(curl);
                out.error = "the certificates file " + r.caFile + ": this HTTP library cannot take certificates in memory";
                return out;
            }
        }
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, r.connectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, r.totalTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals, safe in threads
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "toyshop");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
        // Progress calls are off by default; without this line onProgress would never run and
        // cancel would have no effect.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        CURLcode code = curl_easy_perform(curl);
        // An HTTP error such as 404 also lands here, as an answer with its status and body.
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            out.status = static_cast<int>(status);
        } else {
            // Part of the body may have arrived before the failure. The length case is told apart
            // first, since libcurl itself would only report a write error.
            out.body.clear();
            out.error = t.tooLong ? "the answer is longer than " + std::to_string(r.maxBodyBytes) + " bytes"
                                  : (message[0] ? std::string(message) : curl_easy_strerror(code));
        }
        curl_easy_cleanup(curl);
        return out;
    }
};

}  // namespace

HttpClient& curlHttpClient() {
    static CurlHttpClient client;
    return client;
}

}  // namespace eng

#endif
