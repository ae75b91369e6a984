// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Helpers/Tools.h"

#include <utf8proc.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/Config.h"
#include "engine/platform/Platform.h"

using eng::Color;
using eng::Vec2;

namespace Helpers {

namespace {

// Implements stateless helpers for colours, number sequences, plane geometry, UTF-8 text and
// platform queries. The text functions decode with codePoints, work on single code points and
// encode them again with append. The network check runs from settings read out of the config,
// through networkAvailable, to bodyCarriesMarker on the fetched body. That path gets all it needs
// as arguments, while internetNetworkAvailable and the other platform helpers look the platform up
// through currentPlatform and handle a null result.
void eraseAll(std::string& s, const std::string& what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// -1 marks a character that is no digit; hexByte turns it into its exception.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One byte from two characters, white space around them allowed (" F", "F " read as 0x0F).
int hexByte(const std::string& s, size_t at, const std::string& whole) {
    std::string pair = s.substr(at, 2);
    size_t first = pair.find_first_not_of(" \t\r\n");
    size_t last = pair.find_last_not_of(" \t\r\n");
    int value = -1;
    // A pair of blanks only has no first character and keeps -1, so it ends in the same exception
    // as a wrong digit.
    if (first != std::string::npos) {
        value = 0;
        for (size_t i = first; i <= last; ++i) {
            int d = hexDigit(pair[i]);
            if (d < 0) {
                value = -1;
                break;
            }
            // Moves the digit read before up one place: "1F" gives 1, then 1 * 16 + 15 = 31.
            value = value * 16 + d;
        }
    }
    if (value < 0) throw std::invalid_argument("hexToColor: '" + whole + "' is no hexadecimal colour");
    return value;
}

std::vector<utf8proc_int32_t> codePoints(const std::string& text) {
    std::vector<utf8proc_int32_t> out;
    auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t cp;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) {  // a broken byte stands for itself
            cp = 0xFFFD;
            n = 1;
        }
        out.push_back(cp);
        // At least one byte is used up in each round, so broken input cannot keep the loop
        // running.
        p += n;
        left -= n;
    }
    return out;
}

void append(std::string& out, utf8proc_int32_t cp) {
    // Four bytes are the longest UTF-8 sequence of one code point.
    utf8proc_uint8_t buf[4];
    utf8proc_ssize_t n = utf8proc_encode_char(cp, buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

}  // namespace

// Prefixes are erased first, so that the pairs sit at the fixed offsets 0, 2 and 4. hexByte also
// gets the caller's text, to quote it unchanged in its message.
Color Tools::hexToColor(const std::string& hex) {
    std::string s = hex;
    eraseAll(s, "0x");
    eraseAll(s, "#");
    if (s.size() < 6) throw std::invalid_argument("hexToColor: '" + hex + "' has fewer than six digits");
    int r = hexByte(s, 0, hex), g = hexByte(s, 2, hex), b = hexByte(s, 4, hex);
    // Alpha is read only when exactly eight characters remain; with another length the colour is
    // opaque. "#FF000080" gives 128 / 255, about 0.5.
    int a = s.size() == 8 ? hexByte(s, 6, hex) : 255;
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The element count is the distance between the arguments, so 2 and 5 give 2, 3, 4, while 5 and 2
// give 5, 4, 3. The distance is taken in long long because it can exceed the range of int.
std::vector<int> Tools::GenerateConsecutiveNumbers(int init, int end) {
    int step = end >= init ? 1 : -1;
    std::vector<int> out(static_cast<size_t>(std::abs(static_cast<long long>(end) - init)));
    for (size_t i = 0; i < out.size(); ++i) out[i] = init + step * static_cast<int>(i);
    return out;
}

void Tools::ShuffleNumbers(std::vector<int>& numbers) {
    int n = static_cast<int>(numbers.size());
    for (int i = 0; i < n; ++i) {
        // Relies on range leaving out its upper bound: n itself would index past the end. Starting
        // at i keeps the positions already drawn untouched.
        int j = eng::Random::range(i, n);
        std::swap(numbers[static_cast<size_t>(i)], numbers[static_cast<size_t>(j)]);
    }
}

float Tools::AngleBetweenVector2(Vec2 vec1, Vec2 vec2) {
    Vec2 d = vec2 - vec1;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Equal points have no direction; returning here avoids a division by zero.
    if (length == 0) return 0;
    // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
    float cosine = std::fmax(-1.0f, std::fmin(1.0f, d.x / length));
    float angle = std::acos(cosine) * 180.0f / 3.14159265358979f;
    // acos yields only 0 to 180, so the sign comes from y: from (0, 0) to (0, -1) the cosine is 0,
    // the angle 90 and the result -90.
    return vec2.y < vec1.y ? -angle : angle;
}

std::string Tools::FirstLetterToUpper(const std::string& str) {
    std::vector<utf8proc_int32_t> cps = codePoints(str);
    std::string out;
    // Covers the empty string as well, which comes back empty.
    if (cps.size() < 2) {
        for (auto cp : cps) append(out, utf8proc_toupper(cp));
        return out;
    }
    // Only the first character is decoded and encoded again; the rest is copied as bytes. In "ñu"
    // the first character takes two bytes, so the copy starts at offset 2.
    append(out, utf8proc_toupper(cps[0]));
    utf8proc_int32_t first;
    utf8proc_ssize_t firstLength = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(str.data()),
                                                    static_cast<utf8proc_ssize_t>(str.size()), &first);
    // A broken first byte stands for itself (as codePoints reads it), one byte long.
    out += str.substr(firstLength > 0 ? static_cast<size_t>(firstLength) : 1);
    return out;
}

// Works in three passes: "ó" becomes "o" plus a combining accent, the accent is dropped by its
// category, and what remains is composed again. The last pass also rejoins characters that were
// split into parts other than marks, such as Korean syllables.
std::string Tools::RemoveDiacritics(const std::string& text) {
    utf8proc_uint8_t* decomposed = nullptr;
    utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                      static_cast<utf8proc_ssize_t>(text.size()), &decomposed,
                                      static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STABLE));
    if (n < 0) return text;  // not valid UTF-8: nothing to take off safely
    std::string kept;
    for (auto cp : codePoints(std::string(reinterpret_cast<char*>(decomposed), static_cast<size_t>(n))))
        if (utf8proc_category(cp) != UTF8PROC_CATEGORY_MN) append(kept, cp);
    // utf8proc_map allocates its result with malloc and leaves freeing it to the caller. `kept`
    // holds its own bytes by now.
    std::free(decomposed);
    // By length, not up to a NUL: a NUL inside the text is kept with what follows it.
    utf8proc_uint8_t* composed = nullptr;
    utf8proc_ssize_t m = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(kept.data()),
                                      static_cast<utf8proc_ssize_t>(kept.size()), &composed,
                                      static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    // Without a composed form the text is returned decomposed, its marks already gone.
    if (m < 0) return kept;
    std::string out(reinterpret_cast<char*>(composed), static_cast<size_t>(m));
    std::free(composed);
    return out;
}

namespace {
// The extent test of one axis: a1-a2 is the first segment, b1-b2 the second.
bool extentsApart(float a1, float a2, float b1, float b2) {
    // B is taken the other way round from A, so B > 0 means that b2 is the lower end of the second
    // segment.
    float A = a2 - a1, B = b1 - b2;
    float low = A < 0 ? a2 : a1, high = A < 0 ? a1 : a2;
    // The comparisons are strict, so extents that merely touch, such as 0..2 and 2..3, are not
    // apart.
    return B > 0 ? (high < b2 || b1 < low) : (high < b1 || b2 < low);
}
}  // namespace

// After the cheap extent test, solves for the crossing as fractions d / f along p1-p2 and e / f
// along p3-p4. For (0,0)-(2,2) and (0,2)-(2,0), d and e are -4 and f is -8, so both fractions are
// 0.5 and the point is (1, 1).
bool Tools::lineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    if (extentsApart(p1.x, p2.x, p3.x, p4.x) || extentsApart(p1.y, p2.y, p3.y, p4.y)) return false;
    float Ax = p2.x - p1.x, Bx = p3.x - p4.x;
    float Ay = p2.y - p1.y, By = p3.y - p4.y;
    float Cx = p1.x - p3.x, Cy = p1.y - p3.y;
    float d = By * Cx - Bx * Cy;
    float f = Ay * Bx - Ax * By;
    // Tests that t / f lies within 0..1 without dividing; the sign of f decides which way the
    // comparisons go.
    auto outside = [f](float t) { return f > 0 ? (t < 0 || t > f) : (t > 0 || t < f); };
    if (outside(d)) return false;
    float e = Ax * Cy - Ay * Cx;
    if (outside(e)) return false;
    // Parallel segments on one line get this far with d and e both 0; they have to leave before
    // the division by f.
    if (f == 0) return false;
    intersection = {p1.x + (d * Ax) / f, p1.y + (d * Ay) / f};
    return true;
}

eng::Platform* Tools::currentPlatform() {
    eng::World* w = eng::World::currentOrNull();
    return w ? w->platform() : nullptr;
}

bool Tools::checkPackageAppIsPresent(const std::string& package) {
    // Outside a world there is no platform object to ask, so the static desktop lookup answers
    // instead.
    if (auto* p = currentPlatform()) return p->isApplicationInstalled(package);
    return eng::Platform::desktopApplicationInstalled(package);
}

bool Tools::bodyCarriesMarker(int status, const std::string& body, const std::string& marker) {
    if (status < 200 || status > 298) return false;
    // One read into an 80-character buffer: what the read did not fill stays NUL.
    std::string read = body.substr(0, NETWORK_READ_CHARS);
    read.resize(NETWORK_READ_CHARS, '\0');
    // The marker has to fit into the 80 characters as a whole: "success" may start at index 73 at
    // the latest.
    return read.find(marker) != std::string::npos;
}

namespace {
long millis(const eng::Config& c, const char* key, long fallback) {
    std::string v = c.get(key, "");
    char* end = nullptr;
    long n = v.empty() ? 0 : std::strtol(v.c_str(), &end, 10);
    // The test for an empty value comes first because `end` is still null then. "4000ms" fails on
    // the rest after the number, and a number too large for long is caught by the upper limit.
    if (v.empty() || *end || n <= 0 || n > 60000) {
        if (!v.empty()) eng::Log::warning(std::string("config: ") + key + "=" + eng::Config::forLog(v) + ": expected 1..60000 ms; using " +
                                          std::to_string(fallback));
        return fallback;
    }
    return n;
}
}  // namespace

Tools::NetworkSettings Tools::NetworkSettings::from(const eng::Config& c) {
    NetworkSettings s;
    s.testUrl = c.get("network_test_url", DEFAULT_TEST_URL);
    s.marker = c.get("network_test_marker", DEFAULT_TEST_MARKER);
    s.privacyPolicyUrl = c.get("privacy_policy_url", DEFAULT_PRIVACY_POLICY_URL);
    s.caFile = c.get("http_ca_file", "");
    // The struct's own initial value serves as the fallback for a missing or refused entry.
    s.connectTimeoutMs = millis(c, "http_connect_timeout_ms", s.connectTimeoutMs);
    s.totalTimeoutMs = millis(c, "http_timeout_ms", s.totalTimeoutMs);
    return s;
}

eng::HttpRequest Tools::NetworkSettings::request(const std::string& url) const {
    eng::HttpRequest r;
    r.url = url;
    r.caFile = caFile;
    r.connectTimeoutMs = connectTimeoutMs;
    r.totalTimeoutMs = totalTimeoutMs;
    return r;
}

bool Tools::networkAvailable(eng::HttpClient& http, const NetworkSettings& settings, const std::atomic<bool>* cancel,
                             std::string* why) {
    std::string reason;
    bool online = false;
    try {
        eng::HttpRequest r = settings.request(settings.testUrl);
        // Only the pointer is handed on, so the flag has to outlive the request.
        r.cancel = cancel;
        eng::HttpResponse answer = http.get(r);
        online = answer.answered() && bodyCarriesMarker(answer.status, answer.body, settings.marker);
        // The status means something only once an answer came, so a missing answer is reported
        // first.
        if (!answer.answered()) reason = "no answer: " + answer.error;
        else if (!online && (answer.status < 200 || answer.status > 298)) reason = "status " + std::to_string(answer.status);
        else if (!online) reason = "the marker \"" + settings.marker + "\" is not within its first 80 characters";
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "the request failed";
    }
    // `why` is written only for a negative result; after a success it keeps its old content.
    if (why && !online) *why = settings.testUrl + ": " + reason;
    return online;
}

bool Tools::internetNetworkAvailable() {
    eng::Platform* p = currentPlatform();
    // Without a platform there is neither client nor config, and the result is false with no log
    // line.
    if (!p) return false;
    std::string why;
    bool online = networkAvailable(p->http(), NetworkSettings::from(p->config()), nullptr, &why);
    if (!online) eng::Log::warning("network check: offline: " + why);
    return online;
}

void Tools::PrintIntArray(const std::vector<int>& n) {
    for (int v : n) eng::Log::info(std::to_string(v));
}

void Tools::PrintException(const std::string& error) {
    eng::Log::error(error);
    // The error is logged even outside a world; only the request to quit needs a platform.
    if (auto* p = currentPlatform()) p->requestQuit();
}

}  // namespace Helpers
