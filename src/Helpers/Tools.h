// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <string>
#include <vector>

#include "GameCommon.h"
#include "engine/platform/Http.h"

namespace eng {
class Config;
class Platform;
}

namespace Helpers {

// Small stateless utilities: colour parsing, number sequences, text normalisation, segment
// geometry, device queries and log helpers. Everything runs on the main thread.
class Tools {
public:
    // "#RRGGBB", "RRGGBB", "0xRRGGBB" or with a trailing alpha pair "#RRGGBBAA"; either letter case,
    // white space allowed around each pair. Throws std::invalid_argument for fewer than six
    // characters or a pair that is no hexadecimal byte.
    static eng::Color hexToColor(const std::string& hex);

    // init, init +/- 1, ... up to but without end; empty for equal arguments.
    static std::vector<int> GenerateConsecutiveNumbers(int init, int end);
    // In place, from the engine's global generator: each position swaps with one at or after it.
    static void ShuffleNumbers(std::vector<int>& numbers);

    // Degrees from the x axis to vec2 - vec1, negative below it: -180 .. 180.
    static float AngleBetweenVector2(eng::Vec2 vec1, eng::Vec2 vec2);

    // UTF-8 aware: the first character upper-cased (all of a one-character string).
    static std::string FirstLetterToUpper(const std::string& str);
    // Accents off: decomposed, non-spacing marks dropped, recomposed ("canción" -> "cancion").
    static std::string RemoveDiacritics(const std::string& text);

    // Whether segment p1-p2 crosses segment p3-p4; touching ends count, parallel segments never.
    // On success writes the crossing point; on failure leaves `intersection` as it was.
    static bool lineIntersection(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, eng::Vec2 p4, eng::Vec2& intersection);

    // Whether an application with this id is installed (on the desktop: an ID.desktop entry).
    static bool checkPackageAppIsPresent(const std::string& package);
    // Whether the configured test page can be fetched and carries the configured marker within
    // its first 80 characters. Blocks for at most the client's time-outs; never throws. A false
    // answer logs its cause in one line.
    static bool internetNetworkAvailable();

    // The settings of the game's few requests, read on the main thread ("config.txt").
    struct NetworkSettings {
        std::string testUrl;
        std::string marker;
        std::string privacyPolicyUrl;
        std::string caFile;
        long connectTimeoutMs = 4000;
        long totalTimeoutMs = 8000;

        static NetworkSettings from(const eng::Config& config);
        eng::HttpRequest request(const std::string& url) const;
    };
    static constexpr const char* DEFAULT_TEST_URL = "https://detectportal.firefox.com/success.txt";
    static constexpr const char* DEFAULT_TEST_MARKER = "success";
    // Empty: the privacy policy that ships with the game is all there is, and no request is made.
    static constexpr const char* DEFAULT_PRIVACY_POLICY_URL = "";
    // The network check with settings already read: safe on any thread. When it answers false,
    // `why` (if given) says what failed: no answer and the client's reason, the status, or the
    // marker missing. An empty marker means any answer of status 200 to 298.
    static bool networkAvailable(eng::HttpClient& http, const NetworkSettings& settings,
                                 const std::atomic<bool>* cancel = nullptr, std::string* why = nullptr);

    // The running world's platform; null outside a world.
    static eng::Platform* currentPlatform();

    static void PrintIntArray(const std::vector<int>& n);
    // Logs the text as an error and asks the application to quit.
    static void PrintException(const std::string& error);

    // The characters of the network check's single read.
    static constexpr size_t NETWORK_READ_CHARS = 80;
    // The network check on a body already fetched: what the single 80-character read sees.
    static bool bodyCarriesMarker(int status, const std::string& body, const std::string& marker);
};

}  // namespace Helpers
