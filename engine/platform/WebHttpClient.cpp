// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/platform/Http.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdlib>

// A page cannot open sockets: its GETs are the browser's own requests. The client's GET blocks
// (the network check waits for its answer), and a page's main thread can only wait for a
// synchronous XMLHttpRequest; emscripten's fetch refuses synchronous requests there. The
// browser follows redirects itself: one that leaves HTTPS is refused afterwards, like the
// desktop's. A page's synchronous request cannot carry a time-out; the browser's own applies.

// Fills *status and returns the body (malloc'ed, *length bytes) or, when no answer came, returns
// 0 with the reason in *error (malloc'ed). The text is read as "x-user-defined" characters, one
// per byte as it came.
EM_JS(char*, toyshop_http_get, (const char* url, int maxBytes, int* status, int* length, char** error), {
    var target = UTF8ToString(url);
    var fail = function(text) {
        var n = lengthBytesUTF8(text) + 1;
        var p = _malloc(n);
        stringToUTF8(text, p, n);
        HEAP32[error >> 2] = p;
        return 0;
    };
    var isHttps = function(u) { return u.toLowerCase().indexOf("https:") === 0; };
    if (!isHttps(target) && target.toLowerCase().indexOf("http:") !== 0)
        return fail("only http and https addresses are fetched");
    var xhr = new XMLHttpRequest();
    try {
        xhr.open("GET", target, false);
        xhr.overrideMimeType("text/plain; charset=x-user-defined");
        xhr.send(null);
    } catch (e) {
        return fail("the request failed: " + (e && e.message ? e.message : e));
    }
    if (xhr.status === 0) return fail("no answer (the host cannot be reached, or the browser refused the request)");
    if (isHttps(target) && xhr.responseURL && !isHttps(xhr.responseURL)) return fail("a redirect left HTTPS");
    var text = xhr.responseText || "";
    if (text.length > maxBytes) return fail("the answer is longer than " + maxBytes + " bytes");
    HEAP32[status >> 2] = xhr.status;
    HEAP32[length >> 2] = text.length;
    var body = _malloc(text.length + 1);
    for (var i = 0; i < text.length; i++) HEAPU8[body + i] = text.charCodeAt(i) & 255;
    HEAPU8[body + text.length] = 0;
    return body;
});

namespace eng {

namespace {

class WebHttpClient : public HttpClient {
public:
    HttpResponse get(const HttpRequest& r) override {
        HttpResponse out;
        if (r.cancel && r.cancel->load()) {
            out.error = "cancelled";
            return out;
        }
        int status = 0, length = 0;
        char* error = nullptr;
        int limit = r.maxBodyBytes > 0x7fffffff ? 0x7fffffff : static_cast<int>(r.maxBodyBytes);
        char* body = toyshop_http_get(r.url.c_str(), limit, &status, &length, &error);
        if (!body) {
            out.error = error ? error : "the request failed";
            std::free(error);
            return out;
        }
        out.status = status;
        out.body.assign(body, static_cast<size_t>(length));
        std::free(body);
        return out;
    }
};

}  // namespace

HttpClient& webHttpClient() {
    static WebHttpClient client;
    return client;
}

}  // namespace eng

#endif
